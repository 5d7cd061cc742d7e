#pragma once

#include "data/ids/system_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "ui/panels/app_panel_ui.h"

namespace tide {

class FwTextUIBase;
class Image;
struct AppAdviceWindowUICtrlMessage;
struct DataRecordAdvice;

/// The loading screen's hint: one of those that the player has come far enough for, at random, with its picture.
class AdviceWindowUI final : public AppBadgeUI {
public:
    /// Gathers the hints that fit.
    void setupAdviceData();
    void startIn();
    void changeNextAdviceData() { turnPage(1); }
    void changePrevAdviceData() { turnPage(-1); }

    static bool isConditionOk(AdviceConditiontypeId condition);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void startLoad(AppAdviceWindowUICtrlMessage& message);
    void turnPage(int step);
    void setupAdvice(const DataRecordAdvice* advice);

    Ref<FwTextUIBase> _adviceTitle;
    Ref<SceneObject> _adviceWindow;
    Ref<Image> _adviceImage;
    FwAssetRequestPack _assetRequestPack;
    std::vector<const DataRecordAdvice*> _adviceDataList;
    int _saveAdviceIndex = 0;
};

}  // namespace tide
