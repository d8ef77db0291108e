#pragma once
// Windows-1252 to UTF-8 and back without a detour through UTF-16, for
// whole files handed to an editor that holds UTF-8.

#include <string>
#include <string_view>

namespace tarnholt {

std::string Utf8FromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold, and malformed bytes, become '?'.
std::string Cp1252FromUtf8(std::string_view utf8);

}  // namespace tarnholt
