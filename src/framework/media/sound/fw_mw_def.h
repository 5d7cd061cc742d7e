#pragma once

#include <compare>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/ref.h"

namespace tide {

class SceneObject;

/// Names one playing of a sound. It is never given out twice, so a stale one is harmless. By default it names none.
struct SoundHandle {
    static constexpr uint32_t Invalid = 0xFFFFFFFF;

    uint32_t value = Invalid;

    explicit operator bool() const { return value != Invalid; }
    auto operator<=>(const SoundHandle&) const = default;
};

/// Where a sound is: nowhere in particular, at a position, or wherever an object goes.
using SoundPlace = std::variant<std::monostate, Vec3, Ref<SceneObject>>;

/// The fixed names of the sound system: categories, folders and buses.
namespace FwMwDef {

TIDE_ENUM(SoundCategory, int32_t, BGM, JINGLE, SE, VOICE, Count, Invalid);
TIDE_ENUM(PlayEnviroment, int32_t, Normal, ActualMachine, Count);

inline constexpr SoundCategory SoundCategories[] = {SoundCategory::BGM, SoundCategory::JINGLE, SoundCategory::SE,
                                                    SoundCategory::VOICE};
inline constexpr uint32_t InvalidCueId = 0xFFFFFFFF;
inline constexpr uint32_t SoundCategoryMask = 0xFF000000;
inline constexpr std::string_view MwAcfFileName = "Sound/SOUND.acf";

constexpr SoundCategory convCueId2SoundCategory(uint32_t cueId) {
    return static_cast<SoundCategory>((cueId & SoundCategoryMask) >> 24);
}

// Empty for a value that names none.
std::string_view getSoundCategoryPath(SoundCategory category);
/// Jingles share the music's bus.
std::string_view getCategoryVolumeBusName(SoundCategory category);
std::string_view getPlayEnviromentBusName(PlayEnviroment environment);

// These do nothing without a sound manager.
void loadAcfFile();
void changePlayEnviromentBus(PlayEnviroment environment);
void setBusVolume(SoundCategory category, float volume);

}  // namespace FwMwDef
}  // namespace tide
