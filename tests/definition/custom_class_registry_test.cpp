/*
 * Exercises the store of user-registered parent classes, kept as [Class.<name>] sections in the
 * program's settings file, and the helpers behind the dialog that registers such a class. The
 * registry reads nothing at construction and loads on its first listing. It answers lookups
 * without regard to case and keeps Set edits in memory until SaveCustomClasses writes them, but a
 * delete rewrites the file at once. The dialog helpers build the prompt texts, derive a unit name
 * from a chosen file and check the user's entries, and they report refusals through a ScriptedUi
 * that records each message box it is asked to show.
 */
#include "definition/custom_class_registry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ini_file.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::MakeTempFolder;
using testing::ReadFileBytes;
using testing::WriteFileBytes;
using testing::ScriptedUi;

// Listing is what triggers the load, so calling this helper also moves the registry into its
// loaded state.
std::vector<std::string> Names(CustomClassRegistry& registry) {
  std::vector<std::string> names;
  registry.ListCustomClasses(&names);
  return names;
}

// Each test gets a fresh temporary folder, and path_ is the settings file inside it; most tests
// write that file before they construct a registry.
class CustomClassRegistryTest : public ::testing::Test {
 protected:
  std::string folder_ = MakeTempFolder();
  std::string path_ = SettingsFileName(folder_);
};

TEST_F(CustomClassRegistryTest, SettingsFileNameIsInTheProgramFolder) {
  EXPECT_EQ(SettingsFileName("/opt/tarnholt/"), "/opt/tarnholt/Tarnholt.ini");
}

// The "Class." prefix matches in any case, but a section named Classes is not a class section. A
// missing Ancestor key or an empty value falls back to TComponent, and a class that is not listed
// yields empty fields.
TEST_F(CustomClassRegistryTest, LoadFindsClassSectionsInAnyCase) {
  WriteFileBytes(path_,
             "[Directories]\r\nDefinitions=/defs/\r\n"
             "[Class.TMyGrid]\r\nAncestor=TDrawGrid\r\nUnit=Mygrid\r\n"
             "[CLASS.TOther]\r\nunit=Other\r\n"
             "[Classes]\r\nAncestor=TEdit\r\n"
             "[Class.TBlank]\r\nAncestor=\r\n");
  CustomClassRegistry registry(path_);
  // Construction parses nothing; the first ListCustomClasses call reads the file.
  EXPECT_FALSE(registry.CustomClassesLoaded());
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"TMyGrid", "TOther", "TBlank"}));
  EXPECT_TRUE(registry.CustomClassesLoaded());
  const CustomClassEntry grid = registry.FindCustomClass("tmygrid");
  EXPECT_EQ(grid.Ancestor, "TDrawGrid");
  EXPECT_EQ(grid.Unit, "Mygrid");
  EXPECT_EQ(registry.FindCustomClass("TOther").Ancestor, "TComponent");  // no key
  EXPECT_EQ(registry.FindCustomClass("TOther").Unit, "Other");
  EXPECT_EQ(registry.FindCustomClass("TBlank").Ancestor, "TComponent");  // empty value
  const CustomClassEntry none = registry.FindCustomClass("TNever");
  EXPECT_EQ(none.Ancestor, "");
  EXPECT_EQ(none.Unit, "");
}

// Blanks after the closing bracket are tolerated. A header with no name, no dot or no closing
// bracket is skipped. A later section that names an already listed class in another case is
// ignored, so the first section's values win.
TEST_F(CustomClassRegistryTest, TrailingBlanksShortLinesAndDuplicates) {
  WriteFileBytes(path_,
             "[Class.TMyGrid] \t\r\nAncestor=TDrawGrid\r\nUnit=Mygrid\r\n"
             "[Class.]\r\n"
             "[Class.\r\n"
             "[Class\r\n"
             "[Class.TNoBracket\r\n"
             "[class.tmygrid]\r\nAncestor=TStringGrid\r\nUnit=Stale\r\n");
  CustomClassRegistry registry(path_);
  EXPECT_EQ(Names(registry), std::vector<std::string>{"TMyGrid"});
  EXPECT_EQ(registry.FindCustomClass("TMyGrid").Ancestor, "TDrawGrid");

  // An edit of the class is what the file holds afterwards.
  registry.SetCustomClass("TMYGRID", "TCustomGrid", "Newgrid");
  // The fresh registry reads the new values, so the save must write them where the loader looks,
  // under the spelling first listed.
  registry.SaveCustomClasses();
  CustomClassRegistry reread(path_);
  EXPECT_EQ(reread.FindCustomClass("TMyGrid").Ancestor, "TCustomGrid");
  EXPECT_EQ(reread.FindCustomClass("TMyGrid").Unit, "Newgrid");
}

// Comments and sections the registry does not own pass through unchanged. New classes are appended
// in the order they were set, each after a blank line, with CRLF line ends throughout.
TEST_F(CustomClassRegistryTest, RoundTripKeepsOtherSectionsAndOrder) {
  WriteFileBytes(path_, "; settings\r\n[Other]\r\nCodeview=2\r\n");
  CustomClassRegistry registry(path_);
  registry.SetCustomClass("TMyGrid", "TDrawGrid", "Mygrid");
  registry.SetCustomClass("TSecond", "TComponent", "Second");
  EXPECT_EQ(ReadFileBytes(path_), "; settings\r\n[Other]\r\nCodeview=2\r\n");  // not yet
  // Only the save touches the file; the two Set calls above changed memory alone.
  registry.SaveCustomClasses();
  EXPECT_EQ(ReadFileBytes(path_),
            "; settings\r\n[Other]\r\nCodeview=2\r\n"
            "\r\n[Class.TMyGrid]\r\nAncestor=TDrawGrid\r\nUnit=Mygrid\r\n"
            "\r\n[Class.TSecond]\r\nAncestor=TComponent\r\nUnit=Second\r\n");
  CustomClassRegistry reread(path_);
  EXPECT_EQ(Names(reread), (std::vector<std::string>{"TMyGrid", "TSecond"}));
  EXPECT_EQ(reread.FindCustomClass("tsecond").Unit, "Second");
}

// Set finds the existing row whatever the case of the name given and keeps the row's original
// spelling. The file still holds the old ancestor, because nothing has been saved.
TEST_F(CustomClassRegistryTest, SetChangesTheStoredRowAndKeepsItsName) {
  WriteFileBytes(path_, "[Class.TMyGrid]\r\nAncestor=TDrawGrid\r\nUnit=Mygrid\r\n");
  CustomClassRegistry registry(path_);
  registry.SetCustomClass("TMYGRID", "TStringGrid", "Grids2");
  ASSERT_EQ(registry.Entries().size(), 1u);
  EXPECT_EQ(registry.Entries()[0].Name, "TMyGrid");
  EXPECT_EQ(registry.Entries()[0].Ancestor, "TStringGrid");
  EXPECT_EQ(IniFile(path_).ReadString("Class.TMyGrid", "Ancestor", ""), "TDrawGrid");
}

// A delete acts only on a loaded registry and is ignored before the first listing. Once the
// registry is loaded, the delete rewrites the file without the section straight away, unlike Set.
TEST_F(CustomClassRegistryTest, DeleteRemovesTheSectionAtOnce) {
  WriteFileBytes(path_, "[Class.TMyGrid]\r\nAncestor=TDrawGrid\r\nUnit=Mygrid\r\n[Other]\r\nx=1\r\n");
  CustomClassRegistry registry(path_);
  registry.DeleteCustomClass("TMyGrid");  // not loaded yet: nothing happens
  EXPECT_TRUE(IniFile(path_).SectionExists("Class.TMyGrid"));
  EXPECT_EQ(Names(registry).size(), 1u);
  registry.DeleteCustomClass("tmygrid");
  EXPECT_EQ(ReadFileBytes(path_), "[Other]\r\nx=1\r\n");
  EXPECT_TRUE(registry.Entries().empty());
  registry.SaveCustomClasses();  // empty: writes nothing
  EXPECT_EQ(ReadFileBytes(path_), "[Other]\r\nx=1\r\n");
}

// A missing settings file is no error: it lists as empty, a save with no classes creates nothing,
// and the first save that has a class creates the file.
TEST_F(CustomClassRegistryTest, MissingFileIsAnEmptyRegistryAndTheFirstSaveCreatesIt) {
  CustomClassRegistry registry(path_);
  registry.ListCustomClasses(nullptr);
  EXPECT_FALSE(registry.CustomClassesLoaded());  // no list box: nothing happens
  EXPECT_TRUE(Names(registry).empty());
  registry.SaveCustomClasses();
  // The path cannot be opened, which shows that the empty save created no file.
  EXPECT_FALSE(std::ifstream(path_).good());
  registry.SetCustomClass("TA", "TEdit", "A");
  registry.SaveCustomClasses();
  EXPECT_EQ(ReadFileBytes(path_), "[Class.TA]\r\nAncestor=TEdit\r\nUnit=A\r\n");
}

// The failure surfaces as an IniFileError whose text joins the path and the system's reason for
// the failed write.
TEST_F(CustomClassRegistryTest, FailedSaveNamesTheFile) {
  CustomClassRegistry registry("/nonexistent-folder/Tarnholt.ini");
  registry.SetCustomClass("TA", "TEdit", "A");
  try {
    registry.SaveCustomClasses();
    FAIL() << "no error";
  } catch (const IniFileError& error) {
    EXPECT_STREQ(error.what(),
                 "Unable to write to /nonexistent-folder/Tarnholt.ini: No such file or directory");
  }
}

// Every text embeds the class name it was built for; the prompt spans two string literals that
// join into one sentence.
TEST(RegisterClassDialogTest, TextsNameTheClass) {
  const RegisterClassTexts texts = RegisterClassTextsFor("TMyGrid");
  EXPECT_EQ(texts.ClassUnknownLabel, "Registering TMyGrid");
  EXPECT_EQ(texts.PromptLabel,
            "Please enter the name of one of its ancestors in the Delphi VCL (the closer, the "
            "better) and the name of the unit where TMyGrid is located.");
  EXPECT_EQ(texts.UnknownParentCheckBox, "No, I don't know what TMyGrid descends from.");
  EXPECT_EQ(texts.UnitLabel, "Unit containing TMyGrid:");
}

// The unit name is the file name up to its first dot, with its first letter in upper case and the
// rest in lower case. Both separator styles work, and a name that begins with a dot, or an empty
// name, gives an empty unit.
TEST(RegisterClassDialogTest, UnitNameFromFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\SRC\\MYGRID.PAS", "Mygrid"},
      {"C:\\SRC\\grid.unit.pas", "Grid"},
      {"/home/ann/src/MyGrid.pas", "Mygrid"},
      {"/home/ann/README", "Readme"},
      {"/home/ann/.hidden", ""},
      {"/home/ann/.", ""},
      {"/home/ann/", ""},
  };
  for (const auto& [path, unit] : cases) EXPECT_EQ(UnitNameFromFile(path), unit) << path;
}

// Each call uses up one scripted file answer: a path gives its unit name, and no path gives
// nullopt. The first recorded request shows the dialog's title, default extension and filter.
TEST(RegisterClassDialogTest, BrowseAsksForAPascalUnit) {
  ScriptedUi ui;
  ui.AnswerFile("/src/mygrid.pas");
  ui.AnswerFile(std::nullopt);
  EXPECT_EQ(BrowseForUnit(ui), "Mygrid");
  EXPECT_EQ(BrowseForUnit(ui), std::nullopt);
  const FileRequest& request = ui.Calls()[0].file;
  EXPECT_EQ(request.title, "Select Pascal unit");
  EXPECT_EQ(request.defaultExt, "pas");
  EXPECT_EQ(request.filter,
            "Pascal files (*.pas)|*.pas|Unit files (*.dcu)|*.dcu|All files (*.*)|*.*");
}

// The unit is checked first, so an empty unit refuses even when the box is ticked. A ticked box
// then replaces any typed ancestor with TComponent. Otherwise the ancestor must be a known class,
// and the result has its first two letters in upper case with the rest as typed, so "tdrawgrid"
// becomes "TDrawgrid".
TEST(RegisterClassDialogTest, AcceptRegistration) {
  struct Case {
    const char* name;
    const char* unit;
    const char* ancestor;
    bool unknown;
    std::optional<RegistrationChoice> result;
    const char* message;  // nullptr: no message
  };
  const Case cases[] = {
      {"empty unit refuses even when ticked", "", "TDrawGrid", true, std::nullopt,
       "You have not entered a unit name for the parent class."},
      {"no ancestor and not ticked", "Mygrid", "", false, std::nullopt,
       "Please enter the name of an ancestor from the Visual Component Library, or check the "
       "check box if you don't know."},
      {"ticked gives TComponent", "Mygrid", "TDrawGrid", true,
       RegistrationChoice{"TComponent", "Mygrid"}, nullptr},
      {"first two letters capitalised", "Mygrid", "tdrawgrid", false,
       RegistrationChoice{"TDrawgrid", "Mygrid"}, nullptr},
      {"one letter unknown", "Mygrid", "x", false, std::nullopt,
       "This program does not recognize \"x\" a standard Visual Component Library class.  "
       "Please select another ancestor or check the check box if you don't know."},
      {"unknown ancestor", "Mygrid", "tnosuch", false, std::nullopt,
       "This program does not recognize \"tnosuch\" a standard Visual Component Library "
       "class.  Please select another ancestor or check the check box if you don't know."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    // An OK answer is queued only where a message is expected, and the call count below checks
    // that exactly one box was shown, or none.
    if (c.message) ui.AnswerMessage(mrOk);
    const auto result = AcceptRegistration(ui, c.unit, c.ancestor, c.unknown);
    ASSERT_EQ(result.has_value(), c.result.has_value());
    if (result) {
      EXPECT_EQ(result->ChosenAncestor, c.result->ChosenAncestor);
      EXPECT_EQ(result->ChosenUnit, c.result->ChosenUnit);
    }
    if (c.message) {
      ASSERT_EQ(ui.Calls().size(), 1u);
      const MessageRequest& box = ui.Calls()[0].message;
      EXPECT_EQ(box.text, c.message);
      EXPECT_EQ(box.caption, "Register custom/3rd party parent class");
      EXPECT_EQ(box.buttons, static_cast<unsigned>(mbOK));
    } else {
      EXPECT_TRUE(ui.Calls().empty());
    }
  }
}

}  // namespace
}  // namespace tarnholt
