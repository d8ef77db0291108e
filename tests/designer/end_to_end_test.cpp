// A component made from nothing through the window's own menus, dialogs and
// boxes, as a developer makes one: a new definition, an item of each kind,
// Save as, every Generate command with the real resource compiler, Save and
// Exit. Each file written is compared whole; the saved definition, opened in
// a fresh window, generates the same files again.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "designer/commands/menu_actions.h"
#include "designer/dialogs/prop_editor_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/dialogs/text_kind_dlg.h"
#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/settings.h"
#include "platform/qt/editable_combo_box.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/support/recording_desktop_opener.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::ClickBox;
using testing::ReadFileBytes;
using testing::Text;

// The kind of editor a Boolean property is offered first: a Yes/No box.
constexpr int kYesNoEditorKind = 1;

class EndToEndTest : public testing::MainWindowDriving {
 protected:
  void SetUp() override {
    MainWindowDriving::SetUp();
    source = folder + "Source/";
    target = folder + "Target/";
    std::filesystem::create_directories(source);
    std::filesystem::create_directories(target);
    CurrentSettings.SettingsPath = folder + "Tarnholt.ini";
    CurrentSettings.DefaultSourceDir = source;
    CurrentSettings.DefaultTargetDir = target;
    CurrentSettings.Copyright = "Copyright 2026 by Ann Example";
    CurrentSettings.FullComments = false;
    CurrentSettings.Codeview = cvNeverShow;
    CurrentSettings.UsingDelphi16 = false;
    CurrentSettings.Compiler32 = TARNHOLT_TNRC;
  }
  void TearDown() override {
    MainWindowDriving::TearDown();
    CurrentSettings = savedSettings_;
  }

  // The window as start-up makes it without a definition, shown and active.
  void StartEmpty() {
    window = std::make_unique<TComponentSetupDlg>();
    CreateForms(window.get(), ui, CurrentSettings.SettingsPath);
    MenuActions->Desktop = &desktop;
    MenuActions->Now = [] { return LocalDateTime{2026, 3, 9, 14, 5}; };
    MainWindowStart start;
    start.isAnotherInstanceRunning = [] { return false; };
    start.ui = &ui;
    start.defaultTargetDir = CurrentSettings.DefaultTargetDir;
    window->FormCreate(start);
    window->show();
    testing::Reactivate(window.get());
    ASSERT_FALSE(window->DefinitionOpen);
  }

  // Opens Menu by its title and clicks Item; the window active again after.
  void Choose(QMenu* menu, QAction* item) {
    testing::Reactivate(window.get());
    ASSERT_TRUE(item->isEnabled()) << Text(item->objectName());
    testing::ChooseMenuItem(window->menuBar(), menu, item);
    QApplication::processEvents();
    if (window->isVisible()) testing::Reactivate(window.get());
  }

  // Every Generate command, each answered as the developer answers it.
  void GenerateAll() {
    Choose(window->Generate1, window->Code1);

    ui.AnswerMessage(mrYes);  // the editor unit in the target folder
    ui.AnswerList(kYesNoEditorKind);
    ui.AnswerMessage(mrOk);
    Choose(window->Generate1, window->Propertyeditors1);
    const auto kindChoice = std::find_if(ui.Calls().rbegin(), ui.Calls().rend(), [](auto& call) {
      return call.kind == testing::UiCall::Kind::ChooseFromList;
    });
    ASSERT_NE(kindChoice, ui.Calls().rend());
    EXPECT_EQ(kindChoice->list.label, "Select editor type for TShowScaleProperty");
    EXPECT_EQ(kindChoice->list.selected, kYesNoEditorKind);

    ui.AnswerMessage(mrYes);  // the bitmap in the target folder
    ui.AnswerMessage(mrOk);
    Choose(window->Generate1, window->Palettebitmap1);

    ui.AnswerFile(target + "Dials.html");
    testing::WhenModal([](QWidget* modal) {
      auto& dialog = dynamic_cast<TTextKindDlg&>(*modal);
      testing::Reactivate(&dialog);
      testing::ClickBox(dialog.ApplicationDeveloperRadioBtn);
      QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    }, window.get());
    Choose(window->Generate1, window->Documentation1);

    EXPECT_EQ(NewBoxes(),
              (std::vector<Box>{
                  {MsgType::Confirmation, kGenerateEditorsCaption,
                   "Place property editor code in " + target + "dialedit.pas?"},
                  {MsgType::Information, kGenerateEditorsCaption,
                   "Property editor code written to " + target + "dialedit.pas."},
                  {MsgType::Confirmation, kGenerateBitmapCaption,
                   "Place blank component bitmap in " + target + "dials.dcr?"},
                  {MsgType::Information, kGenerateBitmapCaption,
                   "Component resource written to " + target + "dials.dcr."},
              }));
    EXPECT_EQ(desktop.opened.back(), target + "Dials.html");
  }

  // The generated files, compared whole; the test's folder, which the
  // definition file names, stands as <folder>/ in the golden files. The
  // resource script is gone once compiled.
  void ExpectGeneratedFiles() {
    for (const char* name : {"dials.pas", "dialedit.pas", "Dials.html", "dials.dcr"})
      ExpectGolden(target + name, name);
    EXPECT_FALSE(std::filesystem::exists(target + "tn$$$.rc"));
  }
  void ExpectGolden(const std::string& path, const std::string& golden) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    std::string text = ReadFileBytes(path);
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
      text.replace(at, folder.size(), "<folder>/");
    testing::ExpectMatchesGolden(text, "designer/golden/end_to_end/" + golden);
  }

  std::string source;
  std::string target;
  testing::RecordingDesktopOpener desktop;

 private:
  Settings savedSettings_ = CurrentSettings;
};

TEST_F(EndToEndTest, AComponentMadeFromNothingIsSavedGeneratedAndMadeAgainFromItsFile) {
  StartEmpty();

  // File > New: a graphic control, typed on the parent class dialog's list.
  testing::WhenModal([](QWidget* modal) {
    TSelClassDlg3& dialog = dynamic_cast<TSelClassDlg3&>(*modal);
    testing::Reactivate(&dialog);
    QTabBar* tabs = dialog.TabbedNotebook1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kListPage).center());
    dialog.ComboBox1->lineEdit()->selectAll();
    QTest::keyClick(dialog.ComboBox1, Qt::Key_Backspace);
    QTest::keyClicks(dialog.ComboBox1, "TGraphicControl");
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  }, window.get());
  Choose(window->File1, window->Newcomponentdefinition1);
  ASSERT_TRUE(window->DefinitionOpen);
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (Untitled)");

  // Main page.
  // The class name box keeps its "T" when emptied.
  Retype(window->NewClassName, "Dial");
  ASSERT_EQ(Text(window->NewClassName->text()), "TDial");
  Retype(window->UnitName, "Dials");
  // Blanks around a value are not kept: the file would not give them back.
  Retype(window->Description, "  A round dial with a needle ");
  Retype(window->DefaultPalette, "Samples");
  Retype(window->CopyrightLine, "Copyright 2026 by Ann Example");
  Leave();

  // A property with a write method, and a Boolean one with its own editor.
  ClickTab(kPropertiesPage);
  Add("Value", "Integer");
  Retype(window->PropDefault, "50");
  Retype(window->PropDescription, "The value the needle shows");
  ClickBox(window->UseWriteMethod);
  Add("ShowScale", "Boolean");
  Retype(window->PropDefault, "True");
  Leave();
  QTimer::singleShot(0, [this] {
    WhenShown(PropEditorDlg, [] {
      TPropEditorDlg* dialog = PropEditorDlg;
      QTest::keyClicks(dialog->UnitName, "DialEdit");
      QTest::keyClicks(dialog->ClassName, "TShowScaleProperty");
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
  });
  QTest::mouseClick(window->PropEditorBtn, Qt::LeftButton);
  testing::Reactivate(window.get());

  // A method.
  ClickTab(kMethodsPage);
  Add("Reset");
  Retype(window->MethodDescription, "Sets the needle back to zero");

  // The inherited double click, now handled by the component too, and a new event.
  ClickTab(kEventsPage);
  ClickLine(kEventsPage, "OnDblClick");
  ClickBox(window->OverrideHandlerCheckBox);
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  Add("Turned");
  Retype(window->HandlerDecl, "Sender : TObject; NewValue : Integer");
  Retype(window->EventDescription, "The needle moved");
  Leave();

  // A variable.
  ClickTab(kVariablesPage);
  Add("FTurns", "Integer");
  ClickRadio(window->VariableScope, 2);
  Retype(window->VariableDefault, "0");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());

  // File > Save as, under the name the dialog proposes.
  ui.AnswerFile(source + "dials.cd");
  Choose(window->File1, window->SaveItem);
  const testing::UiCall& saveDialog = ui.Calls().back();
  EXPECT_EQ(saveDialog.kind, testing::UiCall::Kind::SaveFile);
  EXPECT_EQ(saveDialog.file.fileName, "dials.cd");
  EXPECT_EQ(saveDialog.file.initialDir, source);
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - " + source + "dials.cd");
  ExpectGolden(source + "dials.cd", "dials.cd");

  GenerateAll();
  ExpectGeneratedFiles();

  // Saved again, now with the method bodies that generating gave the items.
  Choose(window->File1, window->Savecomponentdef1);
  EXPECT_FALSE(window->Modified);
  EXPECT_NE(ReadFileBytes(source + "dials.cd").find("L1=begin"), std::string::npos);

  // Saved, so Exit closes without a question.
  const std::size_t callsBeforeExit = ui.Calls().size();
  Choose(window->File1, window->ExitItem);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ui.Calls().size(), callsBeforeExit);

  // The saved file in a fresh window makes the same files again.
  window.reset();
  for (const auto& entry : std::filesystem::directory_iterator(target))
    std::filesystem::remove(entry.path());
  StartEmpty();
  ui.AnswerFile(source + "dials.cd");
  Choose(window->File1, window->Opencomponentdefinition1);
  ASSERT_TRUE(window->DefinitionOpen);
  EXPECT_FALSE(window->Modified);
  GenerateAll();
  ExpectGeneratedFiles();
}

}  // namespace
}  // namespace tarnholt
