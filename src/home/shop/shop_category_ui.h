#pragma once

#include <array>
#include <vector>

#include "framework/ui/fw_anim_ui_base.h"
#include "home/shop/shop_goods_lists.h"

namespace tide {

class FwRichTextUI;
class HorizontalLayoutGroup;
class Image;
class ScrollRect;
class Sprite;
class ShopGoodsUI;
class ShopUIController;

/// A row of the shop under its heading: the rods, the stages or what the player owns, one card per goods.
class ShopCategoryUI final : public FwAnimUIBase {
public:
    using CategoryType = ShopCategoryType;

    void setCategoryType(CategoryType type);
    CategoryType getCategoryType() const { return _categoryType; }
    /// Adds a card per goods; `stageIds` gives each its stage's select index, and is empty for rods.
    void createGoodsList(CategoryType type, const std::vector<ShopCardEntry>& goods, Ref<ShopUIController> controller);
    /// Keeps the cards as the row's cards of that category.
    void setGoodsList(CategoryType type, const std::vector<Ref<ShopGoodsUI>>& cards);
    void resetGoodsList() { _goodsList.clear(); }
    const std::vector<Ref<ShopGoodsUI>>& getGoodsList() const { return _goodsList; }
    /// A row of goods on sale is affordable when one of its cards is; what is owned never is.
    bool canBuyMedal() const;
    /// How far the player has scrolled the strip of cards from its first card, in canvas units.
    float getScrolledDistance() const;
    /// Scrolls the strip that far from its first card, or as far as its cards reach.
    void scrollToDistance(float distance);

    void startIn() {}
    void startOut() {}
    bool isEnd() const { return true; }
    bool isStay() const { return true; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;

    std::array<Ref<Sprite>, 3> _categoryImageList;
    std::array<Ref<Sprite>, 3> _categoryBgList;
    Ref<Image> _categoryImage;
    Ref<Image> _categoryBg;
    Ref<FwRichTextUI> _categoryText;
    Ref<ShopGoodsUI> _baseGoodsObj;
    Ref<SceneObject> _goodsParent;
    Ref<HorizontalLayoutGroup> _goodsLayout;
    Ref<ScrollRect> _goodsScroll;
    Ref<ShopGoodsUI> _shopGoodsUI;
    std::vector<Ref<ShopGoodsUI>> _goodsList;
    std::vector<Ref<ShopGoodsUI>> _rodGoodsList;
    std::vector<Ref<ShopGoodsUI>> _stageGoodsList;
    std::vector<Ref<ShopGoodsUI>> _purchaseGoodsList;
    CategoryType _categoryType = CategoryType::Rod;
};

}  // namespace tide
