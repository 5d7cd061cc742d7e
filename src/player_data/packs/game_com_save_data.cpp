/*
 * Keeps tutorial progress and help flags as single bits, turning an id into a bit index before a
 * flag is read or changed. Tutorial phases use their own number as the index, while help pages
 * take theirs from the row in the help table. An id without an index becomes -1, which goes on to
 * the shared flag helpers.
 */
#include "player_data/packs/game_com_save_data.h"

#include "data/tables/system/help_tables.h"

namespace tide {

void GameComSaveData::OnDeserialization() {
    changeArraySummer(_HelpBitFlag, _HelpUintCount);
    // Overwrites the help bits whatever was stored, so a help flag cleared during play is on again
    // after the next load.
    std::ranges::fill(_HelpBitFlag, ~0u);
    changeArraySummer(_TutorialBitFlag, _TutorialUintCount);
}

void GameComSaveData::supplyTutorialFlag(TutorialPhase phase, bool isFinished) {
    changeArrFlag(_TutorialBitFlag, getTutorialID2Index(phase), isFinished);
}

bool GameComSaveData::isTutorialFlag(TutorialPhase phase) const {
    return isArrFlag(_TutorialBitFlag, getTutorialID2Index(phase));
}

int GameComSaveData::getTutorialID2Index(TutorialPhase phase) {
    return phase >= TutorialPhase::Phase1 && phase < TutorialPhase::Count ? toUnderlying(phase) : -1;
}

TutorialPhase GameComSaveData::getTutorialPhase() const {
    for (int index = 0; index < _TutorialCount; ++index) {
        // A gap counts as unfinished: with bits 0 and 2 set, index 1 is returned.
        if (!isArrFlag(_TutorialBitFlag, index))
            return TutorialPhase{index};
    }
    return TutorialPhase::Invalid;
}

const DataRecordHelp* GameComSaveData::getDataRecordHelpPtr(HelpId id) {
    return isValidId(id) ? DataTableHelp::find(id) : nullptr;
}

int GameComSaveData::getHelpID2Index(HelpId id) {
    const auto* page = getDataRecordHelpPtr(id);
    return page ? page->save_index : -1;
}

void GameComSaveData::DefaultHelpFlag() {
    supplyHelpFlag(HelpId::ArcadeGame_PlaySingle, true);
    supplyHelpFlag(HelpId::ArcadeGame_PlayMulti, true);
}

void GameComSaveData::copyHelpUintDataArr(std::span<uint32_t> words) const {
    if (words.size() == _HelpBitFlag.size())
        std::ranges::copy(_HelpBitFlag, words.begin());
}

void GameComSaveData::describe(Fields& fields) {
    fields("_HelpBitFlag", _HelpBitFlag)("_TutorialBitFlag", _TutorialBitFlag);
    fields("_isTutorialHelpFirst", _isTutorialHelpFirst);
}

}  // namespace tide
