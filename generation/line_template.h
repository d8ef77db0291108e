#pragma once
// Writing (indent, text) line tables with %NAME% placeholders to a generated
// file; the tables and the filling are shared with the definition's code sets.

#include <span>

#include "definition/code_template.h"
#include "platform/line_writer.h"

namespace tarnholt {

void WriteTemplate(LineWriter& out, std::span<const TemplateLine> lines, const Placeholders& values = {});

}  // namespace tarnholt
