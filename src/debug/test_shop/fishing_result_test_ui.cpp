/*
 * Fills two result panels for the test shop, one from numbers it is given and one from fixed
 * words. The first adds medals and fish into a score, and the same score picks the rank text.
 */
#include "debug/test_shop/fishing_result_test_ui.h"

#include <fmt/format.h>

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(FishingResultUi);
TIDE_TYPE(FishingResultTest);

uint32_t fishingResultRankText(int score) {
    using enum TextGameMobile;
    static constexpr struct {
        int from;
        TextGameMobile rank;
    } Ranks[] = {
        {10000, Mobile_Rank_S}, {1000, Mobile_Rank_A}, {500, Mobile_Rank_B}, {100, Mobile_Rank_C}, {0, Mobile_Rank_D}};
    // The thresholds must stay in falling order, because the first one reached wins: 999 misses
    // 10000 and 1000, reaches 500 and gets B.
    for (const auto& rank : Ranks) {
        if (score >= rank.from)
            return toUnderlying(rank.rank);
    }
    return toUnderlying(Mobile_Rank_E);
}

void FishingResultUi::describe(Fields& fields) {
    ShownPanelUI::describe(fields);
    fields.required("_getMedalText", _getMedalText).required("_fishingCountText", _fishingCountText);
    fields.required("_resultIndexText", _resultIndexText).required("_resultText", _resultText);
}

void FishingResultUi::initScript(int medalIndex, int fishIndex) {
    using Text = DataTableTextManager;
    // With 250 medals and 50 fish the score is 250 + 5 * 50 = 500, which just reaches B. The texts
    // are used without a check, so they must be bound before this is called.
    const int score = medalIndex + FISH_SCORE * fishIndex;
    _getMedalText->setText(
        fmt::format("{0}:{1}", Text::getGameMobileText(TextGameMobile::Mobile_GetMedal), medalIndex));
    _fishingCountText->setText(
        fmt::format("{0}:{1}", Text::getGameMobileText(TextGameMobile::Mobile_FishCatchCount), fishIndex));
    _resultIndexText->setText(
        fmt::format("{0}:{1}", Text::getGameMobileText(TextGameMobile::Mobile_Evaluation), score));
    _resultText->setText(Text::getDataText(fishingResultRankText(score)));
}

void FishingResultTest::describe(Fields& fields) {
    ShownPanelUI::describe(fields);
    fields.required("_getCoinText", _getCoinText).required("_fishingCountText", _fishingCountText);
    fields.required("_fishingPointText", _fishingPointText);
}

void FishingResultTest::processInitialize() {
    ShownPanelUI::processInitialize();
    // These words are written here and don't come from the text table, so they stay the same in
    // every language.
    _getCoinText->setText("獲得メダル：9999");
    _fishingCountText->setText("釣り上げた魚の数：999");
    _fishingPointText->setText("獲得釣りスポットpt：99");
}

}  // namespace tide
