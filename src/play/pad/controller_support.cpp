/*
 * Keeps the connected pads in line with the number of players and the way they hold them. The
 * utility functions turn a count and a support type into pad ids and styles, test these against
 * the input manager, set it up and open its support dialog. The manager holds the current count
 * and type: a change of count starts a timed observation, and after the wait the update opens the
 * dialog if the pads do not fit. For a single player it then adopts the style it finds, and it
 * sends the outcome as a message.
 */
#include "play/pad/controller_support.h"

#include "data/app_def.h"
#include "engine/core/types.h"
#include "framework/input/fw_input_manager.h"
#include "play/pad/pad_player_manager.h"

namespace tide {

namespace {
using ControllerSupportUtility::SupportType;
using FwInputDef::PadHoldType;
using FwInputDef::PadId;
using FwInputDef::PadStyle;

constexpr float ObservationReadyTime = 0.5f;
constexpr std::array NumberedPads{PadId::No1, PadId::No2, PadId::No3, PadId::No4};

bool holdsHalves(SupportType type) {
    return type == SupportType::JoySide || type == SupportType::HJoySide;
}

bool isSupported(int playerCount, SupportType type) {
    return playerCount >= 1 && playerCount <= AppDef::PlayerNumberMax && type < SupportType::Invalid;
}

bool isPlayerCount(int count) {
    return count >= 1 && count <= FwInputManager::MaxPlayerCount;
}

// The styles without the handheld addition: HDual gives JoyDual just as Dual does, and HJoySide
// gives both halves. `changeSupportType` takes the first entry, so the list must never be empty.
std::vector<PadStyle> mainStyles(SupportType type) {
    if (holdsHalves(type))
        return {PadStyle::JoyLeft, PadStyle::JoyRight};
    return {type == SupportType::Handheld ? PadStyle::Handheld : PadStyle::JoyDual};
}

PadStyle combine(const std::vector<PadStyle>& styles) {
    int bits = 0;
    for (const PadStyle style : styles)
        bits |= toUnderlying(style);
    return PadStyle(bits);
}
}  // namespace

bool ControllerSupportUtility::isSupportTypeHandheldID(SupportType type) {
    return type >= SupportType::Handheld && type < SupportType::Invalid;
}

std::vector<FwPadStyleSet> ControllerSupportUtility::makeFwMotionPadStyleSet(int playerCount, SupportType type) {
    std::vector<FwPadStyleSet> sets;
    // The support test sits in the loop condition, so an unsupported count or type gives an empty
    // list, which `checkControllerConnectedType` takes as not connected.
    for (int player = 0; isSupported(playerCount, type) && player < playerCount; ++player)
        sets.emplace_back(type == SupportType::Handheld ? PadId::Handheld : PadId(player), mainStyles(type));
    return sets;
}

bool ControllerSupportUtility::checkControllerConnectedType(int playerCount, SupportType type) {
    const auto input = FwInputManager::Instance();
    const std::vector<FwPadStyleSet> sets = makeFwMotionPadStyleSet(playerCount, type);
    if (sets.empty() || !input->checkPadStyle(sets))
        return false;
    // Handheld play fits only while none of the four numbered pads is connected.
    if (type == SupportType::Handheld)
        return std::ranges::none_of(NumberedPads, [&](PadId pad) { return input->isPadConnected(pad); });
    // A half has no partner to look for, so the style check above is enough; a dual pad needs its
    // left and its right part.
    return holdsHalves(type) || std::ranges::all_of(sets, [&](const FwPadStyleSet& set) {
               return input->isPadLeftConnected(set.getPadId()) && input->isPadRightConnected(set.getPadId());
           });
}

void ControllerSupportUtility::switchPadStyleType(int playerCount, SupportType type) {
    if (!isSupported(playerCount, type))
        return;
    const auto input = FwInputManager::Instance();
    // All four styles are allowed while the pads are being reassigned; `setupControllerType`
    // narrows them to those of the type.
    input->setSupportedStyleSet(
        combine({PadStyle::Handheld, PadStyle::JoyDual, PadStyle::JoyLeft, PadStyle::JoyRight}));
    std::vector<PadId> pads;
    if (isSupportTypeHandheldID(type))
        pads.push_back(PadId::Handheld);
    for (int player = 0; player < playerCount; ++player) {
        pads.push_back(PadId(player));
        // Halves stay single, one to a player. Otherwise two neighbours become one pad: player 0
        // gets 0 and 1, player 1 gets 2 and 3.
        if (holdsHalves(type))
            input->setAssignmentModeSingle(player);
        else
            input->mergeSingleAsDual(2 * player, 2 * player + 1);
    }
    input->setSupportedIdType(pads);
    input->setHoldType(holdsHalves(type) ? PadHoldType::Vertical : PadHoldType::Horizontal);
}

void ControllerSupportUtility::setupControllerType(int playerCount, SupportType type) {
    if (playerCount < 1 || type >= SupportType::Invalid)
        return;
    // For Handheld itself the style is listed twice, which does no harm because `combine` joins
    // the bits with OR.
    std::vector<PadStyle> styles = mainStyles(type);
    if (isSupportTypeHandheldID(type))
        styles.push_back(PadStyle::Handheld);
    FwInputManager::Instance()->setHoldType(holdsHalves(type) ? PadHoldType::Vertical : PadHoldType::Horizontal);
    FwInputManager::Instance()->setSupportedStyleSet(combine(styles));
}

bool ControllerSupportUtility::showControllerSupportType(int playerCount, SupportType type) {
    // The order matters: the first call allows the wide set of styles, and the second must come
    // last to leave the narrow one.
    switchPadStyleType(playerCount, type);
    setupControllerType(playerCount, type);
    return FwInputManager::Instance()->showControllerSupport(
        {.playerCountMin = playerCount,
         .playerCountMax = playerCount,
         .enableSingleMode = playerCount == 1 && isSupportTypeHandheldID(type)});
}

void ControllerSupportUtility::disconnect(int playerCount) {
    // Runs from the last pad down and keeps those below the count: with 2, the pads 0 and 1 stay.
    for (int pad = FwInputManager::MaxPlayerCount - 1; pad >= playerCount; --pad)
        FwInputManager::Instance()->disconnect(pad);
}

TIDE_TYPE(ControllerSupportManager);

PadStyle ControllerSupportManager::getFirstCtrlPadStyle() {
    for (const PadId pad : {PadId::No1, PadId::Handheld}) {
        const PadStyle style = analysisCtrlPadStyle(PadPlayerManager::getPadStyle(pad));
        if (style != PadStyle::None && style != PadStyle::Invalid)
            return style;
    }
    return PadStyle::None;
}

// Reduces a set of style bits to one style, the earliest in this list that is present. JoyLeft
// with JoyRight gives JoyLeft, and a set with the Invalid bit is Invalid whatever else it holds.
PadStyle ControllerSupportManager::analysisCtrlPadStyle(PadStyle styles) {
    using enum FwInputDef::PadStyle;
    for (const PadStyle style : {Invalid, Handheld, JoyDual, FullKey, JoyLeft, JoyRight}) {
        if ((toUnderlying(styles) & toUnderlying(style)) != 0)
            return style;
    }
    return None;
}

SupportType ControllerSupportManager::changeCtrlPadStyle2SupportType(PadStyle style) {
    return ControllerSupportUtility::supportTypeOfPadStyle(style);
}

PadId ControllerSupportManager::changeCtrlPadStyle2CtrlPadId(PadStyle style) {
    if (!isValidCtrlPadStyle(style))
        return PadId::Invalid;
    return style == PadStyle::Handheld ? PadId::Handheld : PadId::No1;
}

PadStyle ControllerSupportManager::changeSupportType(SupportType type) {
    return type < SupportType::Invalid ? mainStyles(type).front() : PadStyle::None;
}

// Relies on the order of the enum: types after Handheld come back unchanged, while Handheld itself
// becomes HDual.
SupportType ControllerSupportManager::getSupportTypeAddHandheld(SupportType type) {
    if (type > SupportType::Handheld)
        return type;
    return holdsHalves(type) ? SupportType::HJoySide : SupportType::HDual;
}

// Not a full inverse of `getSupportTypeAddHandheld`: Handheld turns into HDual there, and HDual
// into Dual here.
SupportType ControllerSupportManager::getSimpleSupportType(SupportType type) {
    if (type == SupportType::HDual)
        return SupportType::Dual;
    return type == SupportType::HJoySide ? SupportType::JoySide : type;
}

// Only stores the type; the pads are not set up again here.
void ControllerSupportManager::setSupportType(SupportType type) {
    if (checkInstance() && type < SupportType::Invalid)
        Instance()->_supportType = type;
}

bool ControllerSupportManager::changePlayerCount_showCtrlSupport(int count) {
    if (!checkInstance())
        return true;
    ControllerSupportManager& manager = *Instance();
    // The dialog is needed only when the count drops or rises to 1 while the handheld pad is
    // connected. Any other change goes through without it and answers true.
    if (count != 1 || manager._playerCount == 1 || !FwInputManager::Instance()->isPadConnected(PadId::Handheld)) {
        manager.changePlayerCount(count);
        return true;
    }
    // When the dialog fails, the count and the type stay as they were.
    if (!ControllerSupportUtility::showControllerSupportType(1, getSupportTypeAddHandheld(manager._supportType)))
        return false;
    // Must precede `changeSinglePad`, which does nothing while the count is still above 1.
    manager._playerCount = 1;
    manager.changeSinglePad();
    ControllerSupportStateMessage(true).send();
    return true;
}

void ControllerSupportManager::changePlayerCount(int count) {
    if (!isPlayerCount(count))
        return;
    // Comes before the switch because it may replace the support type that the switch uses.
    checkFirstStateCtrlPadStyle();
    // The same count again sets up no pads, but the observation below still starts afresh.
    if (std::exchange(_playerCount, count) != count)
        ControllerSupportUtility::switchPadStyleType(count, _supportType);
    startObservation(ObservationReadyTime);
}

void ControllerSupportManager::checkFirstStateCtrlPadStyle() {
    const PadStyle first = getFirstCtrlPadStyle();
    // The flag is set on the first call even if no usable style is found, so the type is taken
    // from the pads at most once here. Halves and FullKey leave it alone.
    if (!std::exchange(_firstStateCtrlPadStyleFlag, true) &&
        (first == PadStyle::Handheld || first == PadStyle::JoyDual))
        _supportType = changeCtrlPadStyle2SupportType(first);
}

void ControllerSupportManager::startObservation(float afterSeconds) {
    _observationReadyTimer.initTimer(afterSeconds);
    _isObserving = true;
}

void ControllerSupportManager::processInitialize() {
    FwScriptSingletonBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void ControllerSupportManager::processUpdate() {
    // The order of the tests keeps the timer still while nothing is observed, and the pads are not
    // checked before the wait is over.
    if (!_isObserving || !_observationReadyTimer.update() || _playerCount == 0 ||
        ControllerSupportUtility::checkControllerConnectedType(_playerCount, _supportType))
        return;
    const bool addsHandheld = _addHandheldFlag && _playerCount <= 1;
    const bool result = ControllerSupportUtility::showControllerSupportType(
        _playerCount, addsHandheld ? getSupportTypeAddHandheld(_supportType) : _supportType);
    changeSinglePad();
    ControllerSupportStateMessage(result).send();
    // Starting the wait again after the dialog gives the pads time to settle before the next
    // check.
    startObservation(ObservationReadyTime);
}

// With one player, the style in use decides the type, so a player who picks up another kind of pad
// is not held to the old one.
void ControllerSupportManager::changeSinglePad() {
    const PadStyle style = getFirstCtrlPadStyle();
    if (_playerCount > 1 || !isValidCtrlPadStyle(style))
        return;
    _supportType = changeCtrlPadStyle2SupportType(style);
    ControllerSupportUtility::setupControllerType(_playerCount, _supportType);
}

}  // namespace tide
