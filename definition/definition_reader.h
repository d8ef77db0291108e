#pragma once
// Reads a ".cd" definition file, of this version or an older one, into a
// definition.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"
#include "platform/message_text.h"
#include "platform/ui.h"

namespace tarnholt {

// The definition file could not be opened or read; the message names it.
class DefinitionReadError : public MessageError {
 public:
  using MessageError::MessageError;
};

// Reads FileName into Def, reset first with DefaultTargetDir. True when the
// definition was read; false when the file was rejected, which the user has
// been told through Ui. Throws DefinitionReadError, leaving Def untouched,
// when the file cannot be opened. Incomplete, when given, tells whether the
// file lacked part of its items or, being one this version writes, was cut
// short (the user has been told), so that the definition, which holds
// defaults in their place, differs from its file.
bool LoadDefinition(ComponentDef& def, const std::string& fileName, Ui& ui,
                    const std::string& defaultTargetDir, bool* incomplete = nullptr);

// The lines of a definition file, read one after another like a text file.
class DefinitionTextFile {
 public:
  explicit DefinitionTextFile(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool Eof() const { return next_ >= lines_.size(); }
  // The next line; empty at the end of the file.
  std::string ReadLine() { return Eof() ? std::string() : lines_[next_++]; }
  void Reset() { next_ = 0; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// One list section ("Lines" then the lines); no list when the first line is
// not the count line, the count is below 1 or no line follows. CutShort, when
// given, tells whether the file ended before the count was reached.
OptionalList ReadStringList(DefinitionTextFile& file, bool* cutShort = nullptr);
bool IsTrueText(std::string_view value);
// The item whose section this is: -1 for none (and for the definition's own
// sections), 0 for the name of a generated method, else 1..Count.
// ListedNames, by item from 1 on, are the item-list names the items were
// made from: a name the item could not keep as it stood (a method's header
// is trimmed) still finds its item.
int SectionItemIndex(const ComponentDef& def, std::string_view section,
                     const std::vector<std::string>& listedNames = {});

}  // namespace tarnholt
