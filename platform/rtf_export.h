#pragma once

#include <string>

#include "platform/styled_text.h"

namespace tarnholt {

// A Rich Text document holding Text with its fonts and colours, one paragraph
// per line; its own lines end with CR LF.
std::string RtfFromStyledText(const StyledText& text);

}  // namespace tarnholt
