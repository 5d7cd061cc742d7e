/*
 * Shows one tip on a board that fits its text. startIn takes the tip's look from the parameter
 * group and its words from the tips table, fills in the text and pictures, and sizes the board
 * around them. The In state then keeps measuring the board during its clip, and the Stay state
 * steps through the pictures by a timer. The current look is a plain pointer into the group's
 * list, so the group has to stay loaded as long as the panel uses it.
 */
#include "arcade/hud/stage/tips_icon_ui.h"

#include "arcade/hud/stage/hud_tutorial.h"
#include "data/sound/sound_acc.h"
#include "data/tables/play/arcade_tips_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(TipsIconParameterGroup);
TIDE_TYPE(TipsIconUI);

void TipsIconParameter::describe(Fields& fields) {
    fields("_textType", _textType)("_textIconSprite", _textIconSprite)("_tipsIconSprites", _tipsIconSprites);
    fields("_tipsIconDispTimes", _tipsIconDispTimes)("_boardWidthMargin", _boardWidthMargin);
}

void TipsIconParameterGroup::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_tipsIconParams", _tipsIconParams);
}

// The tip's id is the position in the list, so the entries must not be reordered. Invalid, or an
// id past the end, gives null, which setupTipsIcon accepts.
const TipsIconParameter* TipsIconParameterGroup::getTipsIconParam(ArcadeTipsId tipsType) const {
    const size_t index = rawId(tipsType);
    return tipsType != ArcadeTipsId::Invalid && index < _tipsIconParams.size() ? &_tipsIconParams[index] : nullptr;
}

// A text 300 wide with an icon and an extra of 20 gives 300 + 60 + 50 + 20 = 430; without the icon
// it is 380.
float tipsBoardWidth(float textWidth, bool hasTextIcon, float boardWidthMargin) {
    return textWidth + TipsIconUI::BOARD_MARGIN_WIDTH + (hasTextIcon ? TipsIconUI::TextIconWidth : 0) +
           boardWidthMargin;
}

void TipsIconUI::describe(Fields& fields) {
    HudStatePanelUI::describe(fields);
    fields.required("_richTextRubyUIs", _richTextRubyUIs).required("_tipIconParamGroup", _tipIconParamGroup);
    fields.required("_boardObject", _boardObject)("_textIconImage", _textIconImage);
    fields("_iconImageObject", _iconImageObject)("_iconImage", _iconImage);
}

void TipsIconUI::processAwake() {
    HudStatePanelUI::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] {
                                             updateBoardSize();
                                             if (!isPlayingAnimation())
                                                 _stateCtrl.changeState(State::Stay);
                                         }});
    _stateCtrl.registerState(State::Stay, {this, &TipsIconUI::stateStay});
    // The tutorial does not wait for the clip.
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              if (isPlayingAnimation() && !HudTutorial::isTutorialMode())
                                                  return;
                                              _stateCtrl.changeState(State::End);
                                              setSceneObjectActive(false);
                                          }});
}

bool TipsIconUI::processLoadWait() {
    return HudStatePanelUI::processLoadWait() && isScriptsReady(_richTextRubyUIs);
}

// setupTipsIcon must come before updateBoardSize, which measures the text and look chosen there.
// The texts are resumed one by one, besides the panel itself.
void TipsIconUI::startIn(ArcadeTipsId tipsType) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    forceResumePause();
    for (const auto& text : _richTextRubyUIs) {
        if (text)
            text->forceResumePause();
    }
    _stateCtrl.changeState(State::In);
    setupTipsIcon(tipsType, _tipIconParamGroup->getTipsIconParam(tipsType));
    updateBoardSize();
    SoundAcc::playSE(SoundSe::se_common_goldfloat_change);
    if (tipsType == ArcadeTipsId::Basic_RodSelect)
        SoundAcc::playVoice(SoundVoice::vo_arc_fish_rod_sel_lead);
}

void TipsIconUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The empty string is static because a reference is returned: it has to outlive the call when no
// tip has been set up yet.
const std::string& TipsIconUI::getShownText() const {
    static const std::string none;
    return _currentRichTextRubyUI ? _currentRichTextRubyUI->getText() : none;
}

// With no look or no table row the function returns before it touches the texts, so the former
// words stay.
void TipsIconUI::setupTipsIcon(ArcadeTipsId tipsType, const TipsIconParameter* param) {
    if (!param)
        return;
    _currentTipsIconParam = param;
    const auto* row = DataTableArcadeTips::find(tipsType);
    if (!row)
        return;

    for (const auto& text : _richTextRubyUIs) {
        if (text)
            text->setSceneObjectActive(false);
    }
    // Limits the style to the last of the three texts: 5 becomes 2, and so does -1, which turns
    // into a huge number as a size_t.
    const size_t style = std::min<size_t>(param->_textType, _richTextRubyUIs.size() - 1);
    _currentRichTextRubyUI = _richTextRubyUIs[style];
    _currentRichTextRubyUI->setSceneObjectActive(true);
    // Only a starting width; updateBoardSize replaces it with the width of the board.
    _currentRichTextRubyUI->setRectTransWidth(TextWidth);
    _currentRichTextRubyUI->setText(DataTableTextManager::getDataText(row->text_id));

    const bool hasPicture = !param->_tipsIconSprites.empty();
    if (_iconImageObject)
        _iconImageObject->setActive(hasPicture);
    _iconIndex = 0;
    if (hasPicture && _iconImage)
        _iconImage->sprite = param->_tipsIconSprites[0];
    // A picture without a display time gets 0, so the list of times may be shorter than the list
    // of pictures.
    _iconTimer.initTimer(hasPicture && !param->_tipsIconDispTimes.empty() ? param->_tipsIconDispTimes[0] : 0);

    if (_textIconImage) {
        _textIconImage->getSceneObject()->setActive(param->_textIconSprite != nullptr);
        if (param->_textIconSprite) {
            _textIconImage->sprite = param->_textIconSprite;
            // The row's offset is added to the default of -10, so 40 in the table puts the icon at
            // 30.
            if (const auto rect = _textIconImage->getSceneObject()->rect())
                rect->setAnchoredPositionX(row->texticon_x + TEXTICON_DEFAULT_X);
        }
    }
}

// Does nothing until a text has been chosen. For a text of 300 by 40 with a margin of 20 and no
// icon, the board becomes 380 by 64, and the text is moved by 10, half of the margin.
void TipsIconUI::updateBoardSize() {
    if (!_currentRichTextRubyUI || !_boardObject || !_boardObject->rect())
        return;
    const float margin = _currentTipsIconParam ? _currentTipsIconParam->_boardWidthMargin : 0;
    const bool hasTextIcon = _currentTipsIconParam && _currentTipsIconParam->_textIconSprite;
    const float width = tipsBoardWidth(_currentRichTextRubyUI->getPreferredWidth(), hasTextIcon, margin);
    _boardObject->rect()->setSize(width, _currentRichTextRubyUI->getPreferredHeight() + BOARD_MARGIN_HEIGHT);
    _currentRichTextRubyUI->setRectTransWidth(width);
    _currentRichTextRubyUI->setAnchoredPositionX(margin * 0.5f);
}

// The empty check also protects the remainder below from a division by zero. A timer that has
// already ended stops the cycle; otherwise the picture changes when update() returns true. With
// three pictures, index 2 is followed by (2 + 1) % 3 = 0.
void TipsIconUI::stateStay() {
    const auto* param = _currentTipsIconParam;
    if (!param || param->_tipsIconSprites.empty() || _iconTimer.isTimerEnd() || !_iconTimer.update())
        return;
    _iconIndex = (_iconIndex + 1) % param->_tipsIconSprites.size();
    if (_iconImage)
        _iconImage->sprite = param->_tipsIconSprites[_iconIndex];
    _iconTimer.initTimer(_iconIndex < param->_tipsIconDispTimes.size() ? param->_tipsIconDispTimes[_iconIndex] : 0);
}

}  // namespace tide
