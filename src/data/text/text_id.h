#pragma once

#include "framework/data/id_list.h"

namespace tide {

/// A text of any table: 0x01 in the top byte, the table's number in the next, and the label's position below.
using TextId = uint32_t;

inline constexpr TextId kInvalidTextId = 0xFFFFFFFF;

template <class E>
inline constexpr bool isTextLabel = false;

/// One of the enumerations in data/text/labels/. The value of a member is its text's id.
template <class E>
concept TextLabel = isTextLabel<E>;

}  // namespace tide
