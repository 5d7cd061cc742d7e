#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "messages/home/stage_info.h"

namespace tide {

// The arithmetic of the stage selection, apart from any scene, so that tests can call it.

/// The stages as the stage selection shows them, in home-list order. The screen, the carousel and its panels share
/// each entry, and the list is made anew when the stamp card has changed what is open: an old entry that somebody still
/// holds stays valid, it is only no longer updated.
using StageInfoList = std::vector<std::shared_ptr<StageInfo>>;

/// What the save and the tables say of the stage at a home-list position.
StageInfo makeStageInfo(int selectIndex);
/// All seven, afresh.
StageInfoList makeStageInfoList();

/// How many fish a stage's book counts for the levels that are open: the treasure stage counts all of its own; the
/// others count their book less the fish that only levels still closed bring.
int getStageLevelFishMax(const StageInfo& info);

/// Whether the card shows a best score and its rank: only once a play of the stage has ended and recorded one. A play
/// that was cut off, by closing the game in the middle of it, counts as played but has no score.
bool showsBestScore(const StageInfo& info);

/// What the player must do before a stage that is not on sale yet can be bought: "Raise Coral Garden to level 3".
/// Empty when the tables say nothing.
std::string getOpenConditionText(const StageInfo& info);

/// How the carousel comes in.
enum class SelectStageStartType { NormalIn, UnlockNewStageIn, UnlockTreasureIn };
/// The treasure opening wins over newly opened stages, which are not shown once the treasure stage is enabled.
SelectStageStartType chooseStartType(bool hasNewOpenStages, bool isTreasureStageEnable, bool isTreasureOpenDirection);

/// The carousel: seven panels in a content that scrolls by whole steps.
namespace carousel {

inline constexpr int StageCount = 7;
/// How the carousel and its panels look: as usual, unlocking new stages, or with the treasure stage open.
enum class Mode { Normal, UnlockNewStage, UnlockTreasure };
inline constexpr int PanelCount = 7;
inline constexpr int CenterPos = 3;
inline constexpr float PanelHeight = 107;
/// How far the content goes before it is pulled back by a step.
inline constexpr float WrapFraction = 0.6f;

/// The stage of panel 0 after `add` steps: always within 0..count-1, also for steps backwards.
int wrapIndex(int firstIndex, int add, int count = StageCount);
/// The home-list index of the stage in the centre.
int centerIndex(int firstIndex, int count = StageCount);
/// The index of panel 0 that puts the stage at list position `listIndex` in the centre.
int firstIndexCentering(int listIndex, int panelCount = PanelCount);
/// Pulls the content back into one step of its rest, moving the drag's start with it; gives the steps wrapped.
int wrap(float& contentY, float& dragStartY, float step = PanelHeight);

/// How a panel looks at a height of the content: its scale and the size and place of its picture.
struct PanelSizeParam {
    float _posy = 0;
    Vec3 _scale{1};
    Vec3 _imagePos{0};
    Vec2 _imageSize{0};
};
/// The table from the top panel's height to the bottom one's.
const std::array<PanelSizeParam, PanelCount>& panelSizeTable();
/// Interpolated between the rows around `y`, and held at the ends.
PanelSizeParam panelSizeAt(float y);
/// Where panel `index` rests in the content.
Vec3 defaultPanelPos(int index);

}  // namespace carousel

}  // namespace tide
