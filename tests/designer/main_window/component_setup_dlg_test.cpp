/*
 * Checks the component-definition main window through its own widgets. The fixture gives each test
 * a fresh TComponentSetupDlg and sends reported errors into a vector. Create starts the window
 * through FormCreate with scripted arguments, an instance check and palette names. Tests then read
 * the window's title, flags and controls, and the global PageListIndex and PageItemIndex arrays
 * that record each page's selected row and stored item. Message boxes go through a ScriptedUi,
 * which records each call and hands out queued answers, so tests can check that none were asked or
 * that every answer was used.
 */
#include "designer/main_window/component_setup_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <filesystem>
#include <map>
#include <memory>

#include "definition/item_rules.h"
#include "designer/dialogs/ask_name_dlg.h"
#include "designer/dialogs/two_button_dlg.h"
#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/form_resizer.h"
#include "designer/forms.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"
#include "tests/designer/layout_check.h"
#include "tests/designer/window_fixture.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/wine_prefix.h"

namespace tarnholt {
namespace {

using testing::ScriptedUi;

// Widget texts are turned into CP1252 bytes so they compare directly with the single-byte string
// literals the tests expect.
std::string Text(const QString& text) { return Cp1252FromQString(text); }

// Collects every entry of the combo in stored order, not only the current one; an empty combo
// gives an empty vector.
std::vector<std::string> Items(const QComboBox* combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(Text(combo->itemText(i)));
  return items;
}

// Reads the rows as displayed, so the result shows the list's sort order rather than the order the
// items are stored in the definition.
std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(Text(list->item(i)->text()));
  return lines;
}

// Each test gets a new window, a new temporary folder and a freshly allocated CurrentDef, so no
// selection or Modified flag carries over between tests.
class MainWindowTest : public ::testing::Test {
 protected:
  // The error hook is installed before the window is built and started, so anything reported
  // during FormCreate lands in errors and not in a real dialog.
  void SetUp() override {
    // Only the UTF-8 message text is kept; the first argument is dropped, so tests compare the
    // wording alone.
    testing::WidgetTestApp().ShowError = [this](const std::string&, const MessageText& text) {
      errors.push_back(text.Utf8());
    };
    AllocateCurrentDef();
    folder = testing::MakeTempFolder();
    window = std::make_unique<TComponentSetupDlg>();
  }
  // Clearing the hook keeps the shared test application from writing into the errors vector of a
  // fixture that no longer exists.
  void TearDown() override { testing::WidgetTestApp().ShowError = nullptr; }

  // Both callbacks capture their values by copy, so they stay valid after Create returns and while
  // the window keeps the start data.
  void Create(std::vector<std::string> arguments, bool anotherCopy = false,
              std::vector<std::string> paletteNames = {}) {
    MainWindowStart start;
    start.arguments = std::move(arguments);
    start.isAnotherInstanceRunning = [anotherCopy] { return anotherCopy; };
    start.palettePageNames = [paletteNames] { return paletteNames; };
    start.ui = &ui;
    start.defaultTargetDir = "/tmp/";
    window->FormCreate(start);
  }
  // The sample definition's path is the only argument, so the window opens it during FormCreate
  // exactly as a command-line start would.
  void CreateWithSample() { Create({testing::WriteSampleDefinition(folder)}); }

  // Chooses a line as the user's click would.
  void Click(int page, const std::string& line) {
    // The tab is switched first because a page's list is filled when the page is first shown;
    // without this the lookup could search an empty list.
    window->TabbedNotebook1->setCurrentIndex(page);
    SortedListBox* list = window->PageListBox(page);
    // IndexOf matches the whole line text; a line that is not listed gives a negative index, and
    // the ASSERT then returns from Click only, so the calling test goes on with its expectations
    // failing.
    const int index = list->IndexOf(line);
    ASSERT_GE(index, 0) << line;
    // Setting the row fires the list's selection handler, which updates PageListIndex,
    // PageItemIndex and the item controls just as a mouse click does.
    list->setCurrentRow(index);  // runs the list's click handler
  }

  // Paths are formed by appending file names directly to folder, as in folder + "notes.cd", so the
  // folder string carries its trailing separator.
  std::string folder;
  // Records every message box the window asks for and answers from a queue filled with
  // AnswerMessage.
  ScriptedUi ui;
  std::vector<std::string> errors;
  // Held by pointer so a test can throw the window away and build a clean one, as the Wine path
  // cases do for each argument.
  std::unique_ptr<TComponentSetupDlg> window;
};

// With no argument the window shows its empty state: no title file, the notebook hidden, every
// item button hidden and disabled, and the central area painted teal.
TEST_F(MainWindowTest, StartsWithoutADefinition) {
  Create({});
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (None)");
  EXPECT_FALSE(window->DefinitionOpen);
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(window->HelpContext, 0);
  EXPECT_TRUE(window->TabbedNotebook1->isHidden());
  for (QPushButton* button : {window->AddBtn, window->DeleteBtn, window->CodeBtn, window->HelpTextBtn}) {
    EXPECT_FALSE(button->isEnabled()) << Text(button->text());
    EXPECT_TRUE(button->isHidden()) << Text(button->text());
  }
  // The teal background marks the state without a definition; the next test expects a different
  // colour once a definition is open.
  EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 128));
  // The built-in palette list is offered in alphabetical order when the start gives no palette
  // names.
  EXPECT_EQ(Items(window->DefaultPalette),
            (std::vector<std::string>{"Additional", "Data Access", "Data Controls", "Dialogs",
                                      "Internet", "Samples", "Standard", "System", "Win 3.1",
                                      "Win32", "Win95"}));
  EXPECT_TRUE(ui.Calls().empty());
}

// Only the first argument is opened; the second must not cause an error or a message box.
TEST_F(MainWindowTest, ADefinitionGivenAsArgumentFillsEveryPage) {
  const std::string path = testing::WriteSampleDefinition(folder);
  Create({path, "ignored.cd"});
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - " + path);
  EXPECT_TRUE(window->DefinitionOpen);
  EXPECT_FALSE(window->Modified);
  // HelpContext is 100 plus the current page index, so the Main page, which a fill selects, gives
  // 100.
  EXPECT_EQ(window->HelpContext, 100);
  EXPECT_TRUE(window->FilledPages.all());
  EXPECT_FALSE(window->TabbedNotebook1->isHidden());
  EXPECT_NE(window->centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 128));
  EXPECT_EQ(window->TabbedNotebook1->currentIndex(), kMainPage);

  EXPECT_EQ(Text(window->NewClassName->text()), "TGauge2");
  EXPECT_EQ(Text(window->UnitName->text()), "Gauges2");
  EXPECT_FALSE(window->UnitNameLimited->isChecked());
  EXPECT_EQ(Text(window->ParentClass->text()), "TGraphicControl");
  EXPECT_EQ(Text(window->TargetDirLabel->text()), folder);
  EXPECT_EQ(Text(window->Description->text()), "A round gauge with a needle");
  EXPECT_EQ(Text(window->DefaultPalette->currentText()), "Samples");
  EXPECT_EQ(Lines(window->UnitList), (std::vector<std::string>{"Classes", "Controls", "Graphics"}));
  EXPECT_EQ(Text(window->CopyrightLine->currentText()), "Copyright \xA9 2026 by Ann Example");
  EXPECT_EQ(Items(window->CopyrightLine).back(), "Copyright \xA9 2026 by Ann Example");

  // Lines are sorted without regard to case: "secret" comes between "Linked" and "Zeta", where a
  // byte order would put it last.
  EXPECT_EQ(window->PropListBox->Lines(),
            (std::vector<std::string>{"Alpha : String", "Caption : TCaption", "Cells : String",
                                      "Linked : String", "secret : Integer", "Zeta : Integer"}));
  EXPECT_EQ(window->MethodsListBox->Lines(),
            (std::vector<std::string>{"Odd", "Paint", "Value(Index : Integer) : Integer"}));
  EXPECT_EQ(window->EventsListBox->Lines(), std::vector<std::string>{"OnClick"});
  EXPECT_EQ(window->VarListBox->Lines(),
            (std::vector<std::string>{"Count : Longint", "FTimer : TTimer"}));
  // After a fill no page has a selection: both the list row and the definition index are -1 on
  // every item page.
  for (int page = kPropertiesPage; page <= kVariablesPage; ++page) {
    EXPECT_EQ(window->PageListBox(page)->ItemIndex(), -1);
    EXPECT_EQ(PageListIndex[page], -1);
    EXPECT_EQ(PageItemIndex[page], -1);
  }
  // After a fill the item controls are empty and disabled.
  for (QWidget* control : std::initializer_list<QWidget*>{
           window->PropName, window->InheritedProp, window->UseWriteMethod, window->MethodHeader,
           window->EventName, window->HandlerDecl, window->VariableName, window->VariableScope})
    EXPECT_FALSE(control->isEnabled()) << Text(control->objectName());
  EXPECT_TRUE(window->PropName->text().isEmpty());
  EXPECT_TRUE(ui.Calls().empty());
}

// Started by Wine, as the ".cd" file class under Wine does, Tarnholt gets
// the file as a Windows path.
TEST_F(MainWindowTest, AWindowsPathAsArgumentOpensTheFileOfTheWinePrefix) {
  testing::TestWinePrefix prefix;
  std::filesystem::create_directories(prefix.driveC + "Comps");
  const std::string path = testing::WriteSampleDefinition(prefix.driveC + "Comps/");
  // The argument differs in case from the folder and file on disk, so the Windows path must be
  // matched without regard to case; the title then shows the Linux path that was found.
  Create({"C:\\COMPS\\Gauges2.CD"});
  EXPECT_TRUE(window->DefinitionOpen);
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - " + path);
  EXPECT_EQ(Text(window->NewClassName->text()), "TGauge2");
  EXPECT_TRUE(ui.Calls().empty());
}

// A Windows path that names no file is named as given, with the Linux file
// it stands for where a drive of the prefix leads there; never as a file of
// that odd name in the current folder.
TEST_F(MainWindowTest, AWindowsPathThatNamesNoFileIsReportedAsGivenWithItsLinuxFile) {
  testing::TestWinePrefix prefix;
  // The folder is created in lower case while the argument names it in mixed case, so only a
  // case-insensitive match reaches it.
  std::filesystem::create_directories(prefix.driveC + "komponenten f\xC3\xBCr delphi");
  // An empty file named plain makes a path that goes through it as a folder fail with "Not a
  // directory" and not "No such file".
  testing::WriteFileBytes(prefix.driveC + "plain", "");
  const std::string missing = "C:\\Komponenten f\xC3\xBCr Delphi\\fehlt.cd";
  struct Case {
    std::string argument;
    std::string message;
  };
  // Each expected message repeats the argument as typed and, where a drive resolves, the Linux
  // path it leads to in parentheses.
  const std::vector<Case> cases = {
      // The folder is found without regard to case; the file is not there.
      {missing, "Could not open " + missing + " (" + prefix.driveC +
                    "komponenten f\xC3\xBCr delphi/fehlt.cd): No such file or directory."},
      // From the first part that is missing on, the parts as given.
      {"c:\\Neu\\Teil\\x.cd", "Could not open c:\\Neu\\Teil\\x.cd (" + prefix.driveC +
                                  "Neu/Teil/x.cd): No such file or directory."},
      {"C:\\plain\\x.cd",
       "Could not open C:\\plain\\x.cd (" + prefix.driveC + "plain/x.cd): Not a directory."},
      // A drive that leads nowhere has no Linux file.
      {"Q:\\Komponenten\\x.cd", "Could not open Q:\\Komponenten\\x.cd: no drive Q: in the Wine "
                                "prefix in " + prefix.folder + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    errors.clear();
    // A new window for each case, so a definition or title left by an earlier argument cannot hide
    // a failure.
    window = std::make_unique<TComponentSetupDlg>();
    Create({c.argument});
    EXPECT_EQ(errors, std::vector<std::string>{c.message});
    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_FALSE(window->DefinitionOpen);
    EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (None)");
  }
  // Without a prefix no drive leads anywhere.
  const testing::ScopedEnv noPrefix("WINEPREFIX", folder + "no-prefix/");
  errors.clear();
  window = std::make_unique<TComponentSetupDlg>();
  Create({missing});
  EXPECT_EQ(errors, std::vector<std::string>{"Could not open " + missing +
                                             ": no drive C: in the Wine prefix in " + folder +
                                             "no-prefix/."});
}

TEST_F(MainWindowTest, ADefinitionWithoutAFileIsUntitledAndClosingItLeavesNone) {
  CreateWithSample();
  window->TabbedNotebook1->setCurrentIndex(kVariablesPage);
  // An empty file name is what makes the title read "(Untitled)" and not a path.
  CurrentDef->MainInfo.FileName = "";  // as a new definition has it
  // Set beforehand to show that ShowDefinition clears it.
  window->ExitConfirmed = true;
  // Showing a definition also returns to the Main page and sets its help context, whatever page
  // was current before.
  window->ShowDefinition();
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (Untitled)");
  EXPECT_FALSE(window->ExitConfirmed);
  EXPECT_EQ(window->TabbedNotebook1->currentIndex(), kMainPage);
  EXPECT_EQ(window->HelpContext, 100);
  // The description field is limited to 65 characters once a definition is shown.
  EXPECT_EQ(window->Description->maxLength(), 65);

  // Marked modified first, to show that closing with ShowNoDefinition clears Modified and does not
  // keep it.
  window->SetModified();
  window->ExitConfirmed = true;
  // Closing empties every page flag, hides the notebook and drops the help context back to 0.
  window->ShowNoDefinition();
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (None)");
  EXPECT_FALSE(window->Modified);
  EXPECT_FALSE(window->ExitConfirmed);
  EXPECT_FALSE(window->DefinitionOpen);
  EXPECT_TRUE(window->FilledPages.none());
  EXPECT_EQ(window->HelpContext, 0);
  EXPECT_TRUE(window->TabbedNotebook1->isHidden());
  EXPECT_FALSE(window->CodeBtn->isEnabled());
}

// The list shows lines sorted while the definition keeps items in file order, so the row and the
// stored index differ and both must be kept.
TEST_F(MainWindowTest, ClickingALineShowsItsItemAlthoughTheItemsAreStoredUnsorted) {
  CreateWithSample();
  Click(kPropertiesPage, "Alpha : String");
  // Zeta is item 1 and Alpha item 2, yet Alpha is row 0 of the list.
  EXPECT_EQ(PageItemIndex[kPropertiesPage], 2);  // stored after Zeta
  EXPECT_EQ(PageListIndex[kPropertiesPage], 0);
  EXPECT_EQ(window->CurrentItemIndex(), 2);
  EXPECT_EQ(Text(window->PropName->text()), "Alpha");
  EXPECT_EQ(Text(window->PropType->currentText()), "String");
  EXPECT_EQ(Text(window->PropDefault->currentText()), "'Hello'");
  EXPECT_EQ(Text(window->PropDescription->text()), "The first text");
  EXPECT_TRUE(window->UseReadMethod->isChecked());
  EXPECT_TRUE(window->UseWriteMethod->isChecked());
  EXPECT_TRUE(window->UseWriteMethod->isEnabled());

  // A message only a method with one var parameter takes; shown as it is.
  CurrentDef->Item(8).Method.WinMessage = "WM_PAINT";
  Click(kMethodsPage, "Value(Index : Integer) : Integer");
  EXPECT_EQ(window->MethodKind->currentIndex(), 1);
  EXPECT_EQ(Text(window->MethodHeader->text()), "Value(Index : Integer) : Integer");
  // Index 2 of DoOverride is the case of a method that does not override and is dynamic.
  EXPECT_EQ(window->DoOverride->currentIndex(), 2);  // not overriding, dynamic
  EXPECT_EQ(window->MethodScope->ItemIndex(), 0);
  EXPECT_EQ(Text(window->WinMessage->currentText()), "WM_PAINT");
  // A Mode outside 0..2 (no file gives one) leaves the box showing what it
  // showed.
  CurrentDef->Item(9).Method.Mode = 7;
  // With Mode 7 no entry of DoOverride fits, so it keeps index 2 from the method shown before;
  // Paint then proves the box still moves for a valid Mode.
  Click(kMethodsPage, "Odd");
  EXPECT_EQ(window->DoOverride->currentIndex(), 2);
  EXPECT_EQ(window->MethodScope->ItemIndex(), 2);
  Click(kMethodsPage, "Paint");
  EXPECT_EQ(window->DoOverride->currentIndex(), 0);

  Click(kEventsPage, "OnClick");
  EXPECT_EQ(Text(window->EventName->text()), "OnClick");
  EXPECT_EQ(Text(window->HandlerDecl->text()), "Click");
  EXPECT_TRUE(window->OverrideHandlerCheckBox->isChecked());
  EXPECT_TRUE(window->OverrideHandlerCheckBox->isEnabled());
  EXPECT_TRUE(window->PublishCheckBox->isChecked());

  Click(kVariablesPage, "FTimer : TTimer");
  // A subcomponent variable is created and freed by the component, so its default is disabled and
  // the create/free note is shown.
  EXPECT_TRUE(window->VariableIsObject->isChecked());
  EXPECT_TRUE(window->VariableIsSubComponent->isChecked());
  EXPECT_FALSE(window->VariableDefault->isEnabled());
  EXPECT_FALSE(window->VarCreateFreeLabel->isHidden());
  EXPECT_EQ(window->VariableScope->ItemIndex(), 2);
  // A plain variable hides the note again and enables its default.
  Click(kVariablesPage, "Count : Longint");
  EXPECT_TRUE(window->VarCreateFreeLabel->isHidden());
  EXPECT_TRUE(window->VariableDefault->isEnabled());
  EXPECT_EQ(Text(window->VariableDefault->currentText()), "0");
  EXPECT_EQ(window->VariableScope->ItemIndex(), 1);

  // Each page keeps its own selection.
  EXPECT_EQ(PageItemIndex[kPropertiesPage], 2);
  EXPECT_EQ(PageItemIndex[kMethodsPage], 7);
}

// One row per sample property: the label above the variable box, its content, the visibility
// shown, and which controls are enabled.
TEST_F(MainWindowTest, PropertyLabelsAndBoxesFollowTheProperty) {
  CreateWithSample();
  struct Case {
    const char* line;
    const char* varOrLink;
    const char* varName;
    const char* visibility;
    bool readEnabled, writeEnabled, inheritedEnabled, defaultEnabled;
  };
  const Case cases[] = {
      {"Alpha : String", "Variable:", "FAlpha", "published", true, true, true, true},
      {"Zeta : Integer", "Variable:", "FZeta", "published", true, true, true, true},
      {"Linked : String", "Links with:", "FTimer.Name", "published", false, false, false, true},
      {"Caption : TCaption", "Variable:", "", "hidden", false, false, true, true},
      {"Cells : String", "Variable:", "", "public", false, false, true, true},
      {"secret : Integer", "Variable:", "Fsecret", "protected", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Click(kPropertiesPage, c.line);
    EXPECT_EQ(Text(window->VarOrLinkLabel->text()), c.varOrLink);
    EXPECT_EQ(Text(window->PropVarName->text()), c.varName);
    EXPECT_EQ(Text(window->PropVisibilityLabel->text()), c.visibility);
    EXPECT_EQ(window->UseReadMethod->isEnabled(), c.readEnabled);
    EXPECT_EQ(window->UseWriteMethod->isEnabled(), c.writeEnabled);
    EXPECT_EQ(window->InheritedProp->isEnabled(), c.inheritedEnabled);
    EXPECT_EQ(window->PropDefault->isEnabled(), c.defaultEnabled);
    // A label is as wide as its text, so none is cut off.
    EXPECT_GE(window->PropVarName->width(), window->PropVarName->sizeHint().width());
  }
  Click(kPropertiesPage, "Caption : TCaption");
  // For an inherited property the read and write methods belong to the parent, so the read box is
  // cleared; the unpublish box is checked.
  EXPECT_FALSE(window->UseReadMethod->isChecked());  // inherited: the methods are the parent's
  EXPECT_TRUE(window->UnpublishProp->isChecked());
}

TEST_F(MainWindowTest, TheEntryBoxesShowTheItemsTypeAndSpecialKind) {
  CreateWithSample();
  // Only the property type combo is marked as belonging to a property; each default combo is tied
  // to the type combo of its own page.
  EXPECT_TRUE(window->PropType->IsProperty());
  EXPECT_FALSE(window->VariableDataType->IsProperty());
  EXPECT_EQ(window->PropDefault->TypeCombo, window->PropType);
  EXPECT_EQ(window->VariableDefault->TypeCombo, window->VariableDataType);
  struct Case {
    const char* line;
    const char* shown;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {"Cells : String", "Index with [I, J : Longint]",
       {"None", "Index with [I : Longint]", "Index with [I, J : Longint]",
        "Index with [S : String]"}},
      // An inherited property's kinds are its parent's business.
      {"Caption : TCaption", "None", {"None"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Click(kPropertiesPage, c.line);
    EXPECT_EQ(Text(window->PropSpecialCombo->currentText()), c.shown);
    EXPECT_EQ(Items(window->PropSpecialCombo), c.offered);
  }
  // Refilling the page clears the special-kind combo back to None alone, with no data type left
  // behind.
  window->FillPage(kPropertiesPage);
  EXPECT_EQ(window->PropSpecialCombo->Selection(), psNone);
  EXPECT_EQ(Items(window->PropSpecialCombo), std::vector<std::string>{"None"});
  EXPECT_TRUE(window->PropSpecialCombo->DataType().empty());
}

// Main has no Add or Delete; on each item page Add is always enabled, while Delete, Code and Help
// text need a selected line.
TEST_F(MainWindowTest, ItemButtonsFollowThePageAndItsSelection) {
  CreateWithSample();
  struct Case {
    int page;
    const char* line;  // none: no selection
    bool add, del, code, text;
  };
  const Case cases[] = {
      {kMainPage, nullptr, false, false, true, true},
      {kPropertiesPage, nullptr, true, false, false, false},
      {kPropertiesPage, "Zeta : Integer", true, true, true, true},
      {kMethodsPage, nullptr, true, false, false, false},
      {kMethodsPage, "Paint", true, true, true, true},
      {kEventsPage, nullptr, true, false, false, false},
      {kEventsPage, "OnClick", true, true, true, true},
      {kVariablesPage, nullptr, true, false, false, false},
      {kVariablesPage, "Count : Longint", true, true, true, true},
      {kMainPage, nullptr, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + (c.line ? std::string(" ") + c.line : ""));
    window->TabbedNotebook1->setCurrentIndex(c.page);
    if (c.line) Click(c.page, c.line);
    EXPECT_EQ(window->AddBtn->isEnabled(), c.add);
    EXPECT_EQ(window->DeleteBtn->isEnabled(), c.del);
    EXPECT_EQ(window->CodeBtn->isEnabled(), c.code);
    EXPECT_EQ(window->HelpTextBtn->isEnabled(), c.text);
    // The default button is Code on Main and Add on every item page, which decides what Enter
    // presses.
    EXPECT_EQ(window->AddBtn->isDefault(), c.page != kMainPage);
    EXPECT_EQ(window->CodeBtn->isDefault(), c.page == kMainPage);
    // For example, the Methods page gives 100 + 2 = 102.
    EXPECT_EQ(window->HelpContext, 100 + c.page);
  }
}

TEST_F(MainWindowTest, EnterPressesTheDefaultButtonOfThePage) {
  std::map<std::string, int> clicks;
  // The counters are connected before Create; the buttons already exist because the window is
  // built in SetUp. Each click is counted under the button's object name.
  for (QPushButton* button : {window->AddBtn, window->DeleteBtn, window->CodeBtn, window->HelpTextBtn})
    QObject::connect(button, &QPushButton::clicked,
                     [&clicks, button] { ++clicks[Text(button->objectName())]; });
  auto enter = [](QWidget* control) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
  };
  Create({});
  window->show();
  // Without a definition the buttons are hidden, so Enter presses nothing.
  enter(window->centralWidget());  // no definition: the buttons are hidden
  EXPECT_TRUE(clicks.empty());

  // The same window is started again, this time with the sample definition.
  CreateWithSample();
  // Creates the dialogs the buttons open, such as the two-button and name-asking dialogs.
  CreateForms(window.get(), ui, folder + "Tarnholt.ini");
  // Code on the Main page asks which global declarations to edit: Cancel.
  testing::WhenModal([](QWidget*) { QTest::mouseClick(TwoButtonDlg->CancelBtn, Qt::LeftButton); },
                     window.get());
  enter(window->NewClassName);
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"CodeBtn", 1}}));
  Click(kPropertiesPage, "Zeta : Integer");
  // Add asks for the new item's name; the answer here is Cancel.
  auto enterAndCancel = [&](QWidget* control) {
    testing::WhenModal([](QWidget*) { QTest::mouseClick(AskNameDlg->CancelBtn, Qt::LeftButton); },
                       window.get());
    enter(control);
  };
  enterAndCancel(window->PropName);
  // Enter in the list and in a check box reaches Add too, not only in a line edit.
  enterAndCancel(window->PropListBox);
  enterAndCancel(window->InheritedProp);
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"AddBtn", 3}, {"CodeBtn", 1}}));
  ui.AnswerMessage(mrNo);  // "Delete Zeta?"
  // A focused push button handles Enter itself, so Delete is pressed and not the page's default
  // Add.
  enter(window->DeleteBtn);  // a focused push button takes Enter itself
  EXPECT_EQ(clicks["DeleteBtn"], 1);
  // The answer No keeps all 13 items of the sample.
  EXPECT_EQ(CurrentDef->Count, 13);
  EXPECT_EQ(clicks["AddBtn"], 3);
  // Ctrl+Return does not count as Enter, so Add is not pressed again.
  QTest::keyClick(window->PropName, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks["AddBtn"], 3);
}

TEST_F(MainWindowTest, APageWithoutASelectedLineHasNoItemAndNoItemButtons) {
  CreateWithSample();
  Click(kVariablesPage, "Count : Longint");
  ASSERT_EQ(PageItemIndex[kVariablesPage], 13);
  // A selection cleared by the list itself, not through the window's code, must still reset both
  // indexes and the buttons.
  window->VarListBox->clearSelection();  // the user's own change of selection
  EXPECT_EQ(PageListIndex[kVariablesPage], -1);
  EXPECT_EQ(PageItemIndex[kVariablesPage], -1);
  EXPECT_EQ(window->CurrentItemIndex(), -1);
  EXPECT_TRUE(window->AddBtn->isEnabled());
  EXPECT_FALSE(window->DeleteBtn->isEnabled());
  EXPECT_FALSE(window->CodeBtn->isEnabled());
  EXPECT_FALSE(window->HelpTextBtn->isEnabled());
  EXPECT_FALSE(window->VariableName->isEnabled());
}

// The handlers must be connected before the definition opens, so that they are already listening
// while the fill writes into every control.
TEST_F(MainWindowTest, FillingNeverSetsModified) {
  // Stand-ins for the fields' handlers: each marks the definition changed
  // unless the window is filling its own controls.
  auto handler = [this] {
    // Filling is the global flag the window holds while it writes its own controls.
    if (!Filling) window->SetModified();
  };
  for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    QObject::connect(edit, &QLineEdit::textChanged, handler);
  for (QComboBox* combo : window->findChildren<QComboBox*>()) {
    QObject::connect(combo, &QComboBox::currentTextChanged, handler);
    QObject::connect(combo, &QComboBox::currentIndexChanged, handler);
  }
  for (QCheckBox* box : window->findChildren<QCheckBox*>())
    QObject::connect(box, &QCheckBox::toggled, handler);
  CreateWithSample();
  ASSERT_FALSE(window->Modified);
  for (int page = kPropertiesPage; page <= kVariablesPage; ++page) {
    for (const std::string& line : window->PageListBox(page)->Lines()) {
      Click(page, line);
      EXPECT_FALSE(window->Modified) << line;
      // Filling must be cleared again after each item is shown, or later real edits would be
      // ignored.
      EXPECT_FALSE(Filling);
    }
  }
  window->RefillAllPages();
  EXPECT_FALSE(window->Modified);
  EXPECT_TRUE(window->DefinitionOpen);

  // Showing an item keeps a Modified that was set.
  window->SetModified();
  Click(kPropertiesPage, "Zeta : Integer");
  // Showing an item clears nothing: a Modified set earlier stays set.
  EXPECT_TRUE(window->Modified);
}

TEST_F(MainWindowTest, SwitchingTheEventViewRefillsTheListInTheOtherView) {
  CreateWithSample();
  Click(kEventsPage, "OnClick");
  // Switching to new events fills the list with the new events and clears its selection, since the
  // earlier row belongs to the other view.
  window->ShowNewEventsBtn->click();
  EXPECT_TRUE(window->ShowNewEventsBtn->isChecked());
  EXPECT_FALSE(window->ShowInheritedEventsBtn->isChecked());
  EXPECT_EQ(window->EventsListBox->Lines(), std::vector<std::string>{"OnChange"});
  EXPECT_EQ(PageListIndex[kEventsPage], -1);
  EXPECT_EQ(Text(window->EventsGroupBox->title()), " For new events ");
  EXPECT_EQ(Text(window->PublishCheckBox->text()), "Publish event");
  EXPECT_EQ(Text(window->HandlerArgumentLabel->text()), "Arguments:");
  // Overriding a handler applies only to inherited events, so the box is hidden in the new-events
  // view.
  EXPECT_TRUE(window->OverrideHandlerCheckBox->isHidden());

  Click(kEventsPage, "OnChange");
  // OnChange is stored as item 11 of the definition.
  EXPECT_EQ(PageItemIndex[kEventsPage], 11);
  EXPECT_EQ(Text(window->HandlerDecl->text()), "(Sender : TObject)");
  // The box is disabled for a new event, even after the view is switched back and it becomes
  // visible again.
  EXPECT_FALSE(window->OverrideHandlerCheckBox->isEnabled());
  EXPECT_TRUE(window->PublishCheckBox->isChecked());

  window->ShowInheritedEventsBtn->click();
  EXPECT_EQ(window->EventsListBox->Lines(), std::vector<std::string>{"OnClick"});
  EXPECT_EQ(Text(window->EventsGroupBox->title()), " For inherited events ");
  EXPECT_EQ(Text(window->PublishCheckBox->text()), "Publish event, if not already published");
  EXPECT_EQ(Text(window->HandlerArgumentLabel->text()), "Handler:");
  EXPECT_FALSE(window->OverrideHandlerCheckBox->isHidden());
}

TEST_F(MainWindowTest, ALineThatNoItemGivesIsReportedAndTheSelectionStays) {
  CreateWithSample();
  Click(kPropertiesPage, "Zeta : Integer");
  // The stored item is renamed behind the list's back, so the row still says Alpha but no item
  // gives that line.
  CurrentDef->Item(2).Prop.Name = "Beta";  // the list still says Alpha
  window->show();
  QListWidget* list = window->PropListBox;
  // A real mouse click on row 0 needs a shown window, so that the list has a layout to hit.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  ASSERT_EQ(errors.size(), 1u);
  // Tab 1 is the Properties page; the message quotes the row text that matched no item.
  EXPECT_EQ(errors[0], "Item \"Alpha : String\" could not be found after listbox click on tab 1.");
  EXPECT_FALSE(Filling);
  // The failed click leaves the earlier selection: Zeta, item 1 at row 5.
  EXPECT_EQ(PageItemIndex[kPropertiesPage], 1);
  EXPECT_EQ(PageListIndex[kPropertiesPage], 5);
}

TEST_F(MainWindowTest, ARewrittenLineKeepsItsPlaceUntilThePageIsFilledAgain) {
  CreateWithSample();
  Click(kPropertiesPage, "Zeta : Integer");
  CurrentDef->Item(1).Prop.Name = "Aardvark";
  // Rewrites only the selected row in place, without sorting, so the new text stays at row 5 and
  // the row stays selected.
  window->RefreshCurrentListEntry(window->PropListBox);
  EXPECT_EQ(window->PropListBox->Line(5), "Aardvark : Integer");
  EXPECT_EQ(window->PropListBox->ItemIndex(), 5);
  // A fill sorts again, moving Aardvark to row 0 and clearing the selection.
  window->FillPage(kPropertiesPage);
  EXPECT_EQ(window->PropListBox->Line(0), "Aardvark : Integer");
  EXPECT_EQ(window->PropListBox->ItemIndex(), -1);
}

TEST_F(MainWindowTest, RememberedLinesFindTheirItemsAgainAfterTheItemsAreSorted) {
  CreateWithSample();
  // After sorting, stored indexes change; lines must be found again through FindItemByListEntry.
  SortItems(*CurrentDef);
  EXPECT_EQ(CurrentDef->Item(1).Prop.Name, "Alpha");
  const int zeta = FindItemByListEntry(*CurrentDef, "Zeta : Integer", kPropertiesPage);
  EXPECT_EQ(CurrentDef->Item(zeta).Prop.Name, "Zeta");
  // Both kinds of event are searched on the Events page; only there.
  EXPECT_EQ(CurrentDef->Item(FindItemByListEntry(*CurrentDef, "OnChange", kEventsPage)).Kind,
            ItemKind::NewEvent);
  EXPECT_EQ(FindItemByListEntry(*CurrentDef, "OnChange", kMethodsPage), -1);
  EXPECT_EQ(FindItemByListEntry(*CurrentDef, "Zeta : Integer", kVariablesPage), -1);
  // The lookup matches case exactly, and the Main page has no items, so both give -1.
  EXPECT_EQ(FindItemByListEntry(*CurrentDef, "zeta : Integer", kPropertiesPage), -1);
  EXPECT_EQ(FindItemByListEntry(*CurrentDef, "", kMainPage), -1);

  window->TabbedNotebook1->setCurrentIndex(kVariablesPage);
  const int count = FindItemByListEntry(*CurrentDef, "Count : Longint", kVariablesPage);
  // Selecting by item finds its row in the sorted list, sets the page's index and shows the item's
  // fields.
  window->SelectItemInList(kVariablesPage, CurrentDef->Item(count));
  EXPECT_EQ(window->VarListBox->ItemIndex(), 0);
  EXPECT_EQ(PageItemIndex[kVariablesPage], count);
  EXPECT_EQ(Text(window->VariableName->text()), "Count");
}

TEST_F(MainWindowTest, APageIsFilledWhenFirstShown) {
  CreateWithSample();
  Click(kMethodsPage, "Paint");
  window->TabbedNotebook1->setCurrentIndex(kMainPage);
  // Clearing the page's filled bit makes the next switch to that page fill it again, which drops
  // its selection.
  window->FilledPages.reset(kMethodsPage);
  window->TabbedNotebook1->setCurrentIndex(kMethodsPage);
  EXPECT_TRUE(window->FilledPages.test(kMethodsPage));
  EXPECT_EQ(window->MethodsListBox->ItemIndex(), -1);
  EXPECT_EQ(PageItemIndex[kMethodsPage], -1);
  EXPECT_EQ(window->HelpContext, 102);
  // A page already filled keeps its selection.
  Click(kVariablesPage, "Count : Longint");
  window->TabbedNotebook1->setCurrentIndex(kMainPage);
  window->TabbedNotebook1->setCurrentIndex(kVariablesPage);
  // Variables was still filled, so the switch back keeps item 13 selected.
  EXPECT_EQ(PageItemIndex[kVariablesPage], 13);
}

TEST_F(MainWindowTest, AFileThatIsNotADefinitionLeavesNoDefinition) {
  const std::string path = folder + "notes.cd";
  testing::WriteFileBytes(path, "These are my notes.\n");
  // The window reports a file that is not a definition through a message box, not through
  // ShowError; the queued Ok closes it.
  ui.AnswerMessage(mrOk);
  Create({path});
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (None)");
  EXPECT_FALSE(window->DefinitionOpen);
  EXPECT_TRUE(window->TabbedNotebook1->isHidden());
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindowTest, AFileThatCannotBeOpenedIsShownAsAnErrorAndTheWindowIsMadeAllTheSame) {
  // A file that cannot be opened reaches ShowError once, naming the file, and the window is still
  // built in its empty state.
  Create({folder + "missing.cd"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("missing.cd"), std::string::npos);
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (None)");
  EXPECT_FALSE(window->DefinitionOpen);
}

TEST_F(MainWindowTest, TheIdesPaletteNamesReplaceTheBuiltInList) {
  // The names from the start replace the built-in list and are sorted without regard to case:
  // ActiveX comes before additional.
  Create({}, false, {"Standard", "additional", "ActiveX"});
  EXPECT_EQ(Items(window->DefaultPalette),
            (std::vector<std::string>{"ActiveX", "additional", "Standard"}));
}

TEST_F(MainWindowTest, AFirstCopyIsCentredAndASecondKeepsTheDefaultPosition) {
  const QPoint defaultPosition = window->pos();
  // When another copy is running, the window keeps the position it was constructed with.
  Create({}, true);
  EXPECT_EQ(window->pos(), defaultPosition);

  // A first copy started with no arguments; its frame centre must lie within 2 pixels of the
  // screen's available centre.
  TComponentSetupDlg first;
  MainWindowStart start;
  start.isAnotherInstanceRunning = [] { return false; };
  first.FormCreate(start);
  const QRect screen = first.screen()->availableGeometry();
  EXPECT_LE((first.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST_F(MainWindowTest, ControlsAreNamedAndRescaledWithTheWindow) {
  CreateWithSample();
  // Object names let the layout and size code find the controls by name.
  for (const char* name : {"TabbedNotebook1", "AddBtn", "PropListBox", "MethodScope",
                           "ShowNewEventsBtn", "VarCreateFreeLabel", "ComponentEditorBtn"})
    EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
  EXPECT_TRUE(window->ComponentEditorBtn->isHidden());

  window->show();
  QApplication::processEvents();
  const QSize designed = window->size();
  const QRect notebook = window->TabbedNotebook1->geometry();
  const QRect list = window->PropListBox->geometry();
  // Growing the window scales every control's position and size by the same factor: twice the
  // window size doubles each rectangle.
  window->resize(designed * 2);
  QApplication::processEvents();
  EXPECT_EQ(window->TabbedNotebook1->geometry(),
            QRect(notebook.topLeft() * 2, notebook.size() * 2));
  EXPECT_EQ(window->PropListBox->geometry(), QRect(list.topLeft() * 2, list.size() * 2));
  // Sizes below the designed one are not allowed; the window returns to the designed size and the
  // original geometry.
  window->resize(designed / 2);  // below the designed size: back to it
  QApplication::processEvents();
  EXPECT_EQ(window->size(), designed);
  EXPECT_EQ(window->TabbedNotebook1->geometry(), notebook);
}

// What a user would see as broken: a caption cut off, or one control over
// another. Checked on every page at the designed size, with a long target
// folder and link shown.
TEST_F(MainWindowTest, NoControlIsCutOffOrCoversAnother) {
  CreateWithSample();
  window->show();
  // A long target folder and a long link are shown so that shortened texts and tooltips are
  // exercised.
  CurrentDef->MainInfo.TargetDir = "/home/annabelle/projects/delphi/components/gauges/version2/";
  window->FillPage(kMainPage);
  CurrentDef->Item(3).Prop.Link = "ScrollingGaugeFrame.NeedleColourWhenAboveTheWarningLevel";
  // For a combo box the needed width is its widest entry plus 30 pixels; editable combos, line
  // edits, lists, tab widgets and group boxes are skipped because their texts scroll or they only
  // hold other controls.
  auto fits = [](QWidget* control) {
    int needed = control->sizeHint().width();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      needed = 0;
      for (int i = 0; i < combo->count(); ++i)
        needed = std::max(needed, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 30);
      if (combo->isEditable()) return;  // typed texts scroll
    }
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QListWidget*>(control) ||
        qobject_cast<QTabWidget*>(control) || qobject_cast<QGroupBox*>(control))
      return;
    EXPECT_LE(needed, control->width()) << Text(control->objectName());
  };
  // Only named direct children are checked, leaving out the component editor button, which is
  // hidden; each must lie inside its parent and clear of the others.
  auto checkChildren = [&](QWidget* parent) {
    std::vector<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->objectName().isEmpty() && child != window->ComponentEditorBtn) controls.push_back(child);
    testing::ExpectInsideAndApart(parent, controls, fits);
  };
  // One line to select per page, so the item controls show real content; the Main page has no
  // list.
  const char* shownLines[] = {nullptr, "Linked : String", "Value(Index : Integer) : Integer",
                              "OnClick", "FTimer : TTimer"};
  for (int page = 0; page < kPageCount; ++page) {
    SCOPED_TRACE(page);
    window->TabbedNotebook1->setCurrentIndex(page);
    if (shownLines[page]) Click(page, shownLines[page]);
    QApplication::processEvents();
    checkChildren(window->TabbedNotebook1->widget(page));
  }
  checkChildren(window->EventsGroupBox);
  checkChildren(window->centralWidget());
  // Every radio button needs its text width plus 16 pixels for its indicator inside its group.
  for (RadioGroup* group : {window->MethodScope, window->VariableScope})
    for (QWidget* button : group->findChildren<QWidget*>())
      EXPECT_LE(button->sizeHint().width() + 16, group->width()) << Text(group->objectName());
  // The longest special-kind text must fit in the combo, plus 30 pixels for the arrow.
  const int specialText = window->PropSpecialCombo->fontMetrics().horizontalAdvance(
      "Object type (value to be assigned)");
  EXPECT_LE(specialText + 30, window->PropSpecialCombo->width());
  // Texts too long for their place are shortened in the middle and shown
  // whole in the tooltip.
  EXPECT_EQ(Text(window->TargetDirLabel->toolTip()), CurrentDef->MainInfo.TargetDir.str());
  EXPECT_EQ(Text(window->PropVarName->toolTip()), CurrentDef->Item(3).Prop.Link.str());
}

}  // namespace
}  // namespace tarnholt
