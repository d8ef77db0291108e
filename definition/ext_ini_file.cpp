/*
 * Writes the sectioned text of definition files, or in read mode only loads their lines and
 * refuses every write. A writer either owns a FileLineWriter it opened on FileName or writes
 * through a caller's LineWriter. Every entry goes through WriteString, which starts a new
 * "[Section]" header whenever the upper-cased section differs from the current one and records it,
 * so that returning to a section once left throws.
 */
#include "definition/ext_ini_file.h"

#include <filesystem>
#include <system_error>

#include "platform/file_contents.h"
#include "platform/text.h"

namespace tarnholt {

TExtIniFile::TExtIniFile(std::string fileName, bool readMode)
    : readMode_(readMode), fileName_(std::move(fileName)) {
  if (readMode_) {
    std::error_code error;
    // The error_code form keeps exists from throwing; a path it cannot check counts as not found.
    if (!std::filesystem::exists(fileName_, error))
      throw TIniFileException(MessageText::Path(fileName_) + " not found");
    const auto bytes = ReadFileContents(fileName_);
    if (!bytes) throw TIniFileException(MessageText::Path(fileName_) + " could not be opened");
    loadedLines_ = SplitLines(*bytes);
    return;
  }
  // Only this constructor fills outputFile_, so Close and the destructor act only on a file the
  // writer opened itself.
  outputFile_.emplace();
  if (!outputFile_->Open(fileName_)) {
    outputFile_.reset();
    throw TIniFileException(MessageText::Path(fileName_) + " could not be created");
  }
  // output_ points into outputFile_; the deleted copy operations keep that pointer from being
  // carried into another object.
  output_ = &*outputFile_;
}

TExtIniFile::TExtIniFile(std::string fileName, LineWriter& output)
    : fileName_(std::move(fileName)), output_(&output) {}

TExtIniFile::~TExtIniFile() {
  if (outputFile_) {
    try {
      outputFile_->Close();
    } catch (const WriteError&) {
      // A caller that cares about the last bytes calls Close itself.
    }
  }
}

void TExtIniFile::Close() {
  if (outputFile_) outputFile_->Close();
}

void TExtIniFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  if (readMode_)
    throw TIniFileException("Attempted to write to " + MessageText::Path(fileName_) +
                            " in read mode");
  // A line break would end the entry early and turn the rest into lines of
  // their own, which the reader would take for other entries or sections.
  if (section.find('\n') != std::string_view::npos || key.find('\n') != std::string_view::npos ||
      value.find('\n') != std::string_view::npos)
    throw TIniFileException("The entry " + std::string(key) + " of section [" +
                            UpperCase(section) + "] holds a line break and cannot be written to " +
                            MessageText::Path(fileName_));
  const std::string upper = UpperCase(section);
  // Sections compare upper-cased: after "Main", "main" continues it, while "Main", "Items", then
  // "MAIN" throws, because "[MAIN]" is already in writtenSections_.
  if (upper != currentSection_) {
    const std::string header = "[" + upper + "]";
    for (const std::string& written : writtenSections_)
      if (written == header)
        throw TIniFileException("Writing of section " + header + " interrupted by section [" +
                                currentSection_ + "] in " + MessageText::Path(fileName_));
    // The header keeps the caller's spelling; only the recorded names are upper-cased.
    WriteLine("[" + std::string(section) + "]");
    StartSection(section);
  }
  std::string line(key);
  line += '=';
  line += value;
  WriteLine(line);
}

void TExtIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TExtIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TExtIniFile::StartSection(std::string_view section) {
  currentSection_ = UpperCase(section);
  writtenSections_.push_back("[" + currentSection_ + "]");
}

// Every header and entry line goes to whichever writer output_ names, owned or the caller's.
void TExtIniFile::WriteLine(std::string_view line) { output_->WriteLine(line); }

}  // namespace tarnholt
