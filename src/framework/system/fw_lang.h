#pragma once

#include <string>
#include <string_view>

#include "engine/core/named_enum.h"

/// The languages, and the two that are in use: one for texts and one for voices.
namespace tide::FwLang {

TIDE_ENUM(Lang, int32_t, AmericanEnglish, BulitishEnglish, Japanese, French, German, LatinAmericanSpanish, Spanish,
          Italian, Dutch, CanadianFrench, Portuguese, Russian, SimplifiedChinese, TraditionalChinese, Korean, Count);

/// Japanese on a Japanese device and English on any other, until the save says otherwise.
void initLang();

// A value that is no language is ignored.
void setCurrentLang(Lang lang);
void setCurrentVoiceLang(Lang lang);

Lang getCurrentLang();
Lang getCurrentVoiceLang();
bool isJapaneseLang();

// The short codes ("ZhS"); in lower case ("zhs") they name the variants of tables, labels and archives.
std::string_view getLangString(Lang lang);
std::string getLangLowerString(Lang lang);
std::string_view getCurrentLangString();
std::string getCurrentLangLowerString();
std::string_view getCurrentVoiceLangString();
std::string getCurrentVoiceLangLowerString();

/// The standard tag, such as "zh-Hans".
std::string_view getLangTag(Lang lang);

// Conversions; English where nothing fits.
Lang convSystemLanguage2Lang(std::string_view systemLanguage);
Lang convLang2VoiceLang(Lang lang);
/// The first language whose tag, or code, occurs in the text in any case.
Lang tagToLang(std::string_view text);
Lang stringToLang(std::string_view text);
/// Whether the text occurs in some tag, or code.
bool checkLanguageTag(std::string_view text, bool isLower);
bool checkLanguageString(std::string_view text, bool isLower);

}  // namespace tide::FwLang
