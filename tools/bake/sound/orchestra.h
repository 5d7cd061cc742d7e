#pragma once

#include <optional>

#include "bake/sound/score.h"
#include "bake/sound/wave.h"

namespace tide::bake {

inline constexpr const char* SoundFontPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Plays a score in stereo with FluidSynth, before mastering. Nothing when the sound font cannot be read.
std::optional<Wave> perform(const Score& score);

}  // namespace tide::bake
