/*
 * Drives two crown displays: a small icon that flares on demand, and a larger celebration that
 * fills in its texts and crown picture, plays in and leaves by itself. startIn begins the
 * celebration, processUpdate steps it through In, Stay, Out and End, and forceEnd cuts it short.
 * Loading waits for the texts, so that startIn can write to them.
 */
#include "fish_book/units/home_book_crown_complete_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/system/fw_sys_def.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(HomeBookCrownIconUI);
TIDE_TYPE(HomeBookCrownCompleteUI);

void HomeBookCrownIconUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_completeEffect", _completeEffect);
    fields("_particle", _particle);
}

// Switching on also replays the clip and the particle, so a repeated call with true makes the
// crown flare again.
void HomeBookCrownIconUI::setEffectActive(bool isActive) {
    _completeEffect->setActive(isActive);
    if (!isActive)
        return;
    playAnimation(AnimId::CompleteIn);
    if (_particle)
        _particle->playParticle();
}

void HomeBookCrownCompleteUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_medalTextUIs", _medalTextUIs)("_completeTextUIs", _completeTextUIs);
    fields.required("_completeSprites", _completeSprites);
    fields("_charaAnim", _charaAnim)("_particle", _particle);
    fields.required("_crown", _crown);
    fields("_medalEffect", _medalEffect)("_effMedal", _effMedal);
}

bool HomeBookCrownCompleteUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

bool HomeBookCrownCompleteUI::isTextUIReady() const {
    // An unset text counts as ready because setText skips it; waiting for it would hold up the
    // load for good.
    const auto ready = [](const Ref<FwRichTextUI>& text) { return !text || text->isScriptReady(); };
    return std::ranges::all_of(_medalTextUIs, ready) && std::ranges::all_of(_completeTextUIs, ready);
}

void HomeBookCrownCompleteUI::setText(MedalTextType type, const std::string& text) {
    // The lists are filled through describe and may be shorter than the enum, so the index is
    // checked before the reference.
    if (toIndex(type) < _medalTextUIs.size() && _medalTextUIs[toIndex(type)])
        _medalTextUIs[toIndex(type)]->setText(text);
}

void HomeBookCrownCompleteUI::setText(CompleteTextType type, const std::string& text) {
    if (toIndex(type) < _completeTextUIs.size() && _completeTextUIs[toIndex(type)])
        _completeTextUIs[toIndex(type)]->setText(text);
}

void HomeBookCrownCompleteUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {this, &HomeBookCrownCompleteUI::stateStay});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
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
    for (const MedalTextType type : {MedalTextType::MedalNum1, MedalTextType::MedalNum2})
        setText(type, std::to_string(medals));
    for (const CompleteTextType type :
         {CompleteTextType::Complete1, CompleteTextType::Complete2, CompleteTextType::Complete3})
        setText(type, localText(TextGameMobile::Mobile_Book_FishCount_Complete));
    for (const Ref<FwPlayableAnimator>& chara : _charaAnim) {
        if (chara)
            chara->play(0);
    }
    // The crown's value serves as the index into the Bronze, Silver and Gold sprites and is capped
    // at the last one. A value of 1 gives Silver, while 5 is cut to 3 - 1 = 2, Gold. A negative
    // value would turn into a huge one in the cast and be capped too.
    const auto index = std::min<size_t>(static_cast<size_t>(crown), _completeSprites.size() - 1);
    _crown->sprite = _completeSprites[index];
    if (_particle)
        _particle->playParticle();
    if (_medalEffect)
        _medalEffect->playParticle();
    // Set on each start, so a change of the effects setting is picked up by the next celebration.
    if (_effMedal)
        _effMedal->setActive(!FwSysDef::IsEffectOff());
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void HomeBookCrownCompleteUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Skips the exit clip: the object is hidden here, and Out with its own hiding is not passed
// through.
void HomeBookCrownCompleteUI::forceEnd() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// Stay adds no pause of its own: its first update starts the exit, so the time on screen comes
// from the two clips.
void HomeBookCrownCompleteUI::stateStay() {
    startOut();
}

}  // namespace tide
