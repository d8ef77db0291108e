/*
 * Builds a Rich Text document from styled text. Colours enter a table as styles need them, and
 * each style's control words are worked out once. Runs are then written, piece by piece, into a
 * body that goes after the font and colour tables. The body is built before the header text
 * because the colour table is complete only after all styles are seen.
 */
#include "platform/rtf_export.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace tarnholt {

namespace {

// Each byte of a multibyte character becomes its own \'hh escape.
void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (byte < 0x20 || byte >= 0x80) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\'%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
}

// Colour table entries are numbered from 1; entry 0 is the reader's own.
class ColourTable {
 public:
  // A new colour is appended, so earlier numbers never change: the first colour gets 1, a second
  // distinct one 2, and the first again gives 1.
  std::size_t IndexOf(const RgbColour& colour) {
    for (std::size_t i = 0; i < colours_.size(); ++i)
      if (colours_[i] == colour) return i + 1;
    colours_.push_back(colour);
    return colours_.size();
  }

  std::string Text() const {
    // The lone ";" is the empty entry 0.
    std::string out = "{\\colortbl ;";
    for (const RgbColour& c : colours_)
      out += "\\red" + std::to_string(c.red) + "\\green" + std::to_string(c.green) + "\\blue" +
             std::to_string(c.blue) + ";";
    return out + "}";
  }

 private:
  std::vector<RgbColour> colours_;
};

}  // namespace

std::string RtfFromStyledText(const StyledText& text) {
  ColourTable colours;
  // Asked for before any style, so the plain foreground is always entry 1.
  const std::size_t plainColour = colours.IndexOf(text.plain.foreground);

  // Each style's control words, worked out once; empty for the plain look.
  std::vector<std::string> styleCodes;
  for (const TextStyle& style : text.styles) {
    std::string codes;
    if (style.foreground != text.plain.foreground)
      codes += "\\cf" + std::to_string(colours.IndexOf(style.foreground));
    if (style.background != text.plain.background)
      codes += "\\highlight" + std::to_string(colours.IndexOf(style.background));
    if (style.bold) codes += "\\b";
    if (style.italic) codes += "\\i";
    if (style.underline) codes += "\\ul";
    styleCodes.push_back(codes);
  }

  std::string body;
  for (const StyledRun& run : text.runs) {
    // A style number out of range falls back to the plain look.
    const std::string& codes = run.style < styleCodes.size() ? styleCodes[run.style] : std::string();
    ForEachLinePiece(
        run.text,
        [&](std::string_view piece) {
          if (codes.empty()) {
            AppendEscaped(body, piece);
            return;
          }
          // The group keeps the style from reaching later text; the space ends the last control
          // word.
          body += "{" + codes + " ";
          AppendEscaped(body, piece);
          body += "}";
        },
        [&] { body += "\\par\r\n"; });
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n";
  out += "{\\fonttbl{\\f0";
  out += text.fixedPitch ? "\\fmodern\\fprq1" : "\\froman\\fprq2";
  out += "\\fcharset0 ";
  AppendEscaped(out, text.fontFamily);
  out += ";}}\r\n";
  out += colours.Text() + "\r\n";
  // \fs counts half-points: 10.5 points gives \fs21.
  out += "\\viewkind4\\uc1\\pard\\plain\\f0\\fs" +
         std::to_string(static_cast<long>(std::lround(text.fontPoints * 2))) + "\\cf" +
         std::to_string(plainColour) + " ";
  out += body;
  if (!out.ends_with("\r\n")) out += "\r\n";
  out += "}\r\n";
  return out;
}

}  // namespace tarnholt
