// The main window's menus and the commands it carries out itself: the menu
// bar as designed, the Edit menu by focused control, Add data link, the
// option commands and F1 without a definition.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "designer/dialogs/add_data_link_dlg.h"
#include "designer/dialogs/other_options_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/entries/copyright_combo.h"
#include "platform/ini_file.h"
#include "platform/qt/help_context.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"
#include "tests/designer/main_window/commands_fixture.h"

namespace tarnholt {
namespace {

using testing::Shown;
using testing::Text;
using Window = TComponentSetupDlg;

// One line per menu and item: name, caption, [help context], shortcut and
// "hint"; "-" for a separator, "(hidden)" for an item not shown.
std::string MenuBarText(const QMenuBar* bar) {
  // Builds the shared "name caption" part of a line for both menus and items. The help context is
  // added in brackets only when it is nonzero, so menus and items with context 0, such as Edit,
  // Options and Threadhelp1, show no bracket at all.
  auto describe = [](const QObject* object, const QString& caption) {
    std::string line = Text(object->objectName()) + " " + Text(caption);
    if (const int context = HelpContextOf(object); context != 0)
      line += " [" + std::to_string(context) + "]";
    return line;
  };
  std::string text;
  // The bar's actions come in display order, and each one's menu supplies a heading line followed
  // by its indented items. The expected text therefore also fixes the order of menus and items.
  for (const QAction* menuAction : bar->actions()) {
    const QMenu* menu = menuAction->menu();
    text += describe(menu, menu->title()) + "\n";
    for (const QAction* item : menu->actions()) {
      // A separator is written as a bare "-", with no name, caption or context, so only its
      // position in the menu is checked.
      if (item->isSeparator()) {
        text += "  -\n";
        continue;
      }
      std::string line = "  " + describe(item, item->text());
      // The optional parts follow a fixed order: the shortcut, then the quoted status tip, then
      // "(hidden)". For example, the Code1 line ends with "Ctrl+F9" and then its hint.
      if (!item->shortcut().isEmpty()) line += " " + Text(item->shortcut().toString());
      if (!item->statusTip().isEmpty()) line += " \"" + Text(item->statusTip()) + "\"";
      if (!item->isVisible()) line += " (hidden)";
      text += line + "\n";
    }
  }
  return text;
}

// Extends the shared commands fixture with a way to read back what a command actually stored in
// the settings file.
class MainWindowCommandsTest : public testing::CommandsTest {
 protected:
  // Reads the key from the file at CurrentSettings.SettingsPath rather than from memory, so it
  // shows what was persisted. It returns "(none)" when the key is absent, which the tests use to
  // prove that a command wrote nothing.
  std::string SettingsKey(const char* section, const char* key) const {
    return IniFile(CurrentSettings.SettingsPath).ReadString(section, key, "(none)");
  }
};

// Without a definition open, the whole menu bar is compared as one text. Any item that is added,
// dropped, renamed, moved, hidden, or given another shortcut, hint or help context fails this
// test.
TEST_F(MainWindowCommandsTest, TheMenuBarIsAsDesigned) {
  Start();
  EXPECT_EQ(MenuBarText(window->menuBar()),
            "File1 &File [1]\n"
            "  Newcomponentdefinition1 &New component definition... [307]\n"
            "  Opencomponentdefinition1 &Open component definition... [308]\n"
            "  Savecomponentdef1 &Save [301] Ctrl+S\n"
            "  SaveItem S&ave as... [302]\n"
            "  -\n"
            "  Printcomponentdefinition1 &Print component interface [304]\n"
            "  Printersetup1 P&rinter setup... [305]\n"
            "  ExitItem E&xit Tarnholt [306] Alt+X\n"
            "Edit1 &Edit\n"
            "  Cut1 Cu&t [340] Ctrl+X\n"
            "  Copy1 &Copy [341] Ctrl+C\n"
            "  Paste1 &Paste [342] Ctrl+V\n"
            "  -\n"
            "  Adddatalink1 Add &data link... [343]\n"
            "Page1 &Page [1]\n"
            "  Main1 &Main [311]\n"
            "  Properties1 &Properties [312]\n"
            "  Methods1 Me&thods [313]\n"
            "  Events1 &Events [314]\n"
            "  Variables1 &Variables [316]\n"
            "Generate1 &Generate [1]\n"
            "  Code1 &Component code... [321] Ctrl+F9 \"Generate Pascal unit for the component\"\n"
            "  Propertyeditors1 &Property editors... [360]\n"
            "  Palettebitmap1 Palette &bitmap... [361]\n"
            "  Documentation1 &Documentation... [362]\n"
            "Options1 &Options\n"
            "  Sourcedirectory1 Default &source (*.cd) directory... [350]\n"
            "  Codepasdirectory1 Default &target (*.pas) directory... [351]\n"
            "  -\n"
            "  Commentinglevel1 Commenting &level... [352]\n"
            "  Resourcecompiler1 &Resource compiler path... [354]\n"
            "  Delphiversion1 &Delphi version... [353]\n"
            "  Otheroptions1 &Other options... [355]\n"
            "Help1 &Help [1]\n"
            "  Helpindex1 &Help contents [331]\n"
            "  Threadhelp1 &Thread help\n"
            "  -\n"
            "  Classhelp1 &Class help [332] \"Delphi help on the parent class selected  for the "
            "new component\"\n"
            "  DelphiHelp &VCL help [333] \"Delphi help topics on the Visual Component Library\"\n"
            "  Delphihelp1 &Delphi help [334] \"Contents page for Delphi help\"\n"
            "  -\n"
            "  About1 &About... [335] \"Information about Tarnholt for Delphi\"\n");
}

// The window is reactivated so that the mouse click reaches its menu bar. The click opens
// Generate, and hovering over Code1 highlights it, which makes its status tip appear as the status
// bar's current message.
TEST_F(MainWindowCommandsTest, AHighlightedMenuItemsHintShowsInTheStatusBar) {
  StartWithSample();
  testing::Reactivate(window.get());
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {},
                    bar->actionGeometry(window->Generate1->menuAction()).center());
  QTest::mouseMove(window->Generate1,
                   window->Generate1->actionGeometry(window->Code1).center());
  EXPECT_EQ(Text(window->statusBar()->currentMessage()),
            "Generate Pascal unit for the component");
  // Closes the Generate menu so that no popup stays open after the test.
  QTest::keyClick(window->Generate1, Qt::Key_Escape);
}

TEST_F(MainWindowCommandsTest, TheCommandsThatNeedADefinitionFollowTheWindowsState) {
  Start();
  // These are the 14 commands that must be disabled while no definition is open and enabled once
  // one is.
  const std::vector<QAction* Window::*> needDefinition = {
      &Window::Savecomponentdef1, &Window::SaveItem,       &Window::Printcomponentdefinition1,
      &Window::Code1,             &Window::Documentation1, &Window::Classhelp1,
      &Window::Main1,             &Window::Properties1,    &Window::Methods1,
      &Window::Events1,           &Window::Variables1,     &Window::Propertyeditors1,
      &Window::Palettebitmap1,    &Window::Adddatalink1};
  // Collects the names of every enabled, non-separator item across all menus. Only the sizes of
  // these lists are compared below.
  auto enabledOnes = [&] {
    std::vector<std::string> names;
    for (QAction* menu : window->menuBar()->actions())
      for (QAction* item : menu->menu()->actions())
        if (!item->isSeparator() && item->isEnabled()) names.push_back(Text(item->objectName()));
    std::sort(names.begin(), names.end());
    return names;
  };
  // Taken right after Start(), before any definition exists.
  const std::vector<std::string> always = enabledOnes();
  for (QAction* Window::*item : needDefinition)
    EXPECT_FALSE((window.get()->*item)->isEnabled()) << Text((window.get()->*item)->objectName());
  // The bar has 32 items without separators (7 in File, 4 in Edit, 5 in Page, 4 in Generate, 6 in
  // Options and 6 in Help). So exactly 32 − 14 = 18 items must be enabled when all of the listed
  // ones are disabled.
  EXPECT_EQ(always.size(), 32 - needDefinition.size());

  window->close();  // nothing to save: closes without a question
  // The restart replaces the window. The member pointers are applied to the new window, so the
  // loop below checks the new window's actions.
  StartWithSample();
  for (QAction* Window::*item : needDefinition)
    EXPECT_TRUE((window.get()->*item)->isEnabled()) << Text((window.get()->*item)->objectName());
  // With the sample open, all 32 items are enabled.
  EXPECT_EQ(enabledOnes().size(), 32u);
  // Neither closing the empty window nor opening the sample may show any message box, dialog or
  // chooser through the recorder.
  EXPECT_TRUE(ui.Calls().empty());
}

// After New and Open the keys typed go into the new class name, whichever
// page and field had them before.
TEST_F(MainWindowCommandsTest, NewAndOpenGiveTheNewClassNameTheKeys) {
  Start();
  // The handler runs when the next modal dialog appears, so it has to be registered before File,
  // New is chosen from the keyboard.
  testing::WhenModal([](QWidget* modal) {
    auto& dialog = dynamic_cast<TSelClassDlg3&>(*modal);
    testing::Reactivate(&dialog);
    QTabBar* tabs = dialog.TabbedNotebook1->tabBar();
    // Chooses the kExpressPage tab of the class dialog before confirming it with OK.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kExpressPage).center());
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  });
  // File, New from the keyboard.
  QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
  // Alt+F must have opened the File menu. Otherwise the N below would go to another widget, so the
  // test stops here.
  ASSERT_TRUE(window->File1->isVisible());
  // N is the accelerator of "&New component definition...".
  QTest::keyClick(window->File1, Qt::Key_N);
  ASSERT_TRUE(window->DefinitionOpen);
  // After the modal dialog closes, the window is made active again so that focusWidget() reports
  // the window's own focused control.
  testing::Reactivate(window.get());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // The keys go to whatever has the focus. The result "TMyClass" + "Dial" = "TMyClassDial" shows
  // that the new class name has the focus with its cursor at the end and its text not selected.
  QTest::keyClicks(QApplication::focusWidget(), "Dial");
  EXPECT_EQ(Text(window->NewClassName->text()), "TMyClassDial");

  // The focus in another field of another page, then File, Open.
  QTest::mouseClick(window->UnitName, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), window->UnitName);
  QTabBar* tabs = window->TabbedNotebook1->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kMethodsPage).center());
  ui.AnswerMessage(mrNo);  // not saved
  // Writes the sample definition and queues its path as the answer of the file chooser.
  ui.AnswerFile(testing::WriteSampleDefinition(folder));
  Choose(window->File1, window->Opencomponentdefinition1);
  ASSERT_TRUE(window->DefinitionOpen);
  testing::Reactivate(window.get());
  // Open returns the notebook to the main page.
  EXPECT_EQ(window->CurrentPage(), kMainPage);
  const std::string name = Text(window->NewClassName->text());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // One more key is appended to whatever name was loaded, which proves that NewClassName got the
  // focus again.
  QTest::keyClicks(QApplication::focusWidget(), "X");
  EXPECT_EQ(Text(window->NewClassName->text()), name + "X");
  // Both queued answers, the No and the file path, must have been used by Open.
  EXPECT_TRUE(ui.AllAnswersUsed());
}

TEST_F(MainWindowCommandsTest, ThePageItemsTurnThePagesAndTheWindowsHelpContextFollows) {
  StartWithSample();
  // The window's help context is 100 plus the current page index, so the first page gives 100.
  EXPECT_EQ(HelpContextOf(window.get()), 100);
  // The items are listed out of page order, so that each choice actually changes the page.
  const std::vector<std::pair<QAction* Window::*, int>> items = {
      {&Window::Methods1, 2}, {&Window::Variables1, 4}, {&Window::Events1, 3},
      {&Window::Properties1, 1}, {&Window::Main1, 0}};
  for (const auto& [item, page] : items) {
    Choose(window->Page1, window.get()->*item);
    EXPECT_EQ(window->TabbedNotebook1->currentIndex(), page);
    // Both the context reported by HelpContextOf and the window's HelpContext field must follow
    // the page. For example, Methods1 turns to page 2 and gives 102.
    EXPECT_EQ(HelpContextOf(window.get()), 100 + page);
    EXPECT_EQ(window->HelpContext, 100 + page);
  }
}

// The Edit menu's items as it opens, by the control that has the focus.
TEST_F(MainWindowCommandsTest, TheEditMenuEnablesItsItemsByTheFocusedControl) {
  StartWithSample();
  // Each case picks a page and a control, says whether the control's text is selected and whether
  // the clipboard holds text, and gives the expected enabled states of Cut, Copy and Paste.
  struct Case {
    const char* name;
    int page;
    // Captureless lambdas convert to this function pointer. Each control is fetched from the
    // window when its case runs.
    QWidget* (*control)(Window&);
    bool select;
    bool clipboardText;
    bool cut, copy, paste;
  };
  // Points worth noting in this table: an entry combo box with a selection allows Copy but never
  // Cut; a plain combo box and both lists enable nothing, even with text on the clipboard; and an
  // empty clipboard disables Paste in the edit box.
  const Case cases[] = {
      {"edit box with a selection", 0, [](Window& w) -> QWidget* { return w.Description; },
       true, true, true, true, true},
      {"edit box without one", 0, [](Window& w) -> QWidget* { return w.Description; },
       false, true, false, false, true},
      {"edit box, empty clipboard", 0,
       [](Window& w) -> QWidget* { return w.Description; }, true, false, true, true, false},
      {"entry combo box with a selection", 0,
       [](Window& w) -> QWidget* { return w.CopyrightLine; }, true, true, false, true,
       true},
      {"entry combo box without one", 0,
       [](Window& w) -> QWidget* { return w.CopyrightLine; }, false, false, false, false,
       false},
      {"plain combo box", 0, [](Window& w) -> QWidget* { return w.DefaultPalette; }, true,
       true, false, false, false},
      {"uses list", 0, [](Window& w) -> QWidget* { return w.UnitList; }, false, true,
       false, false, false},
      {"property list", 1, [](Window& w) -> QWidget* { return w.PropListBox; }, false,
       true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The page is turned first, so that the control is on the visible page when it takes the
    // focus.
    window->TabbedNotebook1->setCurrentIndex(c.page);
    QWidget* control = c.control(*window);
    control->setFocus();
    // Lets the focus change be delivered before the selection is set up and the Edit menu opens.
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(control);
    // For a combo box, its line edit is used. A non-editable QComboBox has no line edit, so the
    // plain combo box skips the selection setup.
    QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
    if (edit != nullptr) {
      // An empty box is given text first, so that selectAll() has something to select.
      if (edit->text().isEmpty()) edit->setText("Text");
      if (c.select)
        edit->selectAll();
      else
        edit->deselect();
    }
    if (c.clipboardText)
      QGuiApplication::clipboard()->setText("clip");
    else
      QGuiApplication::clipboard()->clear();
    // The items' states are set while the menu opens, so they are read only after it has been
    // opened and closed.
    OpenAndClose(window->Edit1);
    EXPECT_EQ(window->Cut1->isEnabled(), c.cut);
    EXPECT_EQ(window->Copy1->isEnabled(), c.copy);
    EXPECT_EQ(window->Paste1->isEnabled(), c.paste);
  }
}

TEST_F(MainWindowCommandsTest, CutCopyAndPasteWorkOnTheFocusedControl) {
  StartWithSample();
  // The sample's description is "A round gauge with a needle". Cut moves all of it to the
  // clipboard and leaves the box empty.
  QLineEdit* description = window->Description;
  description->setFocus();
  description->selectAll();
  Choose(window->Edit1, window->Cut1);
  EXPECT_EQ(Text(description->text()), "");
  EXPECT_EQ(Text(QGuiApplication::clipboard()->text()), "A round gauge with a needle");

  QLineEdit* copyright = window->CopyrightLine->lineEdit();
  window->CopyrightLine->setFocus();
  copyright->setSelection(0, 9);
  Choose(window->Edit1, window->Copy1);
  EXPECT_EQ(Text(QGuiApplication::clipboard()->text()), "Copyright");

  // Description is empty after the cut, so pasting leaves exactly the clipboard text in it.
  description->setFocus();
  Choose(window->Edit1, window->Paste1);
  EXPECT_EQ(Text(description->text()), "Copyright");

  // A list takes none of the requests.
  window->UnitList->setFocus();
  // Cut1 is enabled by hand and triggered directly, skipping the menu's own update. This proves
  // that the command itself ignores a focused list: the list keeps its 3 units and the clipboard
  // is unchanged.
  window->Cut1->setEnabled(true);
  window->Cut1->trigger();
  EXPECT_EQ(window->UnitList->count(), 3);
  EXPECT_EQ(Text(QGuiApplication::clipboard()->text()), "Copyright");
}

// The menu that is open; none when every menu is closed.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Closes every menu and gives the menu bar's keyboard back.
void CloseMenus() {
  while (QMenu* menu = OpenMenu()) QTest::keyClick(menu, Qt::Key_Escape);
  // After the popups close, the menu bar can still hold the keyboard focus. A further Escape there
  // hands the focus back to the control that had it.
  if (QWidget* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()))
    QTest::keyClick(bar, Qt::Key_Escape);
  // Lets the focus changes settle before the caller checks them.
  QApplication::processEvents();
}

// However the Edit menu is opened, from the keyboard or with the mouse and
// the arrows, its items and its commands follow the box that had the focus,
// with its selection, and the real clipboard.
TEST_F(MainWindowCommandsTest, TheEditMenuOpenedAnyWayActsOnTheBoxThatHadTheFocus) {
  StartWithSample();
  QMenuBar* bar = window->menuBar();
  // Opens File by clicking its title in the menu bar.
  auto fileByMouse = [bar, this] {
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(window->File1->menuAction()).center());
  };
  struct Opening {
    const char* name;
    std::function<void(QWidget* box)> open;
  };
  // Five ways of reaching the Edit menu: directly, through the menu bar's keyboard mode, and by
  // moving right from the File menu.
  const Opening openings[] = {
      {"Alt+E", [](QWidget* box) { QTest::keyClick(box, Qt::Key_E, Qt::AltModifier); }},
      {"Alt, then E",
       [](QWidget* box) {
         // After a lone Alt the menu bar holds the focus, so the E is sent to whatever widget now
         // has it.
         QTest::keyClick(box, Qt::Key_Alt);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
       }},
      {"Alt+F, then Right",
       [](QWidget* box) {
         QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
         // Right moves from the open File menu to the next menu, Edit.
         QTest::keyClick(OpenMenu(), Qt::Key_Right);
       }},
      {"F10, then Right",
       [](QWidget* box) {
         // The case relies on F10 leaving the first menu open, since OpenMenu() must return a menu
         // for the Right to be sent to.
         QTest::keyClick(box, Qt::Key_F10);
         QTest::keyClick(OpenMenu(), Qt::Key_Right);
       }},
      {"File by mouse, then Right",
       [&](QWidget*) {
         fileByMouse();
         QTest::keyClick(OpenMenu(), Qt::Key_Right);
       }},
  };
  struct Box {
    const char* name;
    QWidget* control;
    QLineEdit* edit;
    bool cuts;  // an entry combo box never cuts
  };
  // The same checks run for an edit box and for an entry combo box. The combo box works through
  // its line edit.
  const Box boxes[] = {
      {"edit box", window->Description, window->Description, true},
      {"entry combo box", window->CopyrightLine, window->CopyrightLine->lineEdit(), false},
  };
  struct Command {
    Qt::Key key;
    const char* clipboard;  // afterwards, with "round" selected and "clip" on it
    const char* text;
  };
  // T, C and P are the accelerators of Cu&t, &Copy and &Paste. In "A round gauge", the selection
  // (2, 5) is "round". Cutting it leaves "A  gauge" with two spaces, and pasting "clip" over it
  // gives "A clip gauge".
  const Command commands[] = {
      {Qt::Key_T, "round", "A  gauge"},
      {Qt::Key_C, "round", "A round gauge"},
      {Qt::Key_P, "clip", "A clip gauge"},
  };
  for (const Opening& opening : openings) {
    for (const Box& box : boxes) {
      for (const Command& command : commands) {
        SCOPED_TRACE(std::string(opening.name) + ", " + box.name + ", " +
                     Text(QKeySequence(command.key).toString()));
        // Every combination starts from the same state: the window active, the box focused, the
        // same text and selection, and "clip" on the clipboard.
        testing::Reactivate(window.get());
        box.control->setFocus();
        box.edit->setText("A round gauge");
        box.edit->setSelection(2, 5);
        QGuiApplication::clipboard()->setText("clip");
        opening.open(box.control);
        // If some other menu or none is open, the keys below would go astray. This stops the whole
        // test.
        ASSERT_EQ(OpenMenu(), window->Edit1);
        EXPECT_EQ(window->Cut1->isEnabled(), box.cuts);
        EXPECT_TRUE(window->Copy1->isEnabled());
        EXPECT_TRUE(window->Paste1->isEnabled());
        // The box keeps its selection while the menu is open.
        EXPECT_EQ(Text(box.edit->selectedText()), "round");
        // The key acts as the accelerator inside the open Edit menu.
        QTest::keyClick(window->Edit1, command.key);
        CloseMenus();  // open still when its item was disabled
        // Only a cut in the entry combo box is expected to do nothing, because Cut1 is disabled
        // there. In that case the clipboard stays "clip" and the text stays whole.
        const bool done = command.key != Qt::Key_T || box.cuts;
        EXPECT_EQ(Text(QGuiApplication::clipboard()->text()), done ? command.clipboard : "clip");
        EXPECT_EQ(Text(box.edit->text()), done ? command.text : "A round gauge");
        // Whichever way the menu was opened and whatever the command did, the focus must end up
        // back in the box.
        EXPECT_EQ(window->focusWidget(), box.control);
      }
    }
  }
}

// Opening a menu is no move of the focus: the copyright box neither trims its
// line nor keeps it in its list for it. Leaving the box for another control
// does both, also when the menu bar hands the focus on.
TEST_F(MainWindowCommandsTest, OpeningAMenuIsNoExitFromTheCopyrightBox) {
  StartWithSample();
  TCopyrightCombo* box = window->CopyrightLine;
  // The line has spaces at both ends, so that a trim would be visible.
  const QString typed = "  Copyright 2026 by Ann  ";
  auto type = [&](const QString& line) {
    testing::Reactivate(window.get());
    box->setFocus();
    box->lineEdit()->setText(line);
  };
  type(typed);
  const int rows = box->count();
  // A lone Alt followed by Escape in the menu bar must not count as leaving the box.
  QTest::keyClick(box, Qt::Key_Alt);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // Alt+F and F10 each open a menu, which is then closed again. Neither may count as leaving the
  // box either.
  for (const auto& [key, modifier] : {std::pair{Qt::Key_F, Qt::AltModifier},
                                      std::pair{Qt::Key_F10, Qt::NoModifier}}) {
    QTest::keyClick(box, key, modifier);
    CloseMenus();
    testing::Reactivate(window.get());
  }
  // Still untrimmed, no new row in the list, and the focus is back in the box.
  EXPECT_EQ(box->currentText(), typed);
  EXPECT_EQ(box->count(), rows);
  EXPECT_EQ(QApplication::focusWidget(), box);

  // Alt, then a click on another box: the copyright box is left.
  QTest::keyClick(box, Qt::Key_Alt);
  QTest::mouseClick(window->Description, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), window->Description);
  EXPECT_EQ(Text(box->currentText()), "Copyright 2026 by Ann");
  EXPECT_EQ(box->count(), rows + 1);

  // Tab away from it.
  type("  A line of my own ");
  // Leaving with Tab trims "  A line of my own " to "A line of my own" and adds a second row.
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), box);
  EXPECT_EQ(Text(box->currentText()), "A line of my own");
  EXPECT_EQ(box->count(), rows + 2);
}

// Add data link: whether a link is there already, the kind asked for and
// the room left decide whether the dialog opens, and how.
TEST_F(MainWindowCommandsTest, AddDataLinkAsksByTheLinksPresentAndTheRoomLeft) {
  const std::string already =
      "The component already contains a data link.  Are you sure you want to add another?";
  const std::string readWrite = "Should the new data link be a read-write data link?";
  const std::string noRoom =
      "There is not enough room left in the component definition to add the data link.";
  struct Case {
    const char* name;
    const char* parentClass;
    bool dataSourceItem;
    int freeSlots;  // -1: as the sample leaves them
    std::vector<int> answers;
    std::vector<std::string> questions;
    bool dialogShown;
    bool secondLink;
    bool readOnly;
  };
  // Parent names match regardless of case, as "tdbgrid" shows. A data-aware parent, or a
  // DataSource property, triggers the "already" question, but the parent outside the catalogue
  // skips it even with that property. In the free-slot cases a read-only link goes ahead with 6
  // free slots, while a read-write link needs 7.
  const Case cases[] = {
      {"data-aware parent, No", "TDBEdit", false, -1, {mrNo}, {already}, false, false, false},
      {"data-aware parent, Yes, then Cancel", "TDBEdit", false, -1, {mrYes, mrCancel},
       {already, readWrite}, false, false, false},
      {"data-aware parent, Yes, read-write", "tdbgrid", false, -1, {mrYes, mrYes},
       {already, readWrite}, true, true, false},
      {"plain parent, read-write", "TEdit", false, -1, {mrYes}, {readWrite}, true, false, false},
      {"plain parent with a DataSource, read-only", "TEdit", true, -1, {mrYes, mrNo},
       {already, readWrite}, true, true, true},
      {"parent outside the catalogue never asks", "TDBMyGauge", true, -1, {mrNo}, {readWrite},
       true, false, true},
      {"6 free slots, read-only", "TEdit", false, 6, {mrNo}, {readWrite}, true, false, true},
      {"6 free slots, read-write", "TEdit", false, 6, {mrYes, mrOk}, {readWrite, noRoom}, false,
       false, false},
      {"7 free slots, read-write", "TEdit", false, 7, {mrYes}, {readWrite}, true, false, false},
  };
  StartWithSample();
  // Putting Count back to the sample's value at the start of each case drops the items that
  // earlier cases appended.
  const int sampleCount = CurrentDef->Count;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentDef->Count = sampleCount;
    CurrentDef->MainInfo.ParentClassName = c.parentClass;
    // Adds a property named DataSource of type TDataSource, like the one a data link brings.
    if (c.dataSourceItem) {
      ItemDef item;
      InitPropertyItem(item, "DataSource");
      item.Prop.PropType = "TDataSource";
      testing::AppendItem(*CurrentDef, item);
    }
    if (c.freeSlots >= 0) {
      ItemDef filler;
      // Appends variables named "V<count>" until exactly the requested number of free item slots
      // is left.
      while (FreeItemSlots(*CurrentDef) > c.freeSlots) {
        InitVariableItem(filler, "V" + std::to_string(CurrentDef->Count));
        testing::AppendItem(*CurrentDef, filler);
      }
    }
    // The pages are refilled so that they show the changed definition. Modified is then cleared,
    // so that any marking by the command would be seen.
    window->RefillAllPages();
    window->Modified = false;
    const int countBefore = CurrentDef->Count;
    const std::size_t callsBefore = ui.Calls().size();
    for (int answer : c.answers) ui.AnswerMessage(answer);
    bool shown = false;
    // The handler is registered only when the dialog is expected. The flag then shows whether it
    // really opened.
    if (c.dialogShown)
      testing::WhenModal([&](QWidget* modal) {
        shown = true;
        auto* dialog = dynamic_cast<TAddDataLinkDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->SecondLink, c.secondLink);
        EXPECT_EQ(dialog->ReadOnlyLink, c.readOnly);
        // A second link is offered the name DataSource2 rather than DataSource.
        EXPECT_EQ(Text(dialog->DataSourceName->text()),
                  c.secondLink ? "DataSource2" : "DataSource");
        // Cancelling the dialog adds nothing. That is why the item count and Modified are checked
        // as unchanged below.
        Click(dialog->CancelBtn);
      });
    Choose(window->Edit1, window->Adddatalink1);
    EXPECT_EQ(shown, c.dialogShown);
    std::vector<std::string> asked;
    // Every message box shown for this case must carry the "Add data link" caption, and their
    // texts are compared in order.
    for (std::size_t i = callsBefore; i < ui.Calls().size(); ++i) {
      EXPECT_EQ(ui.Calls()[i].message.caption, "Add data link");
      asked.push_back(ui.Calls()[i].message.text.Utf8());
    }
    EXPECT_EQ(asked, c.questions);
    EXPECT_EQ(CurrentDef->Count, countBefore);
    EXPECT_FALSE(window->Modified);
  }
  EXPECT_TRUE(ui.AllAnswersUsed());
}

TEST_F(MainWindowCommandsTest, AnAddedDataLinkMarksTheDefinitionAndRefillsThePages) {
  StartWithSample();
  CurrentDef->MainInfo.ParentClassName = "TEdit";
  window->TabbedNotebook1->setCurrentIndex(kPropertiesPage);
  // Selecting row 0 makes the page's item index something other than −1. The reset to −1 after the
  // add then shows that the pages were refilled.
  window->PropListBox->setCurrentRow(0);
  ASSERT_NE(PageItemIndex[kPropertiesPage], -1);
  ui.AnswerMessage(mrNo);  // read-only
  ui.AnswerMessage(mrOk);  // the dialog's note that the link was added
  testing::WhenModal([&](QWidget* modal) {
    Click(dynamic_cast<TAddDataLinkDlg*>(modal)->OKBtn);
  });
  Choose(window->Edit1, window->Adddatalink1);
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(PageItemIndex[kPropertiesPage], -1);
  // The refilled property and variable lists show the link's new members in "name : type" form.
  EXPECT_GE(window->PropListBox->IndexOf("DataSource : TDataSource"), 0);
  EXPECT_GE(window->VarListBox->IndexOf("FDataLink : TFieldDataLink"), 0);
  EXPECT_TRUE(window->DefinitionOpen);
}

// Every option command: its question, what a Yes does in memory and in the
// settings file, and its closing note.
TEST_F(MainWindowCommandsTest, TheOptionCommandsAskThenWriteTheirKeyAtOnce) {
  struct Case {
    const char* name;
    QAction* Window::*item;
    std::function<void()> before;
    std::vector<int> answers;
    std::vector<Shown> boxes;
    const char* section;
    const char* key;
    const char* written;  // "(none)": not written
    std::function<void()> check;
  };
  // The expected boxes have an empty caption and differ only in type and text.
  auto confirm = [](std::string text) { return Shown{MsgType::Confirmation, "", std::move(text)}; };
  auto inform = [](std::string text) { return Shown{MsgType::Information, "", std::move(text)}; };
  const std::string detailedOff =
      "Code is now generated with detailed comments.  Do you want to turn detailed commenting off?";
  const std::string detailedOn =
      "Code is now generated with normal comments.  Do you want to turn detailed commenting on?";
  const std::string to16 =
      "Tarnholt is now set up to work with 32-bit Delphi.  Do you want it set up for Delphi 1.0 "
      "instead?";
  const std::string to32 =
      "Tarnholt is now set up to work with Delphi 1.0.  Do you want it set up for 32-bit Delphi "
      "instead?";
  const Case cases[] = {
      {"detailed comments off", &Window::Commentinglevel1,
       [] { CurrentSettings.FullComments = true; },
       {mrYes, mrOk},
       {confirm(detailedOff), inform("New code will be generated with normal comments.")},
       "Other", "FullComments", "0", [] { EXPECT_FALSE(CurrentSettings.FullComments); }},
      {"detailed comments on", &Window::Commentinglevel1,
       [] { CurrentSettings.FullComments = false; },
       {mrYes, mrOk},
       {confirm(detailedOn), inform("New code will be generated with detailed comments.")},
       "Other", "FullComments", "1", [] { EXPECT_TRUE(CurrentSettings.FullComments); }},
      {"comments kept", &Window::Commentinglevel1, [] { CurrentSettings.FullComments = true; },
       {mrNo}, {confirm(detailedOff)}, "Other", "FullComments", "(none)",
       [] { EXPECT_TRUE(CurrentSettings.FullComments); }},
      {"Delphi 1", &Window::Delphiversion1, [] { CurrentSettings.UsingDelphi16 = false; },
       {mrYes, mrOk},
       {confirm(to16), inform("Tarnholt is now set up to work with Delphi 1.0.")},
       "Other", "UsingDelphi16", "1",
       [] {
         EXPECT_TRUE(CurrentSettings.UsingDelphi16);
         EXPECT_TRUE(CurrentHelpFiles.HelpUsingDelphi16);
         // The help files of Delphi 1, read again.
         EXPECT_EQ(CurrentHelpFiles.VclHelpFile.str(), "");
         EXPECT_TRUE(CurrentHelpFiles.DelphiHelpFile.str().ends_with("DELPHI.HLP"));
       }},
      {"32-bit Delphi", &Window::Delphiversion1, [] { CurrentSettings.UsingDelphi16 = true; },
       {mrYes, mrOk},
       {confirm(to32), inform("Tarnholt is now set up to work with 32-bit Delphi.")},
       "Other", "UsingDelphi16", "0",
       [] {
         EXPECT_FALSE(CurrentSettings.UsingDelphi16);
         EXPECT_FALSE(CurrentHelpFiles.HelpUsingDelphi16);
         EXPECT_EQ(CurrentHelpFiles.VclHelpFile.str(), "VCL.HLP");
       }},
      {"Delphi version kept", &Window::Delphiversion1,
       [] { CurrentSettings.UsingDelphi16 = false; }, {mrNo}, {confirm(to16)}, "Other",
       "UsingDelphi16", "(none)", [] { EXPECT_FALSE(CurrentSettings.UsingDelphi16); }},
  };
  StartWithSample();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deleting the settings file first means SettingsKey sees only what this command wrote.
    // "(none)" means it wrote nothing.
    std::remove(CurrentSettings.SettingsPath.c_str());
    // Sets the state that decides which question is asked.
    c.before();
    const std::size_t callsBefore = ui.Calls().size();
    for (int answer : c.answers) ui.AnswerMessage(answer);
    Choose(window->Options1, window.get()->*c.item);
    std::vector<Shown> boxes;
    // Records the type, caption and text of every box the command showed, in order.
    for (std::size_t i = callsBefore; i < ui.Calls().size(); ++i)
      boxes.push_back({ui.Calls()[i].message.type, ui.Calls()[i].message.caption,
                       ui.Calls()[i].message.text.Utf8()});
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(SettingsKey(c.section, c.key), c.written);
    c.check();
  }
  EXPECT_TRUE(ui.AllAnswersUsed());
}

// A settings file that cannot be written: the version stays as it was in
// memory, in the file and in the help files, and the message says so.
TEST_F(MainWindowCommandsTest, TheDelphiVersionStaysWhenTheSettingsFileCannotBeWritten) {
  StartWithSample();
  // The folder "missing" does not exist, so the settings file cannot be created there.
  const std::string unwritable = folder + "missing/Tarnholt.ini";
  CurrentSettings.SettingsPath = unwritable;
  for (const bool delphi16 : {false, true}) {
    SCOPED_TRACE(delphi16 ? "Delphi 1" : "32-bit Delphi");
    CurrentSettings.UsingDelphi16 = delphi16;
    // The help files are reset and then given values different from what a reread would produce,
    // so that any change to them shows.
    CurrentHelpFiles = HelpFileSettings{};
    CurrentHelpFiles.HelpUsingDelphi16 = delphi16;
    CurrentHelpFiles.DelphiHelpFile = delphi16 ? "c:\\delphi\\bin\\DELPHI.HLP" : "DELPHI3.HLP";
    CurrentHelpFiles.VclHelpFile = delphi16 ? "" : "VCL3.HLP";
    errors.clear();
    const std::size_t callsBefore = ui.Calls().size();
    // Only the answer to the question is queued. No closing note is expected, and the count check
    // below confirms that.
    ui.AnswerMessage(mrYes);
    Choose(window->Options1, window->Delphiversion1);
    EXPECT_EQ(CurrentSettings.UsingDelphi16, delphi16);
    EXPECT_EQ(CurrentHelpFiles.HelpUsingDelphi16, delphi16);
    EXPECT_EQ(CurrentHelpFiles.DelphiHelpFile.str(),
              delphi16 ? "c:\\delphi\\bin\\DELPHI.HLP" : "DELPHI3.HLP");
    EXPECT_EQ(CurrentHelpFiles.VclHelpFile.str(), delphi16 ? "" : "VCL3.HLP");
    EXPECT_FALSE(std::filesystem::exists(unwritable));
    // The single error names the path and the system's reason, and says which setting is still in
    // force.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Unable to write to " + unwritable +
                          ": No such file or directory.  Tarnholt is still set up to work with " +
                          (delphi16 ? "Delphi 1.0." : "32-bit Delphi.")}));
    // Only the question: no note that the version changed.
    EXPECT_EQ(ui.Calls().size(), callsBefore + 1);
  }
}

// The default folders keep the case the user chose them in and end with "/".
TEST_F(MainWindowCommandsTest, TheDefaultFolderCommandsAskThenChooseAFolder) {
  struct Case {
    const char* name;
    QAction* Window::*item;
    std::string question;
    const char* caption;
    const char* chooserCaption;
    int helpContext;
    const char* key;
    // Points at the Settings field that each command changes.
    std::string Settings::*value;
  };
  StartWithSample();
  const std::string targetOfDefinition = CurrentDef->MainInfo.TargetDir.str();
  const Case cases[] = {
      {"source", &Window::Sourcedirectory1,
       "The default directory for component definitions is now " + folder +
           ".  Do you want to change it?",
       "Default source directory", "Select default source (*.cd) directory", 350, "Definitions",
       &Settings::DefaultSourceDir},
      {"target", &Window::Codepasdirectory1,
       "The default target directory for Pascal code files is now " + folder +
           ".  Do you want to change it?",
       "Default target directory", "Select default target (*.pas) directory", 351, "PascalCode",
       &Settings::DefaultTargetDir},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cancel, then Yes and a cancelled chooser: nothing changes.
    ui.AnswerMessage(mrCancel);
    Choose(window->Options1, window.get()->*c.item);
    ui.AnswerMessage(mrYes);
    ui.AnswerFolder(std::nullopt);
    Choose(window->Options1, window.get()->*c.item);
    EXPECT_EQ(CurrentSettings.*c.value, folder);
    EXPECT_EQ(SettingsKey("Directories", c.key), "(none)");

    ui.AnswerMessage(mrYes);
    ui.AnswerFolder(folder + "My Components");
    const std::size_t callsBefore = ui.Calls().size();
    Choose(window->Options1, window.get()->*c.item);
    // Exactly two calls must follow: the question, then the folder chooser.
    ASSERT_EQ(ui.Calls().size(), callsBefore + 2);
    const testing::UiCall& question = ui.Calls()[callsBefore];
    EXPECT_EQ(question.message.text, c.question);
    EXPECT_EQ(question.message.caption, c.caption);
    EXPECT_EQ(question.message.buttons, unsigned{mbYes | mbCancel});
    const testing::UiCall& chooser = ui.Calls()[callsBefore + 1];
    EXPECT_EQ(chooser.caption, c.chooserCaption);
    // The chooser starts at the current default folder and carries the command's help context.
    EXPECT_EQ(chooser.value, folder);
    EXPECT_EQ(chooser.helpContext, c.helpContext);
    // The chosen folder is stored with a trailing "/", both in memory and under Directories in the
    // settings file.
    EXPECT_EQ(CurrentSettings.*c.value, folder + "My Components/");
    EXPECT_EQ(SettingsKey("Directories", c.key), folder + "My Components/");
    CurrentSettings.*c.value = folder;
  }
  // The open definition keeps its own target folder.
  EXPECT_EQ(CurrentDef->MainInfo.TargetDir.str(), targetOfDefinition);
  EXPECT_TRUE(ui.AllAnswersUsed());
}

TEST_F(MainWindowCommandsTest, OtherOptionsStoresTheDialogsChoiceUnlessCancelled) {
  StartWithSample();
  CurrentSettings.Copyright = "Copyright \xA9 2026 by Ann";
  CurrentSettings.Codeview = cvAsk;
  TOtherOptionsDlg& dialog = *OtherOptionsDlg;
  // First run: the dialog shows the current settings, is edited, and is then cancelled. Nothing
  // may change in memory, and nothing may be written.
  testing::WhenModal([&](QWidget*) {
    EXPECT_EQ(Text(dialog.DefaultCopyright->currentText()), "Copyright \xA9 2026 by Ann");
    EXPECT_EQ(dialog.CodeViewOptions->ItemIndex(), cvAsk);
    Retype(dialog.DefaultCopyright->lineEdit(), "Copyright by nobody");
    // The third radio button is the one stored as cvNeverShow, which is written to the file as
    // "2".
    testing::ClickBox(dialog.CodeViewOptions->findChildren<QRadioButton*>().at(2));
    Click(dialog.CancelBtn);
  });
  Choose(window->Options1, window->Otheroptions1);
  EXPECT_EQ(CurrentSettings.Copyright, "Copyright \xA9 2026 by Ann");
  EXPECT_EQ(CurrentSettings.Codeview, cvAsk);
  EXPECT_EQ(SettingsKey("Other", "Copyright"), "(none)");

  testing::WhenModal([&](QWidget*) {
    EXPECT_EQ(Text(dialog.DefaultCopyright->currentText()), "Copyright \xA9 2026 by Ann");
    Retype(dialog.DefaultCopyright->lineEdit(), "Copyright by nobody");
    testing::ClickBox(dialog.CodeViewOptions->findChildren<QRadioButton*>().at(2));
    Click(dialog.OKBtn);
  });
  // Second run: the same edits are confirmed with OK, so both values are stored at once in memory
  // and in the settings file.
  Choose(window->Options1, window->Otheroptions1);
  EXPECT_EQ(CurrentSettings.Copyright, "Copyright by nobody");
  EXPECT_EQ(CurrentSettings.Codeview, cvNeverShow);
  EXPECT_EQ(SettingsKey("Other", "Copyright"), "Copyright by nobody");
  EXPECT_EQ(SettingsKey("Other", "Codeview"), "2");
  // The open definition keeps its own line.
  EXPECT_EQ(CurrentDef->MainInfo.CopyrightLine, "Copyright \xA9 2026 by Ann Example");
}

TEST_F(MainWindowCommandsTest, F1WithoutADefinitionOpensTheHelpContents) {
  Start();
  // Shift+F1 makes no help request when no definition is open. A plain F1 asks only for the
  // contents of the help file.
  QTest::keyClick(window.get(), Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(help.requests.empty());
  QTest::keyClick(window.get(), Qt::Key_F1);
  EXPECT_EQ(help.requests,
            std::vector<testing::HelpRequest>{testing::ContentsRequest("Tarnholt.hlp")});
}

}  // namespace
}  // namespace tarnholt
