/*
 * Tests the guard that keeps characters outside Windows-1252 out of the program's controls.
 * CharactersOutsideCp1252 lists the characters a text cannot carry. GuardTypedText, installed on a
 * form, refuses typed, pasted or input-method text that holds any of them and shows one message
 * through the ScriptedUi. Each expected message needs an mrOk answer queued first, and TearDown
 * checks that every queued answer was used.
 */
#include "platform/qt/typed_text_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>

#include "platform/qt/cp1252.h"
#include "platform/qt/syntax_edit.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

std::string Refusal(const std::string& characters) {
  // The caller supplies the singular or plural wording and the characters named.
  return "Windows-1252, the character set of Tarnholt's texts, has no " + characters +
         ".  What was typed or pasted has not been put in.";
}

TEST(TypedTextGuard, CharactersOutsideCp1252) {
  std::string everyByte;
  // Every byte from 1 to 255; zero is left out.
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const struct {
    QString text;
    QString outside;
  } cases[] = {
      {QString::fromUtf8("Größe Ω → €"), QString::fromUtf8("Ω→")},
      {QString::fromUtf8("ü € © ?"), QString()},
      // Every byte, the five Windows-1252 leaves unused included, as the
      // windows show our texts.
      {QStringFromCp1252(everyByte), QString()},
      {QString::fromUtf8("ΩΩ😀Ω"), QString::fromUtf8("Ω😀")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(CharactersOutsideCp1252(c.text), c.outside);
  }
}

// A line edit, an editable combo box and a syntax editor of one guarded
// form, typed into and pasted into as a user does.
class TypedTextGuardTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::WidgetTestApp(); }

  void SetUp() override {
    auto* layout = new QVBoxLayout(&form_);
    combo_->setEditable(true);
    for (QWidget* control : {static_cast<QWidget*>(edit_), static_cast<QWidget*>(combo_),
                             static_cast<QWidget*>(memo_)})
      layout->addWidget(control);
    // Installed before the form is shown, for every control on it, with ui_ receiving the
    // messages.
    GuardTypedText(&form_, ui_);
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  void TearDown() override { EXPECT_TRUE(ui_.AllAnswersUsed()); }

  // The messages shown once the keys and pastes so far are done.
  std::vector<std::string> Messages() {
    // Processing events lets pending message boxes appear; seen_ then drops the messages that
    // earlier calls already returned.
    QApplication::processEvents();
    std::vector<std::string> texts = ui_.MessageTexts();
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(seen_));
    seen_ += texts.size();
    return texts;
  }

  QWidget form_;
  QLineEdit* edit_ = new QLineEdit;
  QComboBox* combo_ = new QComboBox;
  SyntaxEdit* memo_ = new SyntaxEdit;
  testing::ScriptedUi ui_;
  std::size_t seen_ = 0;
};

TEST_F(TypedTextGuardTest, WhatTheCodePageCannotHoldIsRefusedAndNamedOnce) {
  const QString typed = QString::fromUtf8("Größe Ω → €");
  // Only the refused characters are dropped, each typed key being judged alone. The three blanks
  // survive (after "e", after Ω and after →), and € goes in as byte 0x80.
  const std::string kept = "Gr\xF6\xDF" "e   \x80";
  for (QWidget* control : {static_cast<QWidget*>(edit_), static_cast<QWidget*>(combo_->lineEdit()),
                           static_cast<QWidget*>(memo_)}) {
    SCOPED_TRACE(control->metaObject()->className());
    // One answer per control, since one typing run shows a single message naming both refused
    // characters.
    ui_.AnswerMessage(mrOk);
    control->setFocus();
    testing::TypeCharacters(control, typed);
    EXPECT_EQ(Messages(), std::vector<std::string>{Refusal("characters Ω (U+03A9) and → (U+2192)")});
  }
  EXPECT_EQ(Cp1252FromQString(edit_->text()), kept);
  EXPECT_EQ(Cp1252FromQString(combo_->currentText()), kept);
  EXPECT_EQ(memo_->Text(), kept);

  // A paste that holds one such character is refused whole.
  QApplication::clipboard()->setText(QString::fromUtf8("5 Ω"));
  // The line edit's own Ctrl+V and the editor's Paste both go through the guard; the whole paste
  // is refused, so "5 " does not go in either.
  for (const auto& paste : std::vector<std::function<void()>>{
           [&] { QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier); },
           [&] { memo_->Paste(); }}) {
    ui_.AnswerMessage(mrOk);
    edit_->setFocus();
    paste();
    EXPECT_EQ(Messages(), std::vector<std::string>{Refusal("character Ω (U+03A9)")});
  }
  EXPECT_EQ(Cp1252FromQString(edit_->text()), kept);
  EXPECT_EQ(memo_->Text(), kept);

  // An input method's composed text.
  for (QWidget* control : {static_cast<QWidget*>(edit_), static_cast<QWidget*>(memo_)}) {
    ui_.AnswerMessage(mrOk);
    // A commit string sent straight to the control, as an input method would deliver it.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("→"));
    QApplication::sendEvent(control, &composed);
    EXPECT_EQ(Messages(), std::vector<std::string>{Refusal("character → (U+2192)")});
  }
  EXPECT_EQ(Cp1252FromQString(edit_->text()), kept);
  EXPECT_EQ(memo_->Text(), kept);

  // What the code page holds goes in, pasted or set by the program.
  QApplication::clipboard()->setText(QString::fromUtf8(" © 2027"));
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  memo_->Paste();
  // Text set by the program shows no message and replaces the pasted text, so the editor ends with
  // exactly these bytes.
  memo_->SetText("\x81\x8D\x8F\x90\x9D");
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(Cp1252FromQString(edit_->text()), kept + " \xA9 2027");
  EXPECT_EQ(memo_->Text(), "\x81\x8D\x8F\x90\x9D");
}

}  // namespace
}  // namespace tarnholt
