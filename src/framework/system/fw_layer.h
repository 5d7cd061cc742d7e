#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/named_enum.h"

/// The layers that decide which camera sees an object, and the sorting layers that order what it sees.
namespace tide::FwLayer {

TIDE_ENUM(Layer, int32_t, FwNone = 8, FwMain = 10, FwMainEx = 11, FwMainEx2 = 12, FwMainUI = 13, FwFront = 15,
          FwFrontEx = 16, FwFrontUI = 18, FwSystemUI = 19, FwMainWater = 21, FwMainWaterReflect = 22,
          FwMainWaterRefract = 23, FwDistortion = 24, FwLayerLast = 31);

/// Back to front.
TIDE_ENUM(SortingLayer, int32_t, Default, Low, Normal, High, Tutorial, System);

/// By layer number; a number without a name is not in use.
inline constexpr std::array<std::string_view, 32> LAYER_NAMES{"Default",
                                                              "TransparentFX",
                                                              "Ignore Raycast",
                                                              "",
                                                              "Water",
                                                              "UI",
                                                              "",
                                                              "",
                                                              "FwNone",
                                                              "",
                                                              "FwMain",
                                                              "FwMainEx",
                                                              "FwMainEx2",
                                                              "FwMainUI",
                                                              "",
                                                              "FwFront",
                                                              "FwFrontEx",
                                                              "",
                                                              "FwFrontUI",
                                                              "FwSystemUI",
                                                              "",
                                                              "FwMainWater",
                                                              "FwMainWaterReflect",
                                                              "FwMainWaterRefract",
                                                              "FwDistortion",
                                                              "",
                                                              "!--ApplicationLayer",
                                                              "",
                                                              "",
                                                              "",
                                                              "",
                                                              "FwLayerLast"};

std::string_view getLayerName(Layer layer);
/// The mask of that one layer; 0 for a number that is not in use.
int32_t getLayerMask(Layer layer);

// In an "enum mask" bit i stands for the i-th layer that is in use. A negative mask means everything in both forms.
int32_t convLayerMaskToEnumMask(int32_t layerMask);
int32_t convEnumMaskToLayerMask(int32_t enumMask);

}  // namespace tide::FwLayer
