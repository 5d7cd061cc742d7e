/*
 * Draws numbers as sprites. A row makes one digit object per place, lowest first, and splits a
 * score over them; each digit sorts its loaded sheet and picks a sprite by index, the start of its
 * type's block plus the digit. The type must be set before a digit loads, but a score may come
 * earlier, since the row stores it and draws it once the digits exist. A change of type moves only
 * the block start, so it shows at the next score.
 */
#include "ui/numbers/number_ui_base.h"

#include "engine/core/problems.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

void NumberUIBase::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_numberImage", _numberImage);
}

void NumberUIBase::initScript(int numberTypeIndex, Ref<Material> numberMaterial) {
    // Finds the last sheet that begins at or below the type, which needs the first types to
    // ascend. With firsts 0, 4 and 9, type 6 steps from sheet 2 down to sheet 1; a type below them
    // all ends on sheet 0.
    _atlasTypeIndex = getAtlasTypeCount() - 1;
    while (_atlasTypeIndex > 0 && getAtlasFirst(_atlasTypeIndex) > numberTypeIndex)
        --_atlasTypeIndex;
    changeNumberType(numberTypeIndex);
    if (numberMaterial)
        _numberImage->material = numberMaterial;
}

void NumberUIBase::processPreLoad() {
    _assetRequest.setup({{getNumberFilePath(), true}});
}

void NumberUIBase::processLoad() {
    if (const auto request = _assetRequest.getAssetRequest(0))
        _sheet = request->getAllAssets<Sprite>();
    // The block arithmetic rests on this order. Names compare as text, so an unpadded 10 sorts
    // before 2.
    std::ranges::sort(_sheet, {}, [](const Ref<Sprite>& sprite) -> const std::string& { return sprite->getName(); });
}

void NumberUIBase::selectBlock(int numberTypeIndex, int overlap) {
    // With blocks of 10 sprites and a first type of 4, type 6 starts at 10 * 2 = 20, or at 9 * 2 =
    // 18 with an overlap of 1.
    _blockStart = (getSpriteCount(_atlasTypeIndex) - overlap) * (numberTypeIndex - getAtlasFirst(_atlasTypeIndex));
}

void NumberUIBase::changeNumber(int num) {
    const size_t index = _blockStart + std::clamp(num, 0, 9);
    // The sheet is empty until it has loaded, so an early call changes nothing and is not
    // reported.
    if (index < _sheet.size()) {
        _numberImage->sprite = _sheet[index];
        _numberImage->setNativeSize();
    } else if (isScriptLoadFinish()) {
        Problems::report("{} has no sprite {}", getNumberFilePath(), index);
    }
}

void NumberUIBase::setNumberColor(Color color) {
    _numberImage->color = color;
}

void NumberScoreUIBase::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("digitCount", _digitCount)("isDigitShow", _isDigitShow)("digitName", _digitName);
    fields("numberMaterial", _numberMaterial)("defaultScore", _defaultScore)("signObj", _signObj);
}

void NumberScoreUIBase::initScript(int digitCount, bool isDigitShow) {
    _digitCount = digitCount;
    _isDigitShow = isDigitShow;
}

void NumberScoreUIBase::processPreLoad() {
    _assetRequest.setup({{getNumberPrefabPath(), getNumberPrefabName(), true}});
}

void NumberScoreUIBase::processLoad() {
    // Each goes in at the front: the highest digit ends up first, and the row's own ornaments last.
    for (int place = 0; place < std::max(_digitCount, 1); ++place) {
        const auto digit = _assetRequest.instantiateUIByMainAsset<NumberUIBase>(0, getSceneObject(), 0);
        if (!digit)
            break;
        digit->setSceneObjectName(_digitName + std::to_string(place));
        digit->initScript(getNumberTypeIndex(), _numberMaterial);
        _numberUIs.push_back(digit);
    }
    // The digits each went in at index 0, so the sign moves there after the last of them.
    if (_signObj)
        _signObj->setHierarchyIndex(0);
}

void NumberScoreUIBase::processInitialize() {
    FwAnimUIBase::processInitialize();
    // A stored score of 0 counts as none and gives way to the default.
    setScore(_currentScore != 0 ? _currentScore : _defaultScore);
}

void NumberScoreUIBase::setScore(int score) {
    _currentScore = score;
    int64_t shown = 0;
    int64_t weight = 1;
    for (const auto& digit : _numberUIs) {
        digit->changeNumber(score % 10);
        // Sums what the places can show rather than the score: 1005 in three places gives 5, so
        // both zeros count as leading. A negative remainder adds 0. The weight outgrows an int
        // after ten places, hence 64 bits.
        shown += std::max(score % 10, 0) * std::exchange(weight, weight * 10);
        score /= 10;
    }
    for (const auto& digit : _numberUIs) {
        // A digit stays while the sum has anything left at or above its place. The lowest one
        // stays regardless, so that a score of 0 is still drawn.
        digit->setSceneObjectActive(shown > 0 || _isDigitShow || digit == _numberUIs.front());
        shown /= 10;
    }
}

void NumberScoreUIBase::setDigitShow(bool isDigitShow, bool reDraw) {
    _isDigitShow = isDigitShow;
    if (reDraw)
        setScore(_currentScore);
}

void NumberScoreUIBase::changeNumberType(int numberTypeIndex) {
    for (const auto& digit : _numberUIs)
        digit->changeNumberType(numberTypeIndex);
}

void NumberScoreUIBase::changeNumberTypeMobileStageTimer(int numberTypeIndex) {
    for (const auto& digit : _numberUIs)
        digit->changeNumberTypeMobileStageTimer(numberTypeIndex);
}

void NumberScoreUIBase::setNumberColor(Color color) {
    for (const auto& digit : _numberUIs)
        digit->setNumberColor(color);
}

void NumberScoreUIBase::changeNumberSize(float width, float height) {
    for (const auto& digit : _numberUIs)
        digit->setRectTransSize(width, height);
}

}  // namespace tide
