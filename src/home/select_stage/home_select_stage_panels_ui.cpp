#include "home/select_stage/home_select_stage_panels_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/scene/rect_transform.h"
#include "home/select_stage/home_select_stage_panel_ui.h"
#include "messages/home/select_stage_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/system/application_messages.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(HomeSelectStageScrollRect);
TIDE_TYPE(HomeSelectStagePanelsUI);

namespace {

/// Frames in which the panels are put back after the screen or an advert has moved them.
constexpr int ResetPositionFrames = 2;

}  // namespace

void HomeSelectStagePanelsUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_panels", _panels).required("_scrollRect", _scrollRect).required("_contentRect", _contentRect);
    fields("_centerPanelRect", _centerPanelRect)("_snapStartSpeed", _snapStartSpeed)("_defCoeff", _defCoeff);
    fields("_scrollMoveSpeed", _scrollMoveSpeed);
}

void HomeSelectStagePanelsUI::processAwake() {
    FwUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeSelectStagePanelsUI::stateIn});
    _stateCtrl.registerState(State::ScrollSnap, {this, &HomeSelectStagePanelsUI::stateScrollSnap});
    _stateCtrl.registerState(State::ScrollMove, {this, &HomeSelectStagePanelsUI::stateScrollMove});
    _stateCtrl.registerState(State::Out, {this, &HomeSelectStagePanelsUI::stateOut});
    _stateCtrl.registerState(State::DirectionIn, {this, &HomeSelectStagePanelsUI::stateDirectionIn});
    if (_scrollRect) {
        _scrollRect->setCallbackOnBeginDrag({this, &HomeSelectStagePanelsUI::onBeginDrag});
        _scrollRect->setCallbackOnEndDrag({this, &HomeSelectStagePanelsUI::onEndDrag});
        _scrollRect->setCallbackLateUpdate({this, &HomeSelectStagePanelsUI::updateScroll});
        _scrollRect->setCallbackPanelUpdate({this, &HomeSelectStagePanelsUI::updatePanel});
    }
    listen(&HomeSelectStagePanelsUI::callbackAdManagerMessage);
    listen(&HomeSelectStagePanelsUI::callbackApplicationStateMessage);
    _screenWidth = Screen::width();
    _screenHeight = Screen::height();
}

bool HomeSelectStagePanelsUI::processLoadWait() {
    return FwUIBase::processLoadWait() && isScriptsReady(_panels);
}

void HomeSelectStagePanelsUI::processInitialize() {
    FwUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
    if (_centerPanelRect)
        _centerPanelHeight = _centerPanelRect->getHeight();
    _coeff = _defCoeff;
}

void HomeSelectStagePanelsUI::processUpdate() {
    FwUIBase::processUpdate();
    _stateCtrl.update();
    checkScreenSize();
    if (_forceSetDefaultPosCounter > 0) {
        --_forceSetDefaultPosCounter;
        setDefaultPanelPos();
    }
}

// Setting up.

void HomeSelectStagePanelsUI::init(const StageInfoList& stageInfos) {
    _stageInfos.assign(static_cast<size_t>(HomeUIUtility::getStageCount()), nullptr);
    const size_t shared = std::min({_stageInfos.size(), _panels.size(), stageInfos.size()});
    std::copy_n(stageInfos.begin(), shared, _stageInfos.begin());
}

void HomeSelectStagePanelsUI::setCenterPanel(ArcadeStageId stage) {
    if (stage == ArcadeStageId::Invalid)
        stage = ArcadeStageId::Sango;
    _firstIndex = carousel::firstIndexCentering(0);
    const auto found = std::ranges::find_if(
        _stageInfos, [&](const std::shared_ptr<StageInfo>& info) { return info && info->arcadeStage == stage; });
    if (found != _stageInfos.end())
        _firstIndex = carousel::firstIndexCentering(static_cast<int>(found - _stageInfos.begin()));
    const int center = getSelectIndex();
    if (const std::shared_ptr<StageInfo> info = getSelectStageInfo())
        AppHomeWorldModelCtrlMessage::sendMsg_changeStageIndex(center, *info);
    updatePanelInfo(0);
}

// Coming and going.

void HomeSelectStagePanelsUI::startIn() {
    setSceneObjectActive(true);
    for (const Ref<HomeSelectStagePanelUI>& panel : _panels) {
        if (panel)
            panel->startIn();
    }
    if (_scrollRect)
        _scrollRect->setEnabled(true);
    _stateCtrl.changeState(State::In);
}

void HomeSelectStagePanelsUI::startInDirection() {
    startIn();
    _stateCtrl.changeState(State::DirectionIn);
}

void HomeSelectStagePanelsUI::startOut() {
    for (const Ref<HomeSelectStagePanelUI>& panel : _panels) {
        if (panel)
            panel->startOut();
    }
    _stateCtrl.changeState(State::Out);
}

bool HomeSelectStagePanelsUI::arePanels(bool (HomeSelectStagePanelUI::*test)() const) const {
    return std::ranges::all_of(_panels,
                               [&](const Ref<HomeSelectStagePanelUI>& panel) { return !panel || (*panel.*test)(); });
}

void HomeSelectStagePanelsUI::stateIn() {
    if (arePanels(&HomeSelectStagePanelUI::isStay))
        _stateCtrl.changeState(State::Stay);
}

void HomeSelectStagePanelsUI::stateDirectionIn() {
    if (arePanels(&HomeSelectStagePanelUI::isStay))
        _stateCtrl.changeState(State::DirectionWait);
}

void HomeSelectStagePanelsUI::stateOut() {
    if (!arePanels(&HomeSelectStagePanelUI::isEnd))
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The selection.

AppDef::StageIdx HomeSelectStagePanelsUI::getSelectStageIdx() const {
    return HomeUIUtility::getStageIdx(getSelectIndex());
}

ArcadeStageId HomeSelectStagePanelsUI::getSelectArcadeStage() const {
    return AppDef::changeStageIdx2ArcadeStageID(getSelectStageIdx());
}

std::shared_ptr<StageInfo> HomeSelectStagePanelsUI::getSelectStageInfo() const {
    const auto index = static_cast<size_t>(getSelectIndex());
    return index < _stageInfos.size() ? _stageInfos[index] : nullptr;
}

int HomeSelectStagePanelsUI::getOtakaraIdx() const {
    int found = -1;
    for (int index = 0; index < HomeUIUtility::getStageCount(); ++index) {
        if (HomeUIUtility::getStageIdx(index) == AppDef::StageIdx::Otakara)
            found = index;
    }
    return found;
}

bool HomeSelectStagePanelsUI::isSelectingTreasure() const {
    return _drag == DragState::None && isStay() && getOtakaraIdx() == getSelectIndex();
}

Ref<HomeSelectStagePanelUI> HomeSelectStagePanelsUI::getPanel(int index) const {
    return index >= 0 && index < std::ssize(_panels) ? _panels[static_cast<size_t>(index)] : nullptr;
}

Ref<HomeSelectStagePanelUI> HomeSelectStagePanelsUI::centerPanel() const {
    return getPanel(_centerPos);
}

// Moving.

float HomeSelectStagePanelsUI::contentY() const {
    return _contentRect ? _contentRect->getAnchoredPosition().y : 0;
}

void HomeSelectStagePanelsUI::setContentY(float y) {
    if (_contentRect)
        _contentRect->setAnchoredPositionY(y);
}

void HomeSelectStagePanelsUI::setScrollMove(int steps) {
    _pushedStage = ArcadeStageId::Invalid;
    _calcY = contentY();
    _scrollMove = steps;
    _coeff = _defCoeff;
    _stateCtrl.changeState(State::ScrollMove);
}

void HomeSelectStagePanelsUI::setMove(ArcadeStageId stage) {
    for (int index = 0; index < std::ssize(_panels); ++index) {
        const Ref<HomeSelectStagePanelUI>& panel = _panels[static_cast<size_t>(index)];
        if (panel && panel->getArcadeStage() == stage)
            return setScrollMove(index - _centerPos);
    }
}

void HomeSelectStagePanelsUI::pushPanel(const StageInfo& info) {
    setMove(info.arcadeStage);
    if (_stateCtrl.checkCurrentState(State::ScrollMove))
        _pushedStage = info.arcadeStage;
}

std::shared_ptr<StageInfo> HomeSelectStagePanelsUI::getPushedStageInfo() const {
    const bool isTurning =
        _stateCtrl.checkCurrentState(State::ScrollMove) || _stateCtrl.checkCurrentState(State::ScrollSnap);
    if (!isTurning || _pushedStage == ArcadeStageId::Invalid)
        return nullptr;
    const auto found = std::ranges::find_if(
        _stageInfos, [&](const std::shared_ptr<StageInfo>& info) { return info && info->arcadeStage == _pushedStage; });
    return found != _stageInfos.end() ? *found : nullptr;
}

void HomeSelectStagePanelsUI::PushStageButton() {
    if (!_scrollRect)
        return;
    _scrollRect->stopMovement();
    _scrollRect->setEnabled(false);
}

int HomeSelectStagePanelsUI::ScrollPanel() {
    if (!_contentRect || !_scrollRect)
        return 0;
    float y = contentY();
    _calcY += y - _prevY;
    _prevY = y;
    Vec2 start = _scrollRect->getContentStartPos();
    const int steps = carousel::wrap(y, start.y, _panelHeight);
    setContentY(y);
    _scrollRect->setContentStartPos(start);
    if (steps != 0)
        updatePanelInfo(steps);
    _prevV = _scrollRect->velocity.y;
    return steps;
}

void HomeSelectStagePanelsUI::ScrollSnap() {
    const float y = contentY();
    float snapped = y + _coeff * (0 - y);
    if (std::abs(snapped) < 0.01f) {
        snapped = 0;
        _stateCtrl.changeState(_mode != Mode::Normal ? State::DirectionWait : State::Stay);
    }
    setContentY(snapped);
}

void HomeSelectStagePanelsUI::updateScroll() {
    if (!isStay())
        return;
    ScrollPanel();
    if (_drag == DragState::End && _scrollRect && std::abs(_scrollRect->velocity.y) < _snapStartSpeed) {
        _stateCtrl.changeState(State::ScrollSnap);
        _coeff = _defCoeff;
    }
}

void HomeSelectStagePanelsUI::stateScrollSnap() {
    if (_drag == DragState::End)
        _drag = DragState::None;
    ScrollPanel();
    ScrollSnap();
    updatePanel();
}

void HomeSelectStagePanelsUI::stateScrollMove() {
    if (!_scrollRect)
        return _stateCtrl.changeState(State::ScrollSnap);
    const bool isUpwards = _scrollMove >= 1;
    _scrollRect->velocity = Vec2(0, isUpwards ? _scrollMoveSpeed : -_scrollMoveSpeed);
    _scrollMove -= ScrollPanel();
    if (isUpwards ? _scrollMove < 1 : _scrollMove >= 0) {
        _stateCtrl.changeState(State::ScrollSnap);
        _scrollRect->stopMovement();
    }
    updatePanel();
}

void HomeSelectStagePanelsUI::onBeginDrag() {
    _pushedStage = ArcadeStageId::Invalid;
    _calcY = contentY();
    _drag = DragState::Start;
    // A finger that takes the carousel while it settles takes it over.
    if (_stateCtrl.checkCurrentState(State::ScrollSnap) && _mode == Mode::Normal)
        _stateCtrl.changeState(State::Stay);
}

void HomeSelectStagePanelsUI::onEndDrag() {
    _drag = DragState::End;
}

void HomeSelectStagePanelsUI::updatePanel() {
    for (const Ref<HomeSelectStagePanelUI>& panel : _panels) {
        if (panel)
            panel->updatePanel();
    }
}

void HomeSelectStagePanelsUI::updatePanelInfo(int add) {
    const int count = HomeUIUtility::getStageCount();
    const int first = carousel::wrapIndex(_firstIndex, add, count);
    const int panelCount = static_cast<int>(_panels.size());
    for (int index = 0; index < panelCount; ++index) {
        const int entry = first + index >= panelCount ? first + index - panelCount : first + index;
        const Ref<HomeSelectStagePanelUI>& panel = _panels[static_cast<size_t>(index)];
        if (!panel || entry >= std::ssize(_stageInfos))
            continue;
        panel->init(_stageInfos[static_cast<size_t>(entry)]);
    }
    if (first != _firstIndex) {
        const int center = carousel::centerIndex(first, count);
        if (center < std::ssize(_stageInfos) && _stageInfos[static_cast<size_t>(center)])
            AppHomeWorldModelCtrlMessage::sendMsg_changeStageIndex(center, *_stageInfos[static_cast<size_t>(center)]);
        // Each arrival on the treasure panel may open the stamp card once more.
        if (center == getOtakaraIdx())
            _isDisplayedStampCard = false;
    }
    _firstIndex = first;
}

void HomeSelectStagePanelsUI::sayTreasureWaits(ArcadeStageId stage) {
    for (const Ref<HomeSelectStagePanelUI>& panel : _panels) {
        if (panel && panel->getArcadeStage() == stage)
            panel->sayTreasureWaits();
    }
}

void HomeSelectStagePanelsUI::setDefaultPanelPos() {
    for (int index = 0; index < std::ssize(_panels); ++index) {
        if (_panels[static_cast<size_t>(index)])
            _panels[static_cast<size_t>(index)]->setDefaultPos(index);
    }
}

void HomeSelectStagePanelsUI::checkScreenSize() {
    if (Screen::width() != _screenWidth || Screen::height() != _screenHeight) {
        _screenWidth = Screen::width();
        _screenHeight = Screen::height();
        _setDefaultPosCount = ResetPositionFrames;
    }
    if (_setDefaultPosCount > 0) {
        --_setDefaultPosCount;
        setDefaultPanelPos();
    }
}

// Modes and the unlock presentation.

void HomeSelectStagePanelsUI::setModes(Mode carouselMode, Mode panelMode) {
    _mode = carouselMode;
    for (const Ref<HomeSelectStagePanelUI>& panel : _panels) {
        if (panel)
            panel->setMode(panelMode);
    }
}

void HomeSelectStagePanelsUI::playAnimIcon() {
    if (const Ref<HomeSelectStagePanelUI> panel = centerPanel())
        panel->playAnimIcon();
}

void HomeSelectStagePanelsUI::playAnimPanel() {
    if (const Ref<HomeSelectStagePanelUI> panel = centerPanel())
        panel->playAnimPanel();
}

bool HomeSelectStagePanelsUI::isPlayAnimIcon() const {
    const Ref<HomeSelectStagePanelUI> panel = centerPanel();
    return panel && panel->isPlayAnimIcon();
}

bool HomeSelectStagePanelsUI::isPlayAnimPanel() const {
    const Ref<HomeSelectStagePanelUI> panel = centerPanel();
    return panel && panel->isPlayAnimPanel();
}

void HomeSelectStagePanelsUI::dispUpdateIcon() {
    if (const Ref<HomeSelectStagePanelUI> panel = centerPanel())
        panel->dispUpdateIcon();
}

void HomeSelectStagePanelsUI::setTextWindowPlayAnim() {
    for (const Ref<HomeSelectStagePanelUI>& panel : _panels) {
        if (panel)
            panel->setTextWindowPlayAnim();
    }
}

void HomeSelectStagePanelsUI::unsetNewOpenFlag(ArcadeStageId stage) {
    const auto found = std::ranges::find_if(
        _stageInfos, [&](const std::shared_ptr<StageInfo>& info) { return info && info->arcadeStage == stage; });
    if (found != _stageInfos.end())
        (*found)->newOpen = false;
}

// Messages.

void HomeSelectStagePanelsUI::callbackAdManagerMessage(AppAdManagerMessage& message) {
    if (message.messageType == AppAdManagerMessage::MsgType::ShowUI)
        _forceSetDefaultPosCounter = ResetPositionFrames;
}

void HomeSelectStagePanelsUI::callbackApplicationStateMessage(AppMobileApplicationStateMessage& /*message*/) {}

}  // namespace tide
