/*
 * Carries a float through its round: setThrow launches it from Standby, driveThrow flies it, land
 * opens it to bites, and driveReel brings it near home, from where it is drawn in and hidden. A
 * hit decides whether that last way counts as a catch. setLostUki breaks the round off and lets
 * the float fade. Position changes go through setUkiPos, which also keeps the fishing line
 * attached, and visibility goes through changeAlpha, which swaps in translucent materials.
 */
#include "tackle/uki_base.h"

#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/notice_messages.h"
#include "player_data/rules/app_story_element.h"
#include "player_data/tutorial_manager.h"
#include "tackle/curve_math.h"
#include "tackle/line_ctrl.h"
#include "tackle/tackle_assets.h"

namespace tide {

namespace {
constexpr float UkiScale = 12.8f;
constexpr float PullPower = 100;
constexpr float ReelAnimeSpeedBase = 100;
constexpr float ReelCoefficient = 0.1f;
constexpr float GetAreaRange = 1;  ///< A reel ends this near to home.
constexpr float PutAwayStep = 0.2f;
constexpr float LostAlpha = 1.f / 90;
constexpr float FullCastLength = 2.5f;  ///< In half-depths of the water.
constexpr float LineOriginReach = 3;
constexpr int ReelSEWait = 5;
constexpr int MascotReelSEWait = 10;
}  // namespace

void UkiBase::setPlayerIndex(int index) {
    // The first index of 0 or more stays; later calls change nothing.
    if (_playerIndex < 0)
        _playerIndex = index;
}

void UkiBase::setRodType(AppDef::RodType type) {
    // A type can be set while the current one lies beyond the last real type, so the first real
    // one stays.
    if (_rotType > AppDef::RodTypeLast)
        _rotType = type;
}

void UkiBase::setFloatType(FloatId id) {
    _floatType = id;
    // Low float ids double as rod types; a higher id leaves the rod type alone.
    if (rawId(id) <= uint32_t(AppDef::RodTypeLast))
        setRodType(AppDef::RodType(rawId(id)));
}

RodId UkiBase::getStoryRodID() const {
    return AppStoryElement::changeFloatID2RodID(_floatType);
}

void UkiBase::setAlphaMat(Ref<Material> material) {
    if (_alphaMat.empty())
        addAlphaMat(material);
}

void UkiBase::addAlphaMat(Ref<Material> material) {
    if (material)
        _alphaMat.push_back(material);
}

void UkiBase::setPlayMode() {
    _state = State::Standby;
    _debugModeFlag = false;
}

void UkiBase::processAwake() {
    FwModelBase::processAwake();
    setLocalScale(UkiScale);
    setDrawFlag(false);
}

void UkiBase::processLoad() {
    FwModelBase::processLoad();
    if (_debugModeFlag)
        return;
    // A pack that has been set up already is kept.
    if (_assetRequestPack.getRequestCount() == 0)
        _assetRequestPack.setup({{"download/_res_/model/Animation/float_abpack"}});
    _playAnim = safeAddComponent<FwPlayableAnimator>();
}

bool UkiBase::processLoadWait() {
    return FwModelBase::processLoadWait() && _assetRequestPack.isDone() && SoundAcc::isLoadFinish();
}

void UkiBase::processInitialize() {
    FwModelBase::processInitialize();
    if (_playAnim)
        _playAnim->setAnimClips(clipsOf(_assetRequestPack.getAssetRequest(0).get()));
    for (const FwRendererController& renderer : _rendererList) {
        // The order of renderers and slots matters: changeRendMode walks them the same way to find
        // each slot's own material again. The list must be filled before changeAlpha, which may
        // swap materials.
        for (int slot = 0; slot < renderer.getSharedMaterialCount(); ++slot)
            _defMat.push_back(renderer.getSharedMaterial(slot));
    }
    changeAlpha(0);
    setDrawFlag(false);
    _boneRoot = object().findChildRecursion("bone_Root");

    const float halfDepth = FwCameraManager::Instance()->getFwCamera(CameraType::Main)->getCameraOrthographicSize();
    // Half the visible width and depth: a half-depth of 5 on a 1920 by 1080 screen gives about 8.9
    // by 5.
    _dispArea = {halfDepth * float(Screen::width()) / float(Screen::height()), halfDepth};
}

void UkiBase::processOnDestroy() {
    CallDestroy();
    FwModelBase::processOnDestroy();
}

void UkiBase::processUpdate() {
    FwModelBase::processUpdate();
    if (_debugModeFlag)
        return;
    switch (_state) {
        case State::Standby:
            // After a catch the hit flag is still set, so the first update in Standby puts the
            // float back home at its normal size, once.
            if (std::exchange(_isHit, false)) {
                setUkiPos(_homePos);
                _targetPos = _homePos;
                setLocalScale(UkiScale);
            }
            break;
        case State::Move:
            if (driveThrow())
                land();
            break;
        case State::Put:
        case State::Pull:
            if (driveReel())
                finishReel();
            break;
        case State::Catch:
        case State::PutAway:
            if (drivePutAway()) {
                // Reads the state before it is overwritten below; a float that was merely put away
                // does not set the flag.
                _isStrage = _isStrage || _state == State::Catch;
                _state = State::Standby;
            }
            break;
        case State::Lost: fadeOut(); break;
        default: break;
    }
    checkAnimWait();
    driveEffect();
}

void UkiBase::setUkiPos(Vec3 position) {
    setLocalPosition(position);
    if (!_lineCtrl || !followMeLine())
        return;
    // In flight the line needs both the float and the point it heads for; otherwise the float's
    // position is its end.
    if (_state == State::Move) {
        _lineCtrl->setFlyPos(position, _targetPos);
        _bounceFlag = false;
    } else {
        _lineCtrl->setTargetPos(position, false);
    }
    _lineCtrl->callForceProc();
}

Vec3 UkiBase::getBouncePos(bool clear) {
    // The flag survives a call without clear, so a caller can look at the bounce without using it
    // up.
    _bounceFlag = _bounceFlag && !clear;
    return _flight.getBounces().empty() ? Vec3(0) : _flight.getBounces().back();
}

bool UkiBase::followMeLine() const {
    return _state == State::Move || waitUntilCaught() || _state == State::Catch || _state == State::PutAway;
}

bool UkiBase::setThrow(float power, float angle) {
    if (_state != State::Standby)
        return false;
    // The length grows with the power: a half-depth of 4 and a power of 0.5 give 4 * 0.5 * 2.5 =
    // 5.
    _flight = UkiFlight(_dispArea, _homePos, angle, _dispArea.y * power * FullCastLength);
    // This point is for the line and is not where the float lands; at a power of 0.5 it lies 1.5
    // from home if the heading has length 1.
    _targetPos = _homePos + _flight.getHeading() * power * LineOriginReach;
    // Has to come before setUkiPos, which treats the line as flying only in Move.
    _state = State::Move;
    playAnim(Anim::Throw);
    playSE(SoundSe::arc_st_se_00_001);
    changeAlpha(1);
    setDrawFlag(true);
    setUkiPos(_homePos);
    if (_isGold && !_isBattleMode)
        playEffectJoint(ParticleId::FloatG0);
    _reelPower = 0;
    _reelAnimeSpeed = 0;
    _bounceFlag = false;
    _canEatSubFlag = true;
    return true;
}

bool UkiBase::driveThrow() {
    // Checked before the step, so the last position of the flight is shown for one update before
    // the landing.
    if (_flight.IsOverFlyTime())
        return true;
    const size_t bounces = _flight.getBounces().size();
    const Vec3 position = _flight.advance(getUkiPos(), FwGameTime::getDeltaTime());
    // A longer list of bounces after the step means that the float touched the water during it.
    // The flag is raised before setUkiPos, so it is up while the line is told the new position,
    // and an attached line then clears it.
    _bounceFlag = _bounceFlag || _flight.getBounces().size() > bounces;
    setUkiPos(position);
    return false;
}

void UkiBase::land() {
    playAnim(Anim::Land);
    // Battle mode outranks the gold float, which outranks the sounds by rod type.
    if (_isBattleMode) {
        playSE(isLumottoRod() ? SoundSe::se_lumotto_rod_touchdown : SoundSe::se_common_touchdown);
    } else if (_isGold) {
        playEffectJoint(ParticleId::FloatG1);
        playSE(SoundSe::se_common_goldfloat_use);
    } else {
        playSE(_rotType < AppDef::RodType::Monster ? SoundSe::arc_st_se_00_002 : SoundSe::arc_st_se_00_003);
        const auto tutorial = TutorialManager::Instance();
        if (tutorial && tutorial->isTutorialMode() && tutorial->getTutorialStep() == TutorialStep::Phase1_9_1_freePlay)
            AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
    }
    _state = State::Pull;
    // Bites are allowed from the landing on.
    _canEat = true;
}

void UkiBase::reelPower(float power, bool powerful) {
    // Scaled by the frame time: a power of 1 at 60 frames a second gives about 1.67, which
    // driveReel turns into 0.167 of distance, or 10 a second. Negative power counts as none.
    _reelPower = std::max(power, 0.f) * PullPower * FwGameTime::getDeltaTime();
    _reelPowerfulFlag = powerful;
}

void UkiBase::reelAnimeSpeed(float speed) {
    _reelAnimeSpeed = std::max(speed, 0.f) * ReelAnimeSpeedBase * FwGameTime::getDeltaTime();
}

bool UkiBase::driveReel() {
    // The power is used up here, so it has to be given again for every update in which the float
    // should move.
    const float power = std::exchange(_reelPower, 0.f);
    // Sent before the early return, so that the button also hears of a speed of 0.
    AppFishingReelButtonUIMessage::sendMsg_setupRequestWindReel(std::exchange(_reelAnimeSpeed, 0.f));
    calcReelSE(power);
    if (_isHit)
        _forceVal = power;
    if (power <= 0)
        return false;

    const Vec3 offset = getUkiPos() - _homePos;
    const float distance = glm::length(offset);
    // A hooked float is not moved here; its power is just passed on in _forceVal. Reeling ends
    // once it is close to home and sendCheckFishMessage agrees.
    if (_isHit)
        return !math::isZero(offset) && distance < GetAreaRange && sendCheckFishMessage();
    // Close to home, a float that a shoal is picking at stays out.
    if (distance < GetAreaRange)
        return !_shoalPick;
    // One long frame must not carry it past home.
    setUkiPos(_homePos + normalized(offset) * std::max(distance - power * ReelCoefficient, 0.f));
    return false;
}

void UkiBase::finishReel() {
    // The hit decides between the two ways home, which move alike but differ in what processUpdate
    // records at the end.
    _state = _isHit ? State::Catch : State::PutAway;
    forceCutEat();
    stopGoldEffect();
}

// Plays the sound at the first call with power, then again at every sixth, or every eleventh with
// the Lumotto rod. A pause resets the counter, so the next pull is heard at once.
void UkiBase::calcReelSE(float power) {
    if (power <= 0 || _reelSETime > (isLumottoRod() ? MascotReelSEWait : ReelSEWait))
        _reelSETime = 0;
    if (power <= 0 || _reelSETime++ > 0)
        return;
    if (isLumottoRod())
        playSE(_reelPowerfulFlag ? SoundSe::se_lumotto_rod_strongreel : SoundSe::se_lumotto_rod_reel);
    else
        playSE(_isBattleMode && _reelPowerfulFlag ? SoundSe::se_common_strong : SoundSe::arc_st_se_00_034);
}

// Moves a fixed 0.2 a call, whatever the frame time. From 0.5 away the float goes to 0.3, then
// 0.1, and the third call sets it exactly home and hides it.
bool UkiBase::drivePutAway() {
    const Vec3 toHome = _homePos - getUkiPos();
    if (math::isZero(toHome))
        return true;
    if (glm::length(toHome) >= PutAwayStep) {
        setUkiPos(getUkiPos() + normalized(toHome) * PutAwayStep);
        return false;
    }
    setUkiPos(_homePos);
    changeAlpha(0);
    setDrawFlag(false);
    return true;
}

void UkiBase::setIsHit(bool isHit) {
    _isHit = isHit;
    if (isHit) {
        trigHit();
        _shoalPick = false;
    }
}

void UkiBase::meddle() {
    if (waitUntilCaught())
        playAnim(Anim::Pick);
}

void UkiBase::setLostUki() {
    // Relies on the order of State: only the values from Move to Attack can be lost, so a float
    // waiting in Standby is left alone.
    if (_state < State::Move || _state > State::Attack)
        return;
    _lostFlag = true;
    playAnim(Anim::Cut);
    _state = State::Lost;
}

void UkiBase::Dbg_Lost() {
    if (!_debugModeFlag)
        return;
    _state = State::Standby;
    _lostFlag = true;
}

void UkiBase::fadeOut() {
    if (_alpha <= 0)
        return;
    const float alpha = _alpha - LostAlpha;
    // A remainder of one step or less becomes 0, so rounding leaves no faint trace. A full fade
    // takes about 89 updates.
    changeAlpha(alpha <= LostAlpha ? 0 : alpha);
    if (_alpha <= 0)
        setDrawFlag(false);
}

void UkiBase::changeAlpha(float alpha) {
    alpha = clamp01(alpha);
    // The materials are swapped only when the alpha crosses 1: going from 0.5 to 0.4 just
    // recolours the translucent ones. The old value is needed for this, so it is overwritten
    // afterwards.
    if ((alpha < 1) != (_alpha < 1))
        changeRendMode(alpha < 1);
    _alpha = alpha;
    // The float's own materials are back in place by now, and their colours are left as they are.
    if (alpha >= 1)
        return;
    for (const Ref<Material>& material : _alphaMat)
        material->setColor(material->color().withAlpha(alpha));
}

void UkiBase::changeRendMode(bool isTranslucent) {
    size_t index = 0;
    for (FwRendererController& renderer : _rendererList) {
        for (int slot = 0; slot < renderer.getSharedMaterialCount() && index < _defMat.size(); ++slot) {
            const Ref<Material> own = _defMat[index++];
            // The twin is found by name: it must contain the name of the slot's own material. A
            // slot without a twin keeps its own material and does not fade.
            const auto twin = std::ranges::find_if(_alphaMat, [&](const Ref<Material>& material) {
                return own && contains(material->getName(), own->getName());
            });
            renderer.setSharedMaterial(slot, isTranslucent && twin != _alphaMat.end() ? *twin : own);
        }
    }
}

// A clip that does not exist is ignored and _animNum keeps its value, so checkAnimWait still
// follows the clip that is really playing.
void UkiBase::playAnim(Anim anim) {
    if (!_playAnim || int(anim) >= _playAnim->getAnimationClipCount())
        return;
    // The landing spins it; the next clip starts from where that left it.
    if (_animNum == Anim::Land && _boneRoot)
        setLocalRotationByEuler(getLocalEulerAngles() + AxisUp * _boneRoot->getLocalEulerAngles().y);
    _playAnim->play(int(anim));
    _animNum = anim;
}

void UkiBase::checkAnimWait() {
    // Cut is not among these, so a lost float is not put back to waiting while it fades.
    constexpr std::array FollowedByWait{Anim::Land, Anim::MoveL, Anim::MoveR, Anim::Pick, Anim::Throw};
    if (std::ranges::count(FollowedByWait, _animNum) > 0 && !_playAnim->isPlayingAnimation())
        playAnim(Anim::Wait);
}

void UkiBase::playEffectJoint(ParticleId particle, bool notFollowScale) {
    // There is one handle, so the old effect has to be stopped before its handle is overwritten.
    stopEffect(false);
    _effHdl = ParticleAcc::playParticleByParticleId(particle, getSceneObject(), true, !notFollowScale);
}

void UkiBase::stopEffect(bool clear) {
    if (_effHdl != ParticleAcc::InvalidHandle)
        ParticleAcc::stopParticle(std::exchange(_effHdl, ParticleAcc::InvalidHandle), clear);
}

void UkiBase::stopGoldEffect() {
    // The same condition under which the throw and the landing start the gold effects, so an
    // effect worn in battle mode is left running.
    if (_isGold && !_isBattleMode)
        stopEffect(false);
}

void UkiBase::playSE(SoundSe se) {
    // One sound at a time: a new one, such as the landing, cuts off the one before.
    stopSE();
    _sehdl = SoundAcc::playSE(se);
}

}  // namespace tide
