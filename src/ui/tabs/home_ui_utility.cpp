/*
 * Maps between stages, select indices and footer tabs, and makes the texts that go with them.
 * Lookups by stage id are first changed to a StageIdx and then searched for in the one ordered
 * list, so the list alone decides every index. A stage that is not in it becomes -1, which the
 * naming code turns into an empty name.
 */
#include "ui/tabs/home_ui_utility.h"

#include <algorithm>
#include <array>

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"

namespace tide {

namespace {

using StageIdx = AppDef::StageIdx;

constexpr std::array StageList{StageIdx::Sango,   StageIdx::Bluehole, StageIdx::Ruins,  StageIdx::Ship,
                               StageIdx::DeepSea, StageIdx::Rock,     StageIdx::Otakara};
constexpr int LastNumberedStage = 5;  // Rock: the treasure stage after it has a name of its own.

}  // namespace

std::span<const AppDef::StageIdx> HomeUIUtility::stageList() {
    return StageList;
}

int HomeUIUtility::getStageCount() {
    return static_cast<int>(StageList.size());
}

AppDef::StageIdx HomeUIUtility::getStageIdx(int selectIndex) {
    if (selectIndex < 0 || selectIndex >= getStageCount())
        return StageIdx::Invalid;
    return StageList[static_cast<size_t>(selectIndex)];
}

int HomeUIUtility::getSelectIndex(AppDef::StageIdx stageIndex) {
    const auto* found = std::find(StageList.begin(), StageList.end(), stageIndex);
    return found == StageList.end() ? -1 : static_cast<int>(found - StageList.begin());
}

int HomeUIUtility::getSelectIndex(ArcadeStageId stageId) {
    return getSelectIndex(AppDef::changeArcadeStageID2StageIdx(stageId));
}

HomeScreenType HomeUIUtility::getFooterScreenType(int index) {
    // The footer is in the tabs' own order.
    if (index < 0 || index >= static_cast<int>(HomeScreenType::Count))
        return HomeScreenType::Invalid;
    return static_cast<HomeScreenType>(index);
}

std::string HomeUIUtility::getCommaText(int64_t value) {
    // The magnitude is taken as unsigned, so that the smallest value has one too.
    const bool negative = value < 0;
    // Negating in unsigned arithmetic wraps instead of overflowing: -5 becomes 2^64 - 5, and zero
    // minus that is 5.
    uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string reversed;
    int digits = 0;
    // The body runs once even for zero, which gives "0".
    do {
        // Digits come lowest first, so a comma goes in before the 4th, 7th and so on: 1234567 is
        // built as "765,432,1" and then reversed.
        if (digits > 0 && digits % 3 == 0)
            reversed.push_back(',');
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative)
        reversed.push_back('-');
    return {reversed.rbegin(), reversed.rend()};
}

std::string HomeUIUtility::getUnknownStageName(int selectIndex) {
    if (selectIndex < 0)
        return {};
    // Indices 0 to 5 read as stages 1 to 6; index 6 takes the treasure's name.
    if (selectIndex > LastNumberedStage)
        return localText(TextGameMobile::Mobile_UnknownStageName_Otakara);
    return localText(TextGameMobile::Mobile_UnknownStageName, selectIndex + 1);
}

std::string HomeUIUtility::getShownStageName(ArcadeStageId stageId, const AppGameOpenData* open) {
    // Without open data the stage counts as not yet found.
    const bool isNamed = open && (open->isStageOpen(stageId) ||
                                  open->isShopItemActive(AppGameOpenData::getStageIdListByLevel(stageId, 1)));
    if (!isNamed)
        return getUnknownStageName(getSelectIndex(stageId));
    const std::string name = AppArcadeElement::getArcadeStageName(stageId);
    // Cuts after the first dot, so a name such as "3.Reef" would give "Reef"; one without a dot is
    // kept whole.
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace tide
