#pragma once
// The one safe way to replace a file: the new contents go to a temporary file
// beside it and reach the disk before the complete file is renamed into place,
// so the file holds its old or its new text at every instant. A SaveFile that
// is destroyed without Commit leaves the target untouched.
//
// A path that is a symbolic link is saved through it, as editors do: the file
// the link leads to is replaced and the link stays.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/line_writer.h"

namespace tarnholt {

// The steps of a commit, in order.
enum class SaveStep {
  SyncFile,       // the temporary file's data reaches the disk
  KeepPrevious,   // hard links keep the previous target and backup, to restore them
  ReplaceBackup,  // the previous target takes the backup's name
  ReplaceTarget,  // the temporary file takes the target's name
  SyncFolder,     // the new names reach the disk
};

// Test seam: Hook runs before each step of every commit. Answering false
// makes that step fail as its system call would; ending the process there
// stands for a crash at that moment. An empty hook removes it.
void SetSaveStepHook(std::function<bool(SaveStep)> hook);

// How the temporary file is named: a hidden name of its own, or one that
// ends in the target's extension too, for another program that writes it
// and looks at the name of its output (a resource compiler given ".dcr").
enum class TemporaryName { Hidden, KeepsExtension };

class SaveFile {
 public:
  // Creates the temporary file beside the target, first removing this
  // target's own temporary files that saves killed over an hour ago left
  // behind; throws WriteError naming Path when the folder cannot take it.
  // Every WriteError of a SaveFile carries the system's reason where there
  // is one.
  explicit SaveFile(std::string path, TemporaryName naming = TemporaryName::Hidden);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Writes to the temporary file; a failed write throws WriteError naming
  // Path, the file the user knows.
  LineWriter& Writer() { return writer_; }
  const std::string& Path() const { return path_; }
  // The file that is replaced: Path, or where its symbolic links lead.
  const std::string& TargetPath() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }

  // Writes out, syncs and closes the temporary file; throws WriteError on
  // failure.
  void Close();
  // For a file that another program wrote at TemporaryPath (a compiler given
  // that name for its output): drops what was written here and syncs the
  // file that stands there now, which Commit then puts in place. Throws
  // WriteError when it is gone or cannot be synced.
  void SyncWrittenByOther();
  // Closes if needed, then renames the temporary file over the target and
  // syncs the folder. On failure throws WriteError with the target as it was.
  void Commit();
  // As Commit, but a target that is a regular file first becomes BackupPath
  // (beside it), replacing an older backup. The target and the backup exist
  // at every instant; on failure both are as they were.
  void CommitWithBackup(const std::string& backupPath);

 private:
  class TargetWriter : public LineWriter {
   public:
    explicit TargetWriter(SaveFile& file) : file_(file) {}

   protected:
    void Put(std::string_view bytes) override;

   private:
    SaveFile& file_;
  };

  void Flush();
  // Throws WriteError naming Path, with the system's Error (0 for none).
  [[noreturn]] void Fail(int error) const;

  std::string path_;
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  std::string pending_;
  TargetWriter writer_{*this};
  bool closed_ = false;
  bool committed_ = false;
};

// Replaces Path with Bytes through a SaveFile.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Creates a new, empty file, readable by its owner only, named by Pattern
// with its last six characters ("XXXXXX") made unique, and returns the name;
// nothing when it cannot be created.
std::optional<std::string> CreateUniqueFile(const std::string& pattern);

// Whether A and B name the same file, also through links.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace tarnholt
