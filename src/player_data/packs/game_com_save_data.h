#pragma once

#include "data/ids/help_id.h"
#include "data/tutorial_step.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

struct DataRecordHelp;

/// The finished phases of the tutorial, and a set of help flags that every load turns on again.
/// The help pages that the player has really seen are in MobileComSaveData.
class GameComSaveData final : public AppSaveDataPackBase {
public:
    static constexpr size_t _HelpUintCount = 2;
    static constexpr int _HelpCountMax = 64;
    static constexpr size_t _TutorialUintCount = 1;
    static constexpr int _TutorialCount = static_cast<int>(TutorialPhase::Count);

    GameComSaveData() { OnDeserialization(); }

    void OnDeserialization() override;
    void callLastDeserialization() override { OnDeserialization(); }

    // The tutorial.
    void supplyTutorialFlag(TutorialPhase phase, bool isFinished);
    bool isTutorialFlag(TutorialPhase phase) const;
    /// -1 for what is no phase.
    static int getTutorialID2Index(TutorialPhase phase);
    /// The first phase that is not finished; `Invalid` when all are.
    TutorialPhase getTutorialPhase() const;
    bool getTutorialHelpFirstFlag() const { return _isTutorialHelpFirst; }
    void setTutorialHelpFirstFlag(bool flag) { _isTutorialHelpFirst = flag; }

    // Help.
    static const DataRecordHelp* getDataRecordHelpPtr(HelpId id);
    /// The page's flag number, or -1 without a row.
    static int getHelpID2Index(HelpId id);
    void supplyHelpFlag(HelpId id, bool flag) { changeArrFlag(_HelpBitFlag, getHelpID2Index(id), flag); }
    bool isHelpFlag(HelpId id) const { return isHelpFlagIndex(getHelpID2Index(id)); }
    bool isHelpFlagIndex(int index) const { return index < _HelpCountMax && isArrFlag(_HelpBitFlag, index); }
    void DefaultHelpFlag();
    size_t getHelpUintArrayNum() const { return _HelpUintCount; }
    /// Does nothing unless `words` is as long as the set.
    void copyHelpUintDataArr(std::span<uint32_t> words) const;
    bool sameHitBigArr(std::span<const uint32_t> words) const { return std::ranges::equal(words, _HelpBitFlag); }

    void describe(Fields& fields);

private:
    FlagWords _HelpBitFlag;
    FlagWords _TutorialBitFlag;
    bool _isTutorialHelpFirst = false;
};

}  // namespace tide
