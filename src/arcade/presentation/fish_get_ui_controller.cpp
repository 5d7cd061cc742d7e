/*
 * Runs the whole presentation of a catch: it picks the generic or the monster widget and adds the
 * burst of light, the sound and the call. initScript() supplies the mode and target, processLoad()
 * creates the widgets, and start() plays the catch held in currentFishGetParam. The widgets call
 * back when the medals are due, and the controller then plays the medal effects and sound.
 * stateProducting() watches the widget and moves to End with it. Bursts and voices belong to the
 * arcade mode, while the catch sound plays in any mode.
 */
#include "arcade/presentation/fish_get_ui_controller.h"

#include "arcade/presentation/fish_get_widgets.h"
#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "data/tables/fish/fish_class_tables.h"
#include "engine/core/problems.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FishGetUIController);

namespace {

using V = SoundVoice;
using C = FishGetClassId;

constexpr std::array NormalVoices{V::vo_arc_fish_get_normal};
constexpr std::array SuperVoices{V::vo_arc_fish_get_super};
constexpr std::array GoldVoices{V::vo_arc_fish_get_gold};
constexpr std::array GreatVoices{V::vo_arc_fish_get_great};
constexpr std::array MonsterVoices{V::vo_arc_fish_get_monster_000, V::vo_arc_fish_get_monster_003,
                                   V::vo_arc_fish_get_monster_004};
// The treasure call three times in four.
constexpr std::array LegendVoices{V::vo_arc_fish_get_otakara, V::vo_arc_fish_get_monster_003,
                                  V::vo_arc_fish_get_otakara, V::vo_arc_fish_get_otakara};
constexpr std::array TreasureVoices{V::vo_arc_fish_get_otakara};

// Holds the bursts of FISHGET_LIGHT_PARTICLES and the three medal effects of the callbacks.
// processLoadWait() waits for them, so an effect added to that table belongs here as well.
constexpr std::array<ParticleId, 10> PRELOAD_PARTICLES{
    ParticleId::FishGet0,    ParticleId::FishGet1,   ParticleId::FishGet2,  ParticleId::FishGet3,
    ParticleId::FishGet4,    ParticleId::CreditUp0,  ParticleId::CreditUp1, ParticleId::Mobile_Medal_Fall,
    ParticleId::FishGetLum0, ParticleId::FishGetLum1};

}  // namespace

// Indexed by FishGetClassId, so the order must follow that enum. A forgotten entry still compiles:
// the later ones move up a place and the last is zero-initialized. Invalid means no sound.
const std::array<SoundSe, FishGetUIController::FishGetClassCount> FishGetUIController::FISHGET_SES{
    SoundSe::arc_st_se_00_020, SoundSe::arc_st_se_00_022, SoundSe::arc_st_se_00_021, SoundSe::arc_st_se_00_047,
    SoundSe::arc_st_se_02_004, SoundSe::arc_st_se_02_004, SoundSe::arc_st_se_02_004, SoundSe::arc_st_se_02_004,
    SoundSe::arc_st_se_00_021, SoundSe::arc_st_se_02_004, SoundSe::arc_st_se_00_047, SoundSe::arc_st_se_04_000,
    SoundSe::arc_st_se_04_001, SoundSe::arc_st_se_04_001, SoundSe::Invalid};

// In the order of FishGetClassId, like the sounds. Each row has one place per entry of
// lightParticleHandleIds; Invalid leaves a place unused.
const std::array<std::array<ParticleId, 2>, FishGetUIController::FishGetClassCount>
    FishGetUIController::FISHGET_LIGHT_PARTICLES{{
        {ParticleId::FishGet0, ParticleId::Invalid},
        {ParticleId::FishGet1, ParticleId::Invalid},
        {ParticleId::FishGet2, ParticleId::Invalid},
        {ParticleId::FishGet3, ParticleId::Invalid},
        {ParticleId::FishGet4, ParticleId::Invalid},
        {ParticleId::FishGet4, ParticleId::Invalid},
        {ParticleId::FishGet4, ParticleId::Invalid},
        {ParticleId::FishGet4, ParticleId::Invalid},
        {ParticleId::FishGet0, ParticleId::Invalid},
        {ParticleId::FishGet4, ParticleId::Invalid},
        {ParticleId::FishGet2, ParticleId::Invalid},
        {ParticleId::FishGet3, ParticleId::FishGetLum0},
        {ParticleId::FishGet4, ParticleId::FishGetLum1},
        {ParticleId::FishGet4, ParticleId::FishGetLum1},
        {ParticleId::FishGet2, ParticleId::Invalid},
    }};

// The result is a view, not a copy, so the lists must outlive the call; that is why the two local
// ones are static. A class without a voice gives an empty view, which the caller has to check.
std::span<const SoundVoice> FishGetUIController::fishGetVoices(FishGetClassId fishGetClass) {
    static constexpr std::array GoldTreasureVoices{V::vo_arc_fish_get_otakara, V::vo_arc_fish_get_otakara,
                                                   V::vo_arc_fish_get_otakara, V::vo_arc_fish_get_otakara};
    static constexpr std::array PhantomVoices{V::vo_arc_fish_get_otakara, V::vo_arc_fish_get_otakara,
                                              V::vo_arc_fish_get_otakara};
    switch (fishGetClass) {
        case C::NORMAL:
        case C::KEY: return NormalVoices;
        case C::SUPER: return SuperVoices;
        case C::GOLD: return GoldVoices;
        case C::GREAT: return GreatVoices;
        case C::MONSTER:
        case C::GOLD_MONSTER: return MonsterVoices;
        case C::LEGEND:
        case C::GOLD_LEGEND: return LegendVoices;
        case C::MABOROSI: return PhantomVoices;
        case C::OTAKARA:
        case C::LUMOTTO: return TreasureVoices;
        case C::GOLD_LUMOTTO:
        case C::GOLD_BERILLO: return GoldTreasureVoices;
        default: return {};
    }
}

// Totals of 3 and 4 share a call. A total outside 2 to 5, such as 6, gives Invalid, and
// playFishGetVoiceArcade() then plays nothing.
SoundVoice FishGetUIController::multiCatchVoice(int totalCount) {
    if (totalCount == 2)
        return V::vo_arc_fish_get_small_000;
    if (totalCount == 3 || totalCount == 4)
        return V::vo_arc_fish_get_small_001;
    if (totalCount == 5)
        return V::vo_arc_fish_get_small_002;
    return V::Invalid;
}

// Up to 9 medals give the first sound, 10 to 29 the second, and 30 or more the third.
SoundSe FishGetUIController::medalSE(int medal) {
    if (medal <= 9)
        return SoundSe::arc_st_se_medal_get0;
    return medal <= 29 ? SoundSe::arc_st_se_medal_get1 : SoundSe::arc_st_se_medal_get2;
}

void FishGetUIController::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("prefabs", prefabs);
}

void FishGetUIController::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::Producting, {this, &FishGetUIController::stateProducting});
    stateCtrl.registerState(State::End, {this, &FishGetUIController::stateEnd});
}

// Must run before processLoad(), which hands the mode and player index on to the widgets; values
// set later would not reach them from here. The target may be empty, in which case effects appear
// at the controller's own position.
void FishGetUIController::initScript(Ref<SceneObject> target, UIDef::GettingMode mode, int playerIndex) {
    attachTarget = target;
    gettingMode = mode;
    selfPlayerIndex = playerIndex;
}

void FishGetUIController::processLoad() {
    FwAnimUIBase::processLoad();
    // The order of the prefabs decides their role: the first is used for ordinary fish and the
    // second for monsters.
    for (size_t i = 0; i < prefabs.size(); ++i)
        fishGetUIs[i] = FwUIManager::Instance()->instantiate<FishGetUIBase>(prefabs[i], this);
    const auto generic = fishGetUIs[toIndex(FishGetType::Get0)].as<FishGetGenericUI>();
    const auto monster = fishGetUIs[toIndex(FishGetType::Get1)].as<FishGetMonsterUI>();
    // A template of the wrong type is reported and loading goes on, so the other widget remains
    // usable.
    if (generic)
        generic->initScript({this, &FishGetUIController::callbackNameStart}, gettingMode, selfPlayerIndex);
    else
        Problems::report("the catch presentation's first template has no FishGetGenericUI");
    if (monster)
        monster->initScript({this, &FishGetUIController::callbackNameStart},
                            {this, &FishGetUIController::callbackNameStartTime}, gettingMode, selfPlayerIndex);
    else
        Problems::report("the catch presentation's second template has no FishGetMonsterUI");
    ParticleAcc::load(PRELOAD_PARTICLES);
}

bool FishGetUIController::processLoadWait() {
    // Waits for the particles too, since start() may play a burst at once.
    return FwAnimUIBase::processLoadWait() && isScriptsReady(fishGetUIs) && ParticleAcc::isParticleLoadFinish();
}

void FishGetUIController::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void FishGetUIController::processUpdate() {
    FwAnimUIBase::processUpdate();
    stateCtrl.update();
}

void FishGetUIController::start(Ref<SceneObject>) {
    // The catch is read from currentFishGetParam, so it must be set before this call; the overload
    // that takes a param does both. A class without a row counts as an ordinary fish.
    const DataRecordFishClass* row = DataTableFishClass::find(currentFishGetParam.fishClassId);
    const auto type = row && row->is_monster ? FishGetType::Get1 : FishGetType::Get0;
    currentGetUI = fishGetUIs[toIndex(type)];
    // A catch that cannot be shown still pays, with its sound and call; the net lets it go as usual.
    if (currentGetUI)
        currentGetUI->startIn(currentFishGetParam);
    // The widget has been started by now, so the first stateProducting() looks at this catch and
    // not at the ended one before it.
    stateCtrl.changeState(State::Producting);
    playLightParticle();
    playFishGetSE(currentFishGetParam.fishClassId);
    if (gettingMode == UIDef::GettingMode::Arcade)
        playFishGetVoiceArcade(currentFishGetParam);
}

void FishGetUIController::start(const FishGetParam& param) {
    setFishGetParam(param);
    start();
}

// Clearing currentGetUI makes stateProducting() and addShowingParts() treat the catch as gone. The
// burst is stopped as well, because it runs on its own handles and would outlive the widget.
void FishGetUIController::forceEnd() {
    if (currentGetUI) {
        currentGetUI->forceEnd();
        currentGetUI = nullptr;
    }
    stopLightParticle();
    stateCtrl.changeState(State::End);
}

std::vector<Ref<SceneObject>> FishGetUIController::getShowingParts() const {
    std::vector<Ref<SceneObject>> parts;
    addShowingParts(parts);
    return parts;
}

void FishGetUIController::addShowingParts(std::vector<Ref<SceneObject>>& parts) const {
    // Nothing is added when no widget is chosen, when it is not a FishGetWidgetBase, or when the
    // show has ended.
    if (const Ref<FishGetWidgetBase> widget = currentGetUI.as<FishGetWidgetBase>(); widget && !isEnd())
        widget->addShowingParts(parts);
}

void FishGetUIController::stopLightParticle() {
    for (uint32_t& handle : lightParticleHandleIds) {
        // The handle is cleared in the same step that passes it on, so a second call finds nothing
        // to stop.
        if (handle != ParticleAcc::InvalidHandle)
            ParticleAcc::stopParticle(std::exchange(handle, ParticleAcc::InvalidHandle), true);
    }
}

void FishGetUIController::playLightParticle() {
    // The burst over the net grows with the prize: sparkles for a small fish, confetti for a monster.
    stopLightParticle();
    const auto index = toIndex(currentFishGetParam.fishGetClassId);
    // The old burst has been stopped before this check, so it goes even if the new catch has none.
    // The bound keeps a class id outside the table from reading past its end.
    if (gettingMode != UIDef::GettingMode::Arcade || index >= FISHGET_LIGHT_PARTICLES.size())
        return;
    const Vec3 at = attachTarget ? attachTarget->getPosition() : getPosition();
    // A row with two effects, such as the one with FishGet3 and FishGetLum0, starts both, and each
    // handle is kept so that stopLightParticle() can end them together.
    for (size_t i = 0; i < lightParticleHandleIds.size(); ++i)
        if (const ParticleId particle = FISHGET_LIGHT_PARTICLES[index][i]; particle != ParticleId::Invalid)
            lightParticleHandleIds[i] = ParticleAcc::playParticleByParticleId(particle, at, fromEuler(90, 0, 0),
                                                                              Vec3(1), FwLayer::Layer::FwFrontUI);
}

void FishGetUIController::stateProducting() {
    // Without a widget there is nothing to wait for, so such a catch ends on its first update.
    if (!currentGetUI || currentGetUI->isEnd())
        stateCtrl.changeState(State::End);
}

void FishGetUIController::playFishGetSE(FishClassId) {
    // The sound goes by the get class of the current catch; the fish class passed in is ignored.
    const auto index = toIndex(currentFishGetParam.fishGetClassId);
    if (index < FISHGET_SES.size() && FISHGET_SES[index] != SoundSe::Invalid)
        SoundAcc::playSE(FISHGET_SES[index]);
}

void FishGetUIController::playFishGetVoice(const FishGetParam& param) {
    if (gettingMode == UIDef::GettingMode::Arcade)
        playFishGetVoiceArcade(param);
}

void FishGetUIController::playFishGetVoiceArcade(const FishGetParam& param) {
    const int total = param.getFishTotalCount();
    // From two fish on, the number outranks the class: three gold fish get the call for three, not
    // the gold one. A total of 0 is treated like a single fish.
    if (total < 2) {
        const auto voices = fishGetVoices(param.fishGetClassId);
        if (!voices.empty())
            VoicePriorityPlayer::playVoice(voices);
        return;
    }
    if (const SoundVoice voice = multiCatchVoice(total); voice != SoundVoice::Invalid)
        VoicePriorityPlayer::playVoice(voice);
}

void FishGetUIController::playMedalSE(int medal) {
    SoundAcc::playSE(medalSE(medal));
}

void FishGetUIController::playMedalBurst(ParticleId particle, Vec3 position) {
    ParticleAcc::playParticleByParticleId(particle, position, fromEuler(90, 0, 0), Vec3(1), FwLayer::Layer::FwFrontUI);
}

// The widget decides when this happens and which burst it wants: the first plays at the world
// origin, the other at the target. The medal sound follows in both cases and depends on the size
// of the prize.
void FishGetUIController::callbackNameStart(bool isEffect0) {
    if (gettingMode != UIDef::GettingMode::Arcade)
        return;
    if (isEffect0)
        playMedalBurst(ParticleId::CreditUp0, Vec3(0));
    else
        playMedalBurst(ParticleId::CreditUp1, attachTarget ? attachTarget->getPosition() : getPosition());
    playMedalSE(currentFishGetParam.medal);
}

void FishGetUIController::callbackNameStartTime() {
    if (gettingMode != UIDef::GettingMode::Arcade)
        return;
    const Vec3 at = attachTarget ? attachTarget->getPosition() : getPosition();
    // The medals start 7.5 along z from the target, not on it.
    playMedalBurst(ParticleId::Mobile_Medal_Fall, at + Vec3(0, 0, 7.5f));
}

// Climbs to the third ancestor: the parent, then two levels more. If the chain is shorter, the
// controller's own object is returned, so the result is never empty.
Ref<SceneObject> FishGetUIController::getPlayerPosTransform() const {
    Ref<SceneObject> up = getParent();
    for (int level = 1; up && level < 3; ++level)
        up = up->getParent();
    return up ? up : Ref<SceneObject>(&object());
}

}  // namespace tide
