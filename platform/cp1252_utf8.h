#pragma once
// Windows-1252 to UTF-8 and back without a detour through UTF-16, for
// whole files handed to an editor that holds UTF-8, and for the borders
// where our texts meet the file system's names (UTF-8, the local encoding
// here, as Qt 6 takes file names) and Wine's command line. A message names
// a file as it is, through MessageText (platform/message_text.h).

#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

std::string Utf8FromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold, and malformed bytes, become '?'.
std::string Cp1252FromUtf8(std::string_view utf8);
// The same, for a text that must stay what it is (a path): nothing when a
// character cannot be held or the bytes are not UTF-8.
std::optional<std::string> Cp1252FromUtf8Exactly(std::string_view utf8);

}  // namespace tarnholt
