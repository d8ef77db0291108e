// Names that two items give the unit, and names or headers that no Delphi
// takes, driven through the main window: the field or box that makes such a
// name says so, a field complains only about the names it holds, and a
// clash no field being left can mend never keeps the user from leaving
// fields, saving or exiting; Component code refuses it, naming both items.
// Each unit that is written compiles (with Free Pascal, where installed).

#include <gtest/gtest.h>

#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "definition/definition_reader.h"
#include "definition/item_rules.h"
#include "designer/settings.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/designer/window_fixture.h"
#include "tests/support/pascal_compiler.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::Text;

// Text with every Before replaced by After; Before must stand in it.
std::string Replaced(std::string text, const std::string& before, const std::string& after) {
  const std::size_t at = text.find(before);
  EXPECT_NE(at, std::string::npos) << before;
  if (at != std::string::npos) text.replace(at, before.size(), after);
  return text;
}

class MainWindowClashTest : public testing::MainWindowDriving {
 protected:
  void SetUp() override {
    MainWindowDriving::SetUp();
    CurrentSettings.Codeview = cvNeverShow;
  }

  std::string SavedFile() const { return folder + "edited.cd"; }
  std::string UnitFile(const std::string& unit = "dials") const { return folder + unit + ".pas"; }

  // Clicks into Field and tabs out of it (Tab must not lead into a field
  // that warns): no message comes.
  void LeaveQuietly(QWidget* field) {
    ClickInto(field);
    Leave();
    EXPECT_TRUE(NewBoxes().empty());
    EXPECT_FALSE(IsActive(field));
  }
  // Ctrl+F9 refuses with Problem: no unit is written.
  void ExpectGenerateRefused(const std::string& problem, const std::string& unit = "dials") {
    ui.AnswerMessage(mrOk);
    Shortcut(Qt::Key_F9);
    EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform(problem, "Generate component code")});
    EXPECT_FALSE(std::filesystem::exists(UnitFile(unit)));
  }
  // Ctrl+F9 writes the unit without a word; it compiles for Delphi 1 to 4.
  void ExpectGenerated(const std::string& unit = "dials") {
    Shortcut(Qt::Key_F9);
    EXPECT_TRUE(NewBoxes().empty());
    ASSERT_TRUE(std::filesystem::exists(UnitFile(unit)));
    if (!testing::FreePascalCompiler()) return;
    testing::ExpectCompiles({testing::ReadFileBytes(UnitFile(unit)), {}});
  }
  // Ctrl+S saves without a word.
  void Save() {
    Shortcut(Qt::Key_S);
    EXPECT_TRUE(NewBoxes().empty());
    EXPECT_FALSE(window->Modified);
  }
  // An edit, then File|Exit answered Yes: the edit is saved and the window closes.
  void ExitSaving(const std::string& savedFile) {
    Retype(window->EventDescription, "Last edit");
    ui.AnswerMessage(mrYes);
    ChooseByMouse(window->File1, window->ExitItem);
    EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Confirmation, "Exit Tarnholt",
                                              "Save " + savedFile + "?"}}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(testing::ReadFileBytes(savedFile).find("Descr=Last edit"), std::string::npos);
  }
};

// The steps of the trap: a method Toggle, and Toggle typed as the handler of
// an inherited OnClick.
TEST_F(MainWindowClashTest, AHandlerThatClashesIsWarnedOfAndTrapsNoOtherField) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kMethodsPage);
  Add("Toggle");
  ClickTab(kEventsPage);
  Add("Click");
  EXPECT_EQ(Text(window->HandlerDecl->text()), "Click");
  Retype(window->HandlerDecl, "Toggle");
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(),
            std::vector<Box>{Inform("Warning: Toggle is already in the component definition.")});

  // The event's name field holds only its name, which is free.
  LeaveQuietly(window->EventName);
  // Nor does the method's header field, which the user has not changed.
  ClickLine(kMethodsPage, "Toggle");
  LeaveQuietly(window->MethodHeader);
  LeaveQuietly(window->MethodDescription);
  ClickLine(kEventsPage, "OnClick");
  ClickInto(window->EventName);
  Save();
  EXPECT_NE(testing::ReadFileBytes(SavedFile()).find("HandlerDecl=Toggle"), std::string::npos);
  ExpectGenerateRefused("Toggle is both the method Toggle and the handler for event OnClick.");
  EXPECT_TRUE(IsActive(window->EventName));
  ExitSaving(SavedFile());
}

// Every command that writes or prints from the definition asks first, and
// writes nothing.
TEST_F(MainWindowClashTest, EveryGeneratorChecksTheWholeDefinitionFirst) {
  ComponentDef def = testing::EmptyDefinition(folder);
  ItemDef item;
  InitMethodItem(item, "Toggle");
  testing::AppendItem(def, item);
  InitExistingEventItem(item, "OnClick");
  item.Event.HandlerDecl = "Toggle";
  item.Event.Ov = true;
  testing::AppendItem(def, item);
  InitPropertyItem(item, "Face");
  item.Prop.PropType = "Integer";
  item.Prop.Editor.EC = "DialEdits";
  item.Prop.Editor.EU = "TFaceEditor";
  testing::AppendItem(def, item);
  Open(def);
  auto files = [this] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = files();
  const std::pair<QAction*, const char*> commands[] = {
      {window->Code1, "Generate component code"},
      {window->Propertyeditors1, "Generate property editors"},
      {window->Palettebitmap1, "Generate component bitmap"},
      {window->Documentation1, "Generate documentation"},
      {window->Printcomponentdefinition1, "Print component interface"},
  };
  for (const auto& [command, caption] : commands) {
    SCOPED_TRACE(caption);
    ui.AnswerMessage(mrOk);
    ChooseByMouse(command == window->Printcomponentdefinition1 ? window->File1 : window->Generate1,
                  command);
    testing::Reactivate(window.get());
    EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform(
                              "Toggle is both the method Toggle and the handler for event OnClick.",
                              caption)});
  }
  EXPECT_EQ(files(), before);
}

// The led sample with the handler of its OnDblClick, overridden, named Paint
// as its method Paint is: as read from the file, and mended in the window.
TEST_F(MainWindowClashTest, ALedWhoseHandlerIsNamedAsItsPaintMethod) {
  const std::string led = testing::ReadFileBytes(testing::TestDataPath("../samples/led/led.cd"));
  const std::string path = folder + "led.cd";
  std::string edited = Replaced(led, "Ov=0\r\nP=1\r\nHandlerDecl=DblClick",
                                "Ov=1\r\nP=1\r\nHandlerDecl=Paint");
  {
    std::ofstream(path, std::ios::binary) << edited;
  }
  auto def = std::make_unique<ComponentDef>();
  testing::ScriptedUi quiet;
  ASSERT_TRUE(LoadDefinition(*def, path, quiet, folder));
  def->MainInfo.TargetDir = folder;
  Open(*def);

  ClickTab(kEventsPage);
  ClickLine(kEventsPage, "OnDblClick");
  EXPECT_EQ(Text(window->HandlerDecl->text()), "Paint");
  LeaveQuietly(window->EventName);
  ClickLine(kMethodsPage, "Paint");
  LeaveQuietly(window->MethodHeader);
  LeaveQuietly(window->MethodDescription);
  ClickTab(kPropertiesPage);
  ClickLine(kPropertiesPage, "Lit : Boolean");
  LeaveQuietly(window->PropName);
  Retype(window->PropDescription, "Lit or not");
  Save();
  ExpectGenerateRefused("Paint is both the method Paint and the handler for event OnDblClick.",
                        "led");

  // Mended where it was made: the unit is written again.
  ClickLine(kEventsPage, "OnDblClick");
  Retype(window->HandlerDecl, "DblClick");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  ExpectGenerated("led");
  ExitSaving(SavedFile());
}

// Unchecking "Inherited property" gives the property its storage field and
// access methods, and checking "Unpublish" on an inherited one its field: a
// variable of that name puts the box back.
TEST_F(MainWindowClashTest, APropertysBoxesGoBackRatherThanTakeAVariablesName) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  Add("Color", "TColor");
  testing::ClickBox(window->InheritedProp);
  ASSERT_TRUE(Item(1).Prop.IN);
  ClickTab(kVariablesPage);
  Add("FColor", "Integer");

  ClickLine(kPropertiesPage, "Color : TColor");
  ui.AnswerMessage(mrOk);
  testing::ClickBox(window->InheritedProp);
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("FColor is already in the component definition.  "
                                                "Color stays inherited.")});
  EXPECT_TRUE(window->InheritedProp->isChecked());
  EXPECT_TRUE(Item(1).Prop.IN);
  EXPECT_FALSE(window->UseReadMethod->isEnabled());
  ui.AnswerMessage(mrOk);
  testing::ClickBox(window->UnpublishProp);
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("FColor is already in the component definition.  "
                                                "Color stays published.")});
  EXPECT_FALSE(window->UnpublishProp->isChecked());
  EXPECT_FALSE(Item(1).Prop.Hide);
  ExpectGenerated();

  // Without the variable both boxes take the click.
  ClickLine(kVariablesPage, "FColor : Integer");
  ui.AnswerMessage(mrYes);
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  testing::Reactivate(window.get());
  ClickLine(kPropertiesPage, "Color : TColor");
  testing::ClickBox(window->UnpublishProp);
  testing::ClickBox(window->InheritedProp);
  NewBoxes();
  EXPECT_FALSE(Item(1).Prop.IN);
  EXPECT_TRUE(Item(1).Prop.Hide);
}

// Names edited into something no Delphi takes: a digit moved to the front,
// a reserved word; and headers that a function or procedure cannot have.
TEST_F(MainWindowClashTest, NamesAndHeadersNoDelphiTakesAreRefusedSayingWhy) {
  const std::string noIdentifier =
      "\" is not a valid identifier: an identifier begins with a letter or an underscore, "
      "followed by letters, digits and underscores only.";
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  Add("Size", "Integer");
  Retype(window->PropName, "");
  TypeDigitFirst(window->PropName, "2D");
  EXPECT_EQ(Text(window->PropName->text()), "2D");
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("\"2D" + noIdentifier, "Add")});
  EXPECT_TRUE(IsActive(window->PropName));
  Retype(window->PropName, "Size2D");
  Leave();

  ClickTab(kMainPage);
  Retype(window->UnitName, "");
  TypeDigitFirst(window->UnitName, "3Way");
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("\"3Way" + noIdentifier)});
  EXPECT_TRUE(IsActive(window->UnitName));
  Retype(window->UnitName, "Dials");
  Leave();

  // Add takes the name the dialog gives it through the same check.
  ClickTab(kVariablesPage);
  WhenShown(AskNameDlg, [] {
    TypeDigitFirst(AskNameDlg->NewItemName, "9Lives");
    QTest::mouseClick(AskNameDlg->OKBtn, Qt::LeftButton);
  });
  ui.AnswerMessage(mrOk);
  QTest::mouseClick(window->AddBtn, Qt::LeftButton);
  testing::Reactivate(window.get());
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("\"9Lives" + noIdentifier, "Add")});

  ClickTab(kMethodsPage);
  ui.AnswerMessage(mrOk);
  Add("Run(A : Integer) : Boolean", "", "procedure");
  ui.AnswerMessage(mrOk);
  Add("Count", "", "function");
  EXPECT_EQ(NewBoxes(),
            (std::vector<Box>{Inform("\"Run(A : Integer) : Boolean\" is not a valid procedure "
                                     "header: only a function has a result type.",
                                     "Add"),
                              Inform("\"Count\" is not a valid function header: it has no result "
                                     "type.",
                                     "Add")}));
  EXPECT_EQ(CurrentDef->Count, 1);
  Add("Count(A : Integer) : Integer", "", "function");
  Retype(window->MethodHeader, "Count(A : Integer)");
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("Warning: \"Count(A : Integer)\" is not a valid "
                                                "function header: it has no result type")});
  EXPECT_FALSE(IsActive(window->MethodHeader));  // warned of only
  Retype(window->MethodHeader, "Count(A : Integer): Integer");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  ExpectGenerated();
}

// "OnClick" typed whole into the inherited-event dialog is OnClick; an
// event the designer knows no handler for is added without an override.
TEST_F(MainWindowClashTest, InheritedEventsAddedByTheirWholeNameOrUnknown) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kEventsPage);
  Add("OnClick");
  EXPECT_EQ(ItemName(LastItem()), "OnClick");
  EXPECT_EQ(LastItem().Event.HandlerDecl, "Click");
  EXPECT_TRUE(LastItem().Event.Ov);
  ui.AnswerMessage(mrOk);
  Add("DragOver");
  EXPECT_EQ(NewBoxes(),
            std::vector<Box>{Inform("Tarnholt does not know the handler method of OnDragOver, so "
                                    "its handling is not overridden.  You may override the "
                                    "handling of this event after putting the header for its "
                                    "handler method in the \"Handler\" box on this page.")});
  EXPECT_EQ(LastItem().Event.HandlerDecl, "");
  EXPECT_FALSE(LastItem().Event.Ov);
  EXPECT_EQ(window->EventsListBox->Lines(), (std::vector<std::string>{"OnClick", "OnDragOver"}));
  ExpectGenerated();
  const std::string unit = testing::ReadFileBytes(UnitFile());
  EXPECT_NE(unit.find("property OnDragOver;"), std::string::npos);
  EXPECT_EQ(unit.find("procedure ; override;"), std::string::npos);

  // The whole name typed over the box's own "On" gives the event one prefix.
  ClickLine(kEventsPage, "OnDragOver");
  Retype(window->EventName, "OnDragDrop");
  EXPECT_EQ(Text(window->EventName->text()), "OnOnDragDrop");
  Leave();
  EXPECT_EQ(window->EventsListBox->Lines(), (std::vector<std::string>{"OnClick", "OnDragDrop"}));
  EXPECT_EQ(NewBoxes(), std::vector<Box>{});
}

// A new event whose name begins with "On" after the box's own "On": typed
// after it, both stay unless a capital follows; as the file gave it, the name
// is left alone.
TEST_F(MainWindowClashTest, ANewEventsOwnOnIsNoPrefixTypedTwice) {
  ComponentDef def = testing::EmptyDefinition(folder);
  ItemDef item;
  InitNewEventItem(item, "OnOnTop");
  testing::AppendItem(def, item);
  Open(def);
  ClickTab(kEventsPage);
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  ClickLine(kEventsPage, "OnOnTop");
  LeaveQuietly(window->EventName);
  EXPECT_EQ(ItemName(Item(1)), "OnOnTop");
  EXPECT_FALSE(window->Modified);
  const std::pair<const char*, const char*> typed[] = {
      {"Online", "OnOnline"}, {"OneShot", "OnOneShot"}, {"OnSwitch", "OnSwitch"}};
  for (const auto& [text, kept] : typed) {
    SCOPED_TRACE(text);
    Retype(window->EventName, text);
    Leave();
    EXPECT_EQ(NewBoxes(), std::vector<Box>{});
    EXPECT_EQ(ItemName(Item(1)), kept);
    EXPECT_EQ(Text(window->EventName->text()), kept);
    ClickInto(window->EventName);
  }
}

}  // namespace
}  // namespace tarnholt
