/*
 * Tests QtUi and its helpers: conversion between Windows-1252 bytes and QString, turning
 * pipe-separated file filters into Qt name filters, default extensions, message boxes, the input
 * box, the list chooser, file dialogs and the import-field dialog. Each dialog test arms WhenModal
 * before the blocking call; the step then reads and drives the modal window from inside its event
 * loop, and the test checks what the call returned. A WhenModal armed inside a step, with the
 * outer dialog as behind, waits for a note opened over that dialog.
 */
#include "platform/qt/qt_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/cp1252.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

class QtUiTest : public ::testing::Test {
 protected:
  // Runs once before any test, so the application from WidgetTestApp exists before any dialog is
  // made.
  static void SetUpTestSuite() { testing::WidgetTestApp(); }

  // Runs Step on the modal window once it is up (one other than Behind).
  static void WhenModal(std::function<void(QWidget*)> step, QWidget* behind = nullptr) {
    // A zero-delay timer fires only once an event loop runs, here the one the blocking call
    // starts; while no modal window, or only behind, is up, the step rearms itself for the next
    // pass.
    QTimer::singleShot(0, [step, behind] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == behind) {
        WhenModal(step, behind);  // not shown yet
        return;
      }
      step(modal);
    });
  }
};

TEST_F(QtUiTest, Cp1252RoundTripKeepsEveryByte) {
  std::string all;
  // Every byte value from 0 to 255 once, so the round trip covers the whole code page.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Cp1252FromQString(QStringFromCp1252(all)), all);

  EXPECT_EQ(QStringFromCp1252("\x80 \x93q\x94 \xe9"), QString::fromUtf8("€ “q” é"));
  EXPECT_EQ(Cp1252FromQString(QString::fromUtf8("Œuvre – ™ ÿ")), "\x8cuvre \x96 \x99 \xff");
  // A character outside Windows-1252 becomes one "?", even the emoji that takes two UTF-16 units.
  EXPECT_EQ(Cp1252FromQString(QString::fromUtf8("Ω 😀")), "? ?");
}

TEST_F(QtUiTest, FileFilterAndDefaultExtension) {
  // The description is kept whole and its patterns appended in parentheses, even when the
  // description already shows them.
  EXPECT_EQ(QtFileFilter("Delphi forms (*.dfm)|*.dfm"), "Delphi forms (*.dfm) (*.dfm)");
  // Pairs are joined with ";;", patterns split at ";" and joined with spaces, and "*.*" becomes
  // "*".
  EXPECT_EQ(QtFileFilter("Pascal|*.pas;*.inc|All files|*.*"),
            "Pascal (*.pas *.inc);;All files (*)");
  EXPECT_EQ(QtFileFilter(""), "");
  // An empty description leaves only the parenthesised patterns.
  EXPECT_EQ(QtFileFilter("|*.cd"), "(*.cd)");

  EXPECT_EQ(ApplyDefaultExtension("/home/me/clock", "pas"), "/home/me/clock.pas");
  // A leading dot in the extension is not doubled.
  EXPECT_EQ(ApplyDefaultExtension("/home/me/clock", ".cd"), "/home/me/clock.cd");
  EXPECT_EQ(ApplyDefaultExtension("/home/me/clock.txt", "pas"), "/home/me/clock.txt");
  // Only the last path part is checked: clock.txt keeps its own extension, while the dot in my.dir
  // does not count as one.
  EXPECT_EQ(ApplyDefaultExtension("/home/my.dir/clock", "pas"), "/home/my.dir/clock.pas");
  EXPECT_EQ(ApplyDefaultExtension("/home/me/clock", ""), "/home/me/clock");
}

TEST_F(QtUiTest, MessageShowsTheRequestAndAnswersTheButton) {
  QtUi ui;
  std::vector<int> helpAsked;
  ui.SetHelpHandler([&](int context) { helpAsked.push_back(context); });
  const std::string longText(600, 'x');
  QString title, text;
  int buttonCount = 0;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    buttonCount = static_cast<int>(box->buttons().size());
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    // Help sends context 511 to the handler but must not close the box; the No click is queued to
    // run after this click has returned.
    box->button(QMessageBox::Help)->click();  // must leave the box open
    QTimer::singleShot(0, [box] { box->button(QMessageBox::No)->click(); });
  });
  MessageRequest request;
  request.type = MsgType::Confirmation;
  request.caption = "Caf\xe9";
  request.text = longText;
  request.buttons = mbYes | mbNo | mbCancel | mbHelp;
  request.helpContext = 511;
  // Four buttons, the window title converted from Windows-1252, and the long text unshortened.
  EXPECT_EQ(ui.Message(request), mrNo);
  EXPECT_EQ(title, QString::fromUtf8("Café"));
  EXPECT_EQ(text, QString::fromStdString(longText));
  EXPECT_EQ(buttonCount, 4);
  EXPECT_EQ(helpAsked, std::vector<int>{511});
}

// Enter presses the button the request names, else the box's usual one.
TEST_F(QtUiTest, EnterPressesTheDefaultButtonTheRequestNames) {
  QtUi ui;
  // Each call arms its own step, as a step runs only once.
  const auto answerToEnter = [&](unsigned defaultButton) {
    WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    MessageRequest request;
    request.type = MsgType::Confirmation;
    request.text = "Replace it?";
    request.buttons = mbYes | mbNo;
    request.defaultButton = defaultButton;
    return ui.Message(request);
  };
  EXPECT_EQ(answerToEnter(mbNo), mrNo);
  EXPECT_EQ(answerToEnter(mbYes), mrYes);
  // 0 names no default, and Enter then presses Yes, the box's usual one for these buttons.
  EXPECT_EQ(answerToEnter(0), mrYes);
}

// A message's own texts are Windows-1252, the file names in it the file
// system's: the box shows both as they are.
TEST_F(QtUiTest, MessageShowsTextsAndFileNamesAsTheyAre) {
  QtUi ui;
  QString text;
  WhenModal([&](QWidget* modal) {
    text = qobject_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  MessageRequest request;
  // The message mixes Windows-1252 bytes with a path passed through MessageText::Path; the
  // expected text shows the path bytes read as UTF-8 and the rest as Windows-1252.
  request.text =
      "Caf\xE9 \x80: " +
      MessageText::Path(
          "/home/ann/f\xC3\xBCr/\xD0\x9F\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80/led.cd") +
      "?";
  ui.Message(request);
  EXPECT_EQ(text, QString::fromUtf8("Café €: /home/ann/für/Пример/led.cd?"));
}

TEST_F(QtUiTest, MessageClosedWithoutAnswerIsCancel) {
  QtUi ui;
  QString title;
  WhenModal([&](QWidget* modal) {
    title = modal->windowTitle();
    QTest::keyClick(modal, Qt::Key_Escape);  // Yes/No shows no Cancel button
  });
  MessageRequest request;
  request.type = MsgType::Warning;
  request.text = "Overwrite?";
  request.buttons = mbYes | mbNo;
  // Escape still answers mrCancel with no Cancel button, and the Warning type gives the title.
  EXPECT_EQ(ui.Message(request), mrCancel);
  EXPECT_EQ(title, "Warning");

  WhenModal([&](QWidget* modal) {
    title = modal->windowTitle();
    modal->close();
  });
  request.type = MsgType::Information;
  request.captionAsGiven = true;
  // With captionAsGiven and no caption, the title stays empty instead of naming the type; closing
  // the window also answers mrCancel.
  EXPECT_EQ(ui.Message(request), mrCancel);
  EXPECT_EQ(title, "");
}

// The input box refuses what Windows-1252 cannot hold as it is typed, in a
// box of its own, and returns the rest.
TEST_F(QtUiTest, TheInputBoxRefusesWhatWindows1252CannotHold) {
  QtUi ui;
  QString told;
  WhenModal([&](QWidget* input) {
    auto* edit = input->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // The refusal note opens over the input box, so passing input as behind makes this step wait
    // for the note.
    WhenModal([&, input](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      told = message->text();
      QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
      // Queued with input as its context, the accept runs after the note is gone, and does not run
      // at all if input has been destroyed.
      QTimer::singleShot(0, input, [input] { QMetaObject::invokeMethod(input, "accept"); });
    }, input);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    // The space is kept and only Ω is refused, so Input returns "TClock " with its trailing space.
    testing::TypeCharacters(edit, QString::fromUtf8(" Ω"));
  });
  EXPECT_EQ(ui.Input("New class", "Class name:", "TClock"), "TClock ");
  EXPECT_EQ(told, "Windows-1252, the character set of Tarnholt's texts, has no character Ω (U+03A9).  "
                  "What was typed or pasted has not been put in.");
}

TEST_F(QtUiTest, InputAndListChoice) {
  QtUi ui;
  WhenModal([](QWidget* modal) {
    auto* edit = modal->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8("Grüße"));
    edit->setText(QString::fromUtf8("“TClock”"));
    QMetaObject::invokeMethod(modal, "accept");
  });
  // The initial text goes in as Windows-1252 bytes and shows as Grüße; the curly-quoted text set
  // in the box comes back as Windows-1252 bytes.
  EXPECT_EQ(ui.Input("New class", "Class name:", "Gr\xfc\xdf" "e"), "\x93TClock\x94");

  WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject"); });
  EXPECT_EQ(ui.Input("New class", "Class name:", ""), std::nullopt);

  ListChoiceRequest list;
  list.caption = "Generate container component";
  list.label = "Select the panel to import";
  list.items = {"GroupBox1", "Panel1", "Panel2"};
  list.selected = 1;
  WhenModal([](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Generate container component");
    auto* combo = modal->findChild<QComboBox*>("ComboBox1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    // selected = 1 preselects Panel1; picking index 2 and pressing OK makes the call return 2.
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(2);
    modal->findChild<QPushButton*>("OKBtn")->click();
  });
  EXPECT_EQ(ui.ChooseFromList(list), 2);

  WhenModal([](QWidget* modal) { modal->findChild<QPushButton*>("CancelBtn")->click(); });
  // Cancel gives no choice at all rather than an index.
  EXPECT_EQ(ui.ChooseFromList(list), std::nullopt);
}

TEST_F(QtUiTest, FileChoosersApplyTheExtensionAndRememberTheFolder) {
  QtUi ui;
  const std::string folder = testing::MakeTempFolder();
  FileRequest request;
  request.title = "Save component unit";
  request.filter = "Pascal files (*.pas)|*.pas|All files (*.*)|*.*";
  request.defaultExt = "pas";
  request.initialDir = folder;
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Save component unit");
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({"Pascal files (*.pas) (*.pas)", "All files (*.*) (*)"}));
    // A name without an extension gets defaultExt, giving clock.pas.
    dialog->selectFile("clock");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(ui.SaveFileAs(request), folder + "clock.pas");
  EXPECT_EQ(ui.LastFolder(), folder);

  // No initial folder: the last one is offered again.
  request.initialDir.clear();
  request.title.clear();
  QString offered, title;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    offered = dialog->directory().absolutePath() + "/";
    title = dialog->windowTitle();
    QMetaObject::invokeMethod(dialog, "reject");
  });
  EXPECT_EQ(ui.OpenFile(request), std::nullopt);
  // The offered path plus "/" equals folder, as MakeTempFolder's result ends with a separator.
  EXPECT_EQ(offered.toStdString(), folder);
  // With the title cleared, the open dialog is titled "Open".
  EXPECT_EQ(title, "Open");

  // Another filter may show first: programs without an extension are found
  // under "All files".
  request.filterIndex = 1;
  QString shown;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // filterIndex 1 counts from zero, so the second filter, "All files", shows first.
    shown = dialog->selectedNameFilter();
    QMetaObject::invokeMethod(dialog, "reject");
  });
  EXPECT_EQ(ui.OpenFile(request), std::nullopt);
  EXPECT_TRUE(shown.startsWith("All files")) << shown.toStdString();
  std::filesystem::remove_all(folder);
}

TEST_F(QtUiTest, ImportFieldAsksForANameBeforeOk) {
  QtUi ui;
  ImportFieldRequest request;
  request.fieldInfo = "Table1CustNo : TFloatField";
  request.name = "Custno";
  request.displayLabel = "Custno";
  QString noteText;
  WhenModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Import fields");
    EXPECT_EQ(dialog->findChild<QGroupBox*>("RadioGroup1")->title(), "How to handle it");
    auto* name = dialog->findChild<QLineEdit*>("NewName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Custno");
    // An empty name makes OK show a note instead of closing the dialog.
    name->clear();
    WhenModal([&, dialog, name](QWidget* note) {
      noteText = qobject_cast<QMessageBox*>(note)->text();
      qobject_cast<QMessageBox*>(note)->button(QMessageBox::Ok)->click();
      // Queued after the note closes: the name is filled, the second radio button checked, a
      // display label given, and OK pressed again.
      QTimer::singleShot(0, [dialog, name] {
        name->setText("CustomerNo");
        dialog->findChildren<QRadioButton*>()[1]->setChecked(true);
        dialog->findChild<QLineEdit*>("GridDisplayLabel")->setText("Customer");
        dialog->findChild<QPushButton*>("OKBtn")->click();
      });
    }, dialog);
    dialog->findChild<QPushButton*>("OKBtn")->click();
  });
  const auto answer = ui.ImportField(request);
  ASSERT_TRUE(answer.has_value());
  // The second radio button in findChildren order gives choice 1.
  EXPECT_EQ(answer->choice, 1);
  EXPECT_EQ(answer->name, "CustomerNo");
  EXPECT_EQ(answer->displayLabel, "Customer");
  EXPECT_EQ(noteText, "You have not entered a name for the field to be given in the component.");
}

// Typed over the suggestion, a name that is no identifier is refused with a
// note, and the dialog stays open for the next try.
TEST_F(QtUiTest, ImportFieldRefusesANameThatIsNoIdentifier) {
  QtUi ui;
  ImportFieldRequest request;
  request.fieldInfo = "Table12Amount : TCurrencyField";
  request.name = "Amount";
  request.displayLabel = "Amount";
  const std::vector<QString> tries = {"2amount", "My field", "", "Amount2"};
  std::vector<QString> notes;
  std::vector<bool> iconsRight, dialogOpen;
  // A std::function so that a note's step can call it for the next try; each try selects all,
  // deletes and types the next text, so the suggestion never remains.
  std::function<void(QWidget*, std::size_t)> type = [&](QWidget* dialog, std::size_t i) {
    auto* name = dialog->findChild<QLineEdit*>("NewName");
    auto* ok = dialog->findChild<QPushButton*>("OKBtn");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(ok, nullptr);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, tries[i]);
    // Every try but the last is refused, so a note step is armed before OK is pressed; the last,
    // Amount2, is accepted and closes the dialog.
    if (i + 1 < tries.size()) {
      WhenModal([&, dialog, i](QWidget* modal) {
        auto* note = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(note, nullptr);
        notes.push_back(note->text());
        iconsRight.push_back(note->icon() == QMessageBox::Information &&
                             note->windowTitle() == "Information");
        QTest::mouseClick(note->button(QMessageBox::Ok), Qt::LeftButton);
        QTimer::singleShot(0, [&, dialog, i] {
          // Checked after the note is dismissed, so it shows the dialog stayed open for the next
          // try.
          dialogOpen.push_back(dialog->isVisible());
          type(dialog, i + 1);
        });
      }, dialog);
    }
    QTest::mouseClick(ok, Qt::LeftButton);
  };
  WhenModal([&](QWidget* dialog) { type(dialog, 0); });
  const auto answer = ui.ImportField(request);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->name, "Amount2");
  // No radio button was touched, so the first, 0, is the answer.
  EXPECT_EQ(answer->choice, 0);
  // An empty try gets the missing-name note, not the identifier one.
  EXPECT_EQ(notes, (std::vector<QString>{
                       "\"2amount\" cannot be the field's name in the component: a name begins "
                       "with a letter or \"_\" and holds only letters, digits and \"_\".",
                       "\"My field\" cannot be the field's name in the component: a name begins "
                       "with a letter or \"_\" and holds only letters, digits and \"_\".",
                       "You have not entered a name for the field to be given in the component."}));
  EXPECT_EQ(iconsRight, (std::vector<bool>{true, true, true}));
  // Each of the three refusals left the dialog open.
  EXPECT_EQ(dialogOpen, (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace tarnholt
