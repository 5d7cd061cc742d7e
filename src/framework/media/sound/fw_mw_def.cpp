/*
 * Looks up folder and bus names in small tables and hands the archive path, bus setting and bus
 * volume to the sound manager. The tables are indexed by enum value, so their entries must keep
 * the order of the enums. A caller reaches a bus through its category, and BGM and JINGLE lead to
 * the same one.
 */
#include "framework/media/sound/fw_mw_def.h"

#include "framework/media/sound/fw_mw_audio_manager.h"

namespace tide::FwMwDef {
namespace {

constexpr std::string_view SoundCategoryPaths[] = {"Sound/BGM/", "Sound/JINGLE/", "Sound/SE/", "Sound/VOICE/"};
constexpr std::string_view CategoryVolumeBusNames[] = {"BGMRoot", "BGMRoot", "SERoot", "VOICERoot"};
constexpr std::string_view PlayEnviromentBusNames[] = {"DspBusSetting_Main", "DspBusSetting_Main_handy"};

// Values past the table give an empty name, not a bad read: a cue id of 0x07000001 yields category
// 7, while the tables of categories have four entries.
std::string_view nameAt(std::span<const std::string_view> names, size_t index) {
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace

std::string_view getSoundCategoryPath(SoundCategory category) {
    return nameAt(SoundCategoryPaths, toIndex(category));
}

std::string_view getCategoryVolumeBusName(SoundCategory category) {
    return nameAt(CategoryVolumeBusNames, toIndex(category));
}

std::string_view getPlayEnviromentBusName(PlayEnviroment environment) {
    return nameAt(PlayEnviromentBusNames, toIndex(environment));
}

void loadAcfFile() {
    if (const auto manager = FwMwAudioManager::Instance())
        manager->setAcfPath(std::string(MwAcfFileName));
}

void changePlayEnviromentBus(PlayEnviroment environment) {
    if (const auto manager = FwMwAudioManager::Instance()) {
        manager->detachDspBusSetting();
        manager->attachDspBusSetting(std::string(getPlayEnviromentBusName(environment)));
    }
}

void setBusVolume(SoundCategory category, float volume) {
    if (const auto manager = FwMwAudioManager::Instance())
        manager->setBusVolume(getCategoryVolumeBusName(category), volume);
}

}  // namespace tide::FwMwDef
