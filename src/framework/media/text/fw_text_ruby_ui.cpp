/*
 * Shows Japanese readings above the words of a basic and of a rich text. setText() lets the
 * dictionary mark up the words, splits them into display text and readings, and tells the Text
 * which characters need room above them. showReadings() then borrows ruby objects from the manager
 * and places them by the bounds of their base characters, again after each rebuild. In other
 * languages the readings are cleared and the parent class sets the text. Destruction returns the
 * borrowed objects.
 */
#include "framework/media/text/fw_text_ruby_ui.h"

#include "engine/ui/text.h"
#include "framework/media/text/fw_ruby_dictionary.h"
#include "framework/system/fw_lang.h"
#include "framework/util/fw_string.h"

namespace tide {

TIDE_TYPE(FwTextRubyUI);
TIDE_TYPE(FwRichTextRubyUI);

namespace {

/// The text's layout has an entry for every line feed, so the readings count them too.
constexpr auto CountLineFeeds = FwRubyAnalysis::NewLineMode::None;

/// The box round the first and the last base character; nothing when the reading has none.
std::optional<Rect> baseBounds(const Text& text, const FwRubyData& reading) {
    // _end is the last base character itself, so a one-character base has _end equal to _start.
    // Without a box, the callers leave the ruby's position alone.
    if (reading._end < reading._start || reading._end >= std::ssize(text.getLayout().characters))
        return std::nullopt;
    const Rect first = text.getCharacterBounds(reading._start);
    const Rect last = text.getCharacterBounds(reading._end);
    // Here y grows upwards: a last character whose top is no higher than the first one's bottom is
    // on a lower line. The reading then stands over the first character alone.
    const bool isSplitOverLines = last.max().y <= first.y;
    return isSplitOverLines ? first
                            : Rect::fromMinMax(glm::min(first.min(), last.min()), glm::max(first.max(), last.max()));
}

std::string addReadingsToHead(std::string_view text, int length) {
    const std::u32string characters = toUtf32(text);
    // Counted in code points, so a cut never splits a UTF-8 sequence.
    size_t cut = length < 0 ? characters.size() : std::min<size_t>(length, characters.size());
    // Markup is never cut in two.
    const size_t markupEnd = characters.find(FwRubyAnalysis::MarkRubyE, cut);
    // With "[ab:c]de" and a length of 3, the closing mark is found at 5 and the cut moves from 3
    // to 6. Without an opening mark, find() gives npos, which is not below the cut.
    if (characters.find(FwRubyAnalysis::MarkRubyS) < cut && markupEnd != characters.npos)
        cut = markupEnd + 1;
    return FwRubyDictionary::textToRubyText(toUtf8(characters.substr(0, cut))) + toUtf8(characters.substr(cut));
}

}  // namespace

void FwTextRubyUI::setText(std::string_view text, int adaptationLength) {
    if (!FwLang::isJapaneseLang()) {
        _readings.clear();
        getTextComponent().readingBases.clear();
        return FwTextUI::setText(text);
    }
    if (!isScriptReady())
        return;
    // Lines are broken before the dictionary adds its markup, which would otherwise count in the
    // measured widths.
    const std::string lines = isHypenationEnable() ? getHypenationFormatedText(text) : std::string(text);
    const std::string marked = addReadingsToHead(lines, adaptationLength);
    // The tags stay in the words, but are no characters to count.
    _readings.analyse(FwString::removeRichTextMarkup(marked), CountLineFeeds);
    Text& words = getTextComponent();
    words.readingBases = _readings.bases();
    words.readingTop = calcReadingTop();
    words.text = FwRubyAnalysis(marked, CountLineFeeds).getDispText();
    showReadings();
}

float FwTextRubyUI::calcRubyFontSize() const {
    // A font size of 32 gives 12.8, cut to 12; a size of 20 gives 8, raised to the minimum of 10.
    return std::max(std::trunc(getTextFontSize() * RubyFontSizeRate), RubyMinFontSize);
}

float FwTextRubyUI::calcReadingTop() const {
    // A reading is centred above the middle of its words' em square, and is itself half an em square high.
    const float fontSize = getTextFontSize();
    // In em of the words. RubyOffsetY is the same lift that placeReading() applies, so the room
    // reserved and the place used must change together.
    const float readingCentre = 0.5f - EmSquareDescent + RubyOffsetY;
    return fontSize > 0 ? readingCentre +
                              (1 - EmSquareDescent - LineAscent / 2 + LineDescent / 2) * calcRubyFontSize() / fontSize
                        : 0;
}

void FwTextRubyUI::processAwake() {
    FwTextUI::processAwake();
    // Character bounds come from the layout, so the readings must be placed afresh when it is
    // rebuilt.
    getTextComponent().onRebuilt.add({this, &FwTextRubyUI::showReadings});
}

void FwTextRubyUI::processInitialize() {
    FwTextUI::processInitialize();
    // Asks for one processUpdate(), since setText() ignores Japanese words until the script is
    // ready, and so the label refresh of processPreLoad() has no effect.
    setUpdateFlag(UpdateType::Update, true);
}

void FwTextRubyUI::processUpdate() {
    // The first moment at which a label can be shown in Japanese.
    refreshLabel();
    setUpdateFlag(UpdateType::Update, false);
}

void FwTextRubyUI::processOnDestroy() {
    FwTextUI::processOnDestroy();
    // Marks the objects free and moves them out from under this one; otherwise the pool would go
    // on counting them as used.
    _readings.unuseAllRubyObject();
}

void FwTextRubyUI::showReadings() {
    _readings.show(&FwRubyObjectManager::getUnusedRuby, getSceneObject(),
                   [this](FwTextRubyObjectUI& ruby, const FwRubyData& reading) { placeReading(ruby, reading); });
}

void FwTextRubyUI::placeReading(FwTextRubyObjectUI& ruby, const FwRubyData& reading) const {
    // The object may have served another text before, so its look is set at every placing.
    ruby.setTextFont(getTextFont());
    ruby.setTextFontSize(calcRubyFontSize());
    ruby.setTextColor(getTextColor());
    if (const auto base = baseBounds(getTextComponent(), reading))
        ruby.setLocalPosition(std::ceil(base->center().x),
                              std::ceil(base->center().y + getTextFontSize() * RubyOffsetY), 0);
}

void FwRichTextRubyUI::setText(std::string_view text) {
    if (!FwLang::isJapaneseLang()) {
        _readings.clear();
        getTextComponent().readingBases.clear();
        return FwRichTextUI::setText(text);
    }
    const std::string shown =
        _readings.analyse(FwString::removeRichTextMarkup(FwRubyDictionary::textToRubyText(text)), CountLineFeeds);
    // The indices fit the displayed text because the tags were removed before the analysis.
    getTextComponent().readingBases = _readings.bases();
    getTextComponent().readingTop = ReadingTop;
    FwRichTextUI::setText(shown);
    showReadings();
}

void FwRichTextRubyUI::setTextColor(Color color) {
    FwRichTextUI::setTextColor(color);
    // Borrowed objects otherwise take their colour only when placed. Hidden ones are included.
    for (const Ref<FwRichTextRubyObjectUI>& ruby : _readings.objects()) {
        if (ruby)
            ruby->setTextColor(color);
    }
}

void FwRichTextRubyUI::processAwake() {
    FwRichTextUI::processAwake();
    getTextComponent().onRebuilt.add({this, &FwRichTextRubyUI::showReadings});
}

void FwRichTextRubyUI::processOnDestroy() {
    FwRichTextUI::processOnDestroy();
    _readings.unuseAllRubyObject();
}

void FwRichTextRubyUI::showReadings() {
    _readings.show(&FwRubyObjectManager::getUnusedRichTextRuby, getSceneObject(),
                   [this](FwRichTextRubyObjectUI& ruby, const FwRubyData& reading) { placeReading(ruby, reading); });
}

void FwRichTextRubyUI::placeReading(FwRichTextRubyObjectUI& ruby, const FwRubyData& reading) const {
    copyRichTextSettings(*this, ruby);
    // The reading stands on the top edge of the base, where the basic text goes by the centre.
    if (const auto base = baseBounds(getTextComponent(), reading))
        ruby.setLocalPosition(std::ceil(base->center().x), std::ceil(base->max().y), 0);
}

}  // namespace tide
