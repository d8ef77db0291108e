#pragma once
// The Windows and class-library message names that the Methods page offers
// for a message-handling method, in the order the box lists them.

#include <array>
#include <string_view>

namespace tarnholt {

extern const std::array<std::string_view, 228> WinMessageNames;

}  // namespace tarnholt
