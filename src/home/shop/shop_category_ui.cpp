/*
 * Builds one row of the shop and answers for its cards. setCategoryType dresses the heading and
 * fixes which list canBuyMedal reads, while createGoodsList copies a template card per entry,
 * files the cards under the type it is given and sizes the strip; both must therefore get the same
 * type. The two scroll methods speak in distance rather than in a share of the strip, so a
 * position keeps its meaning when the strip's length changes.
 */
#include "home/shop/shop_category_ui.h"

#include <algorithm>

#include "data/text/data_table_text_manager.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "home/shop/shop_goods_ui.h"
#include "home/shop/shop_ui_controller.h"

namespace tide {

TIDE_TYPE(ShopCategoryUI);

namespace {

constexpr std::array<std::string_view, 3> CategoryLabels{"Ui_Shop_Row_Rod", "Ui_Shop_Row_Stage",
                                                         "Ui_Shop_Row_Purchase"};

}  // namespace

void ShopCategoryUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_categoryImageList", _categoryImageList)("_categoryBgList", _categoryBgList);
    fields.required("_categoryImage", _categoryImage)("_categoryBg", _categoryBg)("_categoryText", _categoryText);
    fields.required("_baseGoodsObj", _baseGoodsObj)("_goodsParent", _goodsParent)("_goodsLayout", _goodsLayout);
    // Not a required field: without a scroll view the distance reads 0 and scrolling does nothing.
    fields("_goodsScroll", _goodsScroll);
}

void ShopCategoryUI::processAwake() {
    FwAnimUIBase::processAwake();
    _baseGoodsObj->setSceneObjectActive(false);
}

void ShopCategoryUI::setCategoryType(CategoryType type) {
    _categoryType = type;
    // Indexes three arrays of three entries, so the sprites and labels must follow the order of
    // the category's values.
    const auto index = static_cast<size_t>(type);
    _categoryImage->sprite = _categoryImageList[index];
    _categoryBg->sprite = _categoryBgList[index];
    _categoryText->setText(localText(CategoryLabels[index]));
}

void ShopCategoryUI::createGoodsList(CategoryType type, const std::vector<ShopCardEntry>& goods,
                                     Ref<ShopUIController> controller) {
    // The template is on only while it is copied, so that it does not stand in the row as a card
    // itself.
    _baseGoodsObj->setSceneObjectActive(true);
    for (const ShopCardEntry& entry : goods) {
        _shopGoodsUI = FwUIManager::Instance()->instantiate<ShopGoodsUI>(_baseGoodsObj->getSceneObject(), _goodsParent);
        if (!_shopGoodsUI)
            continue;
        _shopGoodsUI->setShopUIController(controller);
        _shopGoodsUI->setGoodsLayout(type, entry);
        // Cards are added to those already held. Call resetGoodsList first for a fresh row, or the
        // earlier cards stay in the list and count towards the width below.
        _goodsList.push_back(_shopGoodsUI);
    }
    setGoodsList(type, _goodsList);
    _baseGoodsObj->setSceneObjectActive(false);
    const float cardWidth = _baseGoodsObj->getSceneObject()->rect()->getWidth();
    if (RectTransform* rect = _goodsParent->rect())
        rect->setWidth(shopRowWidth(cardWidth, _goodsLayout->spacing, _goodsList.size()));
}

void ShopCategoryUI::setGoodsList(CategoryType type, const std::vector<Ref<ShopGoodsUI>>& cards) {
    switch (type) {
        case CategoryType::Rod: _rodGoodsList = cards; break;
        case CategoryType::Stage: _stageGoodsList = cards; break;
        case CategoryType::Purchase: _purchaseGoodsList = cards; break;
    }
}

namespace {

/// How much longer the strip of cards is than the view it scrolls in.
float stripTravel(const ScrollRect& scroll) {
    const RectTransform* content = scroll.content.get();
    const Ref<SceneObject> view = content ? content->object().getParent() : nullptr;
    if (!view || !view->rect())
        return 0;
    // The content's width is scaled before the view's is taken off: 1000 at scale 0.5 in a view of
    // 300 leaves 200 to travel. A strip shorter than its view gives 0, not a negative length.
    return std::max(0.f, content->getWidth() * content->object().getLocalScale().x - view->rect()->getRect().width);
}

}  // namespace

float ShopCategoryUI::getScrolledDistance() const {
    if (!_goodsScroll)
        return 0;
    return _goodsScroll->getNormalizedPosition().x * stripTravel(*_goodsScroll);
}

void ShopCategoryUI::scrollToDistance(float distance) {
    if (!_goodsScroll)
        return;
    const float travel = stripTravel(*_goodsScroll);
    // Undoes getScrolledDistance: 50 of a travel of 200 is 0.25, and 500 is clamped to 1, the far
    // end. The test for a travel above 0 avoids dividing by zero when all the cards fit.
    _goodsScroll->setHorizontalNormalizedPosition(travel > 0 ? std::clamp(distance / travel, 0.f, 1.f) : 0);
}

bool ShopCategoryUI::canBuyMedal() const {
    const auto any = [](const std::vector<Ref<ShopGoodsUI>>& cards) {
        // Empty references are passed over, and a row without cards is not affordable.
        return std::ranges::any_of(cards, [](const Ref<ShopGoodsUI>& card) { return card && card->canBuyMedal(); });
    };
    switch (_categoryType) {
        case CategoryType::Rod: return any(_rodGoodsList);
        case CategoryType::Stage: return any(_stageGoodsList);
        case CategoryType::Purchase: return false;
    }
    return false;
}

}  // namespace tide
