#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/home/home_book_messages.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

class HomeBookFishUnitUI;
class HomeBookTextUnitUI;
class Sprite;

/// One page of a spread: a fish unit and a caption at each of its anchors, made from two templates when it loads.
class HomeBookSpreadPosUI final : public FwAnimUIBase {
public:
    enum class PrefabType { FishUnit, TextUnit, Count };

    void startIn(std::vector<FishBookUIParam::FishBookFishData*> fishDataArray, ButtonUIBase::ClickListener listener);
    void startOut();
    /// Writes the captions again from the book, after a fish's page has cleared its "new" mark.
    void refreshTexts();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    int slotCount() const { return static_cast<int>(_fishPosObjects.size()); }
    /// Where a slot's fish stands; none outside the page.
    Ref<SceneObject> slotObject(int slot) const {
        return slot >= 0 && slot < slotCount() ? _fishPosObjects[static_cast<size_t>(slot)] : nullptr;
    }
    /// Before it loads: the templates of its fish units and captions, in place of its own.
    void setPrefabs(const std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)>& prefabs) {
        _prefabs = prefabs;
    }

    void setupFishSprite(int slot, Ref<Sprite> sprite);
    /// For the unit that holds the fish: the place of its medal, which it hides, and the fish is marked as paid.
    bool getMedalPos(FishId fishId, Vec3& position);
    /// An item for each fish whose reward waits, flying from its medal, which hides.
    bool addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list);
    bool isAllResourceEnd() const;
    /// Starts the page again with the same fish, without taps.
    void changeDetail();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateOut();

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::vector<Ref<SceneObject>> _fishPosObjects;
    std::vector<Ref<SceneObject>> _textPosObjects;
    std::vector<Ref<HomeBookFishUnitUI>> _fishUnitUIs;
    std::vector<Ref<HomeBookTextUnitUI>> _fishTextUIs;
    std::vector<FishBookUIParam::FishBookFishData*> _fishDataArray;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
