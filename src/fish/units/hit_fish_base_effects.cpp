/*
 * Drives what a player sees and hears on a hooked fish: splashes, hit bursts, the shoal's hit
 * sounds, the flicker of damage and the hit and pull animations. Attached particles leave a handle
 * in a member, where InvalidHandle means that none is held, so start and stop calls can be
 * repeated. The flicker is enabled once, advanced by its update with the frame time, and disabled
 * to give the material back. Battle splashes, shoal sounds and pull animations are also stepped by
 * update methods that keep their time in members. Clips are chosen from the shoal type, the boss
 * class and the angle between heading and pull.
 */
#include <cmath>

#include "data/sound/sound_acc.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_math.h"
#include "fish/model/fish_model.h"
#include "fish/units/hit_fish_base.h"

namespace tide {
namespace {

using Root = FishBase::RootMotionType;
using Adjust = FishBase::AdjustType;

/// Effects of a hooked fish play at the top of the fish's swim band unless they say otherwise.
constexpr float TopHeight = -130;
// Used by the skill hit bursts and their lightning; 100 lower than TopHeight.
constexpr float DamageHeight = -230;

// Shadow ids that get the common lens in playAwakeSplash. GREAT has a lens of its own there, while
// MONS and GMONS get theirs from setMonsterSplashLensEnabled.
bool hasLens(FishStageShadowId shadow) {
    using enum FishStageShadowId;
    return shadow == SUPER || shadow == OWN || shadow == GOLD || shadow == MSUB || shadow == KEY;
}

}  // namespace

// Splashes and flashes.

void HitFishBase::playAwakeSplash() {
    playParticle(ParticleId::Splash1, SPLASH_NODE_NAME, TopHeight, Adjust::Parent, Adjust::Parent);
    // A fish without parameters counts as Invalid, which matches no lens, so it gets the plain
    // splash alone.
    const FishStageShadowId shadow = _fishParameter ? _fishParameter->fishStageShadowId : FishStageShadowId::Invalid;
    if (hasLens(shadow)) {
        playParticle(ParticleId::SplashLens0, SPLASH_LENS_NODE_NAME, TopHeight, Adjust::Parent, Adjust::Parent);
    } else if (shadow == FishStageShadowId::GREAT) {
        playParticle(ParticleId::SplashLens1, SPLASH_LENS_NODE_NAME, TopHeight, Adjust::Parent, Adjust::Parent);
    }
}

// Switches the lens of the two monster shadow ids. It is attached and ended through its handle,
// unlike the lenses of playAwakeSplash, which are played without keeping one. For other ids the
// call changes nothing.
void HitFishBase::setMonsterSplashLensEnabled(bool enabled) {
    const FishStageShadowId shadow = _fishParameter ? _fishParameter->fishStageShadowId : FishStageShadowId::Invalid;
    if (shadow != FishStageShadowId::MONS && shadow != FishStageShadowId::GMONS)
        return;
    // A second enable must stop here: it would overwrite the handle of the first lens, which could
    // then no longer be ended.
    if (enabled == _monsterSplashLensEnabled)
        return;
    _monsterSplashLensEnabled = enabled;
    if (enabled) {
        _monsterSplashLensHandleId = playAttachParticle(ParticleId::SplashLens2, SPLASH_LENS_NODE_NAME, TopHeight,
                                                        Adjust::Parent, Adjust::Parent);
    } else {
        stopAttachParticle(_monsterSplashLensHandleId, false);
        _monsterSplashLensHandleId = InvalidHandle;
    }
}

void HitFishBase::playHitParticle() {
    // The adjust arguments are position first, then rotation, so the burst takes its place from
    // the node and its rotation from the world.
    playParticle(ParticleId::FishHit, HIT_PARTICLE_NODE_NAME, TopHeight, Adjust::Parent, Adjust::World);
}

// Picks the bone that carries the skill hit burst. Motion ids 27 and 39 have bones of their own;
// the rest, and a fish without parameters, use bone_EFF_01.
std::string HitFishBase::getSpecialDamageParticleParentNodeName() const {
    const uint32_t motion = _fishParameter ? rawId(_fishParameter->fishMotionId) : 0xFFFFFFFF;
    return motion == 27 ? "bone_Neck1" : motion == 39 ? "bone_EFF_03" : "bone_EFF_01";
}

void HitFishBase::playDamageParticle(SkillType damageSpecialType) {
    // The member is cleared while the old handle goes to the stop call. A Normal hit after a Hard
    // one therefore ends the lightning that the Hard one left.
    stopAttachParticle(std::exchange(_specialDamageLightningParticleHandleId, InvalidHandle), false);
    const std::string bone = getSpecialDamageParticleParentNodeName();
    using enum SkillType;
    // The Super types share the burst of their plain tier. Only the Hard and Critical tiers add
    // attached lightning, so only they store a new handle.
    switch (damageSpecialType) {
        case Normal:
        case SuperNormal: playParticle(ParticleId::SkillHit0, bone, DamageHeight, Adjust::Parent, Adjust::World); break;
        case Middle:
        case SuperMiddle: playParticle(ParticleId::SkillHit1, bone, DamageHeight, Adjust::Parent, Adjust::World); break;
        case Hard:
        case SuperHard:
            playParticle(ParticleId::SkillHit2, bone, DamageHeight, Adjust::Parent, Adjust::World);
            _specialDamageLightningParticleHandleId =
                playAttachParticle(ParticleId::SkillHit2_Lightning, SPECIAL_DAMAGE_LIGHTNING_PARTICLE_NODE_NAME,
                                   DamageHeight, Adjust::Parent, Adjust::World);
            break;
        case Critical:
        case SuperCritical:
            playParticle(ParticleId::SkillHit3, bone, DamageHeight, Adjust::Parent, Adjust::World);
            _specialDamageLightningParticleHandleId =
                playAttachParticle(ParticleId::SkillHit3_Lightning, SPECIAL_DAMAGE_LIGHTNING_PARTICLE_NODE_NAME,
                                   DamageHeight, Adjust::Parent, Adjust::World);
            break;
        // The Ultra types end up here, as does a value outside the enum; they play on a node of
        // their own instead of the bone chosen above.
        default:
            playParticle(ParticleId::SkillHit_Ult, ULT_SPECIAL_DAMAGE_PARTICLE_NODE_NAME, DamageHeight, Adjust::Parent,
                         Adjust::World);
            break;
    }
}

// Counterpart of playDamageParticle with the Sp bursts. It starts no lightning, yet still ends one
// left by an earlier hit.
void HitFishBase::playDamageSpParticle(SkillType damageSpecialType) {
    stopAttachParticle(std::exchange(_specialDamageLightningParticleHandleId, InvalidHandle), false);
    const std::string bone = getSpecialDamageParticleParentNodeName();
    ParticleId particle = ParticleId::Invalid;
    using enum SkillType;
    switch (damageSpecialType) {
        case Normal:
        case SuperNormal: particle = ParticleId::SkillHit_Sp0; break;
        case Middle:
        case SuperMiddle: particle = ParticleId::SkillHit_Sp1; break;
        case Hard:
        case SuperHard: particle = ParticleId::SkillHit_Sp2; break;
        case Critical:
        case SuperCritical: particle = ParticleId::SkillHit_Sp3; break;
        default:
            playParticle(ParticleId::SkillHit_Ult, ULT_SPECIAL_DAMAGE_PARTICLE_NODE_NAME, DamageHeight, Adjust::Parent,
                         Adjust::World);
            // Leaving here keeps the shared call below from being reached with
            // ParticleId::Invalid.
            return;
    }
    playParticle(particle, bone, DamageHeight, Adjust::Parent, Adjust::World);
}

void HitFishBase::playStunParticle() {
    // One stun effect at a time: a repeated call keeps the running one and its handle.
    if (_stunParticleHandleId != InvalidHandle)
        return;
    _stunParticleHandleId =
        playAttachParticle(getStunParticleId(), BATTLE_STUN_PARTICLE_NODE_NAME, TopHeight, Adjust::Parent,
                           Adjust::World, isBossClass() ? BOSS_STUN_PARTICLE_SCALE : 1.f);
}

void HitFishBase::stopStunParticle() {
    if (_stunParticleHandleId == InvalidHandle)
        return;
    // Clearing the handle lets the next playStunParticle start afresh.
    stopAttachParticle(std::exchange(_stunParticleHandleId, InvalidHandle), true);
}

// Gives a level offset around the origin, built from a distance and a heading. The distance is not
// weighted by area, so with even draws half the points fall within radius / 2, a quarter of the
// disc.
Vec3 HitFishBase::randomPosition(float radius) const {
    const float distance = random(radius);
    const float angle = random(360.f);
    return FishMath::yawRotation(angle) * (AxisForward * distance);
}

void HitFishBase::enableBattleSplash() {
    // Begins with a full interval, so the first splash comes one interval after enabling and not
    // at once.
    _battleSplashParticleRemainingTime = getBattleSplashParticleInterval();
}

void HitFishBase::updateBattleSplash(float deltaTime) {
    // Counts down and fires once the frame time covers what is left. The overshoot is dropped:
    // with 0.1 left and a frame of 0.25, one round plays and a whole interval starts again.
    if (deltaTime < _battleSplashParticleRemainingTime) {
        _battleSplashParticleRemainingTime -= deltaTime;
        return;
    }
    _battleSplashParticleRemainingTime = getBattleSplashParticleInterval();
    // Shoals keep the timer running but show no battle splash.
    if (_shoalType != ShoalType::NotShoal)
        return;
    // The offset is drawn anew for each bone, so the splashes of one round do not form a fixed
    // pattern.
    for (const std::string& bone : _battleSplashParticleBoneNameArray)
        playBattleSplashParticle(bone,
                                 randomPosition(BATTLE_SPLASH_PARTICLE_POSITION_RADIUS * FishDefine::BASE_SCALE()));
}

ParticleId HitFishBase::getBattleSplashParticleId() const {
    const FishStageShadowId shadow = _fishParameter ? _fishParameter->fishStageShadowId : FishStageShadowId::Invalid;
    // Only NML and SHOAL use Splash0. Missing parameters read as Invalid and so give Splash1.
    return shadow == FishStageShadowId::NML || shadow == FishStageShadowId::SHOAL ? ParticleId::Splash0
                                                                                  : ParticleId::Splash1;
}

void HitFishBase::playBattleSplashParticle(std::string_view parentNodeName, Vec3 offset) {
    playParticle(getBattleSplashParticleId(), parentNodeName, TopHeight, offset, 0, Adjust::Parent, Adjust::Parent);
}

// Plays the hit sound once per child of the shoal, spaced by the interval, then switches its own
// task off. An empty shoal ends at the first call. The count and the elapsed time are not reset
// here.
void HitFishBase::updatePlayShoalHitSe(float deltaTime) {
    if (_playShoalHitSeCount >= static_cast<int>(_shoalChildFishArray.size())) {
        setTask(PlayShoalHitSe, false);
        return;
    }
    _playShoalHitSeElapsedTime += deltaTime;
    if (_playShoalHitSeElapsedTime <= SHOAL_HIT_SE_PLAY_INTERVAL)
        return;
    // Subtracting keeps the remainder, so the rhythm does not drift. With an interval of 0.1, an
    // elapsed 0.12 leaves 0.02 for the next sound. At most one sound plays per call.
    _playShoalHitSeElapsedTime -= SHOAL_HIT_SE_PLAY_INTERVAL;
    if (const SoundSe hit = getHitSeId(); hit != SoundSe::Invalid)
        SoundAcc::playSE(hit);
    // Counted even when the fish has no hit sound; otherwise the task would never finish for such
    // a fish.
    ++_playShoalHitSeCount;
}

// The material: the flicker of damage.

std::pair<float, float> HitFishBase::calcDamageMaterial(float time) {
    // A triangle wave: 0 at time 0, 1 at the half duration, 0 again at twice the half. A time
    // outside that span would make e negative and push the brightness below its minimum.
    const float e =
        (DAMAGE_MATERIAL_ANIMATION_DURATION_HALF - std::abs(time - DAMAGE_MATERIAL_ANIMATION_DURATION_HALF)) /
        DAMAGE_MATERIAL_ANIMATION_DURATION_HALF;
    // The lower half of the wave raises brightness, the upper half raises the rim light. At e =
    // 0.25 brightness is midway between its minimum and 1 with no rim; at e = 0.75 it is 1 with
    // half the rim power. Both branches give 1 and 0 at e = 0.5, so there is no jump.
    if (e < 0.5f) {
        return {DAMAGE_MATERIAL_BRIGHTNESS_RATE_MIN + (1 - DAMAGE_MATERIAL_BRIGHTNESS_RATE_MIN) * std::min(2 * e, 1.f),
                0.f};
    }
    return {1.f, DAMAGE_MATERIAL_RIM_POWER_MAX * std::min(2 * (e - 0.5f), 1.f)};
}

void HitFishBase::enableDamageMaterialAnimation() {
    // Time 0 is the darkest point, so each flicker opens dark. Rim colour and glossiness are set
    // once here, since the update writes only albedo and rim power.
    _damageMaterialTime = 0;
    setRimLightColor(Color{1, 1, 1, 1});
    setGlossinessRate(DAMAGE_MATERIAL_GLOSSINESS_RATE);
}

void HitFishBase::updateDamageMaterialAnimation(float deltaTime) {
    // Wrapping with fmod repeats the flicker without end and keeps the time small; it goes on
    // until the updates stop.
    _damageMaterialTime = std::fmod(_damageMaterialTime + deltaTime, DAMAGE_MATERIAL_ANIMATION_DURATION);
    const auto [grey, rim] = calcDamageMaterial(_damageMaterialTime);
    setAlbedo(Color{grey, grey, grey, 1});
    setRimLightPower(rim);
}

void HitFishBase::disableDamageMaterialAnimation() {
    resetAlbedo();
    resetGlossinessRate();
    resetRimLight();
}

// Animation.

void HitFishBase::setUltraDamageMaterial() {
    // A steady dark look instead of a flicker. It writes the same albedo that
    // updateDamageMaterialAnimation writes at every call, so whichever runs last shows.
    setAlbedo(Color{ULTRA_DAMAGE_MATERIAL_BRIGHTNESS_RATE, ULTRA_DAMAGE_MATERIAL_BRIGHTNESS_RATE,
                    ULTRA_DAMAGE_MATERIAL_BRIGHTNESS_RATE, 1});
    setGlossinessRate(ULTRA_DAMAGE_MATERIAL_GLOSSINESS_RATE);
}

void HitFishBase::resetUltraDamageMaterial() {
    // The rim light is left alone because the ultra look never set it.
    resetAlbedo();
    resetGlossinessRate();
}

bool HitFishBase::isUltraDamage(SkillType specialType) {
    const int value = static_cast<int>(specialType);
    // Works on the numeric values of SkillType: 0 to 3 and 8 to 11 are not ultra, everything else
    // is, negative values included. So 9 gives false and 5 gives true. Renumbering the enum would
    // change the answer.
    return !((value >= 0 && value <= 3) || (value >= 8 && value <= 11));
}

FishAnimationType HitFishBase::getDamageFishAnimationType(SkillType specialType) {
    using enum SkillType;
    // The Normal and Middle tiers of all three families take DamageM; the harder tiers and unknown
    // values take DamageL.
    switch (specialType) {
        case Normal:
        case Middle:
        case UltraNormal:
        case UltraMiddle:
        case SuperNormal:
        case SuperMiddle: return FishAnimationType::DamageM;
        default: return FishAnimationType::DamageL;
    }
}

// Delta is the signed angle in degrees from heading to pull; exactly 0 counts as left. A boss has
// further clips beyond 90 either way: at 100 it gets HitRb where another fish gets HitR, while
// exactly 90 stays HitR.
FishAnimationType HitFishBase::calcHitFishAnimationType(float delta) const {
    FishAnimationType type = delta > 0 ? FishAnimationType::HitR : FishAnimationType::HitL;
    if (isBossClass()) {
        if (delta > 90)
            type = FishAnimationType::HitRb;
        if (delta < -90)
            type = FishAnimationType::HitLb;
    }
    const Ref<FishModel> model = getFishModel();
    // The model has the last word and may put another clip in place of the chosen one.
    return model ? model->checkReplaceAnimationType(type) : type;
}

void HitFishBase::playHitAnimation() {
    FishAnimationType type;
    // Shoal comes before the forced hit, and both before the direction, so neither of the first
    // two turns the fish.
    if (_shoalType != ShoalType::NotShoal) {
        type = FishAnimationType::HitIre;
    } else if (_forceHitFlag) {
        type = FishAnimationType::HitLimit;
    } else {
        const float heading = yawOfHeading();
        const float delta = deltaAngle(heading, FishMath::yawOf(_pullDirection));
        // One fish may only turn within a window of its own.
        if (getFishIdByUint() == FishId{0x3000101}) {
            // Moves the heading so that heading plus or minus 64.5 falls within 42.5 of zero. With
            // heading 0 and a pull to the right, 64.5 is clamped to 42.5 and the fish is turned to
            // -22. The clip below is still chosen from the delta measured before this turn.
            const float window = FishMath::wrapAngle(delta > 0 ? heading + 64.5f : heading - 64.5f);
            const float clamped = std::clamp(window, -42.5f, 42.5f);
            if (!FishMath::approximately(clamped, window)) {
                setRotation(FishMath::yawRotation(heading + (clamped - window)));
            }
        }
        type = calcHitFishAnimationType(delta);
    }
    playAnimation(type, Root::Turn, 0);
    animationUpdate();
}

void HitFishBase::playPullAnimaiton(bool disadv) {
    _pullAnimationSwitchElapsedTime = 0;
    _disadvPullAnimationPlaying = disadv;
    FishAnimationType type = disadv ? FishAnimationType::Battle2 : FishAnimationType::Battle1;
    if (isBossClass() && _fishTypeParameter) {
        const int w1 =
            disadv ? _fishTypeParameter->disadv_motion1_probability : _fishTypeParameter->adv_motion1_probability;
        const int w2 =
            disadv ? _fishTypeParameter->disadv_motion2_probability : _fishTypeParameter->adv_motion2_probability;
        // Guards the division below; with both weights at zero the plain clip stays.
        if (w1 + w2 != 0) {
            const int draw = random(100);
            // The second weight's share in percent, rounded down: weights 30 and 10 give 25, so
            // draws below 25 pick the b clip.
            if (draw < w2 * 100 / (w1 + w2))
                type = disadv ? FishAnimationType::Battle2b : FishAnimationType::Battle1b;
        }
    }
    crossFadeAnimation(type, Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFishBase::updatePullAnimation(float deltaTime) {
    _pullAnimationSwitchElapsedTime += deltaTime;
    bool switchTo = false;
    // The disadvantaged clip ends at its own duration, or earlier once the fish gains the
    // advantage. The advantaged clip lasts as long as the advantage does. Both hold for the same
    // minimum, so a quickly changing _moveAdvantaged cannot make the clips flap.
    if (_disadvPullAnimationPlaying) {
        switchTo = _pullAnimationSwitchElapsedTime >= BATTLE_DISADV_ANIMATION_DURATION ||
                   (_pullAnimationSwitchElapsedTime >= BATTLE_ADV_ANIMATION_DURATION_MIN && _moveAdvantaged);
    } else {
        switchTo = _pullAnimationSwitchElapsedTime >= BATTLE_ADV_ANIMATION_DURATION_MIN && !_moveAdvantaged;
    }
    if (!switchTo)
        return;
    setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
    // Also restarts the elapsed time. A clip that ran out without an advantage gained thus gives
    // the other at least the minimum before it returns.
    playPullAnimaiton(!_disadvPullAnimationPlaying);
}

}  // namespace tide
