/*
 * Checks the small rules behind the web pages and the consent flow, calling static functions
 * directly with no popup on screen. Page names and addresses are either turned into something that
 * may be opened or refused with an empty result. The rest turns the service's consent answer into
 * flags and maps the text language to a language code or a page.
 */
#include <gtest/gtest.h>

#include "flow/title/agree_module.h"
#include "flow/title/cmn_privact_option.h"
#include "menus/popups/mobile_webview_ui_set.h"

namespace tide {
namespace {

// A plain name, with or without a subfolder, is put behind "HTML/". Names that climb with "..",
// start with "/" or "./", carry a drive letter or are empty give no path.
TEST(WebviewPages, APageNameNeverLeavesThePagesFolder) {
    const struct {
        const char* page;
        const char* expected;
    } cases[] = {{"Privacy/Privacy_iOS14_en.html", "HTML/Privacy/Privacy_iOS14_en.html"},
                 {"news.html", "HTML/news.html"},
                 {"../savedata", nullptr},
                 {"Privacy/../../settings.json", nullptr},
                 {"/etc/passwd", nullptr},
                 {"./news.html", nullptr},
                 {"C:\\x.html", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        const auto path = MobileWebviewUISet::confinedPath("HTML/", c.page);
        // An empty path and a null expectation both become the word "none", so the two can be
        // compared as texts.
        EXPECT_EQ(path.value_or("none"), c.expected ? c.expected : "none") << c.page;
    }
}

// The prefix must be there, and what follows must be an http or https address without quotes or
// spaces. The prefix alone is refused, and so is a good address without it.
TEST(WebviewPages, OnlyWebAddressesReachTheBrowser) {
    const std::string prefix = "tidecast://applicationopenurl?url=";
    const struct {
        std::string raw;
        bool isPassed;
    } cases[] = {{prefix + "https://example.org/a?b=1", true},
                 {prefix + "http://example.org/", true},
                 {prefix + "file:///home/player/savedata", false},
                 {prefix + "javascript:alert(1)", false},
                 {prefix + "https://example.org/\"; rm -rf ~", false},
                 {prefix + "https://example.org/a b", false},
                 {prefix, false},
                 {"https://example.org/", false}};
    for (const auto& c : cases)
        EXPECT_EQ(MobileWebviewUISet::browserAddress(c.raw, prefix).has_value(), c.isPassed) << c.raw;
}

TEST(AgreeModule, ReadsConsentFromTheServicesAnswer) {
    using Set = AgreeModule::AgreeModuleSet;
    const auto read = [](std::optional<std::vector<Set::consentInfosDetails>> details) {
        Set::consentInfosResponce response;
        response.results.details = std::move(details);
        return Set::toConsentAgreementInfo(response);
    };
    // An answer without details counts as no consent, not as an error.
    const Set::ConsentAgreementInfo none = read(std::nullopt);
    EXPECT_EQ(none._agreedCount, 0);
    EXPECT_FALSE(read({{{2, 0}}})._isAd);
    // Entries 1 and 3 are agreed, which makes a count of 2. The later {3, 0} does not take back
    // {3, 1}, and the unknown 9 adds nothing. With the advert flag unset, not all is agreed.
    const Set::ConsentAgreementInfo some = read({{{1, 1}, {3, 1}, {3, 0}, {9, 1}}});
    EXPECT_TRUE(some._isAnalysis && some._isPointProgram && !some._isAd);
    EXPECT_EQ(some._agreedCount, 2);
    EXPECT_FALSE(some._isAllAgreed());
    EXPECT_TRUE(Set::ConsentAgreementInfo(true, true, true)._isAllAgreed());
}

TEST(AgreeModule, SpeaksTheServicesLanguageCodes) {
    using enum FwLang::Lang;
    // Codes are compared letter for letter, so the uneven capitals of "ZhCN" and "zhTW" must stay
    // as they are. French has no code of its own and gets "en".
    const std::pair<FwLang::Lang, const char*> cases[] = {
        {Japanese, "ja"}, {SimplifiedChinese, "ZhCN"}, {TraditionalChinese, "zhTW"},
        {Korean, "ko"},   {AmericanEnglish, "en"},     {French, "en"}};
    for (const auto& [lang, code] : cases)
        EXPECT_EQ(AgreeModule::AgreeModuleLang::getLang(lang), code) << enumName(lang);
}

TEST(PrivacyOption, ShowsTheNoticeInTheTextLanguage) {
    using enum FwLang::Lang;
    // Japanese is the page without a suffix. French has no page, so just the folder comes back and
    // no other language's page takes its place.
    const std::pair<FwLang::Lang, const char*> cases[] = {{AmericanEnglish, "Privacy/Privacy_iOS14_en.html"},
                                                          {Japanese, "Privacy/Privacy_iOS14.html"},
                                                          {Korean, "Privacy/Privacy_iOS14_ko.html"},
                                                          {SimplifiedChinese, "Privacy/Privacy_iOS14_zhs.html"},
                                                          {TraditionalChinese, "Privacy/Privacy_iOS14_zht.html"},
                                                          {French, "Privacy/"}};
    for (const auto& [lang, page] : cases)
        EXPECT_EQ(CmnPrivactOption::privacyPageOf(lang), page) << enumName(lang);
}

}  // namespace
}  // namespace tide
