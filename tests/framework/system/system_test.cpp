/*
 * Checks how static framework settings treat input outside their range: language values, layer
 * bits and version strings. The setters write shared static state, so a value set here outlives
 * its test.
 */
#include <gtest/gtest.h>

#include "framework/system/fw_lang.h"
#include "framework/system/fw_layer.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

TEST(FwLang, IgnoresWhatIsNoLanguage) {
    FwLang::setCurrentLang(FwLang::Lang::SimplifiedChinese);
    FwLang::setCurrentLang(FwLang::Lang::Count);
    FwLang::setCurrentLang(FwLang::Lang{-1});
    EXPECT_EQ(FwLang::getCurrentLangString(), "ZhS");
    EXPECT_EQ(FwLang::getCurrentLangLowerString(), "zhs");
    EXPECT_EQ(FwLang::getCurrentVoiceLangLowerString(), "en");
}

TEST(FwLayer, EnumMasksCountOnlyTheLayersInUse) {
    const int32_t main = FwLayer::getLayerMask(FwLayer::Layer::FwMain);
    // Bit 3 belongs to no enum layer and drops out, while FwMain becomes enum bit 6.
    EXPECT_EQ(FwLayer::convLayerMaskToEnumMask(main | 1 << 3), 1 << 6);
    EXPECT_EQ(FwLayer::convEnumMaskToLayerMask(1 << 6 | 1), main | 1);
    // -8 has its lowest three bits clear, yet gives the full layer mask.
    EXPECT_EQ(FwLayer::convEnumMaskToLayerMask(-8), -1);
}

TEST(FwSysDef, ReadsAVersionOfThreeParts) {
    // The total is the sum of the parts, 2 + 1 + 0 = 3; a string of two parts counts as 0.
    for (const auto& [version, total] : {std::pair{"2.1.0", 3}, {"1.0.0", 1}, {"1.0", 0}}) {
        FwSysDef::initAppVersion(version);
        EXPECT_EQ(FwSysDef::getAppVersionTotalValue(), total) << version;
    }
    EXPECT_EQ(FwSysDef::getAppVersionValue(3), -1);
}

}  // namespace tide
