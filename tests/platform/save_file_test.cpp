/*
 * Tests SaveFile and WriteFileAtomically, which write new content to a hidden temporary file
 * beside the target and replace the target only on Commit. The tests check four things: a dropped
 * or failed save leaves the old bytes and no stray files, errors name the target path, file modes
 * and symbolic links survive a save, and temporary names are formed so that stale ones of the same
 * target are cleared. SetSaveStepHook lets a test make one step of a save fail. It is reset to an
 * empty function afterwards so later saves run every step.
 */
#include "platform/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>
#include <set>

#include "tests/support/file_size_limit.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

TEST(SaveFileTest, ReplacesOnlyOnCommit) {
  const std::string folder = testing::MakeTempFolder();
  const std::string path = folder + "Unit1.cd";
  // Seeds the target so each later check can tell whether the old content survived.
  WriteFileAtomically(path, "old");
  {
    SaveFile file(path);
    file.Writer().Write("new");
    file.Close();
    // Close alone does not touch the target; the new bytes stay in the temporary file.
    EXPECT_EQ(testing::ReadFileBytes(path), "old");
  }  // dropped without Commit
  // Leaving scope without Commit discards the save, so the target still reads "old".
  EXPECT_EQ(testing::ReadFileBytes(path), "old");
  SaveFile file(path);
  file.Writer().WriteLine("new");
  file.Commit();
  // WriteLine ends a line with CR LF, so committing "new" gives the five bytes "new\r\n".
  EXPECT_EQ(testing::ReadFileBytes(path), "new\r\n");
  // The constructor already throws WriteError when the target's folder does not exist, before
  // anything is written.
  EXPECT_THROW(SaveFile("/nonexistent-folder/x.cd"), WriteError);
}

TEST(SaveFileTest, AFailedWriteNamesTheTargetNotTheTemporaryFile) {
  const std::string folder = testing::MakeTempFolder();
  const std::string path = folder + "Big.cd";
  // A sentinel, so that a save that does not throw fails the comparison with a readable message
  // instead of an empty one.
  std::string message = "(no exception)";
  try {
    // 10000 lines of 12 bytes each (ten digits plus CR LF) come to 120000 bytes, far past the
    // 1000-byte limit.
    const testing::FileSizeLimit limit(1000);
    // More than the stream buffers, so that the failure comes from a write.
    SaveFile file(path);
    for (int i = 0; i < 10000; ++i) file.Writer().WriteLine("0123456789");
    file.Commit();
  } catch (const WriteError& error) {
    message = error.what();
  }
  // The disk full, here the file size limit, is named as the system names it.
  EXPECT_EQ(message, "Could not write to " + path + ": File too large");
}

TEST(SaveFileTest, SavedFilesKeepTheUsualMode) {
  const std::string folder = testing::MakeTempFolder();
  const std::string fresh = folder + "new.pas";
  WriteFileAtomically(fresh, "x");
  struct stat info {};
  ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
  // umask can only be read by setting it, so it is set to 0 and restored at once. Under umask 022
  // the expected mode is 0666 & ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);

  const std::string kept = folder + "script.sh";
  WriteFileAtomically(kept, "x");
  ::chmod(kept.c_str(), 0750);
  WriteFileAtomically(kept, "y");
  ASSERT_EQ(::stat(kept.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0750u);
}

// Returns the bare names of a folder's entries as a sorted set, so a test can check that no
// temporary file is left behind.
std::set<std::string> FileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(SaveFileTest, AFailedStepKeepsTheOldFile) {
  // Each of the four steps is made to fail once, each time in a fresh folder with its own old
  // file.
  for (const SaveStep failing : {SaveStep::SyncFile, SaveStep::KeepPrevious,
                                 SaveStep::ReplaceTarget, SaveStep::SyncFolder}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const std::string folder = testing::MakeTempFolder();
    WriteFileAtomically(folder + "Tarnholt.ini", "old");
    // The hook is asked about each step, and only the chosen step gets false.
    SetSaveStepHook([failing](SaveStep step) { return step != failing; });
    EXPECT_THROW(WriteFileAtomically(folder + "Tarnholt.ini", "new"), WriteError);
    // An empty hook lets every step run again for the rest of this test and for other tests.
    SetSaveStepHook({});
    EXPECT_EQ(testing::ReadFileBytes(folder + "Tarnholt.ini"), "old");
    // The failed save leaves no temporary or other file of its own beside the target.
    EXPECT_EQ(FileNames(folder), std::set<std::string>{"Tarnholt.ini"});
  }
}

TEST(SaveFileTest, ALinkStaysAndItsFileIsReplaced) {
  const std::string folder = testing::MakeTempFolder();
  WriteFileAtomically(folder + "real.ini", "old");
  // A relative link, resolved against its own folder.
  std::filesystem::create_symlink("real.ini", folder + "Tarnholt.ini");
  SaveFile file(folder + "Tarnholt.ini");
  // TargetPath follows the link. The save therefore replaces real.ini and leaves the link itself
  // in place.
  EXPECT_EQ(file.TargetPath(), folder + "real.ini");
  file.Writer().Write("new");
  file.Commit();
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "Tarnholt.ini"));
  EXPECT_EQ(testing::ReadFileBytes(folder + "real.ini"), "new");
}

TEST(SaveFileTest, LeftoversOfThisTargetOverAnHourOldAreRemoved) {
  const std::string folder = testing::MakeTempFolder();
  // Writes a file and sets both its access and modification times the given number of minutes
  // back. 61 minutes is past the one-hour bound and 59 is not.
  auto leftover = [&](const std::string& name, int ageInMinutes) {
    testing::WriteFileBytes(folder + name, "partial");
    const timeval now{::time(nullptr) - ageInMinutes * 60, 0};
    const timeval times[2] = {now, now};
    ASSERT_EQ(::utimes((folder + name).c_str(), times), 0);
  };
  // The only one expected to go: a hidden name of Unit1.cd, the marker, exactly six characters,
  // and older than an hour.
  leftover(".Unit1.cd.tn-save-a1B2c3", 61);
  leftover(".Unit1.cd.tn-save-Zz9yY8", 59);    // a save that may still run
  leftover(".Unit2.cd.tn-save-a1B2c3", 120);   // another file's
  // Seven characters after the marker do not match the six-character pattern.
  leftover(".Unit1.cd.tn-save-a1B2c34", 120);  // not of the pattern
  // Lacks the leading dot, so it is not of the pattern.
  leftover("Unit1.cd.tn-save-a1B2c3", 120);
  // Matches the pattern and has no age set, but as a directory it is expected to stay.
  std::filesystem::create_directory(folder + ".Unit1.cd.tn-save-dir123");
  // Saving Unit1.cd is what sweeps away its own old leftovers.
  WriteFileAtomically(folder + "Unit1.cd", "text");
  EXPECT_EQ(FileNames(folder),
            (std::set<std::string>{".Unit1.cd.tn-save-Zz9yY8", ".Unit2.cd.tn-save-a1B2c3",
                                   ".Unit1.cd.tn-save-a1B2c34", "Unit1.cd.tn-save-a1B2c3",
                                   ".Unit1.cd.tn-save-dir123", "Unit1.cd"}));

  // A name too long to carry the pattern whole still gets a temporary file.
  const std::string longName(250, 'n');
  // 250 characters plus a dot, the marker and six characters would pass a 255-byte name limit, so
  // the temporary name must be shortened.
  WriteFileAtomically(folder + longName, "text");
  EXPECT_EQ(testing::ReadFileBytes(folder + longName), "text");
}

// For a program that writes the temporary file itself and looks at its name.
TEST(SaveFileTest, ATemporaryNameMayKeepTheTargetsExtension) {
  const std::string folder = testing::MakeTempFolder();
  // Two hours back, well past the one-hour bound.
  const timeval old{::time(nullptr) - 2 * 60 * 60, 0};
  const timeval times[2] = {old, old};
  // Stale names of both kinds: one repeating the target's extension and one without it.
  for (const char* name : {".myunit.dcr.tn-save-a1B2c3.dcr", ".myunit.dcr.tn-save-a1B2c3"}) {
    testing::WriteFileBytes(folder + name, "partial");
    ASSERT_EQ(::utimes((folder + name).c_str(), times), 0);
  }
  {
    // KeepsExtension puts the target's extension after the six random characters.
    SaveFile file(folder + "myunit.dcr", TemporaryName::KeepsExtension);
    const std::string temporary = file.TemporaryPath();
    EXPECT_TRUE(temporary.starts_with(folder + ".myunit.dcr.tn-save-")) << temporary;
    EXPECT_TRUE(temporary.ends_with(".dcr")) << temporary;
    // The prefix, six random characters and the four characters of ".dcr".
    EXPECT_EQ(temporary.size(), (folder + ".myunit.dcr.tn-save-").size() + 6 + 4);
    // Its own kind of leftover goes; the other kind is a hidden save's.
    EXPECT_EQ(FileNames(folder), (std::set<std::string>{".myunit.dcr.tn-save-a1B2c3",
                                                        temporary.substr(folder.size())}));
    testing::WriteFileBytes(temporary, "compiled");
    // The content is written by path, not through Writer; SyncWrittenByOther comes between that
    // outside write and Commit, and the committed target then holds its bytes.
    file.SyncWrittenByOther();
    file.Commit();
  }
  EXPECT_EQ(testing::ReadFileBytes(folder + "myunit.dcr"), "compiled");

  // Without an extension, or one of a folder, none is added.
  std::filesystem::create_directory(folder + "my.dir");
  const struct {
    const char* name;
    const char* start;
  } plain[] = {{"Makefile", ".Makefile.tn-save-"}, {"my.dir/unit", "my.dir/.unit.tn-save-"}};
  for (const auto& [name, startInFolder] : plain) {
    SCOPED_TRACE(name);
    const std::string start = folder + startInFolder;
    SaveFile file(folder + name, TemporaryName::KeepsExtension);
    EXPECT_TRUE(file.TemporaryPath().starts_with(start)) << file.TemporaryPath();
    // Six random characters and nothing after them.
    EXPECT_EQ(file.TemporaryPath().size(), start.size() + 6);
  }
  // A name too long for the pattern and the extension is cut before them.
  const std::string longName = std::string(250, 'n') + ".dcr";
  // A 254-character name; the base is cut so that the pattern and ".dcr" still fit.
  SaveFile file(folder + longName, TemporaryName::KeepsExtension);
  EXPECT_TRUE(file.TemporaryPath().ends_with(".dcr"));
  file.Writer().Write("text");
  file.Commit();
  EXPECT_EQ(testing::ReadFileBytes(folder + longName), "text");
}

}  // namespace
}  // namespace tarnholt
