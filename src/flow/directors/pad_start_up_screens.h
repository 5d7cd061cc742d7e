#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

class EULAPPUI;
class FwSceneDirectorDef;
class FwTextUIBase;
class FwUIBase;
class StartingAttentionUI;
class TitleLogoUI;
class TitleMenuBGUI;
class TitleMenuButtonUI;
class TitleMenuExplanationUI;
class ButtonUISelector;

/// Developers' screens for the start-up of a game played with a pad, which no screen of the phone's flow opens:
/// `--screen Attention`, `--screen PadTitle` and `--screen LicencePages`.
TIDE_ENUM(PadStartUpScreenType, int32_t, Attention = 160, PadTitle, LicencePages);

/// What the three screens share: one layout on an opaque sea, made on the main canvas, and the way back to the
/// developer menu by the back key or the pad's B.
class PadStartUpScreenDirector : public FwSceneDirectorBase {
public:
    /// Enters the three screens under their names.
    static void registerIn(FwSceneDirectorDef& directors);

protected:
    explicit PadStartUpScreenDirector(std::vector<FwResourceLoadData> labels) : _labels(std::move(labels)) {}

    /// Finds the screen's panels in what was made.
    virtual void findPanels(const Ref<FwUIBase>& screen) = 0;
    virtual bool arePanelsReady() const = 0;
    virtual void start() = 0;
    /// Once a frame, after the way back has been looked for.
    virtual void drive() = 0;
    /// Whether the pad's B leaves the screen now: a screen whose own panels answer it says no.
    virtual bool isCancelToLeave() const { return true; }
    void leave();

    template <class T>
    static Ref<T> panelAt(const Ref<FwUIBase>& screen, std::string_view path);

private:
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::vector<FwResourceLoadData> _labels;
    FwAssetRequestPack _pack;
    Ref<FwUIBase> _screen;
    bool _isLeaving = false;
};

/// The six attention pages, walked through by themselves; a decide press hurries them. At their end the screen goes
/// back to the developer menu.
class AttentionScreenDirector final : public PadStartUpScreenDirector {
public:
    AttentionScreenDirector();

private:
    void findPanels(const Ref<FwUIBase>& screen) override;
    bool arePanelsReady() const override;
    void start() override;
    void drive() override;

    Ref<StartingAttentionUI> _attentionUI;
    bool _hasEnded = false;
    float _afterEndSeconds = 0;
};

/// The title of a game played with a pad: the press, then the three modes to step through and push.
class PadTitleScreenDirector final : public PadStartUpScreenDirector {
public:
    PadTitleScreenDirector();

private:
    void findPanels(const Ref<FwUIBase>& screen) override;
    bool arePanelsReady() const override;
    void start() override;
    void drive() override;
    void showMenu();
    void onSelect(int index);
    void onClick(int index);

    Ref<TitleLogoUI> _logoUI;
    Ref<TitleMenuBGUI> _menuBGUI;
    Ref<TitleMenuExplanationUI> _explanationUI;
    Ref<ButtonUISelector> _selector;
    std::vector<Ref<TitleMenuButtonUI>> _modeButtons;
    /// The mode that a touch has just chosen, whose click is not yet a push.
    int _touchChosenIndex = -1;
    Ref<FwTextUIBase> _chosenText;
    bool _isMenuShown = false;
};

/// The licence agreement and the privacy policy as pages of pictures, with their languages, and the answer.
class LicencePagesScreenDirector final : public PadStartUpScreenDirector {
public:
    LicencePagesScreenDirector();

private:
    void findPanels(const Ref<FwUIBase>& screen) override;
    bool arePanelsReady() const override;
    void start() override;
    void drive() override;
    bool isCancelToLeave() const override { return false; }
    void processOnDestroy() override;

    Ref<EULAPPUI> _licenceUI;
    Ref<FwTextUIBase> _answerText;
    float _afterEndSeconds = 0;
};

}  // namespace tide
