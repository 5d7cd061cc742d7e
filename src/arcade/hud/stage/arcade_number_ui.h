#pragma once

#include "ui/numbers/number_ui_base.h"

namespace tide {

/// One digit of the play's screens, from one of the four digit sheets. A number type is a style of digit.
class ArcadeNumberUI final : public NumberUIBase {
public:
    enum class NumberType { Num00 = 0, Num20 = 20, Num30 = 30, Num40 = 40, Count = 50 };
    enum class AtlasType { Normal, Time, Event, Menu, Count };

    /// The sheet that holds a number type: the last whose first type is not above it.
    static AtlasType atlasOf(int numberType);
    static int atlasFirst(AtlasType atlas);
    /// Ten digits a style; the timer's sheet has four more signs with each.
    static int spriteCount(AtlasType atlas);
    static std::string atlasLabel(AtlasType atlas);

protected:
    std::string getNumberFilePath() const override { return atlasLabel(static_cast<AtlasType>(getAtlasTypeIndex())); }
    int getAtlasTypeCount() const override { return static_cast<int>(AtlasType::Count); }
    int getAtlasFirst(int atlasIndex) const override { return atlasFirst(static_cast<AtlasType>(atlasIndex)); }
    int getSpriteCount(int atlasIndex) const override { return spriteCount(static_cast<AtlasType>(atlasIndex)); }
};

/// A row of the play's digits, all of one number type.
class ArcadeNumberScoreUI final : public NumberScoreUIBase {
public:
    static constexpr std::string_view DigitTemplate =
        "download/_res_/ui/shared/arcade/arcadenumber/prefabs/pf_arcadenumber";

    void changeNumberType(int numberType);
    /// For the timer's sheet, whose styles are laid out differently.
    void changeNumberTypeMobileStageTimer(int numberType);

    void describe(Fields& fields) override;

protected:
    std::string getNumberPrefabPath() const override { return std::string(DigitTemplate); }
    std::string getNumberPrefabName() const override { return "Pf_ArcadeNumber"; }
    int getNumberTypeIndex() const override { return _numberType; }

private:
    int _numberType = 0;
};

}  // namespace tide
