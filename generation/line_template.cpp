/*
 * Writes the table's lines in order, each with its placeholders filled from Values.
 */
#include "generation/line_template.h"

namespace tarnholt {

void WriteTemplate(LineWriter& out, std::span<const TemplateLine> lines, const Placeholders& values) {
  for (const TemplateLine& line : lines) out.WriteLine(ExpandTemplateLine(line, values));
}

}  // namespace tarnholt
