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
// file lacked part of its items or was cut short (the user has been told),
// so that the definition, which holds defaults in their place, differs from
// its file.
bool LoadDefinition(ComponentDef& def, const std::string& fileName, Ui& ui,
                    const std::string& defaultTargetDir, bool* incomplete = nullptr);

// The lines of a definition file, read one after another like a text file.
class DefinitionTextFile {
 public:
  // LastLineCut: the file ends within its last line, before its line end.
  explicit DefinitionTextFile(std::vector<std::string> lines, bool lastLineCut = false)
      : lines_(std::move(lines)), lastLineCut_(lastLineCut) {}
  bool Eof() const { return next_ >= lines_.size(); }
  // The next line; empty at the end of the file.
  std::string ReadLine() { return Eof() ? std::string() : lines_[next_++]; }
  // The next line, left to be read; empty at the end of the file.
  std::string_view PeekLine() const { return Eof() ? std::string_view() : lines_[next_]; }
  void Reset() { next_ = 0; }
  bool LastLineCut() const { return lastLineCut_; }

 private:
  std::vector<std::string> lines_;
  bool lastLineCut_;
  std::size_t next_ = 0;
};

// How one list section was read.
struct ListReading {
  // The file ended before the lines its count promised.
  bool CutShort = false;
  // Its count (none when the section lacks the count line) differs from the
  // lines it holds, which were read all the same.
  bool CountDisagrees = false;
};

// One list section: the count line ("Lines"), then the lines the section
// holds, up to the next header or the end of the file, whatever the count
// says; blank lines at its end are lines only as far as the count goes. No
// list when it holds none. A list that a cut ends is cut short whatever its
// count, and a count line the cut shortened is none of its lines.
OptionalList ReadStringList(DefinitionTextFile& file, ListReading* reading = nullptr);
bool IsTrueText(std::string_view value);
// The item whose section this is: -1 for none (and for the definition's own
// sections), 0 for the name of a generated method, else 1..Count.
// ListedNames, by item from 1 on, are the item-list names the items were
// made from: a name the item could not keep as it stood (a method's header
// is trimmed) still finds its item.
int SectionItemIndex(const ComponentDef& def, std::string_view section,
                     const std::vector<std::string>& listedNames = {});

}  // namespace tarnholt
