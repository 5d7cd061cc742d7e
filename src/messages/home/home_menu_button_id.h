#pragma once

#include "engine/core/named_enum.h"

namespace tide {

/// The buttons of the home menu, which is the home screen's and answers the popup launcher with one of these.
TIDE_ENUM(HomeMenuButtonId, int, Option, Help, UserInfo, Inquiry, Transfer, Etc, Title, DeleteAccount, News, HallOfFame,
          Close, Count);

}  // namespace tide
