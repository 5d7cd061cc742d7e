#include <set>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/platform/headless/temporary_folder.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

const std::string DetailGuide = "L R Other fish   (X) Turn and zoom   (B) Back";
const std::string ViewerGuide = "Left stick Turn   L R Zoom   (B) Back";
const std::string ListGuide = "▲ ▼ Choose   (A) Open   (B) Back";

/// The arcade fish book by pad, after a play of the coral garden, on the same data folder.
class ArcadeFishBookJourney : public testing::Test {
protected:
    std::vector<std::string> texts() {
        std::vector<std::string> seen;
        const Value now = driver.run("state");
        for (const Value& text : now["texts"].items())
            seen.push_back(text.asString());
        return seen;
    }
    bool sees(const std::string& words) { return std::ranges::count(texts(), words) > 0; }
    void press(const std::string& button, int frames = 30) {
        ASSERT_TRUE(runLines(driver, {"pad " + button, "wait " + std::to_string(frames)}));
    }
    /// The book number of the fish whose detail is shown.
    std::string shownNumber() {
        const std::vector<std::string> seen = texts();
        const auto number = std::ranges::find(seen, std::string("No."));
        return number != seen.end() && number + 1 != seen.end() ? *(number + 1) : std::string();
    }
    /// Steps the detail one way until it stands still, noting each fish it shows.
    void stepAll(const std::string& button, std::set<std::string>& shown) {
        for (int step = 0; step < 40; ++step) {
            const std::string before = shownNumber();
            shown.insert(before);
            press(button, 90);
            if (shownNumber() == before)
                return;
        }
    }

    TemporaryFolder folder;
    std::string screen = "DeveloperMenu";
    drive::Driver driver{{.dataDir = folder.path(), .seed = 5}, [this] {
                             startGame();
                             startOnScreen(screen);
                         }};
};

TEST_F(ArcadeFishBookJourney, EveryStagesBookIsListedAndEachCaughtFishHasItsDetail) {
    ASSERT_TRUE(playStage(driver, "Sango"));
    ASSERT_TRUE(runLines(driver, {"autoplay until result 30000"}));
    screen = "ArcadeFishBook";
    ASSERT_TRUE(runLines(
        driver, {"relaunch", "until screen ArcadeFishBook 900", "until text \"" + ListGuide + "\" 600", "wait 30"}));

    // Every stage's book, each with its fish caught and of all.
    const std::vector<std::string> list = texts();
    std::vector<std::pair<std::string, int>> books;
    for (size_t i = 0; i + 3 < list.size(); ++i) {
        if (list[i + 2] == "/")
            books.emplace_back(list[i], std::stoi(list[i + 1]));
    }
    ASSERT_EQ(books.size(), 7u);
    ASSERT_GT(books[0].second, 0) << "the coral garden was played";

    for (const auto& [name, caught] : books) {
        SCOPED_TRACE(name);
        press("A", 150);
        ASSERT_TRUE(sees(name)) << "the book is open";
        std::set<std::string> shown;
        if (caught > 0) {
            // The cursor walks the spreads until it stands on a caught fish, whose detail then opens.
            for (int step = 0; step < 60 && !sees(DetailGuide); ++step) {
                press("A", 60);
                if (!sees(DetailGuide))
                    press("Right", 40);
            }
            ASSERT_TRUE(sees(DetailGuide));
            stepAll("L", shown);
            stepAll("R", shown);
            // The viewer opens on X and closes on B.
            press("X", 60);
            EXPECT_TRUE(sees(ViewerGuide));
            press("B", 60);
            EXPECT_TRUE(sees(DetailGuide));
            press("B", 90);
        } else {
            press("A", 60);
            EXPECT_FALSE(sees(DetailGuide)) << "no fish of this book has been caught";
        }
        EXPECT_EQ(std::ssize(shown), caught);
        press("B", 150);
        ASSERT_TRUE(sees(ListGuide));
        press("Down", 30);
    }

    press("B", 150);
    EXPECT_TRUE(runLines(driver, {"until screen DeveloperMenu 600"}));
    EXPECT_TRUE(driver.run("state")["problems"].items().empty());
}

}  // namespace
}  // namespace tide
