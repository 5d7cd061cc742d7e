/*
 * Fills the text widgets for one fish of a spread and keeps a state that callers can poll through
 * isStay() and isEnd(). setInit() shows the object and writes the words, setOut() begins the
 * leave, and processUpdate() drives the states onward. A slot without a fish row leaves the name,
 * number and explanation blank.
 */
#include "fish_book/detail/fish_book_detail_caption_ui.h"

#include "data/tables/fish/fish_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_cmn.h"
#include "engine/core/problems.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(FishBookDetailCaptionUI);

// The stage is accepted but not stored.
FishBookDetailCaptionUI::CaptionParam::CaptionParam(std::string_view /*stage*/, std::string name, std::string number,
                                                    std::string explanation)
    : _infoString{std::move(name), std::move(number), std::move(explanation), {}} {}

void FishBookDetailCaptionUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_detailCaptionText", _detailCaptionText);
}

void FishBookDetailCaptionUI::processAwake() {
    FwAnimUIBase::processAwake();
    // In and Out wait for no clip: each handler moves straight on when it runs, so isStay() and
    // isEnd() say nothing about an animation still playing.
    _stateCtrl.registerState(State::In, {this, [this] { _stateCtrl.changeState(State::Stay); }});
    _stateCtrl.registerState(State::Out, {this, [this] { _stateCtrl.changeState(State::End); }});
}

bool FishBookDetailCaptionUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_detailCaptionText);
}

void FishBookDetailCaptionUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishBookDetailCaptionUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void FishBookDetailCaptionUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& widget = _detailCaptionText[toIndex(type)])
        widget->setText(text);
}

void FishBookDetailCaptionUI::setInit(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    setSceneObjectActive(true);
    setText(TextType::NumberText, localText(TextGameCmn::TotalNumber));
    const FishBookUIParam::FishBookFishData* fish = pageData.getFishData(slot);
    // An empty slot and an unknown fish id both end as a null record, so the one branch below
    // covers them and a null fish is not dereferenced.
    const DataRecordFish* record = fish ? DataTableFish::find(fish->_fishId) : nullptr;
    if (!record) {
        // An empty caption, rather than the last fish's.
        Problems::report("fish book: slot {} of the spread has no fish row for its caption", slot);
        setText(TextType::Name, "");
        setText(TextType::Number, "");
        setText(TextType::Explanation, "");
    } else {
        setText(TextType::Name, localText(std::string_view(record->label)));
        setText(TextType::Number, std::to_string(fish->getbookNumber()));
        setText(TextType::Explanation, fish->getExplanation());
    }
    _stateCtrl.changeState(State::In);
}

// Only the state changes here; the object stays active.
void FishBookDetailCaptionUI::setOut() {
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide
