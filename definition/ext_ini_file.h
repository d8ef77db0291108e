#pragma once
// The sectioned text writer behind definition files: "[Section]" headers and
// "Key=Value" entries, written once, in order. A section, once left, is closed
// for good, so every section of a written file is unique.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_writer.h"

namespace tarnholt {

// The writer's own refusals; every message names the file.
class TIniFileException : public MessageError {
 public:
  using MessageError::MessageError;
};

class TExtIniFile {
 public:
  // Write mode creates or empties FileName; read mode loads its lines and
  // refuses every write. Throws TIniFileException.
  TExtIniFile(std::string fileName, bool readMode);
  // Write mode onto Output (the temporary file of a safe save); FileName is
  // the name the messages give.
  TExtIniFile(std::string fileName, LineWriter& output);
  ~TExtIniFile();
  TExtIniFile(const TExtIniFile&) = delete;
  TExtIniFile& operator=(const TExtIniFile&) = delete;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // Closes a file opened by the writer itself; throws WriteError when the data
  // did not reach it. The destructor closes quietly.
  void Close();

  bool ReadMode() const { return readMode_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& CurrentSection() const { return currentSection_; }
  const std::vector<std::string>& WrittenSections() const { return writtenSections_; }
  const std::vector<std::string>& LoadedLines() const { return loadedLines_; }

 private:
  void StartSection(std::string_view section);
  void WriteLine(std::string_view line);

  bool readMode_ = false;
  std::string currentSection_;
  std::vector<std::string> writtenSections_;
  std::vector<std::string> loadedLines_;
  std::string fileName_;
  std::optional<FileLineWriter> outputFile_;
  LineWriter* output_ = nullptr;
};

}  // namespace tarnholt
