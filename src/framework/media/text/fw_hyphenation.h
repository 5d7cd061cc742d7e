#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Line breaking for Japanese and mixed text: Latin words stay whole, no line begins with closing punctuation or small
/// kana, and none ends with an opening bracket.
namespace tide::FwHyphenation {

/// The pieces between which a line may break.
std::vector<std::string> createWordList(std::string_view text);

/// The text with a line feed before every word that would pass `width`.
std::string breakLines(std::string_view text, float width, const std::function<float(const std::string&)>& measure);

}  // namespace tide::FwHyphenation
