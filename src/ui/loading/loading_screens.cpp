#include "ui/loading/loading_screens.h"

#include "data/sound/sound_acc.h"
#include "framework/input/fw_input_manager.h"
#include "framework/input/fw_touch_message.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "messages/screens/director_params.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/tutorial_manager.h"
#include "ui/loading/advice_window_ui.h"
#include "ui/loading/loading_mission_list.h"

namespace tide {
namespace {

using DispType = SmallLoadingUI::DispType;

constexpr std::string_view Indicator = "builtin/_res_/ui/mobile/screenx/x_020/prefabs/Pf_LoadingMark_ScreenX";

/// Makes a screen from a pack that holds it first and then its parts, in the order of their places.
template <class Screen>
class Assembly {
public:
    explicit Assembly(const FwAssetRequestPack& pack)
        : screen(pack.instantiateUI<Screen>(0, CanvasType::System)), _pack(pack) {}

    template <class Part, class Place>
    void SetPrefab(Ref<Part>& part, Place place, std::span<const Ref<SceneObject>> places) {
        part = _pack.instantiateUI<Part>(toIndex(place) + 1, places[toIndex(place)]);
        _isWhole = _isWhole && part;
    }

    /// A screen that lacks a part is no use: it is dropped, and the problem has been recorded.
    bool isWhole() const {
        if (!_isWhole)
            screen->destroySelfSceneObject();
        return _isWhole;
    }

    /// Hands the screen, hidden until it is called, to the UI manager as the mask that covers a change of screens.
    Ref<SceneObject> registerAsMask(FwSysDef::SceneMask mask) const {
        screen->setSceneObjectActive(false);
        FwUIManager::Instance()->registerMaskObject(mask, screen);
        return screen->getSceneObject();
    }

    const Ref<Screen> screen;

private:
    const FwAssetRequestPack& _pack;
    bool _isWhole = true;
};

void ignoreBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(Action::unowned([] {}));
}

}  // namespace

TIDE_TYPE(MobileLoadingAUI);
TIDE_TYPE(MobileLoadingBUI);
TIDE_TYPE(MobileLoadingCUI);

std::vector<FwResourceLoadData> MobileLoadingAUI::resources() {
    return {{"builtin/_res_/ui/mobile/screenX/x_000/prefabs/Pf_Mobile_LoadingA_Layout"},
            {"builtin/_res_/ui/mobile/screenx/x_000/prefabs/Pf_Mobile_LoadingA_ScreenX"},
            {Indicator},
            {"builtin/_res_/ui/shared/common/advice/prefabs/Pf_AdviceWindow"},
            {"builtin/_res_/ui/shared/common/loading/prefabs/Pf_CmnLoadingBar"}};
}

Ref<SceneObject> MobileLoadingAUI::create(const FwAssetRequestPack& pack) {
    Assembly<MobileLoadingAUI> assembly(pack);
    const auto ui = assembly.screen;
    if (!ui)
        return nullptr;
    assembly.SetPrefab(ui->_bgUI, PosObjType::BG, ui->_posObjects);
    assembly.SetPrefab(ui->_iconUI, PosObjType::LoadingIcon, ui->_posObjects);
    assembly.SetPrefab(ui->_adviceWindowUI, PosObjType::AdviceWindow, ui->_posObjects);
    assembly.SetPrefab(ui->_loadingBarUI, PosObjType::LoadingBar, ui->_posObjects);
    if (!assembly.isWhole())
        return nullptr;
    ui->_iconUI->SetDispType(DispType::Loading);
    AppAdviceWindowUICtrlMessage::sendMsg_setupLoadStart();
    return assembly.registerAsMask(FwSysDef::SceneMask::Loading);
}

void MobileLoadingAUI::describe(Fields& fields) {
    FwSystemMaskObjectUI::describe(fields);
    fields.required("_posObjects", _posObjects);
}

bool MobileLoadingAUI::processLoadWait() {
    return FwSystemMaskObjectUI::processLoadWait() && SoundAcc::isLoadFinish();
}

void MobileLoadingAUI::onInStart(const InParam& inParam) {
    FwSystemMaskObjectUI::onInStart(inParam);
    _bgUI->startIn(-1);
    _iconUI->startIn();
    _adviceWindowUI->setupAdviceData();
    _adviceWindowUI->startIn();
    _loadingBarUI->startIn();
    ignoreBackKey();
}

void MobileLoadingAUI::onOutStart(const OutParam& outParam) {
    // The backdrop stays, to fade with the screen.
    FwSystemMaskObjectUI::onOutStart(outParam);
    _iconUI->StartOut();
    _adviceWindowUI->startOut();
    _loadingBarUI->startOut();
}

std::vector<FwResourceLoadData> MobileLoadingBUI::resources() {
    return {{"builtin/_res_/ui/mobile/screenx/x_010/prefabs/Pf_Mobile_LoadingB_Layout"}, {Indicator}};
}

Ref<SceneObject> MobileLoadingBUI::create(const FwAssetRequestPack& pack) {
    Assembly<MobileLoadingBUI> assembly(pack);
    const auto ui = assembly.screen;
    if (!ui)
        return nullptr;
    assembly.SetPrefab(ui->_iconUI, PosObjType::Icon, ui->_posObjects);
    if (!assembly.isWhole())
        return nullptr;
    ui->_iconUI->SetDispType(DispType::Connecting);
    ui->_iconUI->setPauseNG(true);
    ui->setHierarchyIndex(0);
    ui->setSceneObjectActive(false);
    return ui->getSceneObject();
}

void MobileLoadingBUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_posObjects", _posObjects);
}

void MobileLoadingBUI::processAwake() {
    FwAnimUIBase::processAwake();
    setDontDestroyScript(true);
    setPauseNG(true);
    setScriptKind(ScriptKind::SystemUI);
    listen(&MobileLoadingBUI::onMessage);
}

void MobileLoadingBUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(_isRaised);
}

void MobileLoadingBUI::onMessage(AppLoadingBMessage& message) {
    if (message.msgType == AppLoadingBMessage::MsgType::RequestIn)
        startIn();
    else
        startOut();
}

void MobileLoadingBUI::startIn() {
    _isRaised = true;
    setSceneObjectActive(true);
    _iconUI->startIn();
}

void MobileLoadingBUI::startOut() {
    _isRaised = false;
    _iconUI->StartOut();
}

void MobileLoadingBUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    if (!_isRaised && isSceneObjectActive() && _iconUI->isStay())
        setSceneObjectActive(false);
}

std::vector<FwResourceLoadData> MobileLoadingCUI::resources() {
    const std::string folder = "builtin/_res_/ui/mobile/screenx/x_020/prefabs/";
    return {{folder + "Pf_Mobile_LoadingC_Layout"},
            {folder + "Pf_Mobile_LoadingC_ScreenX"},
            {Indicator},
            {folder + "Pf_Mobile_InLoad_ScreenX"},
            {folder + "Pf_Mobile_BubbleLoop_ScreenX"},
            {folder + "Pf_Mobile_BubbleFront_ScreenX"},
            {folder + "Pf_Mobile_MissionList_ScreenX"}};
}

Ref<SceneObject> MobileLoadingCUI::create(const FwAssetRequestPack& pack) {
    Assembly<MobileLoadingCUI> assembly(pack);
    const auto ui = assembly.screen;
    if (!ui)
        return nullptr;
    assembly.SetPrefab(ui->_bgUI, PosObjType::BG, ui->_posObjects);
    assembly.SetPrefab(ui->_iconUI, PosObjType::LoadingIcon, ui->_posObjects);
    assembly.SetPrefab(ui->_fadeUI, PosObjType::Fade, ui->_posObjects);
    assembly.SetPrefab(ui->_bubbleUI, PosObjType::BabbleLoop, ui->_posObjects);
    assembly.SetPrefab(ui->_bubbleStartUI, PosObjType::BabbleFront, ui->_posObjects);
    assembly.SetPrefab(ui->_missionUI, PosObjType::MissionList, ui->_posObjects);
    if (!assembly.isWhole())
        return nullptr;
    ui->_iconUI->SetDispType(DispType::Loading);
    return assembly.registerAsMask(FwSysDef::SceneMask::StageLoading);
}

Event<>& MobileLoadingCUI::onUncovered() {
    struct Uncovered : Event<> {};
    return global<Uncovered>();
}

void MobileLoadingCUI::describe(Fields& fields) {
    FwSystemMaskObjectUI::describe(fields);
    fields.required("_posObjects", _posObjects);
}

void MobileLoadingCUI::processAwake() {
    FwSystemMaskObjectUI::processAwake();
    listen(&MobileLoadingCUI::onDirectorMessage);
    listen(&MobileLoadingCUI::onTouch);
}

bool MobileLoadingCUI::processLoadWait() {
    return FwSystemMaskObjectUI::processLoadWait() && SoundAcc::isLoadFinish();
}

void MobileLoadingCUI::onDirectorMessage(FwSceneDirectorMessage& message) {
    if (message.msgType != FwSceneDirectorMessage::MsgType::MaskInStarted)
        return;
    const auto* play = dynamic_cast<AppFishingArcadeSceneDirectorInitParam*>(message.sceneDirectorInitParam.get());
    _jumpStage = play ? play->jumpStage : ArcadeStageId::Invalid;
}

void MobileLoadingCUI::onTouch(FwTouchMessage& message) {
    // Heard as the finger comes down, so that a quick click, down and up between two frames, counts as well. The
    // finger that chose the stage came down before the card did, and does not.
    if (message.msgType == FwTouchMessage::MsgType::Touched && (isStateIn() || isStateStay()))
        _isTapped = true;
}

void MobileLoadingCUI::onInStart(const InParam& inParam) {
    FwSystemMaskObjectUI::onInStart(inParam);
    // Over a cover that is already up, such as the white of the dive, the card stands at once, but still holds its
    // missions to be read: its way in is skipped, not its hold.
    if (inParam._IsImmediate && getCurrentAnimLength() > CoverSeconds)
        playAnimation(0, CoverSeconds / getCurrentAnimLength());  // the way in
    SoundAcc::loadSE(SoundSe::se_common_underwater);
    _bgUI->startIn(Gradation);
    _bgUI->playSubAnimator(0);
    _iconUI->startIn();
    _bubbleStartUI->startIn(0);
    _bubbleUI->startIn();
    _fadeUI->startIn(0);
    _isTapped = false;
    ignoreBackKey();
    if (TutorialManager::checkInstance() && TutorialManager::Instance()->isTutorialMode())
        _missionUI->setSceneObjectActive(false);
    else
        _missionUI->startIn(_jumpStage);
}

bool MobileLoadingCUI::isInEnd() {
    answerTap();
    return SoundAcc::isLoadFinish() && !isPlayingAnimation();
}

void MobileLoadingCUI::answerTap() {
    // The card holds long enough to read the play's missions; a fresh tap lets it go sooner, once they stand: a tap
    // made while they are still coming in is kept until then. The play behind it is still waited for either way, so
    // the tap is answered at once by the missions leaving, and only "Now loading..." stays until the play is ready;
    // so is a tap once the hold has run out and the play is still loading.
    if (!_isTapped || (_missionUI->isSceneObjectActive() && !_missionUI->isStay()))
        return;
    if (isPlayingAnimation())
        stopAnimationLastFrame();
    if (_missionUI->isSceneObjectActive())
        _missionUI->StartOut();
}

bool MobileLoadingCUI::arePartsSettled() const {
    return _bgUI->isStay() && _bubbleStartUI->isStay() && _bubbleUI->isStay() && _fadeUI->isStay() &&
           _missionUI->isStay() && _iconUI->isStay();
}

void MobileLoadingCUI::onStateStay() {
    answerTap();
    if (!arePartsSettled() || SoundAcc::isPlayingSE(SoundSe::se_common_underwater))
        return;
    // The card stays up while the screens change behind it, and a change of screen lets go of every sheet: the card
    // asks for its own again and takes up the sound once it is back.
    SoundAcc::loadSE(SoundSe::se_common_underwater);
    if (SoundAcc::isReady(SoundSe::se_common_underwater))
        SoundAcc::playSE(SoundSe::se_common_underwater);
}

void MobileLoadingCUI::onOutStart(const OutParam& outParam) {
    // The backdrop stays, to fade with the screen.
    FwSystemMaskObjectUI::onOutStart(outParam);
    _bubbleStartUI->StartOut();
    _fadeUI->StartOut();
    _iconUI->StartOut();
    _bubbleUI->StartOut();
    if (_missionUI->isSceneObjectActive())
        _missionUI->StartOut();
    SoundAcc::stopSE(SoundSe::se_common_underwater);
}

}  // namespace tide
