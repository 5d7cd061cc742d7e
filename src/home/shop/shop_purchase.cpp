/*
 * Words the purchase question, carries the purchase out and prepares what the buy effect
 * announces. The functions keep no state of their own: what is owned lives in the save data. The
 * popup calls makeShopPopupLook when it opens and buyShopGoods on a press on Buy; the shop then
 * calls makeShopPurchaseInfo for the goods bought. The canBuy of the look steers the display,
 * while buyShopGoods asks the save again.
 */
#include "home/shop/shop_purchase.h"

#include "data/app_def.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/packs/shop_com_save_data.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

namespace {

// The first row of a level names its stage; null when the level has no rows, which the caller has
// to handle.
const DataRecordShopStageLevelType* firstLevel(ShopStageLevelTypeId levelId) {
    const auto levels = AppGameOpenData::getStageLevelType(levelId);
    return levels.empty() ? nullptr : levels.front();
}

}  // namespace

ShopPopupLook makeShopPopupLook(ShopCategoryType type, const DataRecordShop& goods, int stageId,
                                const AppGameOpenData& open, int64_t medals) {
    ShopPopupLook look;
    look.title = localText("Mobile_ShopGoods_PurcaseConfim");
    look.cancelName = localText("Mobile_RodCancel");
    look.buyName = localText("Mobile_ShopGoods_PurcaseConfimButton");
    if (type == ShopCategoryType::Stage) {
        const ArcadeStageId arcadeId = AppDef::changeStageIdx2ArcadeStageID(HomeUIUtility::getStageIdx(stageId));
        const std::string name = AppArcadeElement::getArcadeStageName(arcadeId);
        const int level = open.getStageOpenLevel(arcadeId);
        // -1 stands for a stage not opened yet, so the text offers the stage itself. At level 2
        // the text names 2 and 3, unless 3 is ShopStageLevelMax, which is written with a text of
        // its own.
        if (level == -1) {
            look.goodsName = localText("Mobile_ShopGoods_PurcaseConfimStageOpenInfo", name);
            look.goodsInfo = localText("Mobile_ShopGoods_PurcaseConfimStageNewInfo");
        } else {
            const std::string next =
                level + 1 == ShopStageLevelMax ? localText("Mobile_ShopGoods_Max") : std::to_string(level + 1);
            look.goodsName = localText("Mobile_ShopGoods_PurcaseConfimStageInfo", name, level, next);
            look.goodsInfo = localText("Mobile_ShopGoods_PurcaseConfimStageNewBounsInfo", getStageFishNum(goods));
        }
    } else {
        look.goodsName = localText("Mobile_RodName_Legend") + "\n" + localText("Mobile_ShopGoods_RodAdd");
        look.goodsInfo = localText("Mobile_ShopGoods_PurcaseConfimRodInfo");
    }
    look.haveMedal = localText("Ui_Shop_HaveMedals", HomeUIUtility::getCommaText(medals));
    // Exactly enough counts: 500 medals buy a price of 500, 499 do not. One set of texts is filled
    // and the other stays empty, so the popup can write both without a test.
    look.canBuy = medals >= goods.price;
    if (look.canBuy) {
        look.medalNum = HomeUIUtility::getCommaText(goods.price);
    } else {
        look.medalAlert = localText("Mobile_ShopGoods_PurcaseConfimMedalError");
        look.medalAlertNum = HomeUIUtility::getCommaText(goods.price);
    }
    return look;
}

bool buyShopGoods(const DataRecordShop& goods) {
    ShopComSaveData* shop = AppSaveDataManager::getShopComSaveData();
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (!shop || !player || shop->IsShopItemBuy(goods.id))
        return false;
    shop->BuyItem(goods.id);
    // BuyItem's outcome is read back from the save: if the goods is still not owned, the purchase
    // was refused.
    if (!shop->IsShopItemBuy(goods.id))
        return false;
    // Only a purchase that went through marks its stage: a refused one leaves the home board as it was.
    if (goods.rod_id == ArcadeRodId::Invalid) {
        player->checkNewOpenStage(goods.id);
        player->setStageBadge(goods.id, true);
    }
    AppSaveDataManager::requestSave();
    return true;
}

// The shop calls this on each update while nothing is affordable. It sends nothing unless the
// first tutorial is running, the fishing guide stands at Start and the step lies in the range,
// both ends included.
void guideShopToFishing() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial() || tutorial->getGuideStateFishing() != GuideState::Start)
        return;
    const TutorialStep step = tutorial->getTutorialStep();
    if (step < TutorialStep::Phase7_5_shop_play || step > TutorialStep::Phase7_8_startStage)
        return;
    AppMobileTutorialUIMessage::sendMsg_HandIconMenuFishing();
    tutorial->showGuideFishing();
}

// A rod leaves with the defaults, whose image type is Rod. A stage is announced by its first level
// row: level 1 as StageOpen, level 2 and up as StageLevel.
ShopPurchaseInfo makeShopPurchaseInfo(const DataRecordShop& goods) {
    ShopPurchaseInfo info;
    info.medalNum = goods.price;
    if (goods.rod_id != ArcadeRodId::Invalid)
        return info;
    const DataRecordShopStageLevelType* level = firstLevel(goods.stage_level_id);
    if (!level) {
        // A stage goods is never announced as a rod, even when its level has no row to name the stage.
        Problems::report("shop: goods {} sells a level without a row", toUnderlying(goods.id));
        info.imageType = ShopBuyImageType::StageOpen;
        return info;
    }
    info.stageId = level->stage_id;
    info.stageLevel = level->level;
    info.imageType = level->level > 1 ? ShopBuyImageType::StageLevel : ShopBuyImageType::StageOpen;
    info.isStageLevelMax = AppGameOpenData::isStageLevelMax(*level);
    return info;
}

}  // namespace tide
