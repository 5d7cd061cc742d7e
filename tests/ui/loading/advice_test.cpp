#include <gtest/gtest.h>

#include <string>

#include "data/tables/system/advice_tables.h"
#include "data/text/data_table_text_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

class LoadingHints : public GameTest {};

// The loading screen's hints that can show before the first tutorial has ended are read by a player who has only
// had the lessons: none of them speaks of the monsters, which the first real play brings.
TEST_F(LoadingHints, ThoseOfANewPlayerSpeakOnlyOfWhatTheLessonsShowed) {
    ASSERT_TRUE(bootInto());
    int early = 0;
    for (const DataRecordAdvice* row : DataTableAdvice::findAllRecord([](const DataRecordAdvice& hint) {
             return hint.is_valid && hint.condition_type == AdviceConditiontypeId::None;
         })) {
        const std::string title = localText(row->name_text_id);
        ++early;
        EXPECT_EQ(title.find("monster"), std::string::npos) << title;
    }
    EXPECT_GT(early, 0);
}

}  // namespace
}  // namespace tide
