#pragma once

#include "framework/scene/fw_scene_controller_base.h"
#include "framework/scene/fw_scene_director_base.h"
#include "messages/screens/director_params.h"

namespace tide {

/// The base of the game's directors. Each is entered in the table in app/start_up.cpp.
class AppSceneDirectorBase : public FwSceneDirectorBase {};

}  // namespace tide
