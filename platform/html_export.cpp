/*
 * Builds a complete HTML page from styled text. Each style that some run uses and that differs
 * from the plain look becomes a ".sN" class in an embedded style sheet. Each run is written
 * escaped, inside a span of its style's class, with line breaks written as CR LF. The plain
 * colours go on the body, and the font family and size go on the pre element.
 */
#include "platform/html_export.h"

#include <cstdio>

namespace tarnholt {

namespace {

// Bytes from 0x80 up are copied unchanged, so the page reads them as Windows-1252. Every control
// byte but tab, CR and LF included, is replaced, so line breaks must be written by the caller
// rather than passed through here.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (byte < 0x20 && c != '\t') {
      out += "&#xFFFD;";  // a page cannot hold control characters
    } else {
      out += c;
    }
  }
}

std::string CssColour(const RgbColour& c) {
  char text[8];
  // Two upper-case hex digits per channel fill exactly seven characters plus the terminator, e.g.
  // red 255, green 128, blue 0 gives "#FF8000".
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
  return text;
}

std::string CssPoints(double points) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros, so 10.0 gives "10pt" and 10.5 gives
  // "10.5pt".
  std::snprintf(text, sizeof text, "%gpt", points);
  return text;
}

// The declarations of Style that differ from the plain look.
std::string StyleRules(const TextStyle& style, const TextStyle& plain) {
  std::string rules;
  if (style.foreground != plain.foreground) rules += " color: " + CssColour(style.foreground) + ";";
  if (style.background != plain.background)
    rules += " background-color: " + CssColour(style.background) + ";";
  if (style.bold) rules += " font-weight: bold;";
  if (style.italic) rules += " font-style: italic;";
  if (style.underline) rules += " text-decoration: underline;";
  return rules;
}

}  // namespace

std::string HtmlFromStyledText(const StyledText& text, std::string_view title) {
  // Marks the styles that at least one run refers to; a run whose style index is out of range is
  // ignored here.
  std::vector<bool> used(text.styles.size(), false);
  for (const StyledRun& run : text.runs)
    if (run.style < used.size()) used[run.style] = true;

  std::vector<std::string> rules;
  std::string styleSheet;
  // Rules are kept for every style index, used or not, so the run loop below can look a run's
  // rules up by its style number.
  for (std::size_t i = 0; i < text.styles.size(); ++i) {
    rules.push_back(StyleRules(text.styles[i], text.plain));
    if (used[i] && !rules.back().empty())
      styleSheet += ".s" + std::to_string(i) + " {" + rules.back() + " }\r\n";
  }

  std::string out = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n";
  out += "<meta charset=\"windows-1252\">\r\n<title>";
  AppendEscaped(out, title);
  out += "</title>\r\n<style>\r\n";
  out += "body { color: " + CssColour(text.plain.foreground) +
         "; background-color: " + CssColour(text.plain.background) + "; }\r\n";
  out += "pre { font-family: \"";
  AppendEscaped(out, text.fontFamily);
  out += std::string("\", ") + (text.fixedPitch ? "monospace" : "serif") +
         "; font-size: " + CssPoints(text.fontPoints) + "; }\r\n";
  out += styleSheet;
  // A page drops the one line break right after <pre>, so a text that
  // begins with an empty line keeps it.
  out += "</style>\r\n</head>\r\n<body>\r\n<pre>\r\n";
  for (const StyledRun& run : text.runs) {
    // A run gets no span when its style index is out of range or its style looks exactly like the
    // plain text; a spanned run's class always exists, since its style is then marked used.
    const bool spanned = run.style < rules.size() && !rules[run.style].empty();
    // The span is opened and closed around each line piece, so no span crosses a line break; the
    // second callback writes the break itself.
    ForEachLinePiece(
        run.text,
        [&](std::string_view piece) {
          if (spanned) out += "<span class=\"s" + std::to_string(run.style) + "\">";
          AppendEscaped(out, piece);
          if (spanned) out += "</span>";
        },
        [&] { out += "\r\n"; });
  }
  out += "</pre>\r\n</body>\r\n</html>\r\n";
  return out;
}

}  // namespace tarnholt
