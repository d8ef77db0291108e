#pragma once
// Driving the main window offscreen as a user does: mouse clicks on tabs,
// list lines, fields and boxes, typed keys, Tab to leave a field, the item
// dialogs answered through their own controls, and the message boxes
// through the scripted Ui.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definition/component_def.h"
#include "definition/definition_writer.h"
#include "designer/dialogs/ask_name_dlg.h"
#include "designer/entries/data_type_combo.h"
#include "designer/forms.h"
#include "designer/main_window/component_setup_dlg.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/form_focus.h"
#include "platform/qt/modal_form.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt::testing {

inline std::string Text(const QString& text) { return Cp1252FromQString(text); }

// A message box as the user sees it.
struct Box {
  MsgType type;
  std::string caption;
  std::string text;
  bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << static_cast<int>(box.type) << " [" << box.caption << "] " << box.text;
}

// An information box, as the main window's notes and warnings show.
inline Box Inform(const std::string& text, const std::string& caption = "") {
  return {MsgType::Information, caption, text};
}

class MainWindowDriving : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { WidgetTestApp(); }

  void SetUp() override {
    WidgetTestApp().ShowError = [this](const std::string&, const MessageText& text) {
      errors.push_back(text.Utf8());
    };
    AllocateCurrentDef();
    folder = MakeTempFolder();
    window = std::make_unique<TComponentSetupDlg>();
    CreateForms(window.get(), ui, folder + "Tarnholt.ini");
  }
  void TearDown() override {
    window.reset();
    WidgetTestApp().ShowError = nullptr;
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(ui.AllAnswersUsed());
  }

  // Shows Def in the window as read from its file, the window active.
  void Open(const ComponentDef& def) {
    const std::string path = folder + "edited.cd";
    SaveDefinitionFile(def, path);
    MainWindowStart start;
    start.arguments = {path};
    start.isAnotherInstanceRunning = [] { return true; };
    start.ui = &ui;
    start.defaultTargetDir = folder;
    window->FormCreate(start);
    ASSERT_TRUE(window->DefinitionOpen);
    window->show();
    Reactivate(window.get());
  }

  void ClickTab(int page) {
    QTabBar* bar = window->TabbedNotebook1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    ASSERT_EQ(window->CurrentPage(), page);
  }

  // Clicks Line in the list of Page, showing the page first.
  void ClickLine(int page, const std::string& line) {
    if (window->CurrentPage() != page) ClickTab(page);
    SortedListBox* list = window->PageListBox(page);
    const int index = list->IndexOf(line);
    ASSERT_GE(index, 0) << line;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(index)).center());
    ASSERT_EQ(list->ItemIndex(), index) << line;
  }

  // A click into the field, which takes the focus.
  static void ClickInto(QWidget* field) {
    auto* combo = qobject_cast<QComboBox*>(field);
    QWidget* target = combo != nullptr && combo->lineEdit() != nullptr ? combo->lineEdit() : field;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() / 2));
  }

  // Replaces the field's text as the user does: click, select all, delete
  // and type. An empty text only deletes.
  static void Retype(QWidget* field, const std::string& text) {
    ClickInto(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringFromCp1252(text));
  }

  // Picks Row of a drop-down list from its opened list: the mouse opens it,
  // the arrow keys move to the row, Enter takes it.
  static void PickRow(QComboBox* combo, const std::string& row) {
    const int index = combo->findText(QStringFromCp1252(row), Qt::MatchExactly);
    ASSERT_GE(index, 0) << row;
    // On the arrow: a click into an editable box's text opens nothing.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    for (int at = view->currentIndex().row(); at != index; at += at < index ? 1 : -1)
      QTest::keyClick(view, at < index ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(combo->currentIndex(), index) << row;
  }

  static void ClickRadio(RadioGroup* group, int index) {
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    ASSERT_LT(index, buttons.size());
    QTest::mouseClick(buttons[index], Qt::LeftButton, {}, QPoint(6, buttons[index]->height() / 2));
    ASSERT_EQ(group->ItemIndex(), index);
  }

  // Types Text after an X and takes the X away again: the identifier filter
  // then lets Text begin with a digit.
  static void TypeDigitFirst(QWidget* field, const std::string& text) {
    QTest::keyClicks(field, QStringFromCp1252("X" + text));
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
  }

  // A Ctrl shortcut in the focused control.
  static void Shortcut(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    QApplication::processEvents();
  }
  // Opens Menu of the menu bar and clicks Item, by mouse.
  void ChooseByMouse(QMenu* menu, QAction* item) {
    ChooseMenuItem(window->menuBar(), menu, item);
    QApplication::processEvents();
  }

  // Tab to the next control, which leaves the focused field.
  static void Leave() {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
  }

  // Answers the name dialog Add or the uses list opens: Name typed, Type
  // typed and the method kind picked when given, then OK (or Cancel).
  void AnswerNameDialog(const std::string& name, const std::string& type = "",
                        const std::string& methodKind = "", bool ok = true) {
    WhenModal([name, type, methodKind, ok](QWidget*) {
      TAskNameDlg* dialog = AskNameDlg;
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      QTest::keyClick(dialog->NewItemName, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(dialog->NewItemName, Qt::Key_Backspace);
      QTest::keyClicks(dialog->NewItemName, QStringFromCp1252(name));
      if (!type.empty()) {
        QTest::keyClick(dialog->DataType, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog->DataType, Qt::Key_Backspace);
        QTest::keyClicks(dialog->DataType, QStringFromCp1252(type));
      }
      if (!methodKind.empty()) PickRow(dialog->MethodKind, methodKind);
      QTest::mouseClick(ok ? dialog->OKBtn : dialog->CancelBtn, Qt::LeftButton);
    }, window.get());
  }

  // Runs Step once Dialog is the modal window; fails when it is not shown
  // within a few seconds.
  static void WhenShown(QWidget* dialog, std::function<void()> step, int triesLeft = 500) {
    QTimer::singleShot(10, [dialog, step, triesLeft] {
      if (QApplication::activeModalWidget() != dialog) {
        if (triesLeft > 0) return WhenShown(dialog, step, triesLeft - 1);
        ADD_FAILURE() << "the dialog " << Text(dialog->windowTitle()) << " was not shown";
        return;
      }
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      step();
    });
  }

  // Fails when a modal window opens while Steps run, and closes it;
  // Answered is a dialog that a WhenShown step answers, so it may open.
  static void ExpectNoDialog(const std::function<void()>& steps,
                             const QWidget* answered = nullptr) {
    QTimer guard;
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, [answered] {
      auto* modal = dynamic_cast<ModalForm*>(QApplication::activeModalWidget());
      if (modal != nullptr && modal != answered) {
        ADD_FAILURE() << "unexpected dialog " << Text(modal->windowTitle());
        modal->SetModalResult(mrCancel);
      }
    });
    guard.start();
    steps();
    QTest::qWait(120);
  }

  // Add on the current page, answered with Name (and Type); the window
  // active again afterwards.
  void Add(const std::string& name, const std::string& type = "",
           const std::string& methodKind = "") {
    AnswerNameDialog(name, type, methodKind);
    QTest::mouseClick(window->AddBtn, Qt::LeftButton);
    Reactivate(window.get());
  }

  // The message boxes shown since the last call.
  std::vector<Box> NewBoxes() {
    std::vector<Box> boxes;
    const auto& calls = ui.Calls();
    for (; seenCalls_ < calls.size(); ++seenCalls_)
      if (calls[seenCalls_].kind == UiCall::Kind::Message)
        boxes.push_back({calls[seenCalls_].message.type, calls[seenCalls_].message.caption,
                         calls[seenCalls_].message.text.Utf8()});
    return boxes;
  }

  ItemDef& Item(int index) { return CurrentDef->Item(index); }
  ItemDef& LastItem() { return CurrentDef->Item(CurrentDef->Count); }
  bool IsActive(QWidget* control) const { return window->Focus().IsActiveControl(control); }

  std::string folder;
  ScriptedUi ui;
  std::vector<std::string> errors;
  std::unique_ptr<TComponentSetupDlg> window;

 private:
  std::size_t seenCalls_ = 0;
};

// A definition with no items, as New makes it for a plain component.
inline ComponentDef EmptyDefinition(const std::string& folder) {
  ComponentDef def;
  ResetComponentDef(def, folder);
  def.MainInfo.UnitName = "Dials";
  def.MainInfo.NewClassName = "TDial";
  def.MainInfo.ParentClassName = "TGraphicControl";
  def.MainInfo.VCLAncestorName = "TGraphicControl";
  def.MainInfo.DefaultPalette = "Samples";
  def.MainInfo.LimitName = false;
  def.MainInfo.Units = StringList{"Classes", "Controls"};
  def.MainInfo.CopyrightLine = "Copyright by Ann";
  return def;
}

}  // namespace tarnholt::testing
