#pragma once

#include <string>
#include <string_view>

#include "data/text/text_id.h"
#include "engine/core/format.h"

namespace tide {

// The label lists are long: include the ones you name from data/text/labels/.
enum class TextGameSystem : uint32_t;
enum class TextGameCmn : uint32_t;
enum class TextGameStarting : uint32_t;
enum class TextGameTitle : uint32_t;
enum class TextGameArcade : uint32_t;
enum class TextGameArcMission : uint32_t;
enum class TextGameFish : uint32_t;
enum class TextGameFishbook : uint32_t;
enum class TextGameTips : uint32_t;
enum class TextGameMobile : uint32_t;
enum class TextGameTutorial : uint32_t;
enum class TextGameMobileChara : uint32_t;

/// Turns a label or an id into the text of the current language. A text that nobody wrote reads as empty and is a
/// problem; asking for no text (an empty label, 0 or `Invalid`) is not.
class DataTableTextManager {
public:
    // The dictionaries. Reloaded tables change nothing until these are cleared and set up again.
    static void setupTextDict();
    static void clearTextDict();

    static std::string getDataText(std::string_view label);
    static std::string getDataText(TextId id);
    template <TextLabel E>
    static std::string getDataText(E label) {
        return getDataText(rawId(label));
    }
    /// For a text that may rightly be absent.
    static bool hasText(std::string_view label);

    // The same by table.
    static std::string getGameSystemText(TextGameSystem label) { return getDataText(toUnderlying(label)); }
    static std::string getGameCmnText(TextGameCmn label) { return getDataText(toUnderlying(label)); }
    static std::string getGameStartingText(TextGameStarting label) { return getDataText(toUnderlying(label)); }
    static std::string getGameTitleText(TextGameTitle label) { return getDataText(toUnderlying(label)); }
    static std::string getGameArcadeText(TextGameArcade label) { return getDataText(toUnderlying(label)); }
    static std::string getGameArcMissionText(TextGameArcMission label) { return getDataText(toUnderlying(label)); }
    static std::string getGameFishText(TextGameFish label) { return getDataText(toUnderlying(label)); }
    static std::string getGameFishBookText(TextGameFishbook label) { return getDataText(toUnderlying(label)); }
    static std::string getGameTipsText(TextGameTips label) { return getDataText(toUnderlying(label)); }
    static std::string getGameMobileText(TextGameMobile label) { return getDataText(toUnderlying(label)); }
    static std::string getGameMobileTutorialText(TextGameTutorial label) { return getDataText(toUnderlying(label)); }
    static std::string getGameMobileCharaText(TextGameMobileChara label) { return getDataText(toUnderlying(label)); }

    /// The voice that reads a text aloud. No text has one.
    static constexpr uint32_t kNoVoice = 0xFFFFFFFF;
    static uint32_t getVoiceId(std::string_view) { return kNoVoice; }
    static uint32_t getVoiceId(TextId) { return kNoVoice; }
};

/// A text by label, enumeration member or id, with its placeholders filled when arguments are given:
/// `localText(TextGameMobile::Mobile_Mission_FishNum, 5)`.
template <class Key, class... Args>
std::string localText(const Key& key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0)
        return DataTableTextManager::getDataText(key);
    else
        return formatText(DataTableTextManager::getDataText(key), args...);
}

}  // namespace tide
