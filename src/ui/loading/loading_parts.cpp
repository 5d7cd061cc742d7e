/*
 * Runs the pieces of a loading screen: animated layers, bubbles, an icon with its label, and the
 * progress bar. The pieces pass a start on to the parts they hold and skip optional ones that are
 * not set. The bar works by polling: after startIn() it waits for the scene director's message and
 * for pending requests, then follows the resource loader's rate on each update until startOut().
 */
#include "ui/loading/loading_parts.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/ui/image.h"
#include "framework/media/assets/fw_resource_loader.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/scene/fw_scene_director_message.h"

namespace tide {

TIDE_TYPE(MobileLoadingAnimUI);
TIDE_TYPE(MobileLoadingABgAnimUI);
TIDE_TYPE(MobileLoadingCParticleUI);
TIDE_TYPE(AutoSavingIconUI);
TIDE_TYPE(SmallLoadingUI);
TIDE_TYPE(MobileLoadingCLoadingIconUI);
TIDE_TYPE(LoadingBarUI);

void MobileLoadingAnimUI::describe(Fields& fields) {
    MobileLoadingPartUI::describe(fields);
    fields("_subAnim", _subAnim);
}

void MobileLoadingAnimUI::playSubAnimator(int clip) {
    if (_subAnim)
        _subAnim->play(clip);
}

void MobileLoadingABgAnimUI::describe(Fields& fields) {
    MobileLoadingAnimUI::describe(fields);
    fields.required("_bgAnime", _bgAnime);
}

// The inner layer gets clip 0 whatever the backdrop gets: with clip -1 the backdrop plays none
// itself, yet the layer still starts.
void MobileLoadingABgAnimUI::startIn(int clip) {
    MobileLoadingAnimUI::startIn(clip);
    _bgAnime->startIn(0);
}

void MobileLoadingCParticleUI::describe(Fields& fields) {
    MobileLoadingPartUI::describe(fields);
    fields("_particle", _particle);
}

void MobileLoadingCParticleUI::startIn() {
    startInWithClip(NoClip);
    if (_particle)
        _particle->playParticle();
}

void MobileLoadingCParticleUI::StartOut() {
    if (_particle)
        _particle->stopParticle(true);
    startOutWithClip(NoClip);
}

void AutoSavingIconUI::processInitialize() {
    AppBadgeUI::processInitialize();
    setDontDestroyScript(true);
}

void AutoSavingIconUI::startIn() {
    forceResumePause();
    // Set anew on each start, since siblings may have joined in the meantime.
    setHierarchyIndex(-1);
    AppBadgeUI::startIn();
}

void SmallLoadingUI::describe(Fields& fields) {
    AppBadgeUI::describe(fields);
    fields.required("_textUI", _textUI);
}

void SmallLoadingUI::SetDispType(DispType type) {
    _textUI->setText(
        localText(type == DispType::Loading ? TextGameSystem::Sys_NowLoading : TextGameSystem::Sys_Connecting));
}

void MobileLoadingCLoadingIconUI::describe(Fields& fields) {
    MobileLoadingPartUI::describe(fields);
    fields.required("_icon", _icon).required("_text", _text);
}

void MobileLoadingCLoadingIconUI::startIn() {
    forceResumePause();
    MobileLoadingPartUI::startIn();
    _icon->startIn();
    _text->startIn();
}

void LoadingBarUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_barImage", _barImage);
}

void LoadingBarUI::processAwake() {
    FwUIBase::processAwake();
    listen(&LoadingBarUI::onDirectorMessage);
}

void LoadingBarUI::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
    // If startIn() came before this, the bar stays visible.
    setSceneObjectActive(_state != State::End);
}

void LoadingBarUI::onDirectorMessage(FwSceneDirectorMessage& message) {
    // Once set, the flag survives messages of other types until startIn() clears it. startIn()
    // therefore has to come before the director reports the start of the load, or the bar waits
    // for the next such report.
    _hasLoadStarted |= message.msgType == FwSceneDirectorMessage::MsgType::DirectorLoadStarted;
}

void LoadingBarUI::startIn(bool isPakBind) {
    setSceneObjectActive(true);
    _currentRatio = 0;
    setBarRatio(0);
    _hasLoadStarted = false;
    _isPakBind = isPakBind;
    _state = State::LoadingReady;
}

void LoadingBarUI::startOut() {
    setSceneObjectActive(false);
    _state = State::End;
}

void LoadingBarUI::setBarRatio(float ratio) {
    _barImage->fillAmount = ratio;
}

void LoadingBarUI::processUpdate() {
    if (_state == State::LoadingReady && _hasLoadStarted && FwResourceLoader::Instance()->getRequestCount() > 0)
        _state = State::Loading;
    if (_state == State::Loading)
        updateBar();
}

void LoadingBarUI::updateBar() {
    const float loaded = FwResourceLoader::Instance()->getRequestProcessRate();
    // The loaded rate is a fraction, _bindRatio a percentage. With _isPakBind each fills half the
    // bar: 0.5 loaded and 60 percent bound give (0.5 + 0.6) / 2 = 0.55.
    _currentRatio = stepTowards(_currentRatio, _isPakBind ? (loaded + _bindRatio / 100) / 2 : loaded);
    setBarRatio(_currentRatio);
}

float LoadingBarUI::stepTowards(float current, float target) {
    constexpr float Stride = 0.1f;
    if (target <= current)
        return current;
    if (target > 1)
        return target;
    return current + (target - current < Stride ? Stride * Stride : Stride);
}

}  // namespace tide
