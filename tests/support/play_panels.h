#pragma once

#include <string>
#include <utility>
#include <vector>

#include "arcade/extras/missions/mission_board_ui.h"
#include "arcade/hud/seat/player_gold_float_tab_ui.h"
#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/seat/player_special_gauge_ui.h"
#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "arcade/hud/stage/remain_time_ui.h"
#include "arcade/hud/stage/rod_confirm_ui.h"
#include "arcade/menu/game_end_popup_open_btn.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "support/screen_place.h"

namespace tide {

/// Every pixel that the visible pictures and words under this object cover, as one place.
inline Rect drawnPlaceOf(const SceneObject& object) {
    std::optional<Rect> drawn;
    for (const auto& graphic : object.getComponentsInChildren<Graphic>()) {
        if (graphic->color.a <= 0)
            continue;
        const Rect place = screenPlaceOf(*graphic->getSceneObject());
        drawn =
            drawn ? Rect::fromMinMax(glm::min(drawn->min(), place.min()), glm::max(drawn->max(), place.max())) : place;
    }
    return drawn.value_or(Rect{});
}

using PlacesOnScreen = std::vector<std::pair<std::string, Rect>>;

/// The boards and buttons that stand over the water all through a play, each by what it shows.
inline PlacesOnScreen thePlayBoards() {
    PlacesOnScreen panels;
    const auto add = [&](const char* what, const Ref<Component>& component) {
        if (component && component->getSceneObject()->isActiveInHierarchy())
            panels.emplace_back(what, drawnPlaceOf(*component->getSceneObject()));
    };
    add("the time", World::get().findComponent<RemainTimeUI>());
    add("the missions", World::get().findComponent<MissionUI>());
    add("the special gauge", World::get().findComponent<PlayerSpecialGaugeUI>());
    add("the medal counter", World::get().findComponent<MobileUserMedalUI>());
    add("the menu button", World::get().findComponent<GameEndPopupOpenBtn>());
    add("the stone board", World::get().findComponent<PlayerUltraStoneBoardUI>());
    add("the gold floats", World::get().findComponent<PlayerGoldFloatTabUI>());
    for (const auto& rod : World::get().findComponents<PlayerRodSelectIconUI>(false))
        add("a rod", rod);
    return panels;
}

/// What stands over the water while a fish is on the line: the boards, and the controls of the fight.
inline PlacesOnScreen theFightBoards() {
    PlacesOnScreen panels = thePlayBoards();
    // The rods are put away while a fish is on the line.
    std::erase_if(panels, [](const auto& panel) { return panel.first == "a rod"; });
    const auto add = [&](const char* what, const Ref<Component>& component) {
        if (component && component->getSceneObject()->isActiveInHierarchy())
            panels.emplace_back(what, drawnPlaceOf(*component->getSceneObject()));
    };
    add("the ultra count", World::get().findComponent<PlayerUltraSkillUI>());
    add("the rod plate", World::get().findComponent<MobileRodConfirmSelectUI>());
    add("the reel", World::get().findComponent<ReelButtonUI>());
    add("the skill button", World::get().findComponent<SkillButtonUI>());
    return panels;
}

/// Whether the hand that points at the reel button shows: the sign of a bite that nobody has reeled.
inline bool isReelHandShown() {
    const Ref<MobileTutorialSetHandUI> hand = World::get().findComponent<MobileTutorialSetHandUI>();
    const Ref<ReelButtonUI> reel = World::get().findComponent<ReelButtonUI>();
    return hand && reel && hand->isActiveInHierarchy() && hand->getParent() == reel->getParent();
}

}  // namespace tide
