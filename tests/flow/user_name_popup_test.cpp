#include <gmock/gmock.h>

#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "flow/startup/title_user_name_setting_popup_ui.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "menus/menu_over_home.h"

namespace tide {
namespace {

using Popup = TitleUserNameSettingPopupUI;

TEST(UserNamePopupRules, KeepsSixteenHalfWidthUnitsAndDropsWhatANameMayNotHold) {
    const struct {
        std::u32string typed;
        std::u32string kept;
    } cases[] = {
        {U"abcdefghijklmnop", U"abcdefghijklmnop"},                  // sixteen letters fit
        {U"abcdefghijklmnopq", U"abcdefghijklmnop"},                 // a seventeenth does not
        {U"あいうえおかきく", U"あいうえおかきく"},                  // eight wide ones fit
        {U"あいうえおかきくけ", U"あいうえおかきく"},                // a ninth does not
        {U"あいうえおかきab", U"あいうえおかきab"},                  // seven wide and two narrow: 16
        {U"a b c d e f", U"a b c d e f"},                            // a space counts two, as a wide one: 6 + 10
        {U"a b c d e f ", U"a b c d e f"},                           // and one more space is two over
        {U"Walker of the Tides", U"Walker of the"},                  // 15, and the space would make 17
        {U"O'Neil-Ray,Jr.!", U"O'Neil-Ray,Jr.!"},                    // narrow punctuation counts one: 15
        {U"O'Neil-Ray, Jr.!", U"O'Neil-Ray, Jr."},                   // with a space: 16, and the "!" is one over
        {U"魚 a あ b い cdef", U"魚 a あ b い"},                     // mixed: 16, and the next space is two over
        {U"あいうえおかき\u3000a", U"あいうえおかき\u3000"},         // the wide space is wide
        {U"\uFF66\uFF9D\uFF9E\uFF9F", U"\uFF66\uFF9D\uFF9E\uFF9F"},  // 1 + 1 + 2 + 2
        {U"Sea\U0001F41F\u2460\u2192\u2500\u3231\u33FF\uFE0Fbass", U"Seabass"},
        {U"\u20AC\u2E80\u3400", U"\u20AC\u2E80\u3400"},  // just outside the ranges that are dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(toUtf8(Popup::checkTextLength(Popup::checkValidText(c.typed, nullptr), 16)), toUtf8(c.kept))
            << toUtf8(c.typed);

    const std::pair<char32_t, int> widths[] = {{U'!', 1},   {U'~', 1},   {U' ', 2},   {U'.', 1},
                                               {U'-', 1},   {0xFF66, 1}, {0xFF9D, 1}, {0xFF9E, 2},
                                               {0xFF9F, 2}, {U'魚', 2},  {0x7F, 2},   {0x3000, 2}};
    for (const auto& [c, width] : widths)
        EXPECT_EQ(Popup::getCharaSize(c), width) << static_cast<uint32_t>(c);
    EXPECT_TRUE(Popup::isBlankName(U""));
    EXPECT_TRUE(Popup::isBlankName(U" \u3000 "));
    EXPECT_FALSE(Popup::isBlankName(U" a "));
}

TEST(UserNamePopupRules, JudgesEachCharacterTypedByTheNameItWouldMake) {
    using Verdict = InputField::Verdict;
    const struct {
        std::u32string name;
        Verdict verdict;
    } cases[] = {
        {U"Walker of thee", Verdict::Take},     // 16 units, each space counted two
        {U"Walker of the ", Verdict::Full},     // 17: the space counts two
        {U"Walker of the魚", Verdict::Full},    // the wide one would make 17
        {U"Walker of thes", Verdict::Take},     // 16 on its own: the field's own latch is what refuses it after a Full
        {U"abcdefghijklmnopq", Verdict::Full},  // a seventeenth letter
        {U"あいうえおかき🐟", Verdict::Drop},    // a character no name holds is dropped, not counted
        {U"あいうえおかきく①", Verdict::Drop},  // even in a name that is full
    };
    for (const auto& c : cases)
        EXPECT_EQ(Popup::judgeTyped(c.name, 16, nullptr), c.verdict) << toUtf8(c.name);
}

class UserNamePopup : public MenuOverHome {
protected:
    testing::AssertionResult open() {
        MobilePopupUtility::OpenPlayerNameInputPopup({&_listener,
                                                      [this](const std::string& name, Ref<SceneObject> popup) {
                                                          typed.push_back(name);
                                                          EXPECT_TRUE(popup);
                                                      }},
                                                     {&_listener, [this] { ++cancels; }}, "Your name",
                                                     MobilePopupUtility::NameSceneType::Home);
        return play({"until button Button1 120", "wait 10"});
    }

    std::vector<std::string> typed;
    int cancels = 0;
    struct Listener : Object {
    } _listener;
};

TEST_F(UserNamePopup, OpensOnTheDefaultNameAndFiltersWhatIsTyped) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(play({"expect texts has \"Angler\"", "key End"}));
    for (int letter = 0; letter < 6; ++letter)
        ASSERT_TRUE(play({"key Backspace"}));
    // An empty field rests OK, and a press on it does nothing; the first letter wakes it.
    const auto okType = [] { return World::get().findComponent<Popup>()->getButtonType(Popup::Button1); };
    ASSERT_TRUE(play({"wait 2", "tap Button1", "wait 40"}));
    EXPECT_EQ(okType(), static_cast<int>(ButtonUI::ButtonType::Inactive));
    ASSERT_TRUE(play({"type \"Ma\"", "wait 2"}));
    EXPECT_EQ(okType(), static_cast<int>(ButtonUI::ButtonType::Positive));
    ASSERT_TRUE(play({"type \"rin🐟①→ of the deep sea\"", "wait 2", "tap Button1", "wait 40"}));
    // Each space counts two: the name is full at the space after "the", its sixteenth unit.
    EXPECT_EQ(typed, std::vector<std::string>{"Marin of the "});
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(MobilePopupUtility::isOpen());
    EXPECT_FALSE(World::get().findComponent<Popup>());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

// A full name takes nothing more, wherever the caret stands: what was there stays whole, letter by letter, and the
// caret stays put. A name that was cut at its tail instead lost its end to letters typed in its middle. Nor does a
// name that has stopped fitting take a later, narrower letter: "Walker of the魚s" is not kept as "Walker of thes".
TEST_F(UserNamePopup, AFullFieldDropsWhatIsTypedAndKeepsItsNameWhole) {
    const struct {
        const char* start;
        std::vector<std::string> steps;  ///< Lines of the driver between the start and the typing.
        const char* typed;
        const char* name;
    } cases[] = {
        {"WalkerThirteen", {}, "Eagle", "WalkerThirteenEa"},
        {"WalkerThirteen", {"key Left"}, "Eagle", "WalkerThirteeEan"},
        {"WalkerThirteenXY", {"key Home"}, "A", "WalkerThirteenXY"},
        {"WalkerThirteenXY", {"key Left", "key Left", "key Left"}, "gle", "WalkerThirteenXY"},
        {"あいうえおかきく", {"key Left", "key Left"}, "aけ", "あいうえおかきく"},
        // Once a character has not fitted, nothing typed after it is taken, not even a narrower one that would.
        {"あいうえおかきa", {"key Home"}, "くb", "あいうえおかきa"},
        {"Walker", {}, " of the Tides", "Walker of the"},
        {"Walker", {}, " of the魚s", "Walker of the"},
        // An edit lets typing in again.
        {"Walker", {"type \" of the Tides\"", "key Backspace"}, "y", "Walker of thy"},
        {"Éloïse", {"key Home"}, "Ça🐟①va ", "Çava Éloïse"},
        // A character dropped in one frame leaves the caret where it was for the next.
        {"Walker", {"key Home", "key Right", "type \"🐟\"", "wait 1"}, "ö", "Wöalker"},
        {"WalkerThirteenX", {"key Home", "type \"Z\"", "wait 1"}, "!", "ZWalkerThirteenX"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(open());
        std::vector<std::string> lines{"key End"};
        lines.insert(lines.end(), 6, "key Backspace");  // the default name
        lines.push_back(fmt::format("type \"{}\"", c.start));
        lines.insert(lines.end(), c.steps.begin(), c.steps.end());
        lines.insert(lines.end(), {fmt::format("type \"{}\"", c.typed), "wait 2", "tap Button1", "wait 40"});
        ASSERT_TRUE(play(lines)) << c.start;
        ASSERT_FALSE(typed.empty()) << c.start;
        EXPECT_EQ(std::exchange(typed, {}).back(), c.name) << c.start << " + " << c.typed;
    }
}

TEST_F(UserNamePopup, TheBackKeyCancelsOnceItHasGoneOut) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(play({"type \"Zed\"", "back", "wait 2"}));
    EXPECT_EQ(cancels, 0) << "only once it has gone out";
    ASSERT_TRUE(play({"wait 40", "back", "wait 2"}));
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(typed.empty());
    EXPECT_FALSE(MobilePopupUtility::isOpen());
}

TEST_F(UserNamePopup, ConfirmShowsTheNameWithAChangeButtonAndOk) {
    const struct {
        const char* button;
        const char* expected;
    } cases[] = {{"Button1", "back"}, {"Button2", "Skipper"}};
    for (const auto& c : cases) {
        std::string heard;
        Ref<NameInputPopupUI> popup;
        FwUIInstManager::Instance()->startRequest<NameInputPopupUI>(
            {MobilePopupUtility::resourceOf(MobilePopupUtility::Menu::NameInput),
             CanvasType::FrontMost,
             {&_listener, [&popup](Ref<NameInputPopupUI> made) { popup = made; }}});
        ASSERT_TRUE(driver().session().waitUntil([&] { return static_cast<bool>(popup); }, 300));
        popup->startPopup({._popupParam = {.buttontype = PopupParam::ButtonType::YesNo, .titleText = "Your name"},
                           ._mode = NameInputPopupUI::UserNameMode::Confirm,
                           ._textButtonChange = "Change",
                           ._textName = "Skipper",
                           ._callbackSuccess = {&_listener, [&heard](const std::string& name) { heard = name; }},
                           ._callbackCancel = {&_listener, [&heard] { heard = "cancel"; }},
                           ._callbackBack = {&_listener, [&heard] { heard = "back"; }}},
                          NameInputPopupUI::SceneType::Title);
        ASSERT_TRUE(play({"until button Button2 120", "wait 10", "expect texts has \"Skipper\"",
                          "expect texts has \"Change\"", "type \"x\"", "wait 2", "expect texts lacks \"Skipperx\"",
                          std::string("tap ") + c.button, "wait 40"}));
        EXPECT_EQ(heard, c.expected) << c.button;
        FwUIInstManager::Instance()->destroyRequest(popup->getSceneObject());
    }
}

}  // namespace
}  // namespace tide
