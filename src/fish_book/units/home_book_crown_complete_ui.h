#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwRichTextUI;
class Image;
class Sprite;

/// One of a book's three crowns, which flares when every fish of the book has reached it.
class HomeBookCrownIconUI final : public FwAnimUIBase {
public:
    void startIn() { setSceneObjectActive(true); }
    void startOut() { setSceneObjectActive(false); }
    void setEffectActive(bool isActive);
    bool isAnimeEnd() const { return !isPlayingAnimation(); }

    void describe(Fields& fields) override;

private:
    Ref<SceneObject> _completeEffect;
};

/// The celebration of a crown earned for a whole book: the crown, its medals and the word "complete". It plays in
/// and out by itself, without input.
class HomeBookCrownCompleteUI final : public FwAnimUIBase {
public:
    void startIn(int medals, FishBookUIParam::FishBookBonusType crown);
    void startOut();
    void forceEnd();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateStay();
    void stateOut();

    std::vector<Ref<FwRichTextUI>> _medalTextUIs;
    std::vector<Ref<FwRichTextUI>> _completeTextUIs;
    std::array<Ref<Sprite>, 3> _completeSprites;
    Ref<Image> _crown;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
