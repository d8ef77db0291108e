#pragma once
// A private profile file ("[Section]" lines, then "Key=Value" lines) with the
// Windows rules the programs rely on: sections and keys are found without
// regard to case, a value is read trimmed with one pair of enclosing quotes
// removed, and every write goes straight to the file, changing only the one
// key and keeping every other line and comment as it was.
//
// Nothing is cached: each call reads the file afresh, so two IniFile objects
// on one file always agree.

#include <string>
#include <string_view>
#include <vector>

#include "platform/line_writer.h"

namespace tarnholt {

// A write that did not reach the file; the message names it.
class IniFileError : public WriteError {
 public:
  using WriteError::WriteError;
};

// How a rewritten file ends its lines: CR LF as the programs' own files do,
// or LF for files of the Linux desktop, whose readers keep a CR in the value.
enum class LineEnd { CrLf, Lf };

class IniFile {
 public:
  explicit IniFile(std::string fileName, LineEnd lineEnd = LineEnd::CrLf);

  const std::string& FileName() const { return fileName_; }

  // The value of Key in Section; Default when the file, the section or the key
  // is missing (an empty value is a value).
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // Decimal, or hexadecimal after "$" or "0x"; Default when the value is
  // missing or not a number.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // Any integer other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Creates the file and the section as needed. Throws IniFileError
  // ("Unable to write to " + the file's name and the system's reason) when
  // the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  // Stored as "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Removes the section's heading and all its lines; every section of that
  // name goes, so no stale copy can come back. A missing section (or file)
  // is no failure and writes nothing.
  void EraseSection(std::string_view section);

  // Section names in file order, as spelled in the file.
  std::vector<std::string> ReadSections() const;
  // Key names of Section in file order; empty when the section is missing.
  std::vector<std::string> ReadSection(std::string_view section) const;
  bool SectionExists(std::string_view section) const;

 private:
  std::string fileName_;
  LineEnd lineEnd_;
};

}  // namespace tarnholt
