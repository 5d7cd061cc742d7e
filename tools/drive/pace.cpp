#include "drive/pace.h"

#include <algorithm>

#include "data/tables/play/arcade_tables.h"
#include "engine/core/named_enum.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_math.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "messages/play/stage_mng_info_ai_message.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"

namespace tide::drive {
namespace {

/// Fewer than this many shadows in view is a sea that looks empty.
constexpr int FewShadows = 3;

float secondsOf(int64_t frames) {
    return static_cast<float>(frames) / static_cast<float>(Time::targetFrameRate());
}

/// Whether a point of the water lies inside the screen.
bool isInView(Vec3 water) {
    const Ref<FwCameraManager> cameras = FwCameraManager::Instance();
    const Ref<FwCamera> camera = cameras ? cameras->getFwCamera(CameraType::Main) : nullptr;
    if (!camera)
        return false;
    const Vec3 point = camera->worldToScreenPoint(water);
    return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Screen::width()) &&
           point.y <= static_cast<float>(Screen::height());
}

/// How far a fish notices a float from, on the water.
float noticeRadius() {
    const auto* balance = DataTableArcade::getFirstRecord();
    return (balance ? balance->notice_radius : 0) * FishDefine::BASE_SCALE();
}

}  // namespace

void PaceLog::observe() {
    const Ref<StageManager> stage = World::get().findComponent<StageManager>();
    const PlayerUnit* seat = stage ? stage->getPlayerUnit(0) : nullptr;
    if (!seat)
        return;
    ++_playFrames;
    // What the computer angler is told of the swimming fish, as the plain player's casts are aimed.
    AppStageMngInfoAIMessage swimming;
    swimming.send();
    const AppDef::StagePhase phase = stage->getStagePhase();
    const bool isOrdinaryTime = stage->getState() == StageManager::State::normal &&
                                (phase == AppDef::StagePhase::Normal || phase == AppDef::StagePhase::Great);
    int inView = 0;
    for (const SwimFishModel* fish : swimming.fishList)
        inView += isInView(fish->getFishBasePosition()) ? 1 : 0;
    observeShadows(inView, isOrdinaryTime);
    if (const auto state = static_cast<size_t>(seat->getState()); isOrdinaryTime && state < _seatStateFrames.size())
        ++_seatStateFrames[state];

    // A fight: from the bite until the seat lets the fish go, landed or lost. A catch is counted by the seat a moment
    // after the fight, so a fight is landed when the seat's count has grown by the next bite.
    if (seat->isHooking()) {
        if (!_isHooked) {
            endWait(true);
            _isHooked = true;
            _fightFrames = 0;
            _landedBefore = seat->getFishIndex();
        }
        ++_fightFrames;
        if (seat->getHookingFishClass() != FishClassId::Invalid)
            _fightClass = seat->getHookingFishClass();
        return;
    }
    if (_isHooked) {
        _isHooked = false;
        endFight();
    }
    if (!_fights.empty() && seat->getFishIndex() > _landedBefore)
        _fights.back().isLanded = true;

    // A float on the water waits for its bite; one cast beside a shadow is the wait that the sea promises.
    // The wait starts as the cast lands, the seat going over to its reel; the moments after a fight in which the seat
    // is still at its reel are no cast.
    const bool isAtReel = seat->getState() == PlayerUnit::State::Reel;
    const bool isFloatOut = isAtReel && seat->isThrowFlag() && (_isFloatOut || !_wasAtReel);
    _wasAtReel = isAtReel;
    if (isFloatOut && !_isFloatOut) {
        _isFloatOut = true;
        _waitFrames = 0;
        const float reach = noticeRadius();
        _isNearShadow = false;
        for (const SwimFishModel* fish : swimming.fishList)
            _isNearShadow |= FishMath::calcSqrDistanceXZ(seat->getUkiPos(), fish->getUkiPosition()) < reach * reach;
    } else if (!isFloatOut && _isFloatOut) {
        endWait(false);
    }
    if (_isFloatOut)
        ++_waitFrames;
}

void PaceLog::observeShadows(int inView, bool isOrdinaryTime) {
    if (!isOrdinaryTime)
        return;
    _hasOrdinaryTime = true;
    _secondLeast = _secondLeast < 0 ? inView : std::min(_secondLeast, inView);
    if (++_secondFrames >= Time::targetFrameRate()) {
        _shadowsBySecond.push_back(_secondLeast);
        _secondFrames = 0;
        _secondLeast = -1;
    }
    // The first second is the sea filling as the clock starts.
    if (++_frames <= Time::targetFrameRate())
        return;
    _fewFrames = inView < FewShadows ? _fewFrames + 1 : 0;
    _fewLongestFrames = std::max(_fewLongestFrames, _fewFrames);
}

void PaceLog::endWait(bool isBitten) {
    if (!_isFloatOut)
        return;
    _isFloatOut = false;
    if (_isNearShadow)
        _waits.push_back({secondsOf(_playFrames - _waitFrames), secondsOf(_waitFrames), isBitten});
}

void PaceLog::endFight() {
    _fights.push_back({secondsOf(_playFrames - _fightFrames), _fightClass, secondsOf(_fightFrames), false});
    _fightClass = FishClassId::Invalid;
}

Value PaceLog::report() const {
    Value::Array waits;
    for (const Wait& wait : _waits)
        waits.emplace_back(Value::Members{{"at", wait.at}, {"seconds", wait.seconds}, {"bitten", wait.isBitten}});
    Value::Array fights;
    for (const Fight& fight : _fights) {
        fights.emplace_back(Value::Members{{"at", fight.at},
                                           {"class", std::string(enumName(fight.fishClass))},
                                           {"seconds", fight.seconds},
                                           {"landed", fight.isLanded}});
    }
    Value::Array shadows(_shadowsBySecond.begin(), _shadowsBySecond.end());
    Value::Array seat;
    for (const int64_t frames : _seatStateFrames)
        seat.emplace_back(secondsOf(frames));
    return Value::Members{{"shadowsBySecond", std::move(shadows)},
                          {"fewLongestSeconds", secondsOf(_fewLongestFrames)},
                          {"waits", std::move(waits)},
                          {"fights", std::move(fights)},
                          {"seatStateSeconds", std::move(seat)}};
}

}  // namespace tide::drive
