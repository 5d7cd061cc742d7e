/*
 * Times a pack of hints as a small state machine: update counts _waitSec down through a wait, a
 * display and a gap of one second before the next hint, and the same field serves all three. A
 * basic pack with one hint never leaves the display once it is up; advice finishes when the index
 * wraps round.
 */
#include "play/seat/tips_pack.h"

namespace tide {

namespace {
constexpr float WaitSecMax = 5;
constexpr float DispSecMax = 3;
constexpr float SwingDispSecMax = 10;
constexpr float GapSec = 1;

/// A hint for a pad, and the same for a pad that is part of the screen.
using Variants = std::array<ArcadeTipsId, 2>;
constexpr Variants RodSwing{ArcadeTipsId::Basic_RodSwing, ArcadeTipsId::Basic_RodSwingHandHeld};
constexpr std::array HandheldTipsTbl{RodSwing, Variants{ArcadeTipsId::Basic_Reel, ArcadeTipsId::Basic_ReelHandHeld},
                                     Variants{ArcadeTipsId::Advice_Reel, ArcadeTipsId::Advice_ReelHandHeld}};
}  // namespace

TipsPack::TipsPack(std::vector<ArcadeTipsId> hints, Kind kind)
    : _list(std::move(hints)), _kind(kind), _waitSec(kind == Kind::Basic ? WaitSecMax : 0) {}

void TipsPack::initAll() {
    _index = 0;
    _waitSec = WaitSecMax;
}

bool TipsPack::SubWaitSec(float seconds) {
    _waitSec = std::max(_waitSec - seconds, 0.f);
    return _waitSec <= 0;
}

void TipsPack::startDisplay() {
    // A rod swing hint in a pack of several is shown for 10 seconds, other timed hints for 3.
    if (isTimed())
        _waitSec = _list.size() > 1 && std::ranges::count(RodSwing, TipsType()) > 0 ? SwingDispSecMax : DispSecMax;
}

TipsPack::UpType TipsPack::update(float seconds) {
    if (_list.empty() || _phase == UpType::Finish)
        return UpType::Finish;
    if (_phase == UpType::Wait) {
        if (SubWaitSec(seconds)) {
            startDisplay();
            _phase = UpType::Disp;
        }
        return _phase;
    }
    if (!isTimed() || !SubWaitSec(seconds))
        return UpType::Disp;
    _waitSec = GapSec;
    // With two hints the index goes 0, 1, 0: back at 0, advice is finished, while a basic pack
    // waits and starts over.
    _index = (_index + 1) % _list.size();
    _phase = _kind != Kind::Basic && _index == 0 ? UpType::Finish : UpType::Wait;
    return _phase == UpType::Finish ? UpType::Finish : UpType::Disp;
}

bool TipsPack::checkCtrlSupport(bool isHandheld) {
    const ArcadeTipsId before = TipsType();
    // The bool is the index: for a handheld pad, entry 0 is replaced by entry 1, and otherwise 1
    // by 0.
    for (const Variants& variants : HandheldTipsTbl)
        std::ranges::replace(_list, variants[!isHandheld], variants[isHandheld]);
    if (TipsType() == before)
        return false;
    startDisplay();
    return true;
}

}  // namespace tide
