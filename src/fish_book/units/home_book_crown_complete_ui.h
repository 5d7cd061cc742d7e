#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwParticle;
class FwPlayableAnimator;
class FwRichTextUI;
class Image;
class Sprite;

/// One of a book's three crowns, which flares when every fish of the book has reached it.
class HomeBookCrownIconUI final : public FwAnimUIBase {
public:
    enum class AnimId { CompleteIn };

    void startIn() { setSceneObjectActive(true); }
    void startOut() { setSceneObjectActive(false); }
    void setEffectActive(bool isActive);
    bool isAnimeEnd() const { return !isPlayingAnimation(); }

    void describe(Fields& fields) override;

private:
    Ref<SceneObject> _completeEffect;
    Ref<FwParticle> _particle;
};

/// The celebration of a crown earned for a whole book: the crown, its medals and the word "complete". It plays in
/// and out by itself, without input.
class HomeBookCrownCompleteUI final : public FwAnimUIBase {
public:
    enum class MedalTextType { MedalNum1, MedalNum2, Count };
    enum class CompleteTextType { Complete1, Complete2, Complete3, Count };
    enum class SpriteType { Bronze, Silver, Gold, Count };

    void startIn(int medals, FishBookUIParam::FishBookBonusType crown);
    void startOut();
    void forceEnd();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// A missing text is skipped.
    void setText(MedalTextType type, const std::string& text);
    void setText(CompleteTextType type, const std::string& text);
    bool isTextUIReady() const;

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();

    std::vector<Ref<FwRichTextUI>> _medalTextUIs = std::vector<Ref<FwRichTextUI>>(toIndex(MedalTextType::Count));
    std::vector<Ref<FwRichTextUI>> _completeTextUIs = std::vector<Ref<FwRichTextUI>>(toIndex(CompleteTextType::Count));
    std::array<Ref<Sprite>, static_cast<size_t>(SpriteType::Count)> _completeSprites;
    std::vector<Ref<FwPlayableAnimator>> _charaAnim;  ///< The harbour friends who cheer.
    Ref<FwParticle> _particle;
    Ref<Image> _crown;
    Ref<FwParticle> _medalEffect;
    Ref<SceneObject> _effMedal;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
