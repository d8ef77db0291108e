// The palette bitmap through the resource compiler, and the command that
// locates the compiler.

#include <sys/stat.h>

#include <QCursor>
#include <algorithm>
#include <filesystem>

#include "designer/commands/menu_actions.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "tests/designer/commands/menu_actions_fixture.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::MenuActionsTest;
using testing::Question;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

class PaletteBitmapTest : public MenuActionsTest {
 protected:
  // With UnitName MyUnit, the resource is proposed as comps + "myunit.dcr" and the script tn$$$.rc
  // sits in the same target folder.
  void SetUp() override {
    MenuActionsTest::SetUp();
    CurrentDef->MainInfo.UnitName = "MyUnit";
    CurrentDef->MainInfo.NewClassName = "TMyButton";
    comps = MakeFolder("Comps/");
    CurrentDef->MainInfo.TargetDir = comps;
    dcr = comps + "myunit.dcr";
    script = comps + "tn$$$.rc";
  }

  // When exists is true, the question gains a note after an empty line.
  std::string PlaceQuestion(bool exists = false) const {
    return "Place blank component bitmap in " + dcr + "?" + (exists ? "\n\nThe file already exists." : "");
  }

  // A stand-in compiler: a shell script running Body.
  std::string StandInCompiler(const std::string& name, const std::string& body) {
    const std::string path = folder + name;
    WriteFileBytes(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
  // The real compiler behind one that keeps a copy of the script it was
  // given (its last argument) as seen.rc, since a compiled script is removed.
  std::string CopyingCompiler() {
    // The empty for loop leaves the last argument in $last. The script is copied before exec hands
    // every argument to the real compiler, and TARNHOLT_TNRC is joined to the string by literal
    // concatenation.
    return StandInCompiler("copyingrc", "for last; do :; done\ncp \"$last\" " + folder +
                                            "seen.rc\nexec " TARNHOLT_TNRC " \"$@\"");
  }
  // The compiler's output file: the safe save's temporary file beside
  // Resource, with its extension, for a compiler that looks at it.
  static void ExpectTemporaryOutput(const std::string& argument, const std::string& resource) {
    const std::filesystem::path path(resource);
    // For Comps/myunit.dcr the argument must read "-fo" + Comps + "/.myunit.dcr.tn-save-" followed
    // by six characters and ".dcr".
    const std::string start =
        "-fo" + path.parent_path().string() + "/." + path.filename().string() + ".tn-save-";
    EXPECT_TRUE(argument.starts_with(start)) << argument;
    EXPECT_TRUE(argument.ends_with(path.extension().string())) << argument;
    EXPECT_EQ(argument.size(), start.size() + 6 + path.extension().string().size()) << argument;
  }
  // The names in Folder.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string comps;
  std::string dcr;
  std::string script;
};

TEST_F(PaletteBitmapTest, The32BitCompilerMakesTheResourceFromTheScriptInTheTargetFolder) {
  // Yes to the place question, then OK to the message that the resource was written.
  ui.AnswerMessage(mrYes);
  ui.AnswerMessage(mrOk);
  // The wait cursor shows while the compiler runs.
  std::vector<bool> busy;
  bool waitCursorShown = false;
  // The original ShowBusy still runs, so the real cursor changes; the wrapper also records each
  // call and whether the wait cursor is up when turned on.
  const auto showBusy = actions->RunResourceCompiler.ShowBusy;
  actions->RunResourceCompiler.ShowBusy = [&](bool on) {
    showBusy(on);
    busy.push_back(on);
    const QCursor* cursor = QApplication::overrideCursor();
    if (on) waitCursorShown = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
  };
  CurrentSettings.Compiler32 = CopyingCompiler();
  actions->ResourceFile1Click();
  EXPECT_EQ(Boxes(), (std::vector<Box>{Question(PlaceQuestion(), kGenerateBitmapCaption),
                                       Inform("Component resource written to " + dcr + ".",
                                              kGenerateBitmapCaption)}));
  // The place question offers Yes, No and Cancel.
  EXPECT_EQ(ui.Calls()[0].message.buttons, mbYes | mbNo | mbCancel);
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_TRUE(waitCursorShown);
  // After the command no override cursor is left behind.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  EXPECT_EQ(actions->RunResourceCompiler.ExeFile, CurrentSettings.Compiler32);
  const std::vector<std::string>& arguments = actions->RunResourceCompiler.Arguments;
  // A 32-bit compile takes two arguments: the output, then the script.
  ASSERT_EQ(arguments.size(), 2u);
  ExpectTemporaryOutput(arguments[0], dcr);
  EXPECT_EQ(arguments[1], script);
  // The script's first line is the class's resource name; once compiled,
  // the script is gone, and so is the compiler's temporary output.
  testing::ExpectMatchesGolden(ReadFileBytes(folder + "seen.rc"), "designer/commands/golden/tmybutton.rc");
  EXPECT_TRUE(ReadFileBytes(folder + "seen.rc").starts_with("TMYBUTTON BITMAP \r\nBEGIN\r\n"));
  // Only the resource remains; the script and the temporary output are gone.
  EXPECT_EQ(Names(comps), std::vector<std::string>{"myunit.dcr"});
  // A 32-bit resource file: the empty first entry, then the bitmap named TMYBUTTON.
  const std::string resource = ReadFileBytes(dcr);
  EXPECT_TRUE(resource.starts_with(std::string("\0\0\0\0\x20\0\0\0\xFF\xFF\0\0\xFF\xFF\0\0", 16)));
  EXPECT_NE(resource.find(std::string("T\0M\0Y\0B\0U\0T\0T\0O\0N\0\0\0", 20)), std::string::npos);
}

// Under Delphi 16 the compiler comes from Compiler16, which the fixture set to the real one.
// Compiler32 points at no file, so using it would fail.
TEST_F(PaletteBitmapTest, Under16BitDelphiTheCommandLineAsksFor16BitResources) {
  CurrentSettings.UsingDelphi16 = true;
  CurrentSettings.Compiler32 = folder + "not-this-one";
  ui.AnswerMessage(mrYes);
  ui.AnswerMessage(mrOk);
  actions->ResourceFile1Click();
  const std::vector<std::string>& arguments = actions->RunResourceCompiler.Arguments;
  ASSERT_EQ(arguments.size(), 3u);
  ExpectTemporaryOutput(arguments[0], dcr);
  // "-31" goes between the output and the script.
  EXPECT_EQ(arguments[1], "-31");
  EXPECT_EQ(arguments[2], script);
  EXPECT_EQ(Boxes().back(), Inform("Component resource written to " + dcr + ".", kGenerateBitmapCaption));
  EXPECT_TRUE(ReadFileBytes(dcr).starts_with(std::string("\xFF\x02\0TMYBUTTON\0", 13)));
}

// Answering No and choosing another file moves only the resource; the temporary output sits beside
// that file while the script stays in the target folder.
TEST_F(PaletteBitmapTest, AResourceFileElsewhereStillHasItsScriptInTheTargetFolder) {
  const std::string other = MakeFolder("Other Place/") + "Palette.DCR";
  ui.AnswerMessage(mrNo);
  ui.AnswerFile(other);
  ui.AnswerMessage(mrOk);
  actions->ResourceFile1Click();
  const FileRequest dialog = FileDialogs().at(0);
  EXPECT_EQ(dialog.title, "Name of resource file to generate");
  EXPECT_EQ(dialog.filter, "Resource files (*.dcr)|*.dcr|All files (*.*)|*.*");
  EXPECT_EQ(dialog.defaultExt, "dcr");
  EXPECT_EQ(dialog.fileName, "myunit.dcr");
  EXPECT_EQ(dialog.initialDir, CurrentSettings.DefaultTargetDir);
  ExpectTemporaryOutput(actions->RunResourceCompiler.Arguments.at(0), other);
  EXPECT_EQ(actions->RunResourceCompiler.Arguments.at(1), script);
  EXPECT_EQ(Boxes().back(), Inform("Component resource written to " + other + ".", kGenerateBitmapCaption));
  EXPECT_TRUE(std::filesystem::exists(other));
  // No resource is made at the proposed place.
  EXPECT_FALSE(std::filesystem::exists(dcr));
}

// The replaced resource becomes myunit.~dc, overwriting the older backup.
TEST_F(PaletteBitmapTest, AResourceItReplacesStaysAsItsBackup) {
  WriteFileBytes(dcr, "the bitmap the developer drew");
  WriteFileBytes(comps + "myunit.~dc", "an older one");
  ui.AnswerMessage(mrYes);
  ui.AnswerMessage(mrOk);
  actions->ResourceFile1Click();
  EXPECT_EQ(Boxes().back(), Inform("Component resource written to " + dcr + ".", kGenerateBitmapCaption));
  EXPECT_EQ(ReadFileBytes(comps + "myunit.~dc"), "the bitmap the developer drew");
  EXPECT_TRUE(ReadFileBytes(dcr).starts_with(std::string("\0\0\0\0\x20\0\0\0", 8)));
  EXPECT_EQ(Names(comps), (std::vector<std::string>{"myunit.dcr", "myunit.~dc"}));
}

TEST_F(PaletteBitmapTest, CancelledOrWithoutACompilerNothingIsMade) {
  const std::string missing = folder + "Delphi/Bin/tnrc";
  struct Case {
    const char* name;
    std::vector<int> messages;
    std::vector<std::optional<std::string>> files;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      {"cancel", {mrCancel}, {}, {Question(PlaceQuestion(), kGenerateBitmapCaption)}},
      {"no, then cancel", {mrNo}, {std::nullopt}, {Question(PlaceQuestion(), kGenerateBitmapCaption)}},
      {"no compiler",
       {mrYes, mrOk},
       {},
       {Question(PlaceQuestion(), kGenerateBitmapCaption),
        Inform("Resource compiler " + missing + " not found.  Use Options|Resource compiler path to locate it.",
               kGenerateBitmapCaption)}},
  };
  // With UsingDelphi16 false, the command looks for this missing 32-bit compiler.
  CurrentSettings.Compiler32 = missing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui = testing::ScriptedUi();
    for (const int answer : c.messages) ui.AnswerMessage(answer);
    for (const auto& file : c.files) ui.AnswerFile(file);
    actions->ResourceFile1Click();
    EXPECT_EQ(Boxes(), c.boxes);
    // Even with the answer Yes, a missing compiler leaves no script behind.
    EXPECT_TRUE(std::filesystem::is_empty(comps));
  }
}

TEST_F(PaletteBitmapTest, AFailedCompileShowsWhyAndLeavesAnExistingResourceAlone) {
  WriteFileBytes(dcr, "the bitmap the developer drew");
  WriteFileBytes(comps + "myunit.~dc", "an older one");
  struct Case {
    const char* name;
    std::string compiler;
    std::string status;
  };
  const Case cases[] = {
      {"error", StandInCompiler("badrc", "echo >&2\necho 'tn$$$.rc:3: no END' >&2\necho more >&2\nexit 3"),
       " (exit code 3):\n\ntn$$$.rc:3: no END"},
      {"missing", folder + "Delphi/brcc32", ""},
      {"slow", StandInCompiler("slowrc", "sleep 20"), " (still running after 1 second)"},
  };
  actions->ResourceCompilerTimeLimit = std::chrono::seconds(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui = testing::ScriptedUi();
    // Removes any script kept by the previous case, so each case starts with just the resource and
    // its backup.
    std::filesystem::remove(script);
    CurrentSettings.Compiler32 = c.compiler;
    ui.AnswerMessage(mrYes);
    ui.AnswerMessage(mrOk);
    actions->ResourceFile1Click();
    // The place question, then the failure or not-found message.
    ASSERT_EQ(Boxes().size(), 2u);
    // The question mentions the file, after an empty line.
    EXPECT_EQ(Boxes()[0], Question(PlaceQuestion(true), kGenerateBitmapCaption));
    // Neither emptied nor deleted, nor made a backup; no temporary file is left.
    EXPECT_EQ(ReadFileBytes(dcr), "the bitmap the developer drew");
    EXPECT_EQ(ReadFileBytes(comps + "myunit.~dc"), "an older one");
    // For the missing compiler no script is written, so the folder keeps only the two files.
    if (c.status.empty()) {
      EXPECT_EQ(Names(comps), (std::vector<std::string>{"myunit.dcr", "myunit.~dc"}));
      continue;
    }
    // The script stays for the developer to look at.
    EXPECT_EQ(Boxes()[1], Inform("Error while writing component resource to " + dcr + c.status +
                                     "\n\nThe resource script is kept as " + script + ".",
                                 kGenerateBitmapCaption));
    EXPECT_EQ(Names(comps), (std::vector<std::string>{"myunit.dcr", "myunit.~dc", "tn$$$.rc"}));
    testing::ExpectMatchesGolden(ReadFileBytes(script), "designer/commands/golden/tmybutton.rc");
  }
}

// A compiler that ends well is believed only when its output is a resource
// file of the kind the Delphi version asks for; otherwise the developer's
// bitmap and its backup stay as they are, however often the command runs.
TEST_F(PaletteBitmapTest, ACompilerThatWritesNoResourceFailsAndChangesNothing) {
  WriteFileBytes(dcr, "the bitmap the developer drew");
  WriteFileBytes(comps + "myunit.~dc", "an older one");
  // Each stand-in takes the command line as the real one does ("-fo" and
  // the output file, perhaps "-31", then the script), then runs its Body.
  const std::string tnrc = TARNHOLT_TNRC;
  struct Case {
    const char* name;
    std::string body;  // none: /bin/true, which exits 0 and writes nothing
    bool usingDelphi16;
    const char* said;                 // the first line of its output, if any
    const char* elsewhere = nullptr;  // the end of a file it wrote beside the resource
  };
  // Each case ends well yet leaves no fitting resource at $out. Two examples: "writes no resource
  // file" puts plain text in $out and says "Done.", and "writes elsewhere" writes $out.res, which
  // ends in ".dcr.res".
  const Case cases[] = {
      {"exits 0 and writes nothing", "", false, ""},
      {"writes no resource file", "echo 'Compiled.' > \"$out\"\necho Done.", false, "Done."},
      {"writes elsewhere", "exec " + tnrc + " \"-fo$out.res\" \"$script\"", false, "", ".dcr.res"},
      {"writes it cut short",
       tnrc + " \"-fo$out\" \"$script\" &&\n"
              "head -c 100 \"$out\" > \"$out.part\" && mv \"$out.part\" \"$out\"",
       false, ""},
      {"writes 32-bit resources for Delphi 1", "exec " + tnrc + " \"-fo$out\" \"$script\"", true, ""},
      {"writes 16-bit resources for 32-bit Delphi",
       "exec " + tnrc + " \"-fo$out\" -31 \"$script\"", false, ""},
  };
  int standIns = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentSettings.UsingDelphi16 = c.usingDelphi16;
    (c.usingDelphi16 ? CurrentSettings.Compiler16 : CurrentSettings.Compiler32) =
        c.body.empty() ? "/bin/true"
                       : StandInCompiler(
                             "standin" + std::to_string(++standIns),
                             "for a; do case $a in -fo*) out=${a#-fo};; -31) ;; *) script=$a;; esac; "
                             "done\n" + c.body);
    // A second run meets the script kept by the first and must leave everything as it was.
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      ui = testing::ScriptedUi();
      ui.AnswerMessage(mrYes);
      ui.AnswerMessage(mrOk);
      actions->ResourceFile1Click();
      std::string expected = "Error while writing component resource to " + dcr +
                             " (the resource compiler wrote no " +
                             (c.usingDelphi16 ? "16-bit" : "32-bit") + " resource file)";
      // The first line of the compiler's output follows after an empty line, as "Done." does for
      // the case that echoes it.
      if (*c.said != '\0') expected += std::string(":\n\n") + c.said;
      expected += "\n\nThe resource script is kept as " + script + ".";
      EXPECT_EQ(Boxes(), (std::vector<Box>{Question(PlaceQuestion(true), kGenerateBitmapCaption),
                                           Inform(expected, kGenerateBitmapCaption)}));
      EXPECT_EQ(ReadFileBytes(dcr), "the bitmap the developer drew");
      EXPECT_EQ(ReadFileBytes(comps + "myunit.~dc"), "an older one");
      testing::ExpectMatchesGolden(ReadFileBytes(script), "designer/commands/golden/tmybutton.rc");
      std::vector<std::string> names = Names(comps);
      // The stray file is removed, so the second run starts from the same three names.
      if (c.elsewhere != nullptr) {
        // What it wrote beside is its own; it was given the ".dcr" name.
        const auto stray = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
          return name.ends_with(c.elsewhere);
        });
        ASSERT_NE(stray, names.end());
        std::filesystem::remove(comps + *stray);
        names.erase(stray);
      }
      EXPECT_EQ(names, (std::vector<std::string>{"myunit.dcr", "myunit.~dc", "tn$$$.rc"}));
    }
  }
}

TEST_F(PaletteBitmapTest, AScriptThatCannotBeWrittenIsReported) {
  // The target folder does not exist, so the script cannot be written; the resource is chosen in
  // comps, which does exist.
  CurrentDef->MainInfo.TargetDir = folder + "gone/";
  const std::string lostScript = folder + "gone/tn$$$.rc";
  ui.AnswerMessage(mrNo);
  ui.AnswerFile(dcr);
  ui.AnswerMessage(mrOk);
  actions->ResourceFile1Click();
  // One message, with the system's reason.
  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], Inform("Could not write temporary resource file " + lostScript +
                                 ": No such file or directory.",
                             kGenerateBitmapCaption));
  // The failure happens before any resource is made.
  EXPECT_FALSE(std::filesystem::exists(dcr));
}

// For each Delphi kind, the path of that kind's compiler is changed and the settings file is
// written right away.
TEST_F(MenuActionsTest, TheResourceCompilerPathIsChangedAndWrittenAtOnce) {
  struct Case {
    bool usingDelphi16;
    const char* bits;
    const char* key;
  };
  const Case cases[] = {{false, "32-bit", kCompiler32Key}, {true, "16-bit", kCompiler16Key}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    CurrentSettings.UsingDelphi16 = c.usingDelphi16;
    std::string& compiler = c.usingDelphi16 ? CurrentSettings.Compiler16 : CurrentSettings.Compiler32;
    const std::string before = compiler;
    const std::string question = std::string("The ") + c.bits + " Resource Compiler path name is now " +
                                 before + ".  Do you want to change it?";
    const std::string chosen = folder + "Tools/" + c.bits + "/tnrc";

    // No, and Cancel in the finder: nothing changes.
    ui = testing::ScriptedUi();
    // The first click is answered No; the second Yes, and then the finder is cancelled.
    ui.AnswerMessage(mrNo);
    ui.AnswerMessage(mrYes);
    ui.AnswerFile(std::nullopt);
    actions->ResourceCompilerClick();
    actions->ResourceCompilerClick();
    EXPECT_EQ(compiler, before);
    // The settings file holds no value for the key, so the default empty string comes back.
    EXPECT_EQ(IniFile(CurrentSettings.SettingsPath).ReadString(kResourcesSection, c.key, ""), "");

    // Yes, a chosen path, then OK to the message that it changed.
    ui.AnswerMessage(mrYes);
    ui.AnswerFile(chosen);
    ui.AnswerMessage(mrOk);
    actions->ResourceCompilerClick();
    EXPECT_EQ(Boxes(),
              (std::vector<Box>{{MsgType::Confirmation, "", question},
                                {MsgType::Confirmation, "", question},
                                {MsgType::Confirmation, "", question},
                                {MsgType::Information, "",
                                 std::string("The ") + c.bits +
                                     " Resource Compiler path name has been changed to " + chosen + "."}}));
    // The path question offers only Yes and No.
    EXPECT_EQ(ui.Calls()[0].message.buttons, mbYes | mbNo);
    EXPECT_EQ(compiler, chosen);
    EXPECT_EQ(IniFile(CurrentSettings.SettingsPath).ReadString(kResourcesSection, c.key, ""), chosen);

    // The finder starts at the shipped compiler, showing every file.
    for (const FileRequest& finder : FileDialogs()) {
      EXPECT_EQ(finder.title, "Find Resource Compiler");
      EXPECT_EQ(finder.filter, "Executable files (*.exe)|*.exe|All files (*.*)|*.*");
      EXPECT_EQ(finder.filterIndex, 1);
      EXPECT_EQ(finder.defaultExt, "");
      EXPECT_TRUE(finder.mustExist);
      EXPECT_EQ(finder.initialDir, ProgramFolder());
      EXPECT_EQ(finder.fileName, "tnrc");
    }
  }
}

}  // namespace
}  // namespace tarnholt
