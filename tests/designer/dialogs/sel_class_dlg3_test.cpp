/*
 * Tests TSelClassDlg3, the dialog that picks a parent class from four pages: an outline of library
 * classes, a List view with a typed name, an Express list of radio choices, and the custom classes
 * from a settings file. Make writes the settings, then builds the registration dialog and the
 * selection dialog over it. Show runs the selection dialog modally while the steps click and type
 * as a user would. Queued answers on ui serve its message, input and file dialogs in order,
 * WhenRegistering answers the registration window through its controls, and ShowError is caught
 * into errors. After each run the tests check the Selected fields, the calls made and the bytes of
 * the settings file.
 */
#include "designer/dialogs/sel_class_dlg3.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "designer/dialogs/register_class_dlg.h"
#include "designer/help_commands.h"
#include "designer/settings.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/qt/help_context.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"
#include "platform/text.h"
#include "tests/designer/dialogs/dialog_fixture.h"
#include "tests/platform/form_stream_builder.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::Text;
using testing::UiCall;

// Two custom classes, the second without a Unit key, behind a directory entry; tests compare the
// file byte for byte against this to see what was rewritten.
constexpr char kTwoClasses[] =
    "[Directories]\r\nDefinitions=/home/ann/\r\n"
    "[Class.TMyGrid]\r\nAncestor=TDrawGrid\r\nUnit=Mygrid\r\n"
    "[Class.TNoUnit]\r\nAncestor=TEdit\r\n";

// What the user types into the registration window before OK.
struct Registration {
  std::string ancestor;
  std::string unit;
};

class SelClassDlgTest : public testing::DialogTest {
 protected:
  void SetUp() override {
    // Routes error reports into errors; the handler captures this fixture.
    testing::WidgetTestApp().ShowError = [this](const std::string&, const MessageText& text) {
      errors.push_back(text.Utf8());
    };
    // A fresh folder per test, so no settings file carries over between tests.
    folder = testing::MakeTempFolder();
    settingsFile = folder + "Tarnholt.ini";
  }
  // Cleared because the handler captures this fixture, which is gone after the test.
  void TearDown() override { testing::WidgetTestApp().ShowError = nullptr; }

  // The two dialogs as start-up makes them: the registration window first.
  void Make(const std::string& settings = kTwoClasses) {
    // An empty settings string writes nothing and leaves whatever is at the path, such as the
    // folder of the last test.
    if (!settings.empty()) testing::WriteFileBytes(settingsFile, settings);
    // The registration dialog comes first because the selection dialog is built with a reference
    // to it.
    registerDlg = std::make_unique<TRegisterClassDlg>(nullptr, ui, settingsFile);
    dlg = std::make_unique<TSelClassDlg3>(nullptr, ui, *registerDlg);
  }

  // Shows the dialog and runs Steps while it is up, as the user would act.
  int Show(const std::function<void()>& steps, bool forNewDefinition = true) {
    // True asks for a new definition; false is a change of parent, which refuses the form kinds.
    dlg->ForNewDefinition = forNewDefinition;
    return Run(*dlg, steps);
  }

  // Answers the registration window, once it is up, through its own
  // controls: Answer typed and OK, or Cancel. Notes what it showed.
  void WhenRegistering(std::optional<Registration> answer) {
    // Arms the handler for the next modal window over dlg, so it must be called before the click
    // that opens that window.
    testing::WhenModal(
        [this, answer](QWidget*) {
          // Recorded before anything is typed, so it shows what the window opened with, as
          // "Registering TFancy||" when ancestor and unit are empty.
          registrations.push_back(Text(registerDlg->ClassUnknownLabel->text()) + "|" +
                                  Text(registerDlg->AncestorName->currentText()) + "|" +
                                  Text(registerDlg->UnitName->text()));
          if (!answer) {
            Click(registerDlg->CancelBtn);
            return;
          }
          // Retype replaces the field's whole contents; the ancestor goes into the combo's line
          // edit.
          Retype(registerDlg->AncestorName->lineEdit(), answer->ancestor.c_str());
          Retype(registerDlg->UnitName, answer->unit.c_str());
          Click(registerDlg->OKBtn);
        },
        dlg.get());
  }

  // Clicks the tab itself rather than setting the index, so the dialog reacts as it would to a
  // user.
  void ClickTab(int page) {
    QTabBar* bar = dlg->TabbedNotebook1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    ASSERT_EQ(dlg->TabbedNotebook1->currentIndex(), page);
  }
  // The outline's node with Text; expanded into view first.
  QTreeWidgetItem* Node(const std::string& text, int occurrence = 1) {
    // Walks the whole tree, collapsed nodes included; occurrence picks the nth node with that
    // text, so 2 gives the second match.
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItemIterator it(dlg->Outline1); *it != nullptr; ++it)
      if (Text((*it)->text(0)) == text && --occurrence == 0) found = *it;
    EXPECT_NE(found, nullptr) << text;
    return found;
  }
  QPoint NodePoint(QTreeWidgetItem* node) {
    // Every ancestor is expanded and the node scrolled into view first, so its rectangle is on
    // screen and the click lands on it.
    for (QTreeWidgetItem* up = node->parent(); up != nullptr; up = up->parent()) up->setExpanded(true);
    dlg->Outline1->scrollToItem(node);
    return dlg->Outline1->visualItemRect(node).center();
  }
  // As the platform delivers a double-click: the second press comes with it.
  static void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  }
  void ClickNode(const std::string& text, int occurrence = 1) {
    QTest::mouseClick(dlg->Outline1->viewport(), Qt::LeftButton, {},
                      NodePoint(Node(text, occurrence)));
  }
  // Clicks near the left edge, where the indicator sits, at half height; the index counts the
  // group's radio buttons in findChildren order.
  void ChooseExpress(int index) {
    QRadioButton* button = dlg->RadioGroup1->findChildren<QRadioButton*>()[index];
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    ASSERT_EQ(dlg->RadioGroup1->ItemIndex(), index);
  }
  void Type(const std::string& text) {
    // Clears the box with keys rather than setText, so the dialog sees each edit as it would from
    // a user.
    dlg->ComboBox1->lineEdit()->selectAll();
    QTest::keyClick(dlg->ComboBox1, Qt::Key_Backspace);
    // Converted from cp1252, the encoding of the dialog's own strings.
    QTest::keyClicks(dlg->ComboBox1, QStringFromCp1252(text));
  }
  void ClickCustomRow(const std::string& line) {
    // A missing row stops the test before clicking.
    const int row = dlg->CustomClassList->IndexOf(line);
    ASSERT_GE(row, 0) << line;
    QListWidget* list = dlg->CustomClassList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  // formMode defaults to 0, the value for a choice that involves no form.
  void ExpectChoice(const char* selectedClass, const char* ancestor, ClassCategory kind,
                    const char* unit, int formMode = 0) {
    EXPECT_EQ(dlg->SelectedClass, selectedClass);
    EXPECT_EQ(dlg->SelectedAncestor, ancestor);
    EXPECT_EQ(dlg->SelectedKind, kind);
    EXPECT_EQ(dlg->SelectedUnit, unit);
    EXPECT_EQ(dlg->SelectedForm.FormMode, formMode);
  }
  std::string SelectedNodeText() const {
    // Empty when no node is current.
    return dlg->Outline1->currentItem() ? Text(dlg->Outline1->currentItem()->text(0)) : "";
  }
  std::string FormFile(const std::string& name) {
    // A minimal form stream: a TPanelForm object named PanelForm with a Caption, which the import
    // tests find again in SelectedForm.
    testing::FormBytes form;
    form.Header16("FORM1").Object("TPanelForm", "PanelForm").Property("Caption").String("Panels")
        .End().End();
    const std::string path = folder + name;
    testing::WriteFileBytes(path, form.Bytes());
    return path;
  }

  std::string folder;
  std::string settingsFile;
  std::vector<std::string> errors;
  // What each registration window showed: its first label, ancestor and unit.
  std::vector<std::string> registrations;
  // Declared before dlg, so dlg, which refers to it, is destroyed first.
  std::unique_ptr<TRegisterClassDlg> registerDlg;
  std::unique_ptr<TSelClassDlg3> dlg;
};

// Every text the dialog shows, one line each, the outline indented by level.
std::string DialogTexts(const TSelClassDlg3& dlg) {
  // Builds the text compared against the golden file: caption, tabs, buttons by object name,
  // outline, list items and Express items.
  std::string text = "caption: " + Text(dlg.windowTitle()) + "\n";
  for (int page = 0; page < dlg.TabbedNotebook1->count(); ++page)
    text += "tab: " + Text(dlg.TabbedNotebook1->tabText(page)) + "\n";
  for (QPushButton* button : {dlg.OKBtn, dlg.CancelBtn, dlg.HelpBtn, dlg.ClassHelpBtn, dlg.ExpandBtn,
                              dlg.ShrinkBtn, dlg.AddBtn, dlg.DeleteBtn, dlg.EditBtn})
    text += "button " + button->objectName().toStdString() + ": " + Text(button->text()) + "\n";
  text += "outline:\n";
  for (QTreeWidgetItemIterator it(dlg.Outline1); *it != nullptr; ++it) {
    int level = 1;
    // A top node is level 1, indented two spaces per level.
    for (QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent()) ++level;
    text += std::string(static_cast<std::size_t>(level) * 2, ' ') + Text((*it)->text(0)) + "\n";
  }
  text += "list:\n";
  for (int i = 0; i < dlg.ComboBox1->count(); ++i)
    text += "  " + Text(dlg.ComboBox1->itemText(i)) + "\n";
  text += "express: " + Text(dlg.RadioGroup1->title()) + "\n";
  for (int i = 0; i < dlg.RadioGroup1->Count(); ++i)
    text += "  " + Text(dlg.RadioGroup1->ItemText(i)) + "\n";
  return text;
}

TEST_F(SelClassDlgTest, ShowsItsPagesWithTheirTextsAndStartsOnTheCollapsedOutline) {
  Make();
  // Checked before showing: the texts as the constructor leaves them.
  testing::ExpectMatchesGolden(DialogTexts(*dlg), "designer/dialogs/golden/sel_class_dlg3_texts.txt");
  EXPECT_EQ(dlg->size(), QSize(579, 330));
  EXPECT_EQ(HelpContextOf(dlg.get()), 202);
  for (int page = 0; page < 4; ++page)
    EXPECT_EQ(dlg->TabbedNotebook1->tabBar()->tabRect(page).width(), 118);
  // The 126 List view names, as ListViewClassNames also gives.
  EXPECT_EQ(dlg->ComboBox1->count(), 126);
  EXPECT_EQ(dlg->ComboBox1->maxVisibleItems(), 10);
  EXPECT_EQ(dlg->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(dlg->WrapperNodeIndex, 161);
  // Read from kTwoClasses and sorted.
  EXPECT_EQ(dlg->CustomClassList->Lines(), (std::vector<std::string>{"TMyGrid", "TNoUnit"}));
  EXPECT_TRUE(dlg->AddBtn->isDefault());

  int shown = 0;
  // The steps run once, while the dialog is up.
  EXPECT_EQ(Show([&] {
              for (QTreeWidgetItemIterator it(dlg->Outline1); *it != nullptr; ++it)
                if (!(*it)->isHidden() && (*it)->isExpanded()) ADD_FAILURE() << "expanded";
              EXPECT_EQ(SelectedNodeText(), "Derived from Delphi visual component");
              // A group is no class: neither OK nor Class help.
              EXPECT_FALSE(dlg->OKBtn->isEnabled());
              EXPECT_FALSE(dlg->ClassHelpBtn->isEnabled());
              ++shown;
              Click(dlg->CancelBtn);
            }),
            mrCancel);
  EXPECT_EQ(shown, 1);
  // Nothing was asked of the user.
  EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(SelClassDlgTest, ListViewNamesAreTheOutlinesClassesOnceAndTSplitter) {
  const std::vector<std::string> names = ListViewClassNames();
  ASSERT_EQ(names.size(), 126u);
  // Both names are counted: each must occur exactly once.
  EXPECT_EQ(std::count(names.begin(), names.end(), "TMediaPlayer"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "TSplitter"), 1);
  // In the order ListLineLess gives, the order the list box keeps.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), ListLineLess));
  for (const std::string& name : names) EXPECT_TRUE(IsIdentifier(name)) << name;
}

TEST_F(SelClassDlgTest, AChosenClassTakesItsOwnSpellingAnyOtherTwoCapitals) {
  Make();
  EXPECT_EQ(Show([&] {
              ClickTab(kListPage);
              // One letter only; OK and Class help stay off until the text grows.
              Type("t");
              // One character is no class yet.
              EXPECT_FALSE(dlg->OKBtn->isEnabled());
              EXPECT_FALSE(dlg->ClassHelpBtn->isEnabled());
              // Appended to the "t" already there; the box neither completes nor corrects the
              // case.
              QTest::keyClicks(dlg->ComboBox1, "button");
              EXPECT_EQ(Text(dlg->ComboBox1->currentText()), "tbutton");  // no completion
              EXPECT_TRUE(dlg->OKBtn->isEnabled());
              EXPECT_TRUE(dlg->ClassHelpBtn->isEnabled());
              // Enter answers the default button, which is on another page.
              QTest::keyClick(dlg->ComboBox1, Qt::Key_Return);
              EXPECT_TRUE(dlg->isVisible());
              Click(dlg->OKBtn);
            }),
            mrOk);
  // The typed "tbutton" takes the list's spelling, with its kind and unit.
  ExpectChoice("TButton", "TButton", ccWindowedControl, "Stdctrls");
  EXPECT_TRUE(ui.Calls().empty());

  // A class the dialog lists or that is registered takes its own spelling,
  // whatever the case it comes in.
  struct Case {
    const char* typed;  // on the List view; none: express item 2 ("TDbEdit")
    const char* selectedClass;
    const char* ancestor;
    const char* unit;
  };
  // Each case is run as a change of parent, so no form question is asked.
  const Case cases[] = {
      {"tcustompanel", "TCustomPanel", "TCustomPanel", "Extctrls"},
      {"TDBLOOKUPCOMBO", "TDBLookupCombo", "TDBLookupCombo", "Dblookup"},
      {"tmYgrid", "TMyGrid", "TDrawGrid", "Mygrid"},
      {nullptr, "TDBEdit", "TDBEdit", "Dbctrls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selectedClass);
    EXPECT_EQ(Show(
                  [&] {
                    if (c.typed != nullptr) {
                      ClickTab(kListPage);
                      Type(c.typed);
                    } else {
                      ClickTab(kExpressPage);
                      ChooseExpress(2);
                    }
                    Click(dlg->OKBtn);
                  },
                  false),
              mrOk);
    // The kind is the category of the ancestor, worked out the same way as the dialog does.
    ExpectChoice(c.selectedClass, c.ancestor, ClassCategoryOf(c.ancestor), c.unit);
  }

  // Any other name: the rest stays as typed.
  ui.AnswerMessage(mrYes);
  // Yes answers the question whether to add the unknown class; the registration window then gets
  // TEdit and Mine.
  WhenRegistering(Registration{"TEdit", "Mine"});
  EXPECT_EQ(Show([&] {
              ClickTab(kListPage);
              Type("tmYedit");
              Click(dlg->OKBtn);
            }),
            mrOk);
  // No list spelling applies, so the first two letters are upper-cased and the rest kept:
  // "tmYedit" becomes "TMYedit".
  ExpectChoice("TMYedit", "TEdit", ccWindowedControl, "Mine");
}

TEST_F(SelClassDlgTest, ANameThatIsNoIdentifierIsRefusedAndTheDialogStaysOpen) {
  Make();
  // A space inside, a bracket, a leading digit and a trailing space: each is refused.
  for (const char* typed : {"TMy Grid", "TMy]", "2Grid", "TButton "}) {
    // One OK per name for the refusal box.
    ui.AnswerMessage(mrOk);
    EXPECT_EQ(Show([&] {
                ClickTab(kListPage);
                Type(typed);
                Click(dlg->OKBtn);
                EXPECT_TRUE(dlg->isVisible());
                Click(dlg->CancelBtn);
              }),
              mrCancel);
    ASSERT_FALSE(ui.Calls().empty());
    const MessageRequest& box = ui.Calls().back().message;
    EXPECT_EQ(box.type, MsgType::Information);
    EXPECT_EQ(box.caption, "Select parent class");
    EXPECT_EQ(box.text, "\"" + std::string(typed) +
                            "\" is not a valid class name: a class name begins with a letter or "
                            "an underscore, followed by letters, digits and underscores only.");
  }
  // Refused names never reach the registration window.
  EXPECT_TRUE(registrations.empty());
  // Nothing was registered under the refused name.
  EXPECT_TRUE(registerDlg->Registry().FindCustomClass("TMy Grid").Ancestor.empty());
}

TEST_F(SelClassDlgTest, AnUnknownTypedClassIsRegisteredOrTheDialogStaysOpen) {
  Make();
  const std::string question =
      "TFancy is not in Tarnholt's list of standard VCL classes and is not in your list of custom "
      "and third-party classes.  Do you want to add it now?";
  // Declined, then registration cancelled: still open both times.
  ui.AnswerMessage(mrCancel);
  ui.AnswerMessage(mrYes);
  ui.AnswerMessage(mrYes);
  EXPECT_EQ(Show([&] {
              ClickTab(kListPage);
              Type("tfancy");
              Click(dlg->OKBtn);
              EXPECT_TRUE(dlg->isVisible());
              // Armed only after the first OK, because the declined question opens no window.
              WhenRegistering(std::nullopt);
              Click(dlg->OKBtn);
              EXPECT_TRUE(dlg->isVisible());
              WhenRegistering(Registration{"TCustomControl", "Fancy"});
              Click(dlg->OKBtn);
            }),
            mrOk);
  ASSERT_EQ(ui.MessageTexts(), (std::vector<std::string>(3, question)));
  EXPECT_EQ(ui.Calls()[0].message.caption, "Select parent class");
  EXPECT_EQ(ui.Calls()[0].message.buttons, mbYes | mbCancel);
  // Both windows opened with empty ancestor and unit.
  EXPECT_EQ(registrations, (std::vector<std::string>(2, "Registering TFancy||")));
  // The ancestor box gets the List view's names the first time.
  EXPECT_EQ(testing::Items(registerDlg->AncestorName), ListViewClassNames());
  ExpectChoice("TFancy", "TCustomControl", ccWindowedControl, "Fancy");
  // The new class takes its sorted place among the loaded ones.
  EXPECT_EQ(dlg->CustomClassList->Lines(),
            (std::vector<std::string>{"TFancy", "TMyGrid", "TNoUnit"}));
  // Saved as the dialog closed.
  const CustomClassEntry saved = CustomClassRegistry(settingsFile).FindCustomClass("TFancy");
  EXPECT_EQ(saved.Ancestor, "TCustomControl");
  EXPECT_EQ(saved.Unit, "Fancy");
}

TEST_F(SelClassDlgTest, TheContainerOfTheExpressViewOffersAnImportForANewDefinition) {
  Make();
  const std::string form = FormFile("Panels.dfm");
  // No: a plain TPanel.
  ui.AnswerMessage(mrNo);
  EXPECT_EQ(Show([&] {
              ClickTab(kExpressPage);
              // Item 11 is the container, a TPanel, as the choice below shows.
              ChooseExpress(11);
              EXPECT_TRUE(dlg->OKBtn->isEnabled());
              EXPECT_TRUE(dlg->ClassHelpBtn->isEnabled());
              Click(dlg->OKBtn);
            }),
            mrOk);
  // After No, no file is asked for.
  ASSERT_EQ(ui.Calls().size(), 1u);
  EXPECT_EQ(ui.Calls()[0].message.text,
            "Import the container layout from a container in a form (.DFM) file?");
  EXPECT_EQ(ui.Calls()[0].message.caption, "Create container component");
  EXPECT_EQ(ui.Calls()[0].message.buttons, mbYes | mbNo);
  ExpectChoice("TPanel", "TPanel", ccWindowedControl, "Extctrls");

  // Yes and a form: imported; the page and choice were kept.
  ui.AnswerMessage(mrYes);
  ui.AnswerFile(form);
  // Shown again, the dialog is still on the Express page with item 11 chosen.
  EXPECT_EQ(Show([&] {
              EXPECT_EQ(dlg->TabbedNotebook1->currentIndex(), kExpressPage);
              Click(dlg->OKBtn);
            }),
            mrOk);
  // The first show's message, then this show's message and file request.
  ASSERT_EQ(ui.Calls().size(), 3u);
  const FileRequest& request = ui.Calls()[2].file;
  EXPECT_EQ(request.title, "Select form with container to import");
  EXPECT_EQ(request.filter, "Delphi forms (*.dfm)|*.dfm");
  EXPECT_EQ(request.defaultExt, "dfm");
  EXPECT_TRUE(request.mustExist);
  EXPECT_EQ(request.fileName, "");
  // Mode 2 is an import, its class, name and unit read from the form file; the unit comes from the
  // file name.
  EXPECT_EQ(dlg->SelectedForm.FormMode, 2);
  EXPECT_EQ(dlg->SelectedForm.FormClass, "TPanelForm");
  EXPECT_EQ(dlg->SelectedForm.FormName, "PanelForm");
  EXPECT_EQ(dlg->SelectedForm.FormUnit, "Panels");
  EXPECT_EQ(dlg->SelectedForm.FormFile, form);
  // The file dialog keeps the chosen name for the next time.
  EXPECT_EQ(dlg->DFMOpenDlg.FileName, form);

  // Yes and Cancel in the file dialog: the whole dialog is cancelled, and the
  // file dialog started with the file last chosen in it.
  ui.AnswerMessage(mrYes);
  // Cancelling the file request ends the whole dialog cancelled, with the form mode back at 0.
  ui.AnswerFile(std::nullopt);
  EXPECT_EQ(Show([&] { Click(dlg->OKBtn); }), mrCancel);
  EXPECT_EQ(ui.Calls().back().file.fileName, form);
  EXPECT_EQ(dlg->SelectedForm.FormMode, 0);
}

TEST_F(SelClassDlgTest, ABusinessComponentOffersAFieldImport) {
  Make();
  ui.AnswerMessage(mrYes);
  // The answered path is a .txt file that was never written; it ends in the warning and mrCancel.
  ui.AnswerFile(folder + "notes.txt");
  ui.AnswerMessage(mrOk);
  EXPECT_EQ(Show([&] {
              ClickNode("TRzBusinessComponent");
              Click(dlg->OKBtn);
            }),
            mrCancel);
  EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{
                                   "Import the list of fields from a form (.DFM) file?",
                                   "You did not select a form (DFM) file"}));
  EXPECT_EQ(ui.Calls()[0].message.caption, "New component definition");
  EXPECT_EQ(ui.Calls()[1].file.title, "Select form with fields to import");
  EXPECT_EQ(ui.Calls()[2].message.type, MsgType::Warning);
}

TEST_F(SelClassDlgTest, TheFormWrapperAsksForTheFormAndEndsCancelledWithoutOne) {
  Make();
  const std::string form = FormFile("MAINFORM.DFM");
  // With the file request cancelled, the wrapper ends the dialog cancelled.
  ui.AnswerFile(std::nullopt);
  EXPECT_EQ(Show([&] {
              // The wrapper node is last and has no children: OK, but no class help.
              ClickNode("Wrapper for Delphi form");
              EXPECT_TRUE(dlg->OKBtn->isEnabled());
              EXPECT_FALSE(dlg->ClassHelpBtn->isEnabled());
              Click(dlg->OKBtn);
            }),
            mrCancel);
  EXPECT_EQ(ui.Calls().back().file.title, "Select form for component to wrap");

  ui.AnswerFile(form);
  EXPECT_EQ(Show([&] {
              ClickTab(kExpressPage);
              // Item 12 is the form wrapper: mode 1, with TComponent as the non-visual ancestor.
              ChooseExpress(12);
              EXPECT_FALSE(dlg->ClassHelpBtn->isEnabled());
              Click(dlg->OKBtn);
            }),
            mrOk);
  ExpectChoice("TComponent", "TComponent", ccNonVisual, "", 1);
  // From the file name: "MAINFORM.DFM" becomes "Mainform".
  EXPECT_EQ(dlg->SelectedForm.FormUnit, "Mainform");
  // Read from the stream FormFile wrote.
  EXPECT_EQ(dlg->SelectedForm.FormClass, "TPanelForm");
}

TEST_F(SelClassDlgTest, AFileThatIsNoFormIsReportedAndCancelsTheDialog) {
  Make();
  const std::string broken = folder + "broken.dfm";
  // Bytes that are no form stream.
  testing::WriteFileBytes(broken, "this is no form");
  ui.AnswerFile(broken);
  EXPECT_EQ(Show([&] {
              ClickTab(kExpressPage);
              ChooseExpress(12);
              Click(dlg->OKBtn);
            }),
            mrCancel);
  // Reported once through ShowError, and the mode stays at 0.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(dlg->SelectedForm.FormMode, 0);
}

TEST_F(SelClassDlgTest, ChangingTheParentRefusesTheFormKindsAndAsksNothing) {
  Make();
  EXPECT_EQ(Show(
                [&] {
                  // For a change of parent the wrapper and the container disable OK; item 10 and
                  // the outline's TPanel do not.
                  ClickNode("Wrapper for Delphi form");
                  EXPECT_FALSE(dlg->OKBtn->isEnabled());
                  ClickTab(kExpressPage);
                  ChooseExpress(12);
                  EXPECT_FALSE(dlg->OKBtn->isEnabled());
                  ChooseExpress(11);
                  EXPECT_FALSE(dlg->OKBtn->isEnabled());
                  // The container still has class help; only OK is refused.
                  EXPECT_TRUE(dlg->ClassHelpBtn->isEnabled());
                  ChooseExpress(10);
                  EXPECT_TRUE(dlg->OKBtn->isEnabled());
                  ClickTab(kOutlinePage);
                  ClickNode("TPanel (normal container component)");
                  EXPECT_TRUE(dlg->OKBtn->isEnabled());
                  Click(dlg->OKBtn);
                },
                false),
            mrOk);
  EXPECT_EQ(dlg->SelectedClass, "TPanel");
  EXPECT_EQ(dlg->SelectedUnit, "Extctrls");
  EXPECT_TRUE(ui.Calls().empty());

  // The same pages for a new definition accept them again.
  EXPECT_EQ(Show([&] {
              ClickNode("Wrapper for Delphi form");
              EXPECT_TRUE(dlg->OKBtn->isEnabled());
              ClickTab(kExpressPage);
              EXPECT_TRUE(dlg->OKBtn->isEnabled());  // item 10 kept
              Click(dlg->CancelBtn);
            }),
            mrCancel);
}

TEST_F(SelClassDlgTest, ShowClassFindsTheLastWholeNodeAndAlwaysFillsTheListBox) {
  Make();
  // Found in any case; every node with children is expanded, and the list box takes the text as
  // passed.
  dlg->ShowClass("tmediaplayer");
  EXPECT_EQ(SelectedNodeText(), "TMediaPlayer");
  EXPECT_EQ(Text(dlg->Outline1->currentItem()->parent()->text(0)), "Toolbars");
  for (QTreeWidgetItemIterator it(dlg->Outline1); *it != nullptr; ++it)
    if ((*it)->childCount() > 0) {
      EXPECT_TRUE((*it)->isExpanded()) << Text((*it)->text(0));
    }
  EXPECT_EQ(Text(dlg->ComboBox1->currentText()), "tmediaplayer");

  // A node with a note is not found: the outline stays as it was.
  dlg->ShowClass("TUpDown");
  EXPECT_EQ(SelectedNodeText(), "TMediaPlayer");
  EXPECT_EQ(Text(dlg->ComboBox1->currentText()), "TUpDown");

  // As New parent sets it up; the buttons follow on showing.
  dlg->ShowClass("TEdit");
  // Away and back, as New parent leaves the pages; the buttons only follow the selected node once
  // the dialog is shown.
  dlg->TabbedNotebook1->setCurrentIndex(kCustomPage);
  dlg->TabbedNotebook1->setCurrentIndex(kOutlinePage);
  EXPECT_EQ(Show(
                [&] {
                  EXPECT_TRUE(dlg->OKBtn->isEnabled());
                  EXPECT_TRUE(dlg->ClassHelpBtn->isEnabled());
                  Click(dlg->OKBtn);
                },
                false),
            mrOk);
  EXPECT_EQ(dlg->SelectedClass, "TEdit");
}

TEST_F(SelClassDlgTest, TheOutlineExpandsAndShrinksAndADoubleClickOnlyOpensANode) {
  Make();
  EXPECT_EQ(Show([&] {
              QTreeWidgetItem* top = Node("Derived from Delphi dialog component");
              // A double-click on a group opens it.
              DoubleClick(dlg->Outline1->viewport(), NodePoint(top));
              EXPECT_TRUE(top->isExpanded());
              // A double-click on a class selects it and ends nothing.
              QTreeWidgetItem* font = Node("TFontDialog");
              DoubleClick(dlg->Outline1->viewport(), NodePoint(font));
              EXPECT_TRUE(dlg->isVisible());
              EXPECT_EQ(SelectedNodeText(), "TFontDialog");
              EXPECT_TRUE(dlg->OKBtn->isEnabled());
              // Closing the node hands the choice to it.
              DoubleClick(dlg->Outline1->viewport(), NodePoint(top));
              EXPECT_FALSE(top->isExpanded());
              EXPECT_EQ(SelectedNodeText(), "Derived from Delphi dialog component");
              EXPECT_FALSE(dlg->OKBtn->isEnabled());

              // Expand opens every node with children.
              Click(dlg->ExpandBtn);
              for (QTreeWidgetItemIterator it(dlg->Outline1); *it != nullptr; ++it)
                if ((*it)->childCount() > 0) {
                  EXPECT_TRUE((*it)->isExpanded());
                }
              ClickNode("TFontDialog");
              // Shrink closes every node, and the choice moves up to the top node that stays
              // visible.
              Click(dlg->ShrinkBtn);
              for (QTreeWidgetItemIterator it(dlg->Outline1); *it != nullptr; ++it)
                EXPECT_FALSE((*it)->isExpanded()) << Text((*it)->text(0));
              // The choice went up to what can still be seen: no hidden class is taken.
              EXPECT_EQ(SelectedNodeText(), "Derived from Delphi dialog component");
              EXPECT_FALSE(dlg->OKBtn->isEnabled());

              // Keys move the choice as clicks do.
              ClickNode("TBevel");
              // Up moves to the node above TBevel, a group, so OK goes off; Down goes back to
              // TBevel.
              QTest::keyClick(dlg->Outline1, Qt::Key_Up);
              EXPECT_EQ(SelectedNodeText(), "Bevel");
              EXPECT_FALSE(dlg->OKBtn->isEnabled());
              QTest::keyClick(dlg->Outline1, Qt::Key_Down);
              EXPECT_TRUE(dlg->OKBtn->isEnabled());
              Click(dlg->OKBtn);
            }),
            mrOk);
  ExpectChoice("TBevel", "TBevel", ccGraphicControl, "Extctrls");
}

// Whichever way the page changes, the keys the user presses next go to the
// page's class list or box.
TEST_F(SelClassDlgTest, ChangingThePageGivesThePagesClassControlTheKeys) {
  Make();
  // Sends the key to whatever widget holds the focus, as the keyboard would.
  auto press = [](int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  };
  // The focus may sit in a child of the control, such as the combo's line edit or a radio button
  // of the group.
  auto holdsFocus = [](QWidget* control) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
  };
  EXPECT_EQ(Show([&] {
              // Ctrl+Tab moves from the outline to the List view and puts the focus in its box.
              press(Qt::Key_Tab, Qt::ControlModifier);
              ASSERT_EQ(dlg->TabbedNotebook1->currentIndex(), kListPage);
              EXPECT_TRUE(holdsFocus(dlg->ComboBox1));
              QTest::keyClicks(QApplication::focusWidget(), "tbutton");
              EXPECT_EQ(Text(dlg->ComboBox1->currentText()), "tbutton");

              press(Qt::Key_Tab, Qt::ControlModifier);
              ASSERT_EQ(dlg->TabbedNotebook1->currentIndex(), kExpressPage);
              EXPECT_TRUE(holdsFocus(dlg->RadioGroup1));
              // Down moves the Express choice from item 0 to item 1.
              press(Qt::Key_Down);
              EXPECT_EQ(dlg->RadioGroup1->ItemIndex(), 1);

              press(Qt::Key_Tab, Qt::ControlModifier);
              ASSERT_EQ(dlg->TabbedNotebook1->currentIndex(), kCustomPage);
              EXPECT_TRUE(holdsFocus(dlg->CustomClassList));
              const int row = dlg->CustomClassList->currentRow();
              // Down moves the custom list's row by one.
              press(Qt::Key_Down);
              EXPECT_EQ(dlg->CustomClassList->currentRow(), row + 1);

              // Ctrl+Shift+Backtab goes back a page, with the focus again in the Express group.
              press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
              ASSERT_EQ(dlg->TabbedNotebook1->currentIndex(), kExpressPage);
              EXPECT_TRUE(holdsFocus(dlg->RadioGroup1));

              // A click on the tab also gives the page's control the focus.
              ClickTab(kOutlinePage);
              EXPECT_TRUE(holdsFocus(dlg->Outline1));
              press(Qt::Key_Down);
              // Down from the first top node selects the one after it.
              EXPECT_EQ(SelectedNodeText(), "Container for multiple components");
              Click(dlg->CancelBtn);
            }),
            mrCancel);
}

TEST_F(SelClassDlgTest, ClassHelpAndHelpAskForTheirTopics) {
  Make();
  // The help file paths the class lookups must use.
  CurrentHelpFiles.HelpUsingDelphi16 = false;
  CurrentHelpFiles.DelphiHelpFile = "/opt/delphi/delphi.hlp";
  CurrentHelpFiles.CwgHelpFile = "/opt/delphi/cwg.hlp";
  EXPECT_EQ(Show([&] {
              ClickNode("TCustomMaskEdit");
              // The outline's TCustomMaskEdit is looked up by keyword in the cwg file, and Express
              // item 3 and the typed TMy in the main file, each as "<name> component".
              Click(dlg->ClassHelpBtn);
              ClickTab(kExpressPage);
              ChooseExpress(3);
              Click(dlg->ClassHelpBtn);
              ClickTab(kListPage);
              Type("TMy");
              Click(dlg->ClassHelpBtn);
              // Help asks for topic 202 of the program's own file and leaves the dialog open.
              Click(dlg->HelpBtn);
              EXPECT_TRUE(dlg->isVisible());
              Click(dlg->CancelBtn);
            }),
            mrCancel);
  EXPECT_EQ(help.requests,
            (std::vector<testing::HelpRequest>{
                testing::KeywordRequest("/opt/delphi/cwg.hlp", "TCustomMaskEdit component"),
                testing::KeywordRequest("/opt/delphi/delphi.hlp", "TComboBox component"),
                testing::KeywordRequest("/opt/delphi/delphi.hlp", "TMy component"),
                testing::TopicRequest("/opt/tarnholt/Tarnholt.hlp", 202)}));
}

TEST_F(SelClassDlgTest, AddRefusesWhatCannotBeAddedAndSaysWhy) {
  Make();
  // The first Add is cancelled; each later one gets a name and an OK for the refusal box.
  ui.AnswerInput(std::nullopt);
  for (const char* name : {"", "TMy Grid", "tbutton", "TMYGRID"}) {
    ui.AnswerInput(std::string(name));
    ui.AnswerMessage(mrOk);
  }
  EXPECT_EQ(Show([&] {
              ClickTab(kCustomPage);
              // Nothing chosen yet: OK, Class help, Delete and Edit wait for a row.
              for (QPushButton* button : {dlg->OKBtn, dlg->ClassHelpBtn, dlg->DeleteBtn, dlg->EditBtn})
                EXPECT_FALSE(button->isEnabled()) << Text(button->text());
              // Five clicks, one per queued input.
              for (int i = 0; i < 5; ++i) Click(dlg->AddBtn);
              Click(dlg->CancelBtn);
            }),
            mrCancel);
  ASSERT_GE(ui.Calls().size(), 1u);
  EXPECT_EQ(ui.Calls()[0].kind, UiCall::Kind::Input);
  EXPECT_EQ(ui.Calls()[0].caption, "Add custom or 3rd-party class");
  EXPECT_EQ(ui.Calls()[0].prompt, "");
  EXPECT_EQ(ui.Calls()[0].value, "");
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "You did not enter a class name.",
                "\"TMy Grid\" is not a valid class name: a class name begins with a letter or an "
                "underscore, followed by letters, digits and underscores only.",
                "tbutton cannot be added because it is a standard VCL component class.",
                "TMYGRID is already in the list of custom and 3rd-party component classes."}));
  for (const UiCall& call : ui.Calls()) {
    if (call.kind != UiCall::Kind::Message) continue;
    EXPECT_EQ(call.message.caption, "Add custom or 3rd-party class");
    EXPECT_EQ(call.message.type, MsgType::Information);
  }
  EXPECT_TRUE(registrations.empty());
  EXPECT_EQ(dlg->CustomClassList->Lines(), (std::vector<std::string>{"TMyGrid", "TNoUnit"}));
  // A refused Add writes nothing to the file.
  EXPECT_EQ(testing::ReadFileBytes(settingsFile), kTwoClasses);
}

TEST_F(SelClassDlgTest, AddRegistersAClassThatIsSavedWhenTheDialogCloses) {
  Make();
  ui.AnswerInput(std::string("TFancyGrid"));
  ui.AnswerInput(std::string("TFancyGrid"));
  ui.AnswerInput(std::string("tnounit"));
  EXPECT_EQ(Show([&] {
              ClickTab(kCustomPage);
              // A cancelled registration adds nothing.
              WhenRegistering(std::nullopt);  // cancelled: nothing
              Click(dlg->AddBtn);
              EXPECT_EQ(dlg->CustomClassList->count(), 2);
              WhenRegistering(Registration{"TDrawGrid", "Fancy"});
              Click(dlg->AddBtn);
              // A class registered without a unit is asked again, in its own row.
              WhenRegistering(Registration{"TEdit", "Nounit"});
              Click(dlg->AddBtn);
              // The changes are held until the dialog closes.
              EXPECT_EQ(testing::ReadFileBytes(settingsFile), kTwoClasses);  // not yet
              ClickCustomRow("TFancyGrid");
              EXPECT_TRUE(dlg->OKBtn->isEnabled());
              EXPECT_TRUE(dlg->DeleteBtn->isEnabled());
              EXPECT_TRUE(dlg->EditBtn->isEnabled());
              Click(dlg->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(registrations, (std::vector<std::string>{"Registering TFancyGrid||",
                                                     "Registering TFancyGrid||",
                                                     "Registering tnounit||"}));
  EXPECT_EQ(dlg->CustomClassList->Lines(),
            (std::vector<std::string>{"TFancyGrid", "TMyGrid", "TNoUnit"}));
  ExpectChoice("TFancyGrid", "TDrawGrid", ccWindowedControl, "Fancy");
  // On close TNoUnit gains its unit in place, and TFancyGrid follows as a new section after a
  // blank line.
  EXPECT_EQ(testing::ReadFileBytes(settingsFile),
            "[Directories]\r\nDefinitions=/home/ann/\r\n"
            "[Class.TMyGrid]\r\nAncestor=TDrawGrid\r\nUnit=Mygrid\r\n"
            "[Class.TNoUnit]\r\nAncestor=TEdit\r\nUnit=Nounit\r\n\r\n"
            "[Class.TFancyGrid]\r\nAncestor=TDrawGrid\r\nUnit=Fancy\r\n");

  // Shown again without a change: nothing is written.
  std::filesystem::remove(settingsFile);
  // Shown again with no change, nothing is written and the removed file stays absent.
  EXPECT_EQ(Show([&] { Click(dlg->CancelBtn); }), mrCancel);
  EXPECT_FALSE(std::filesystem::exists(settingsFile));
}

TEST_F(SelClassDlgTest, EditAndDeleteWorkOnTheChosenRow) {
  Make();
  // An ancestor list already set is kept; registration fills it only when it is empty.
  registerDlg->SetAncestorItems({"TEdit"});  // filled before: left as it is
  // No for the first delete question, Yes for the second.
  ui.AnswerMessage(mrNo);
  ui.AnswerMessage(mrYes);
  EXPECT_EQ(Show([&] {
              ClickTab(kCustomPage);
              ClickCustomRow("TMyGrid");
              // A cancelled edit leaves the row and the dialog as they were.
              WhenRegistering(std::nullopt);
              Click(dlg->EditBtn);
              EXPECT_TRUE(dlg->isVisible());
              WhenRegistering(Registration{"TStringGrid", "Mygrid2"});
              Click(dlg->EditBtn);
              // The edit already set the chosen kind.
              EXPECT_EQ(dlg->SelectedKind, ccWindowedControl);
              ClickCustomRow("TNoUnit");
              // Declined: the row stays.
              Click(dlg->DeleteBtn);
              EXPECT_EQ(dlg->CustomClassList->count(), 2);
              Click(dlg->DeleteBtn);
              EXPECT_EQ(dlg->CustomClassList->Lines(), std::vector<std::string>{"TMyGrid"});
              // The section went at once.
              EXPECT_EQ(testing::ReadFileBytes(settingsFile).find("TNoUnit"), std::string::npos);
              // After the delete no row is chosen, so the row buttons go off again.
              EXPECT_FALSE(dlg->OKBtn->isEnabled());
              EXPECT_FALSE(dlg->DeleteBtn->isEnabled());
              EXPECT_FALSE(dlg->EditBtn->isEnabled());
              Click(dlg->CancelBtn);
            }),
            mrCancel);
  // Both edit windows opened with the entry's current ancestor and unit.
  EXPECT_EQ(registrations, (std::vector<std::string>(2, "Registering TMyGrid|TDrawGrid|Mygrid")));
  EXPECT_EQ(testing::Items(registerDlg->AncestorName), std::vector<std::string>{"TEdit"});
  EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>(2, "Delete TNoUnit?")));
  EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Confirmation);
  EXPECT_EQ(ui.Calls()[0].message.buttons, mbYes | mbNo);
  // Cancelled, yet the change is saved as the dialog closes.
  EXPECT_EQ(testing::ReadFileBytes(settingsFile),
            "[Directories]\r\nDefinitions=/home/ann/\r\n"
            "[Class.TMyGrid]\r\nAncestor=TStringGrid\r\nUnit=Mygrid2\r\n");
}

TEST_F(SelClassDlgTest, ASettingsFileThatCannotBeReadIsReportedAndTheDialogIsMadeAllTheSame) {
  // A folder at the settings path exists but cannot be read as a file.
  std::filesystem::create_directory(settingsFile);  // exists, but reads as no file
  // Writes nothing, so the folder stays in place.
  Make("");
  // One error is reported, and the dialog is still made, only without custom classes.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(dlg->CustomClassList->count(), 0);
  EXPECT_EQ(dlg->WrapperNodeIndex, 161);
}

}  // namespace
}  // namespace tarnholt
