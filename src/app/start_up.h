#pragma once

#include <vector>

#include "app/resident_content.h"
#include "framework/scene/fw_scene_director_def.h"

// The lists that make the framework this game. A feature that needs to be there from the start adds itself to one.
namespace tide::StartUp {

/// The director of each screen.
void addDirectors(FwSceneDirectorDef& directors);

/// Resident content that has words in it, such as loading screens: it is made again when the language changes.
std::vector<ResidentContent::Entry> localisedResidents();
/// Resident content that is made once.
std::vector<ResidentContent::Entry> permanentResidents();

/// Starts the services that run for the whole game. Texts, the save and the resident content are there by then.
void addServices(SceneObject& root);

}  // namespace tide::StartUp
