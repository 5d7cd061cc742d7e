#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class Image;
class Material;
class Sprite;

/// One digit, drawn from a sheet. Sorted by name, a sheet's sprites are one block for each of its number types (its
/// styles), and each block begins with the digits 0 to 9.
class NumberUIBase : public FwAnimUIBase {
public:
    /// Before loading, for the type decides which sheet is loaded.
    void initScript(int numberTypeIndex, Ref<Material> numberMaterial = nullptr);
    /// Held to 0..9. The image takes the sprite's size.
    void changeNumber(int num);
    /// Another type of the same sheet, from the next changeNumber on.
    void changeNumberType(int numberTypeIndex) { selectBlock(numberTypeIndex, 0); }
    /// The same for the stage timer's sheet, whose blocks lie one sprite closer together.
    void changeNumberTypeMobileStageTimer(int numberTypeIndex) { selectBlock(numberTypeIndex, 1); }
    void setNumberColor(Color color);
    int getAtlasTypeIndex() const { return _atlasTypeIndex; }

    void describe(Fields& fields) override;

protected:
    virtual std::string getNumberFilePath() const = 0;
    virtual int getAtlasTypeCount() const = 0;
    /// The first number type of a sheet.
    virtual int getAtlasFirst(int atlasIndex) const = 0;
    /// The length of a sheet's blocks.
    virtual int getSpriteCount(int atlasIndex) const = 0;

    void processPreLoad() override;
    bool processPreLoadWait() override { return _assetRequest.isDone(); }
    void processLoad() override;

private:
    void selectBlock(int numberTypeIndex, int overlap);

    Ref<Image> _numberImage;
    FwAssetRequestPack _assetRequest;
    std::vector<Ref<Sprite>> _sheet;
    int _atlasTypeIndex = 0;
    int _blockStart = 0;
};

/// A row of digits, which a layout group on its object arranges. Digits beyond its length are dropped.
class NumberScoreUIBase : public FwAnimUIBase {
public:
    /// Before loading.
    void initScript(int digitCount, bool isDigitShow);
    /// A negative score shows as 0.
    void setScore(int score);
    int getCurrentScore() const { return _currentScore; }
    /// Whether leading zeros are shown.
    void setDigitShow(bool isDigitShow, bool reDraw = false);

    // For every digit.
    void changeNumberType(int numberTypeIndex);
    void changeNumberTypeMobileStageTimer(int numberTypeIndex);
    void setNumberColor(Color color);
    void changeNumberSize(float width, float height);

    void describe(Fields& fields) override;

protected:
    virtual std::string getNumberPrefabPath() const = 0;
    virtual std::string getNumberPrefabName() const = 0;
    virtual int getNumberTypeIndex() const = 0;

    void processPreLoad() override;
    bool processPreLoadWait() override { return _assetRequest.isDone(); }
    void processLoad() override;
    bool processLoadWait() override { return isScriptsReady(_numberUIs); }
    void processInitialize() override;

private:
    int _digitCount = 1;
    bool _isDigitShow = false;
    std::string _digitName = "Digit";
    Ref<Material> _numberMaterial;
    int _defaultScore = 0;
    Ref<SceneObject> _signObj;  ///< Optional: kept in front of the digits.

    FwAssetRequestPack _assetRequest;
    std::vector<Ref<NumberUIBase>> _numberUIs;  ///< The lowest digit first.
    int _currentScore = 0;
};

}  // namespace tide
