#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/ids/stage_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_shown_panel_ui.h"
#include "ui/fish_sprite_loader.h"

// The printed card of an arcade machine, shown as a window: for one stage it lays out the stage's fish as pictures,
// greys out those not caught yet, and prints what a fish of each class pays.
namespace tide {

class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class Sprite;
struct DataRecordArcadeStageFishEntry;

/// What the fish of one class of a sheet pay; -1 for a bound that no fish has set.
struct SheetMedalRange {
    int min = -1;
    int max = -1;

    bool hasFish() const { return min >= 0 || max >= 0; }
};
inline constexpr int SHEET_CLASS_COUNT = 13;
using SheetMedalRanges = std::array<SheetMedalRange, SHEET_CLASS_COUNT>;

/// Widens a class's range to take in a fish's medals. A class outside the sheet's thirteen takes nothing: false.
bool addToSheetRange(SheetMedalRanges& ranges, int sheetClass, int fishMin, int fishMax);
/// A fish's medals on a stage: the fish's own, each replaced by the stage entry's where that gives 0 or more.
std::pair<int, int> sheetFishMedals(int fishMin, int fishMax, const DataRecordArcadeStageFishEntry* entry);

/// One medal box of a sheet: the class's medals, as one value or a range.
class FishingSheetMedalUI final : public FwShownPanelUI {
public:
    enum class TextType { MedalName, MedalCount, Count };

    void initScript(int minMedalCount, int maxMedalCount);
    void setText(TextType textType, std::string_view text);
    /// The words of the count: empty for a class that no fish of the sheet has.
    static std::string countText(int minMedalCount, int maxMedalCount);

    void describe(Fields& fields) override;

private:
    bool processLoadWait() override;
    void processInitialize() override;

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    std::array<int, 2> _medalCounts{-1, -1};
};

/// One fish picture of a sheet, greyed out until the fish is caught.
class FishingSheetFishUI final : public FwShownPanelUI {
public:
    void initScript(Ref<Sprite> fishSprite);
    void setMaskEnable(bool enable);

    void describe(Fields& fields) override;

private:
    Ref<Image> _fishImage;
    Ref<SceneObject> _maskObject;
};

/// The layout of one sheet: its fish at their places and the medal boxes of its classes.
class FishingSheetStageUI final : public FwShownPanelUI {
public:
    enum class SheetClassType {
        Normal,
        Super,
        Gold,
        Great,
        Monster,
        GMonster,
        Legend,
        GLegend,
        Maboroshi,
        Otakara,
        OtakaraS,
        Rare,
        Sub,
        Count
    };
    enum class PrefabType { SheetFish, SheetMedal, Count };
    static const std::array<std::string_view, SHEET_CLASS_COUNT> SHEET_CLASS_NAMES;
    static const std::array<uint32_t, SHEET_CLASS_COUNT> SHEET_CLASS_TEXT_IDS;

    /// Where one fish's picture goes.
    struct FishPosInfo {
        std::string _fishLabel;
        Ref<SceneObject> _posObj;

        const std::string& getFishLabel() const { return _fishLabel; }
        Ref<SceneObject> getPosObj() const { return _posObj; }
        void describe(Fields& fields) { fields("_fishLabel", _fishLabel)("_posObj", _posObj); }
    };

    void initScript(StagePatternId stagePatternId) { _stagePatternId = stagePatternId; }
    /// Shows the layout, its fish masked until caught.
    void startIn();
    /// Masks each fish whose sheet entry the player does not own yet.
    void updateFishMask();
    const SheetMedalRanges& getMedalRanges() const { return _medalRanges; }
    const std::vector<Ref<FishingSheetFishUI>>& getSheetFishUIs() const { return _sheetFishUIs; }

    void describe(Fields& fields) override;

private:
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::vector<Ref<FwTextUIBase>> _classTextUIs;
    std::vector<FishPosInfo> _fishPosInfos;
    std::vector<Ref<SceneObject>> _medalPosObjects;
    FishSpriteLoader _fishSpriteLoader;
    std::vector<Ref<FishingSheetFishUI>> _sheetFishUIs;
    std::vector<Ref<FishingSheetMedalUI>> _sheetMedalUIs;
    StagePatternId _stagePatternId = StagePatternId::Invalid;
    SheetMedalRanges _medalRanges;
};

/// The window of the sheets. A stage's layout is made the first time it is shown and kept.
class FishingSheetUI final : public FwAnimUIBase {
public:
    enum class TextType { StageTitle, Count };
    enum class PrefabType { SelectArrowLR, Count };
    enum class PosObjType { SelectArrowLR, Stage, Count };
    enum class State { Loading, In, Stay, PageOut, PageIn, Out, End };

    void startIn(StagePatternId stagePatternId);
    void startChangePage(bool isLeftPage);
    void startOut();
    void setText(TextType textType, std::string_view text);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    Ref<FishingSheetStageUI> getCurrentStageUI() const { return _currentStageUI; }
    size_t getMadeStageCount() const { return _sheetStageUIDict.size(); }

    template <class T>
    Ref<T> instantiate(Ref<SceneObject> prefab, PosObjType posObjType);
    template <class T>
    Ref<T> instantiate(PrefabType prefabType, PosObjType posObjType) {
        return instantiate<T>(_prefabs[toIndex(prefabType)], posObjType);
    }

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, PageL_Out, PageL_In, PageR_Out, PageR_In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateLoading();
    void stateIn();
    void stateOut();
    void showIn();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    std::vector<Ref<SceneObject>> _stagePrefabs;
    Ref<FwPlayableAnimator> _bgPlayableAnimator;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _pageChangedDir = 1;
    std::map<std::string, Ref<FishingSheetStageUI>> _sheetStageUIDict;
    Ref<FishingSheetStageUI> _currentStageUI;
};

}  // namespace tide
