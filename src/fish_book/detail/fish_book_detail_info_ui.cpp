/*
 * Fills a panel with a fish's class, catch count, crown thresholds, gauge and crowns. setInit()
 * writes the texts, has setBonusTypeData() do the crown part, and then shows the panel. The gauge
 * and the crowns are worked out separately, but from the same catch count and the same book row.
 * Missing rows are reported and blank their part of the panel, so nothing of the previous fish
 * remains.
 */
#include "fish_book/detail/fish_book_detail_info_ui.h"

#include <algorithm>

#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/core/format.h"
#include "engine/core/problems.h"
#include "engine/ui/controls/slider.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(FishBookDetailInfoUI);

namespace {

/// How far a count has come from one threshold to the next, as a fraction of half the gauge.
float halfGauge(int32_t count, int32_t from, int32_t to) {
    // Thresholds that are equal or fall would make the division below divide by zero or turn its
    // sign, so this half is either empty or full.
    if (to <= from)
        return count >= to ? 0.5f : 0;
    // The subtraction is signed: below the lower threshold the gauge runs negative, not round to a huge number.
    return static_cast<float>(std::min(count, to) - from) / static_cast<float>(to - from) * 0.5f;
}

}  // namespace

// The two halves are added. With thresholds 10, 50 and 100, a count of 30 gives 20/40 of the first
// half, 0.25; a count of 75 fills the first half and adds 25/50 of the second, 0.75. A count of 4
// gives -0.075, since only the upper end is capped.
float crownGaugeValue(int32_t catchCount, int32_t bronze, int32_t silver, int32_t gold) {
    const float first = halfGauge(catchCount, bronze, silver);
    const float second =
        first >= 0.5f && catchCount != silver ? std::min(halfGauge(catchCount, silver, gold), 0.5f) : 0;
    return std::min(first, 0.5f) + second;
}

void FishBookDetailInfoUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_detailInfoText", _detailInfoText)("_bonusNumTextList", _bonusNumTextList)("_bonusSlider", _bonusSlider);
    fields("_crownIconList", _crownIconList);
}

bool FishBookDetailInfoUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_detailInfoText) && isScriptsReady(_bonusNumTextList);
}

void FishBookDetailInfoUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishBookDetailInfoUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& widget = _detailInfoText[toIndex(type)])
        widget->setText(text);
}

void FishBookDetailInfoUI::setInit(const FishBookUIParam::FishBookFishData& fishData) {
    setText(TextType::Catch, localText(TextGameArcade::Arc_FishingTotal_001));
    const DataRecordFish* record = DataTableFish::find(fishData._fishId);
    // Without a record the index is set to the table's size, one past its end, so the range check
    // below turns it into an empty name.
    const size_t classIndex =
        record ? static_cast<size_t>(rawId(record->class_id)) : FishBookUIParam::FISH_CLASS_TEXT_IDS.size();
    if (!record)
        Problems::report("fish book: the fish {} has no row for its class", rawId(fishData._fishId));
    // A class that the table does not name shows no name.
    setText(TextType::ClassName, classIndex < FishBookUIParam::FISH_CLASS_TEXT_IDS.size()
                                     ? localText(FishBookUIParam::FISH_CLASS_TEXT_IDS[classIndex])
                                     : std::string());
    setText(TextType::CatchCount, formatNumber(fishData.getCatchCount(), "N0"));
    setBonusTypeData(fishData);
    // Shown last, once the texts, gauge and crowns hold this fish's values. A missing row does not
    // prevent it.
    setSceneObjectActive(true);
}

void FishBookDetailInfoUI::setBonusTypeData(const FishBookUIParam::FishBookFishData& fishData) {
    const DataRecordArcadeFishbookFish* row =
        DataTableArcadeFishbookFish::findRecord(&DataRecordArcadeFishbookFish::fish_id, fishData._fishId);
    if (!row) {
        // An empty gauge, rather than the last fish's.
        Problems::report("fish book: the fish {} has no book row for its crowns", rawId(fishData._fishId));
        for (const Ref<FwTextUIBase>& text : _bonusNumTextList) {
            if (text)
                text->setText("");
        }
        if (_bonusSlider)
            _bonusSlider->setValue(_bonusSlider->getMinValue());
        setCrownsWon(0);
        return;
    }
    const int32_t thresholds[] = {row->get_num_bronze, row->get_num_silver, row->get_num_gold};
    // Both lengths bound the loop: a list of two texts shows bronze and silver, and a fourth text
    // would be left as it is.
    for (size_t i = 0; i < _bonusNumTextList.size() && i < std::size(thresholds); ++i) {
        if (_bonusNumTextList[i])
            _bonusNumTextList[i]->setText(std::to_string(thresholds[i]));
    }
    // The count is capped while still unsigned, because a larger value would turn negative in the
    // cast. A count of 3,000,000,000 becomes 2,147,483,647, which still counts as past any
    // threshold.
    const auto count = static_cast<int32_t>(std::min<uint32_t>(fishData.getCatchCount(), INT32_MAX));
    if (_bonusSlider)
        _bonusSlider->setValue(crownGaugeValue(count, row->get_num_bronze, row->get_num_silver, row->get_num_gold));
    setCrownsWon(crownsWon(fishBookBonusType(fishData.getCatchCount(), *row)));
}

void FishBookDetailInfoUI::setCrownsWon(int won) {
    // Every icon is set, not just the lit ones, so a won of 2 lights the first two and also hides
    // a third left over from another fish.
    for (size_t i = 0; i < _crownIconList.size(); ++i) {
        if (_crownIconList[i])
            _crownIconList[i]->setActive(static_cast<int>(i) < won);
    }
}

// Hides the panel at once, without a clip or a state to wait for.
void FishBookDetailInfoUI::setOut() {
    setSceneObjectActive(false);
}

}  // namespace tide
