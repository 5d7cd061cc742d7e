#pragma once

#include "data/ids/stage_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/ui/fw_system_mask_object_ui.h"
#include "ui/loading/loading_parts.h"

// The three loading screens, which live on the System canvas for the whole run. Each names its `resources()`, and is
// made of them, with its parts, by `create`.
namespace tide {

class AdviceWindowUI;
class MobileLoadingCMissionListUI;
struct AppLoadingBMessage;
struct FwTouchMessage;

/// The mask Loading, between most screens: a backdrop, a hint and a progress bar.
class MobileLoadingAUI final : public FwSystemMaskObjectUI {
public:
    static std::vector<FwResourceLoadData> resources();
    static Ref<SceneObject> create(const FwAssetRequestPack& pack);

    void describe(Fields& fields) override;

private:
    enum class PosObjType { BG, LoadingIcon, AdviceWindow, LoadingBar, Count };

    bool processLoadWait() override;
    void onInStart(const InParam& inParam) override;
    void onOutStart(const OutParam& outParam) override;

    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<MobileLoadingABgAnimUI> _bgUI;
    Ref<MobileLoadingCLoadingIconUI> _iconUI;
    Ref<AdviceWindowUI> _adviceWindowUI;
    Ref<LoadingBarUI> _loadingBarUI;
};

/// The "connecting" indicator that AppLoadingBMessage raises over a screen.
class MobileLoadingBUI final : public FwAnimUIBase {
public:
    static std::vector<FwResourceLoadData> resources();
    static Ref<SceneObject> create(const FwAssetRequestPack& pack);

    void startIn();
    void startOut();

    void describe(Fields& fields) override;

private:
    enum class PosObjType { Icon, Count };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void onMessage(AppLoadingBMessage& message);

    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<MobileLoadingCLoadingIconUI> _iconUI;
    bool _isRaised = false;
};

/// The mask StageLoading, before a play: a dive, with the missions that wait below.
class MobileLoadingCUI final : public FwSystemMaskObjectUI {
public:
    static std::vector<FwResourceLoadData> resources();
    static Ref<SceneObject> create(const FwAssetRequestPack& pack);
    /// Raised each time the screen has uncovered a play.
    static Event<>& onUncovered();

    void describe(Fields& fields) override;

private:
    enum class PosObjType { BG, LoadingIcon, Fade, BabbleLoop, BabbleFront, MissionList, Count };
    static constexpr int Gradation = 2;
    /// Seconds of the card's way in before it covers the screen; the rest of that clip is the hold.
    static constexpr float CoverSeconds = 0.3f;

    void processAwake() override;
    bool processLoadWait() override;
    void onDirectorMessage(FwSceneDirectorMessage& message);
    void onTouch(FwTouchMessage& message);
    void onInStart(const InParam& inParam) override;
    bool isInEnd() override;
    void onStateStay() override;
    void onOutStart(const OutParam& outParam) override;
    bool isOutEnd() override { return !isPlayingAnimation() && arePartsSettled(); }
    void onStateOutEnded() override { onUncovered()(); }
    bool arePartsSettled() const;
    /// Once the missions stand, a tap ends the hold and sends them away.
    void answerTap();

    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<MobileLoadingAnimUI> _bgUI;
    Ref<MobileLoadingAnimUI> _bubbleStartUI;
    Ref<MobileLoadingAnimUI> _fadeUI;
    Ref<MobileLoadingCMissionListUI> _missionUI;
    Ref<MobileLoadingCLoadingIconUI> _iconUI;
    Ref<MobileLoadingCParticleUI> _bubbleUI;
    ArcadeStageId _jumpStage = ArcadeStageId::Sango;
    bool _isTapped = false;  ///< A finger has come down since the card came in.
};

}  // namespace tide
