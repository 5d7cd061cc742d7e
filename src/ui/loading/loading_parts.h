#pragma once

#include "ui/panels/app_panel_ui.h"

// The small pieces that the loading screens are put together from.
namespace tide {

class FwParticle;
class FwSceneDirectorMessage;
class FwTextUIBase;
class Image;

/// A piece of a loading screen. It counts as staying whenever it is not on its way in or out.
class MobileLoadingPartUI : public AppPanelUI {
public:
    bool isStay() const { return !isIn() && !isOut(); }
};

/// A piece that plays whichever clips its screen names; below 0, none.
class MobileLoadingAnimUI : public MobileLoadingPartUI {
public:
    void startIn(int clip) { startInWithClip(clip); }
    void StartOut(int clip = NoClip) { startOutWithClip(clip); }
    void playSubAnimator(int clip);

    void describe(Fields& fields) override;

private:
    Ref<FwPlayableAnimator> _subAnim;
};

/// The backdrop of the general loading screen, with a moving layer inside it.
class MobileLoadingABgAnimUI final : public MobileLoadingAnimUI {
public:
    void startIn(int clip);

    void describe(Fields& fields) override;

private:
    Ref<MobileLoadingAnimUI> _bgAnime;
};

/// The bubbles that rise for as long as a stage loads.
class MobileLoadingCParticleUI final : public MobileLoadingPartUI {
public:
    void startIn();
    void StartOut();

    void describe(Fields& fields) override;

private:
    Ref<FwParticle> _particle;
};

/// A turning icon that stays on top of its siblings, and through changes of screen.
class AutoSavingIconUI final : public AppBadgeUI {
public:
    void startIn();

private:
    void processInitialize() override;
};

/// The indicator's words.
class SmallLoadingUI final : public AppBadgeUI {
public:
    enum class DispType { Loading, Connecting };

    void SetDispType(DispType type);

    void describe(Fields& fields) override;

private:
    Ref<FwTextUIBase> _textUI;
};

/// The loading indicator: an icon and a word.
class MobileLoadingCLoadingIconUI final : public MobileLoadingPartUI {
public:
    void startIn();
    void StartOut() { startOut(); }
    void SetDispType(SmallLoadingUI::DispType type) { _text->SetDispType(type); }

    void describe(Fields& fields) override;

private:
    Ref<AutoSavingIconUI> _icon;
    Ref<SmallLoadingUI> _text;
};

/// The progress of the next screen's loading. It glides, and never moves back.
class LoadingBarUI final : public FwUIBase {
public:
    /// With `isPakBind`, half of the bar stands for the binding of archives.
    void startIn(bool isPakBind = false);
    void startOut();
    bool isStay() const { return _state == State::End; }
    void setBindRatio(float percent) { _bindRatio = percent; }
    void setBarRatio(float ratio);

    /// The fill of the next frame.
    static float stepTowards(float current, float target);

    void describe(Fields& fields) override;

private:
    enum class State { LoadingReady, Loading, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void onDirectorMessage(FwSceneDirectorMessage& message);
    void updateBar();

    Ref<Image> _barImage;
    State _state = State::End;
    float _currentRatio = 0;
    float _bindRatio = 0;
    bool _isPakBind = false;
    bool _hasLoadStarted = false;
};

}  // namespace tide
