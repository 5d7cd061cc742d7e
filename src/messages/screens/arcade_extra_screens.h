#pragma once

#include "messages/screens/director_params.h"

namespace tide {

/// The screens of the arcade menu's extras: the card pack shop, the card album and the arcade fish book.
TIDE_ENUM(ArcadeExtraScreenType, int32_t, CardPacks = 150, CardAlbum, ArcadeFishBook);

/// Opens one of them. When the player leaves it, it ends into `returnTo`: the arcade menu names itself there, and a
/// screen opened any other way goes back to the developer menu.
template <ArcadeExtraScreenType Type>
struct ArcadeExtraSceneDirectorInitParam final : FwSceneDirectorInitParam {
    FwSceneDirectorInitParam::Ptr returnTo;

    explicit ArcadeExtraSceneDirectorInitParam(FwSceneDirectorInitParam::Ptr returnTo = nullptr)
        : FwSceneDirectorInitParam(Type), returnTo(std::move(returnTo)) {}
};

using CardPacksSceneDirectorInitParam = ArcadeExtraSceneDirectorInitParam<ArcadeExtraScreenType::CardPacks>;
using CardAlbumSceneDirectorInitParam = ArcadeExtraSceneDirectorInitParam<ArcadeExtraScreenType::CardAlbum>;
using ArcadeFishBookSceneDirectorInitParam = ArcadeExtraSceneDirectorInitParam<ArcadeExtraScreenType::ArcadeFishBook>;

/// Whether the screen was opened by itself, from the command line, rather than by the arcade menu.
template <ArcadeExtraScreenType Type>
bool isOpenedAlone(const std::shared_ptr<ArcadeExtraSceneDirectorInitParam<Type>>& opened) {
    return !opened || !opened->returnTo;
}

/// Where a screen opened with these parameters goes when the player leaves it.
template <ArcadeExtraScreenType Type>
FwSceneDirectorInitParam::Ptr leavingTo(const std::shared_ptr<ArcadeExtraSceneDirectorInitParam<Type>>& opened) {
    if (opened && opened->returnTo)
        return opened->returnTo;
    return std::make_shared<AppDeveloperMenuSceneDirectorInitParam>();
}

}  // namespace tide
