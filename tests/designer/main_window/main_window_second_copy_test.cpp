// Two copies of Tarnholt on one definition file: the window, and another
// copy that reads the file and saves its own change to it. A save that
// would replace the other copy's save asks first, and only Yes replaces it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <filesystem>
#include <optional>
#include <string>

#include "definition/definition_reader.h"
#include "definition/definition_writer.h"
#include "tests/designer/main_window/commands_fixture.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::ReadFileBytes;

class SecondCopyTest : public testing::CommandsTest {
 protected:
  // The other copy: it opens File, changes the copyright line to Copyright
  // and saves, as Tarnholt saves. Returns the bytes it saved.
  static std::string OtherCopySaves(const std::string& file, const std::string& copyright) {
    ComponentDef other;
    testing::ScriptedUi otherUi;
    EXPECT_TRUE(LoadDefinition(other, file, otherUi, "/tmp/", nullptr));
    other.MainInfo.CopyrightLine = copyright;
    SaveDefinitionFile(other, file);
    return ReadFileBytes(file);
  }
  // The bytes this window's definition saves as.
  static std::string OurBytes() {
    const std::string reference = testing::MakeTempFolder() + "reference.cd";
    SaveDefinitionFile(*CurrentDef, reference);
    return ReadFileBytes(reference);
  }
  // A change typed into the unit's name, then Ctrl+S, as a user does.
  void TypeAndPressCtrlS(const char* typed) {
    testing::Reactivate(window.get());
    QTest::mouseClick(window->UnitName, Qt::LeftButton);
    QTest::keyClicks(window->UnitName, typed);
    QTest::keyClick(window->UnitName, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
  }
  // The question before a save replaces File.
  MessageRequest Question(const std::string& file) const {
    MessageRequest question;
    question.type = MsgType::Confirmation;
    question.caption = "Component Definition - " + file;
    question.captionAsGiven = true;
    question.text = file +
                    " has been changed since this copy of Tarnholt read or saved it, perhaps by "
                    "another copy.  Replace it with this definition?  (Its present text is kept "
                    "in " + BackupFileName(file) + ".)";
    question.buttons = mbYes | mbNo;
    question.defaultButton = mbNo;
    return question;
  }
  // The messages since call Start, as the user saw them.
  std::vector<MessageRequest> MessagesSince(std::size_t start) const {
    std::vector<MessageRequest> messages;
    for (std::size_t i = start; i < ui.Calls().size(); ++i)
      if (ui.Calls()[i].kind == testing::UiCall::Kind::Message)
        messages.push_back(ui.Calls()[i].message);
    return messages;
  }
};

void ExpectSame(const MessageRequest& shown, const MessageRequest& expected) {
  EXPECT_EQ(shown.type, expected.type);
  EXPECT_EQ(shown.caption, expected.caption);
  EXPECT_EQ(shown.captionAsGiven, expected.captionAsGiven);
  EXPECT_EQ(shown.text.Utf8(), expected.text.Utf8());
  EXPECT_EQ(shown.buttons, expected.buttons);
  EXPECT_EQ(shown.defaultButton, expected.defaultButton);
}

TEST_F(SecondCopyTest, ASaveOverAnotherCopysSaveAsksAndOnlyYesReplacesIt) {
  StartWithSample();
  const std::string file = CurrentDef->MainInfo.FileName.str();
  const std::string caption = "Component Definition - " + file;
  ASSERT_TRUE(window->DefinitionOpen);

  // Opened here, never saved here; the other copy saves meanwhile.
  const std::string others = OtherCopySaves(file, "Copyright by the other copy");
  std::size_t start = ui.Calls().size();
  ui.AnswerMessage(mrNo);
  ui.AnswerMessage(mrOk);
  TypeAndPressCtrlS("X");
  std::vector<MessageRequest> shown = MessagesSince(start);
  ASSERT_EQ(shown.size(), 2u);
  ExpectSame(shown[0], Question(file));
  EXPECT_EQ(shown[1].type, MsgType::Information);
  EXPECT_EQ(shown[1].caption, caption);
  EXPECT_EQ(shown[1].text.Utf8(),
            "Nothing was saved: " + file + " keeps the text that the other program wrote.");
  // No writes nothing: the file is the other copy's, the definition stays changed.
  EXPECT_EQ(ReadFileBytes(file), others);
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(CurrentDef->MainInfo.UnitName, "Gauges2X");

  // Asked again on the next save; Yes replaces the file, whose backup then
  // holds the other copy's text.
  start = ui.Calls().size();
  ui.AnswerMessage(mrYes);
  TypeAndPressCtrlS("Y");
  shown = MessagesSince(start);
  ASSERT_EQ(shown.size(), 1u);
  ExpectSame(shown[0], Question(file));
  EXPECT_EQ(ReadFileBytes(file), OurBytes());
  EXPECT_EQ(ReadFileBytes(BackupFileName(file)), others);
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(CurrentDef->MainInfo.UnitName, "Gauges2XY");

  // What this copy wrote itself is replaced without a question.
  start = ui.Calls().size();
  TypeAndPressCtrlS("Z");
  EXPECT_TRUE(MessagesSince(start).empty());
  EXPECT_EQ(ReadFileBytes(file), OurBytes());
  EXPECT_FALSE(window->Modified);

  // Save as under the same name, from the File menu by keyboard, asks too.
  const std::string othersAgain = OtherCopySaves(file, "Copyright by the other copy, again");
  start = ui.Calls().size();
  window->SetModified();
  ui.AnswerFile(file);
  ui.AnswerMessage(mrNo);
  ui.AnswerMessage(mrOk);
  testing::Reactivate(window.get());
  QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(window->File1->isVisible());
  QTest::keyClick(window->File1, Qt::Key_A);
  QApplication::processEvents();
  shown = MessagesSince(start);
  ASSERT_EQ(shown.size(), 2u);
  ExpectSame(shown[0], Question(file));
  EXPECT_EQ(ReadFileBytes(file), othersAgain);
  EXPECT_TRUE(window->Modified);
  EXPECT_TRUE(ui.AllAnswersUsed());

  // A file removed since is simply written.
  std::filesystem::remove(file);
  start = ui.Calls().size();
  TypeAndPressCtrlS("W");
  EXPECT_TRUE(MessagesSince(start).empty());
  EXPECT_EQ(ReadFileBytes(file), OurBytes());
  EXPECT_FALSE(window->Modified);
  EXPECT_TRUE(errors.empty());
}

// The other copy rewrote the file with the very bytes this copy read:
// nothing would be lost, so nothing is asked.
TEST_F(SecondCopyTest, AFileRewrittenWithTheSameTextIsSavedWithoutAQuestion) {
  StartWithSample();
  const std::string file = CurrentDef->MainInfo.FileName.str();
  const std::string before = ReadFileBytes(file);
  std::filesystem::remove(file);
  testing::WriteFileBytes(file, before);
  const std::size_t start = ui.Calls().size();
  TypeAndPressCtrlS("X");
  EXPECT_TRUE(MessagesSince(start).empty());
  EXPECT_EQ(ReadFileBytes(file), OurBytes());
}

}  // namespace
}  // namespace tarnholt
