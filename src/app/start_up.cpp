#include "app/start_up.h"

#include "messages/screens/director_params.h"

namespace tide::StartUp {

void addDirectors([[maybe_unused]] FwSceneDirectorDef& directors) {}

std::vector<ResidentContent::Entry> localisedResidents() {
    return {};
}

std::vector<ResidentContent::Entry> permanentResidents() {
    return {};
}

void addServices([[maybe_unused]] SceneObject& root) {}

}  // namespace tide::StartUp
