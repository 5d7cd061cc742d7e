#pragma once

#include "data/text/text_id.h"

namespace tide {

/// Text labels: the guides' names.
TIDE_ENUM(TextGameMobileChara, uint32_t, Mobile_Chara_Captain = 0x11D0000, Mobile_Chara_Scout, Mobile_Chara_Sage,
          Mobile_Chara_Elder, Invalid = 0xFFFFFFFF);

template <>
inline constexpr bool isTextLabel<TextGameMobileChara> = true;

}  // namespace tide
