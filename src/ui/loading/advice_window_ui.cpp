/*
 * Shows one loading hint with its picture, taken from a table and filtered by the player's
 * progress. A control message requests the picture sheet; setupAdviceData() fills the list that
 * startIn() and turnPage() pick from, so it has to run before either. Both end in setupAdvice(),
 * which hides the window when the hint or the sheet is missing.
 */
#include "ui/loading/advice_window_ui.h"

#include "data/app_def.h"
#include "data/tables/system/advice_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_sprite_reference.h"
#include "framework/util/fw_random.h"
#include "messages/menus/guide_messages.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(AdviceWindowUI);

void AdviceWindowUI::describe(Fields& fields) {
    AppBadgeUI::describe(fields);
    fields.required("_adviceTitle", _adviceTitle)
        .required("_adviceWindow", _adviceWindow)
        .required("_adviceImage", _adviceImage);
}

void AdviceWindowUI::processAwake() {
    AppBadgeUI::processAwake();
    listen(&AdviceWindowUI::startLoad);
}

void AdviceWindowUI::startLoad(AppAdviceWindowUICtrlMessage&) {
    // A repeated message requests nothing more. The sheet is the pack's first asset, the index 0
    // that setupAdvice() reads.
    if (_assetRequestPack.getRequestCount() == 0)
        _assetRequestPack.setup(
            {{"builtin/_res_/ui/shared/common/advicecontent/scriptableobject/Sto_AdviceSpriteRef", true}});
}

bool AdviceWindowUI::isConditionOk(AdviceConditiontypeId condition) {
    using enum AdviceConditiontypeId;
    const AppGameOpenData& open = *AppSaveDataManager::getAppGameOpenData();
    switch (condition) {
        case None: return true;
        case AfterTutorial: return open.IsTutorialEnd();
        case AfterLevelMaxStage:
            return std::ranges::any_of(AppDef::HomeStageIds, [&](ArcadeStageId stage) {
                return stage != ArcadeStageId::Otakara &&
                       open.getStageOpenLevel(stage) == AppGameOpenData::getStageLevelMax(stage);
            });
        // The other conditions up to AfterTreasure are flags in the save data, so the order of the
        // enum matters: a value past AfterTreasure is never met.
        default:
            return condition <= AfterTreasure && AppSaveDataManager::GetMobileComSaveData()->isAdviceFlag(condition);
    }
}

void AdviceWindowUI::setupAdviceData() {
    _adviceDataList = DataTableAdvice::findAllRecord([](const DataRecordAdvice& row) {
        return row.player_count == 1 && row.is_valid && !row.cut_random && isConditionOk(row.condition_type);
    });
}

void AdviceWindowUI::startIn() {
    forceResumePause();
    AppBadgeUI::startIn();
    const int count = static_cast<int>(_adviceDataList.size());
    setupAdvice(count > 0 ? _adviceDataList[FwRandom::random(count)] : nullptr);
}

void AdviceWindowUI::turnPage(int step) {
    if (const int count = static_cast<int>(_adviceDataList.size()); count > 0) {
        // Adding count keeps the sum from going negative, so paging wraps both ways: with 5 hints,
        // index 0 and step -1 give 4, index 4 and step 1 give 0.
        _saveAdviceIndex = (_saveAdviceIndex + step + count) % count;
        setupAdvice(_adviceDataList[_saveAdviceIndex]);
    }
}

void AdviceWindowUI::setupAdvice(const DataRecordAdvice* advice) {
    const auto pictures = _assetRequestPack.getMainAsset<FwLabelSpriteReference>(0);
    _adviceWindow->setActive(advice && pictures);
    if (!_adviceWindow->isActive())
        return;
    _adviceTitle->setText(localText(advice->name_text_id));
    _adviceImage->sprite = pictures->getSprite(advice->label);
    // A label without a sprite switches off only the image; the title still shows.
    _adviceImage->setEnabled(static_cast<bool>(_adviceImage->sprite));
}

}  // namespace tide
