#pragma once

#include "messages/screens/arcade_extra_screens.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

/// A card screen opened by itself has had no title screen accept the save read at start-up. The developer plays on
/// that save, so what is bought and looked at is kept, as it is behind the arcade menu.
template <ArcadeExtraScreenType Type>
void acceptSaveWhenOpenedAlone(const std::shared_ptr<ArcadeExtraSceneDirectorInitParam<Type>>& opened) {
    if (isOpenedAlone(opened))
        if (const auto saves = AppSaveDataManager::Instance())
            saves->SetIsLoadSuccess(true);
}

}  // namespace tide
