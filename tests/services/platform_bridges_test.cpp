/*
 * Checks the thin services between the game and the device: free storage, country and news
 * language, build time, vibration and marketing reports. The table tests call static conversions
 * directly, without a fixture, while those on BridgesTest set the player's saved data or the
 * consent first and then read what reached the headless device or the event log. The marketing
 * test depends on its order, since a pause is reported only after the controllers are initialized.
 */
#include "services/platform_bridges.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/reports.h"
#include "engine/platform/storage.h"
#include "messages/system/application_messages.h"
#include "services/marketing_reports.h"
#include "services/mobile_vibration_utility.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

// The results fit bytes rounded up to whole KiB, then cut down to whole MiB. 1,047,552 bytes are
// exactly 1023 KiB and give 0, while one byte more makes 1024 KiB and gives 1.
TEST(CStorageObject, RoundsFreeSpaceAsTheStoreDoes) {
    const struct {
        uint64_t bytes;
        int64_t mebibytes;
    } cases[] = {{1'048'575, 1}, {1'047'552, 0}, {1'047'553, 1}, {0, 0}, {5 * 1'048'576, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(CStorageObject::toFreeMBytes(c.bytes), c.mebibytes) << c.bytes;
}

TEST(CountryCodeUtility, ChoosesTheNewsByCountry) {
    using Id = NewsLanguageId;
    const struct {
        std::string_view code;
        Id news;
        bool banner;
    } cases[] = {{"", Id::En, false},   {"JP", Id::Jp, true},   {"CN", Id::ZhS, false},
                 {"HK", Id::ZhT, true}, {"TW", Id::ZhT2, true}, {"KR", Id::Ko, true},
                 {"BR", Id::En, true},  {"SG", Id::En2, true},  {"FR", Id::En, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountryCodeUtility::newsCountryTypeOf(c.code), c.news) << c.code;
        EXPECT_EQ(CountryCodeUtility::isIPNewsBannerDisp(c.code), c.banner) << c.code;
    }
    EXPECT_EQ(CountryCodeUtility::GetStoreCountryCode(), "US");
}

TEST(BuildTimestampInfo, WritesTheTimeNineHoursAheadOfUtc) {
    EXPECT_EQ(BuildTimestampInfo::SecondsToString(0), "1970/01/01 09:00:00");
    // 1,798,761,600 seconds are midnight UTC on 1 January 2027, so the text shows 09:00 on the
    // same day.
    EXPECT_EQ(BuildTimestampInfo::SecondsToString(1'798'761'600), "2027/01/01 09:00:00");
}

class BridgesTest : public PlayerDataTest {};

TEST_F(BridgesTest, VibratesOnlyWhenThePlayerAllowsIt) {
    using Mode = MobileVibrationUtility::playMode;
    Manager::GetOptionComSaveData()->setVibrationFlag(false);
    MobileVibrationUtility::vibration(Mode::FishGet);
    MobileVibrationUtility::vibrationTime(300);
    EXPECT_TRUE(headless().device().vibrations().empty());

    Manager::GetOptionComSaveData()->setVibrationFlag(true);
    MobileVibrationUtility::vibration(Mode::BobfloatHit);
    MobileVibrationUtility::vibration(static_cast<Mode>(7));
    MobileVibrationUtility::vibrationTime(300);
    // Three calls leave two entries: 300 is the length handed to vibrationTime, so the two modes
    // together account for the single 250.
    EXPECT_EQ(headless().device().vibrations(), (std::vector<int>{250, 300}));
}

TEST_F(BridgesTest, TheCountryStoredInLowerCaseCountsAsCapitals) {
    player().setCountryCode("kr");
    EXPECT_EQ(CountryCodeUtility::GetCountryCodeString(), "KR");
    EXPECT_EQ(CountryCodeUtility::GetNewsCountryTypeByCountryCode(), NewsLanguageId::Ko);
}

TEST_F(BridgesTest, MarketingEventsCarryTheConsentFlagsAndTheLifeCycleOnceStarted) {
    platform().reports().setConsent(true);
    AppMobileApplicationStateMessage::sendMsg_ApplicationStateStartSleep();
    EXPECT_FALSE(AnalyticsController::Enabled());
    AttributionController::initialize();
    // The second call must not add a second listener, or the pause counted below would be reported
    // twice.
    AttributionController::initialize();
    AnalyticsController::initialize();
    runFrames(2);
    EXPECT_TRUE(AnalyticsController::Enabled());

    AttributionController::setGDPR(true, false, true);
    AppMobileApplicationStateMessage::sendMsg_ApplicationStateStartSleep();
    const std::optional<Bytes> bytes = platform().storage().read("events.log");
    ASSERT_TRUE(bytes);
    const auto log = std::make_optional<std::string>(bytes->begin(), bytes->end());
    EXPECT_NE(log->find(R"("ad_targeting_flg":"1","analytics_flg":"0","personalize_ad_flg":"1")"), std::string::npos)
        << *log;
    size_t pauses = 0;
    // Searching on from at + 1 steps past the last match, so the loop ends at npos.
    for (size_t at = log->find("\"pause\""); at != std::string::npos; at = log->find("\"pause\"", at + 1))
        ++pauses;
    EXPECT_EQ(pauses, 1u) << "the pause before the start is not reported, and one listener hears the later one";
}

}  // namespace
}  // namespace tide
