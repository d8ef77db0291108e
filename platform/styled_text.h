#pragma once
// Text as a highlighting editor shows it: runs of Windows-1252 bytes, each in
// one of a few styles. The exporters take it, so they need no widget.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

struct TextStyle {
  RgbColour foreground;
  RgbColour background{255, 255, 255};
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledRun {
  std::size_t style = 0;  // index into StyledText::styles
  // Line breaks may be CR LF, LF or CR; each counts as one.
  std::string text;
};

struct StyledText {
  std::string fontFamily;
  double fontPoints = 10;
  bool fixedPitch = true;
  // The colours of text outside every run: the page and its plain text.
  TextStyle plain;
  std::vector<TextStyle> styles;
  std::vector<StyledRun> runs;
};

// Calls Piece for each part of a run that holds no line break and Break for
// each line break, in order, so that exporters need not know the three forms.
template <typename Piece, typename Break>
void ForEachLinePiece(std::string_view text, Piece piece, Break lineBreak) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    if (i > start) piece(text.substr(start, i - start));
    lineBreak();
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) piece(text.substr(start));
}

}  // namespace tarnholt
