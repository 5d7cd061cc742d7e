#pragma once

#include "messages/menus/guide_messages.h"
#include "ui/panels/app_panel_ui.h"

// Small pieces that a play's or a result's layout may hold.
namespace tide {

class FwTextUIBase;

/// One looping gesture of the fishing guide.
class FishingGuideIconUI final : public AppBadgeUI {
public:
    void playGuideAnimation() { startIn(); }
    void end() { startOut(); }
};

/// Shows a gesture of the pad, mirrored for the right hand.
class FishingGuideUI final : public AppPanelUI {
public:
    using FishingGuideType = tide::FishingGuideType;
    using GuideDir = FishingGuideParam::GuideDir;

    void setGuideDir(GuideDir guideDir);
    void startIn(FishingGuideType guideType);
    void describe(Fields& fields) override;

private:
    void processLoad() override;
    bool processLoadWait() override { return isScriptsReady(_guideIconUIs); }

    Ref<SceneObject> _guideRoot;
    Ref<SceneObject> _guide;
    std::array<Ref<FishingGuideIconUI>, toIndex(FishingGuideType::Count)> _guideObjects;
    std::vector<Ref<FishingGuideIconUI>> _guideIconUIs;
};

/// Falling medals, with their sound.
class ResultFallMedalEffectUI final : public FwAnimUIBase {
public:
    void setPlayAnime();
    bool isPlayingAnime() const { return isPlayingAnimation(); }
};

/// A gauge of medals, which is its clip held at a fraction, with its texts.
class ResultGetMedalUI final : public FwAnimUIBase {
public:
    void initAnime();
    /// Lets it run from this fraction.
    void setGaugeAnime(float normalizedTime);
    /// Holds it at the fraction if it has got there, or at once when forced; answers whether it did.
    bool stopAnime(float normalizedTime, bool isForced);
    void setNormalizeTime(float time);

    void setMonsterText(bool isGold, bool isOtakara);
    void setGetFishNumText(std::string_view text);
    void setMedalBonusBase(int medals);

    void describe(Fields& fields) override;

private:
    Ref<FwTextUIBase> _resultMonsterText;
    Ref<FwTextUIBase> _getMedalBase;
    Ref<FwTextUIBase> _getFishNum;
    float _gaugeSpeed = 1;
};

}  // namespace tide
