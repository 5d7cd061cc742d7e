/*
 * Keeps the text language and the voice language in one global and translates between languages,
 * short codes and tags through two tables. Changing the text language also informs the application
 * and the fonts, while changing the voice language only stores it. Searches that find nothing
 * answer American English, so a caller can't tell a miss from a real match.
 */
#include "framework/system/fw_lang.h"

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/text/fonts.h"

namespace tide::FwLang {

namespace {

using Names = std::array<std::string_view, toIndex(Lang::Count)>;
// Both tables are indexed by Lang and must follow its order. A forgotten entry would still compile
// and leave an empty name at the end. Codes repeat ("En", "Es", "Fr"), so a code alone can't tell
// regional variants apart; the tags can.
constexpr Names LangStrings{"En", "En", "Ja", "Fr", "De", "Es", "Es", "It", "Nl", "Fr", "Pt", "Ru", "ZhS", "ZhT", "Ko"};
constexpr Names LangTags{"en-US", "en-GB", "ja", "fr", "de",      "es-419",  "es", "it",
                         "nl",    "fr-CA", "pt", "ru", "zh-Hans", "zh-Hant", "ko"};

struct CurrentLanguages {
    Lang text = Lang::AmericanEnglish;
    Lang voice = Lang::AmericanEnglish;
};

// Count is rejected too, as it would index one past the tables.
bool isValid(Lang lang) {
    return toIndex(lang) < toIndex(Lang::Count);
}

// Table order decides between several matches. For tags, "es-419" stops at LatinAmericanSpanish
// before Spanish is tried, while plain "es" doesn't contain "es-419" and goes on to Spanish.
Lang firstContainedIn(const Names& names, std::string_view text) {
    const std::string lower = toLowerAscii(text);
    const auto found = std::ranges::find_if(names, [&](auto name) { return contains(lower, toLowerAscii(name)); });
    return found == names.end() ? Lang::AmericanEnglish : static_cast<Lang>(found - names.begin());
}

// Searches the other way round from firstContainedIn: the text within the names. `isLower` lowers
// the names only, so the text must already be in lower case: "hans" is found in "zh-Hans" with it
// and not without it.
bool anyContains(const Names& names, std::string_view text, bool isLower) {
    return std::ranges::any_of(
        names, [&](auto name) { return isLower ? contains(toLowerAscii(name), text) : contains(name, text); });
}

// Languages without a variant of their own, English included, get the Japanese one.
CjkVariant cjkVariantOf(Lang lang) {
    switch (lang) {
        case Lang::Korean: return CjkVariant::Korean;
        case Lang::SimplifiedChinese: return CjkVariant::SimplifiedChinese;
        case Lang::TraditionalChinese: return CjkVariant::TraditionalChinese;
        default: return CjkVariant::Japanese;
    }
}

}  // namespace

// The text language must be set first, since the voice copies it.
void initLang() {
    setCurrentLang(convSystemLanguage2Lang(platform().device().language()));
    setCurrentVoiceLang(getCurrentLang());
}

void setCurrentLang(Lang lang) {
    // Leaves before anything changes, so the stored language, the application and the fonts stay
    // in step.
    if (!isValid(lang))
        return;
    global<CurrentLanguages>().text = lang;
    Application::setLanguage(std::string(getLangTag(lang)));
    Fonts::setCjkVariant(cjkVariantOf(lang));
}

void setCurrentVoiceLang(Lang lang) {
    if (isValid(lang))
        global<CurrentLanguages>().voice = lang;
}

Lang getCurrentLang() {
    return global<CurrentLanguages>().text;
}

Lang getCurrentVoiceLang() {
    return global<CurrentLanguages>().voice;
}

bool isJapaneseLang() {
    return getCurrentLang() == Lang::Japanese;
}

std::string_view getLangString(Lang lang) {
    return isValid(lang) ? LangStrings[toIndex(lang)] : "";
}

std::string getLangLowerString(Lang lang) {
    return toLowerAscii(getLangString(lang));
}

std::string_view getCurrentLangString() {
    return getLangString(getCurrentLang());
}

std::string getCurrentLangLowerString() {
    return getLangLowerString(getCurrentLang());
}

std::string_view getCurrentVoiceLangString() {
    return getLangString(getCurrentVoiceLang());
}

std::string getCurrentVoiceLangLowerString() {
    return getLangLowerString(getCurrentVoiceLang());
}

std::string_view getLangTag(Lang lang) {
    return isValid(lang) ? LangTags[toIndex(lang)] : "";
}

// Compares the whole text with the tag, case included, where tagToLang searches within the text.
Lang convSystemLanguage2Lang(std::string_view systemLanguage) {
    return systemLanguage == getLangTag(Lang::Japanese) ? Lang::Japanese : Lang::AmericanEnglish;
}

Lang convLang2VoiceLang(Lang lang) {
    return lang == Lang::Japanese ? lang : Lang::AmericanEnglish;
}

Lang tagToLang(std::string_view text) {
    return firstContainedIn(LangTags, text);
}

Lang stringToLang(std::string_view text) {
    return firstContainedIn(LangStrings, text);
}

bool checkLanguageTag(std::string_view text, bool isLower) {
    return anyContains(LangTags, text, isLower);
}

bool checkLanguageString(std::string_view text, bool isLower) {
    return anyContains(LangStrings, text, isLower);
}

}  // namespace tide::FwLang
