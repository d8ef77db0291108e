#pragma once

#include <string>
#include <string_view>

#include "platform/styled_text.h"

namespace tarnholt {

// An HTML page, in Windows-1252 as it says, showing Text preformatted with
// its fonts and colours under the given title; its lines end with CR LF.
std::string HtmlFromStyledText(const StyledText& text, std::string_view title);

}  // namespace tarnholt
