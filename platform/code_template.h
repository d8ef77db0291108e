#pragma once
// Code templates of the editors: a name to pick, a description shown beside
// it, and the code that replaces the name, where "|" marks the caret.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

struct CodeTemplate {
  std::string name;
  std::string description;
  std::string code;  // lines end with CR LF
};

// Indexes of the templates whose names begin with Word, ASCII case ignored,
// in the order given; every index when Word is empty.
std::vector<std::size_t> TemplatesStartingWith(const std::vector<CodeTemplate>& templates,
                                               std::string_view word);

struct ExpandedTemplate {
  std::string text;
  std::size_t caret = 0;  // offset of the caret in Text
};

// Code with every line break (CR LF, LF or CR) made LineBreak followed by
// Indent, so that the lines after the first line up under the first, and its
// first "|" taken out as the caret's place (the end when there is none).
ExpandedTemplate ExpandTemplate(std::string_view code, std::string_view lineBreak,
                                std::string_view indent);

// The start of the identifier that ends at Column of Line (0-based): the word
// characters are ASCII letters, digits and "_".
std::size_t WordStartBefore(std::string_view line, std::size_t column);

}  // namespace tarnholt
