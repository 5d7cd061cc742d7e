/*
 * Builds one ranking plate from JSON, hands it rows through init and reads back which of its
 * objects are active and what they say. make() gives a board on which no frame has run, so each
 * test decides whether init comes before or after runFrames. After that, shown() and
 * hasPlaceMedal() look at the finished plate.
 */
#include <gmock/gmock.h>

#include "data/catalogue.h"
#include "engine/scene/template.h"
#include "engine/serial/json.h"
#include "engine/ui/text.h"
#include "home/ranking/home_ranking_board_ui.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using Row = HomeRankingData::RankingData;

/// A plate with its four texts and the medal of the first places.
constexpr std::string_view BoardJson = R"({"name": "Board", "rect": {}, "components": [
    {"type": "HomeRankingBoardUI", "_textUIs": ["Rank", "OutOfRank", "Name", "Score"], "_imageRank": "Place"}],
    "children": [
    {"name": "Place", "rect": {}, "components": [{"type": "Image"}]},
    {"name": "Rank", "rect": {}, "components": [{"type": "Text"}, {"type": "FwTextUI"}]},
    {"name": "OutOfRank", "rect": {}, "components": [{"type": "Text"}, {"type": "FwTextUI"}]},
    {"name": "Name", "rect": {}, "components": [{"type": "Text"}, {"type": "FwTextUI"}]},
    {"name": "Score", "rect": {}, "components": [{"type": "Text"}, {"type": "FwTextUI"}]}]})";

class RankingBoard : public UiTest {
protected:
    RankingBoard() { DataTableCatalogue::loadNow(); }

    /// A board made now, which has not yet initialised.
    Ref<HomeRankingBoardUI> make() {
        const auto value = parseJson(bake::toStrictJson(BoardJson));
        return ui()
            .instantiate(Template::build(value.value(), "test").get(), CanvasType::Main)
            ->getComponent<HomeRankingBoardUI>();
    }
    // Walks the four names in this fixed order and skips a text that is inactive itself or through
    // a parent, so one list checks visibility and wording together.
    static std::vector<std::string> shown(const Ref<HomeRankingBoardUI>& board) {
        std::vector<std::string> words;
        for (const char* name : {"Rank", "OutOfRank", "Name", "Score"}) {
            const Ref<SceneObject> text = board->object().find(name);
            if (text->isActiveInHierarchy())
                words.push_back(name + std::string("=") + text->getComponent<Text>()->text);
        }
        return words;
    }
    static bool hasPlaceMedal(const Ref<HomeRankingBoardUI>& board) {
        return board->object().find("Place")->isActiveInHierarchy();
    }
};

TEST_F(RankingBoard, ThePlayersBoardFilledBeforeItIsReadyShowsNoPlace) {
    const Ref<HomeRankingBoardUI> own = make();
    // The row arrives before the first frame, so it must survive the board's own initialisation in
    // runFrames. Rank 0 with true shows neither Rank nor OutOfRank.
    own->init(RankingTypeId::HighScoreSango, Row{._rank = 0, ._name = "Mio", ._score = 12345}, true);
    runFrames(3);
    EXPECT_THAT(shown(own), testing::ElementsAre("Name=Mio", "Score=12,345"));
    EXPECT_FALSE(hasPlaceMedal(own));
}

TEST_F(RankingBoard, ShowsAMedalForTheFirstThreeTheNumberUpToTenThousandAndNoPlaceBeyond) {
    const Ref<HomeRankingBoardUI> board = make();
    runFrames(3);
    const struct {
        int64_t rank;
        std::vector<std::string> shown;
        bool isMedal;
    } cases[] = {
        {1, {"Name=Ann", "Score=1,000"}, true},
        {3, {"Name=Ann", "Score=1,000"}, true},
        {4, {"Rank=4", "Name=Ann", "Score=1,000"}, false},
        {10000, {"Rank=10,000", "Name=Ann", "Score=1,000"}, false},
        {10001, {"OutOfRank=Unranked", "Name=Ann", "Score=1,000"}, false},
    };
    // One board serves all cases, so each init must also hide what the last one showed: from 3 to
    // 4 the medal goes and Rank appears, from 10000 to 10001 OutOfRank replaces Rank. No frame
    // runs before the checks, so the change must be immediate.
    for (const auto& c : cases) {
        board->init(RankingTypeId::TotalGetMedal, Row{._rank = c.rank, ._name = "Ann", ._score = 1000}, false);
        EXPECT_EQ(shown(board), c.shown) << c.rank;
        EXPECT_EQ(hasPlaceMedal(board), c.isMedal) << c.rank;
    }
}

}  // namespace
}  // namespace tide
