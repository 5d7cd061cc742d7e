#pragma once

#include "engine/text/text_layout.h"
#include "framework/media/text/fw_ruby_analysis.h"
#include "framework/media/text/fw_ruby_object_manager.h"

namespace tide {

/// A text's readings, and the ruby objects that it has borrowed to show them: the i-th object for the i-th reading.
template <class RubyObject>
class FwRubyReadings {
public:
    using Lender = Ref<RubyObject> (FwRubyObjectManager::*)(Ref<SceneObject>);

    /// Hides the old readings, and answers the words to display.
    const std::string& analyse(std::string text, FwRubyAnalysis::NewLineMode newLineMode) {
        clear();
        _rubyAnalysis.setup(std::move(text), newLineMode);
        return _rubyAnalysis.getDispText();
    }
    void clear() {
        _rubyAnalysis.getRubyDataList().clear();
        std::erase(_rubyObjectList, nullptr);
        for (const Ref<RubyObject>& ruby : _rubyObjectList)
            ruby->setSceneObjectActive(false);
    }

    /// Shows each reading for which an object can be had, and calls `place(object, reading)` for it.
    template <class Place>
    void show(Lender lender, Ref<SceneObject> owner, Place place) {
        const std::vector<FwRubyData>& readings = _rubyAnalysis.getRubyDataList();
        while (_rubyObjectList.size() < readings.size() && FwRubyObjectManager::checkInstance()) {
            const Ref<RubyObject> ruby = ((*FwRubyObjectManager::Instance()).*lender)(owner);
            if (!ruby)
                break;
            _rubyObjectList.push_back(ruby);
        }
        for (size_t i = 0; i < std::min(readings.size(), _rubyObjectList.size()); ++i) {
            if (const Ref<RubyObject> ruby = _rubyObjectList[i]) {
                ruby->setSceneObjectActive(true);
                ruby->setText(readings[i]._rubyText);
                place(*ruby, readings[i]);
            }
        }
    }

    /// The first character under each reading, where the text must leave room above its line.
    std::vector<int> bases() const {
        std::vector<int> starts;
        for (const FwRubyData& reading : _rubyAnalysis.getRubyDataList())
            starts.push_back(reading._start);
        return starts;
    }

    const std::vector<Ref<RubyObject>>& objects() const { return _rubyObjectList; }
    void unuseAllRubyObject() {
        for (const Ref<RubyObject>& ruby : std::exchange(_rubyObjectList, {})) {
            if (ruby && FwRubyObjectManager::checkInstance())
                ruby->unuse();
        }
    }

private:
    FwRubyAnalysis _rubyAnalysis;
    std::vector<Ref<RubyObject>> _rubyObjectList;
};

/// A basic text that, in Japanese, shows "[base:ruby]" markup as small readings above the words.
class FwTextRubyUI final : public FwTextUI {
public:
    static constexpr float RubyOffsetY = 0.73f;
    static constexpr float RubyFontSizeRate = 0.4f;
    static constexpr float RubyMinFontSize = 10;

    /// In Japanese, nothing is shown until the script is running.
    void setText(std::string_view text) override { setText(text, -1); }
    /// Readings are added from the dictionary to the first `adaptationLength` characters only; to all when negative.
    void setText(std::string_view text, int adaptationLength);
    float calcRubyFontSize() const;
    /// How far above the baseline, in em, the readings reach.
    float calcReadingTop() const;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void showReadings();
    void placeReading(FwTextRubyObjectUI& ruby, const FwRubyData& reading) const;

    FwRubyReadings<FwTextRubyObjectUI> _readings;
};

/// A rich text that, in Japanese, shows "[base:ruby]" markup as small readings above the words, and drops all tags.
class FwRichTextRubyUI final : public FwRichTextUI {
public:
    void setText(std::string_view text) override;
    void setTextColor(Color color) override;

    /// A reading is half the size of its words (copyRichTextSettings) and stands on the top of their em square.
    static constexpr float ReadingSizeRate = 0.5f;
    /// How far above the baseline, in em, the readings reach.
    static constexpr float ReadingTop = (1 - EmSquareDescent) * (1 + ReadingSizeRate) + LineDescent * ReadingSizeRate;

private:
    void processAwake() override;
    void processOnDestroy() override;
    void showReadings();
    void placeReading(FwRichTextRubyObjectUI& ruby, const FwRubyData& reading) const;

    FwRubyReadings<FwRichTextRubyObjectUI> _readings;
};

}  // namespace tide
