/*
 * Loads the tips dictionary, then every help set it lists, and compares the sprites of the
 * one-page sets by address. The loading takes two rounds because the second round's paths come out
 * of the first. Longer sets are checked only for valid sprites.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "flow/tutorial/help_content_parameter.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "support/game_test.h"

namespace tide {
namespace {

class TipsPictures : public GameTest {};

// A tip of one page is told by its picture as much as by its words: no two of them show the same picture, and each
// picture is there.
TEST_F(TipsPictures, EachTipOfOnePageHasAPictureOfItsOwn) {
    ASSERT_TRUE(bootInto());
    FwAssetRequestPack dictionaryPack;
    const FwResourceLoadData dictionary{"builtin/_res_/ui/mobile/screenO/scriptableobject/Sto_TipsDic_Mobile",
                                        "Sto_TipsDic_Mobile"};
    dictionaryPack.setup(std::span(&dictionary, 1));
    ASSERT_TRUE(runUntil([&] { return dictionaryPack.isDone(); }));
    const Ref<HelpContentParameterDictionary> dic = dictionaryPack.getMainAsset<HelpContentParameterDictionary>(0);
    ASSERT_TRUE(dic);
    // The field is found by name and cast from an untyped address, so this map type must match its
    // declaration exactly. The reference points into the object that dic holds.
    const auto& entries =
        *static_cast<std::map<std::string, std::string, std::less<>>*>(Fields::of(*dic).find("_dic")->address);
    std::vector<FwResourceLoadData> sets;
    std::vector<std::string> labels;
    for (const auto& [label, path] : entries) {
        // Filled in step with labels, so one index serves both lists and the pack's assets.
        sets.emplace_back(path, label);
        labels.push_back(label);
    }
    FwAssetRequestPack pages;
    pages.setup(sets);
    ASSERT_TRUE(runUntil([&] { return pages.isDone(); }));
    std::map<const Sprite*, std::string> shownBy;
    int single = 0;
    for (size_t index = 0; index < sets.size(); ++index) {
        const Ref<HelpContentParameter> tip = pages.getMainAsset<HelpContentParameter>(static_cast<int>(index));
        ASSERT_TRUE(tip) << labels[index];
        for (const HelpContentParameter::HelpText& page : tip->getHelpTexts())
            EXPECT_TRUE(page.isValidSprite()) << tip->getHelpLabel() << ": " << page._textLabel;
        // An invalid sprite has already failed above; skipping it keeps two missing pictures from
        // also counting as a shared one.
        if (tip->getHelpTextCount() != 1 || !tip->getHelpTexts()[0].isValidSprite())
            continue;
        ++single;
        // On a clash emplace keeps the first entry, so shown names the earlier tip.
        const auto [shown, isNew] = shownBy.emplace(tip->getHelpTexts()[0]._sprite.get(), tip->getHelpLabel());
        EXPECT_TRUE(isNew) << tip->getHelpLabel() << " shows the picture of " << shown->second;
    }
    // Without this lower bound the test could pass with no pictures compared.
    EXPECT_GE(single, 6);
}

}  // namespace
}  // namespace tide
