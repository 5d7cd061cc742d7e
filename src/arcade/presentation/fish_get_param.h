#pragma once

#include <string>
#include <vector>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/hud/mission_progress_param.h"

namespace tide {

class AppFishStateMessage;

/// One catch, as the presentation shows it: the class that chooses the show, the prize, and the fish of every kind that
/// came up together. The seat's panel builds it from the fish's report and hands it on by value.
struct FishGetParam {
    FishClassId fishClassId = FishClassId::Invalid;
    FishHitClassId fishHitClassId = FishHitClassId::Invalid;  ///< From the class's row.
    FishGetClassId fishGetClassId = FishGetClassId::Invalid;  ///< From the class's row; chooses the sound and voice.
    CollaborationId collaborationId = CollaborationId::Invalid;
    int medal = 50;
    std::vector<std::string> fishNames;  ///< One per kind.
    std::vector<int> fishCounts;         ///< In step with fishNames.
    std::string fishLabel;
    int fishLength = 100;
    int fishWeight = 5;
    int fishPoint = 0;
    bool isNewKind = false;   ///< The catch adds a kind to the fish book.
    bool isBossFish = false;  ///< The net waits a moment before it takes such a fish.
    int fishPrice = 0;
    FishId fishID = FishId::Invalid;
    float medalGetHudOffsetY = 0;  ///< Where the class-name banner stands.

    FishGetParam() = default;
    /// A class without a row is a problem; the fields that come from the row then stay invalid.
    FishGetParam(FishClassId fishClassId, int medal, std::vector<std::string> fishNames, std::vector<int> fishCounts,
                 int fishLength, int fishWeight, int fishPoint, float medalGetHudOffsetY, std::string fishLabel,
                 bool isNewKind, int fishPrice, FishId fishID);

    /// From a seat's Get report. Length and weight are cut toward zero.
    static FishGetParam createFishGetParamByMsg(const AppFishStateMessage& message);
    static std::vector<std::string> getFishNamesByMsg(const AppFishStateMessage& message);
    static std::vector<int> getFishCountsByMsg(const AppFishStateMessage& message);

    /// The fish of all kinds together; 0 for none.
    int getFishTotalCount() const;
};

/// Base of the catch widgets and the class-name banners. Each startIn does nothing unless a widget gives it meaning;
/// an idle widget counts as ended.
class FishGetUIBase : public FwAnimUIBase {
public:
    virtual void startIn(const FishGetParam& /*param*/) {}
    virtual void startIn() {}
    virtual void startIn(int /*index*/, const MissionProgressParam& /*mission*/) {}
    virtual void startIn(uint32_t /*stageId*/) {}
    virtual bool isEnd() const { return true; }
    /// Hides the widget at once.
    virtual void forceEnd() { hide(); }

protected:
    void show() { setSceneObjectActive(true); }
    void hide() { setSceneObjectActive(false); }
};

}  // namespace tide
