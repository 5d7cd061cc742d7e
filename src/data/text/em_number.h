#pragma once

#include <cstdint>
#include <string>

namespace tide {

/// `number` written with the wide digits of the current language's system texts.
std::string convEmNumber(uint32_t number);

}  // namespace tide
