#pragma once
// The one safe way to replace a file: the new contents go to a temporary file
// in the same folder, and only a complete, closed file is renamed into place.
// A SaveFile that is destroyed without Commit leaves the target untouched.

#include <optional>
#include <string>
#include <string_view>

#include "platform/line_writer.h"

namespace tarnholt {

class SaveFile {
 public:
  // Creates the temporary file beside Path; throws WriteError naming Path
  // when the folder cannot take it.
  explicit SaveFile(std::string path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Writes to the temporary file; a failed write throws WriteError naming
  // Path, the file the user knows.
  LineWriter& Writer() { return writer_; }
  const std::string& Path() const { return path_; }
  const std::string& TemporaryPath() const { return temporary_; }

  // Flushes, syncs and closes the temporary file; throws WriteError on failure.
  void Close();
  // Closes if needed, then renames the temporary file over Path.
  void Commit();

 private:
  class TargetWriter : public LineWriter {
   public:
    TargetWriter(FileLineWriter& file, const std::string& target) : file_(file), target_(target) {}

   protected:
    void Put(std::string_view bytes) override;

   private:
    FileLineWriter& file_;
    const std::string& target_;
  };

  std::string path_;
  std::string temporary_;
  FileLineWriter file_;
  TargetWriter writer_{file_, path_};
  bool closed_ = false;
  bool committed_ = false;
};

// Replaces Path with Bytes through a SaveFile.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Creates a new, empty file, readable by its owner only, named by Pattern
// with its last six characters ("XXXXXX") made unique, and returns the name;
// nothing when it cannot be created.
std::optional<std::string> CreateUniqueFile(const std::string& pattern);

}  // namespace tarnholt
