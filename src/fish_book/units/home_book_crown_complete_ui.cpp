#include "fish_book/units/home_book_crown_complete_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"

namespace tide {

TIDE_TYPE(HomeBookCrownIconUI);
TIDE_TYPE(HomeBookCrownCompleteUI);

void HomeBookCrownIconUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_completeEffect", _completeEffect);
}

void HomeBookCrownIconUI::setEffectActive(bool isActive) {
    _completeEffect->setActive(isActive);
    if (isActive)
        playAnimation(0);
}

void HomeBookCrownCompleteUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_medalTextUIs", _medalTextUIs)("_completeTextUIs", _completeTextUIs);
    fields.required("_completeSprites", _completeSprites)("_crown", _crown);
}

void HomeBookCrownCompleteUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeBookCrownCompleteUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, &HomeBookCrownCompleteUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &HomeBookCrownCompleteUI::stateOut});
}

void HomeBookCrownCompleteUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // It may have been started while it loaded.
    if (isEnd())
        setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookCrownCompleteUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookCrownCompleteUI::startIn(int medals, FishBookUIParam::FishBookBonusType crown) {
    setSceneObjectActive(true);
    for (const Ref<FwRichTextUI>& text : _medalTextUIs) {
        if (text)
            text->setText(std::to_string(medals));
    }
    for (const Ref<FwRichTextUI>& text : _completeTextUIs) {
        if (text)
            text->setText(localText(TextGameMobile::Mobile_Book_FishCount_Complete));
    }
    const auto index = std::min<size_t>(static_cast<size_t>(crown), _completeSprites.size() - 1);
    _crown->sprite = _completeSprites[index];
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void HomeBookCrownCompleteUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void HomeBookCrownCompleteUI::forceEnd() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void HomeBookCrownCompleteUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

void HomeBookCrownCompleteUI::stateStay() {
    startOut();
}

void HomeBookCrownCompleteUI::stateOut() {
    if (isPlayingAnimation())
        return;
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
