// The save question that guards New, Open, Exit and closing the window: its
// text by the definition's file name, and what each answer and each end of
// the save leaves of the definition and the window.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <optional>

#include "designer/dialogs/sel_class_dlg3.h"
#include "tests/designer/main_window/commands_fixture.h"
#include "tests/support/read_only_files.h"

namespace tarnholt {
namespace {

using testing::Text;

enum class Command { New, Open, Exit, Close };
enum class Saved { Titled, Untitled, Unmodified };

const char* Name(Command command) {
  switch (command) {
    case Command::New:
      return "New";
    case Command::Open:
      return "Open";
    case Command::Exit:
      return "Exit";
    case Command::Close:
      return "closing the window";
  }
  return "";
}

const char* Caption(Command command) {
  switch (command) {
    case Command::New:
      return "New Component";
    case Command::Open:
      return "Open Component Definition";
    default:
      return "Exit Tarnholt";
  }
}

class SaveQuestionTest : public testing::CommandsTest {
 protected:
  // Runs Command. A New or Open expected to go on is ended in its own
  // dialog, so going on changes nothing but shows that dialog. True when
  // the command went on.
  bool Run(Command command, bool expectGoingOn) {
    bool wentOn = false;
    switch (command) {
      case Command::New:
        if (expectGoingOn)
          testing::WhenModal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<TSelClassDlg3*>(modal);
            ASSERT_NE(dialog, nullptr);
            wentOn = true;
            Click(dialog->CancelBtn);
          });
        Choose(window->File1, window->Newcomponentdefinition1);
        break;
      case Command::Open: {
        if (expectGoingOn) ui.AnswerFile(std::nullopt);
        const std::size_t before = ui.Calls().size();
        Choose(window->File1, window->Opencomponentdefinition1);
        for (std::size_t i = before; i < ui.Calls().size(); ++i)
          wentOn = wentOn || ui.Calls()[i].kind == testing::UiCall::Kind::OpenFile;
        break;
      }
      case Command::Exit:
        Choose(window->File1, window->ExitItem);
        wentOn = !window->isVisible();
        break;
      case Command::Close:
        window->close();
        wentOn = !window->isVisible();
        break;
    }
    return wentOn;
  }
};

TEST_F(SaveQuestionTest, EachAnswerAndEachEndOfTheSave) {
  struct Case {
    const char* name;
    Saved saved;
    std::optional<int> answer;                   // none: no question
    std::optional<std::string> saveDialogFile;   // relative to the folder; none: cancelled
    bool saveFails;
    bool goesOn;
    bool written;
  };
  const Case cases[] = {
      {"no changes", Saved::Unmodified, std::nullopt, std::nullopt, false, true, false},
      {"Cancel", Saved::Untitled, mrCancel, std::nullopt, false, false, false},
      {"No", Saved::Titled, mrNo, std::nullopt, false, true, false},
      {"Yes, saved under its name", Saved::Titled, mrYes, std::nullopt, false, true, true},
      {"Yes, then Cancel in the save dialog", Saved::Untitled, mrYes, std::nullopt, false, false,
       false},
      {"Yes, saved under a new name", Saved::Untitled, mrYes, "Gauge Two.cd", false, true, true},
      {"Yes, the save fails", Saved::Titled, mrYes, std::nullopt, true, false, false},
  };
  for (Command command : {Command::New, Command::Open, Command::Exit, Command::Close}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(command)) + ": " + c.name);
      std::filesystem::remove(folder + "Gauge Two.cd");
      StartWithSample();
      auto& fileName = CurrentDef->MainInfo.FileName;
      if (c.saved == Saved::Untitled) fileName.clear();
      if (c.saveFails) fileName = folder + "gone/gauges2.cd";
      if (c.saved != Saved::Unmodified) window->SetModified();
      const std::string fileBefore = fileName.str();
      const std::string title = Text(window->windowTitle());
      const auto sampleBytes = testing::ReadFileBytes(folder + "gauges2.cd");

      const std::size_t before = ui.Calls().size();
      if (c.answer) ui.AnswerMessage(*c.answer);
      if (c.answer == mrYes && c.saved == Saved::Untitled)
        ui.AnswerFile(c.saveDialogFile ? std::optional(folder + *c.saveDialogFile) : std::nullopt);
      if (c.saveFails) ui.AnswerMessage(mrOk);
      const bool wentOn = Run(command, c.goesOn);
      EXPECT_EQ(wentOn, c.goesOn);
      // A failed save says so once, with the system's reason.
      if (c.saveFails) {
        EXPECT_EQ(ui.MessageTexts().back(),
                  "Could not open " + fileBefore + " for writing: No such file or directory.");
      }

      if (c.answer) {
        ASSERT_GT(ui.Calls().size(), before);
        const testing::UiCall& question = ui.Calls()[before];
        EXPECT_EQ(question.message.caption, Caption(command));
        EXPECT_EQ(question.message.text, c.saved == Saved::Untitled
                                             ? "Save this component definition?"
                                             : "Save " + fileBefore + "?");
        EXPECT_EQ(question.message.buttons, unsigned{mbYes | mbNo | mbCancel});
      } else {
        EXPECT_EQ(ui.Calls().size(), before + (command == Command::Open ? 1 : 0));
      }
      if (c.written) {
        const std::string savedAs =
            c.saveDialogFile ? folder + *c.saveDialogFile : folder + "gauges2.cd";
        EXPECT_TRUE(std::filesystem::exists(savedAs));
        EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), savedAs);
        EXPECT_FALSE(window->Modified);
        EXPECT_EQ(Text(window->windowTitle()), "Component Definition - " + savedAs);
      } else {
        EXPECT_EQ(testing::ReadFileBytes(folder + "gauges2.cd"), sampleBytes);
        EXPECT_FALSE(std::filesystem::exists(folder + "Gauge Two.cd"));
      }
      if (!c.goesOn) {
        // Nothing lost: the definition shown and marked as it was.
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->DefinitionOpen);
        EXPECT_TRUE(window->Modified);
        EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), fileBefore);
        EXPECT_EQ(Text(window->windowTitle()), title);
        EXPECT_EQ(CurrentDef->MainInfo.NewClassName.str(), "TGauge2");
      }
      EXPECT_TRUE(ui.AllAnswersUsed());
      window.reset();
    }
  }
}

// A definition in a folder named beyond ASCII: the question names its file
// as the file system has it, as the window's caption does.
TEST_F(SaveQuestionTest, TheQuestionNamesTheFileAsItIs) {
  for (const char* name :
       {"f\xC3\xBCr",
        "\xD0\x9A\xD0\xBE\xD0\xBC\xD0\xBF\xD0\xBE\xD0\xBD\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B"}) {
    SCOPED_TRACE(name);
    const std::string inFolder = folder + name + "/";
    std::filesystem::create_directories(inFolder);
    const std::string file = testing::WriteSampleDefinition(inFolder);
    Start({file});
    window->Description->setFocus();
    QTest::keyClicks(window->Description, "x");
    ui.AnswerMessage(mrCancel);
    const std::size_t before = ui.Calls().size();
    Choose(window->File1, window->ExitItem);
    ASSERT_EQ(ui.Calls().size(), before + 1);
    EXPECT_EQ(ui.Calls()[before].message.text.Utf8(), "Save " + file + "?");
    EXPECT_EQ(window->windowTitle().toStdString(), "Component Definition - " + file);
    EXPECT_TRUE(window->isVisible());
    window.reset();
  }
}

TEST_F(SaveQuestionTest, ExitWithoutADefinitionClosesAtOnce) {
  Start();
  Choose(window->File1, window->ExitItem);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(ui.Calls().empty());
}

// Exit asks once: the window's close that follows does not ask again.
TEST_F(SaveQuestionTest, ExitAsksOnlyOnce) {
  StartWithSample();
  window->SetModified();
  ui.AnswerMessage(mrNo);
  Choose(window->File1, window->ExitItem);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ui.Calls().size(), 1u);
}

TEST_F(SaveQuestionTest, SaveOfAnUntitledDefinitionCancelledChangesNothing) {
  StartWithSample();
  CurrentDef->MainInfo.FileName = "";
  window->ShowDefinition();
  window->SetModified();
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (Untitled)");
  ui.AnswerFile(std::nullopt);
  Choose(window->File1, window->Savecomponentdef1);
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (Untitled)");
  EXPECT_TRUE(window->Modified);
  // A later Exit still asks.
  ui.AnswerMessage(mrCancel);
  Choose(window->File1, window->ExitItem);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ui.Calls().back().message.text, "Save this component definition?");

  // Save as under a name of the user's own case: the title follows.
  ui.AnswerFile(folder + "Gauge2.cd");
  Choose(window->File1, window->SaveItem);
  EXPECT_FALSE(window->Modified);
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - " + folder + "Gauge2.cd");
  EXPECT_TRUE(std::filesystem::exists(folder + "Gauge2.cd"));
  EXPECT_TRUE(ui.AllAnswersUsed());
}

// Save as into a folder that cannot take the file: the definition keeps the
// file its caption names, and Ctrl+S writes that file, not the refused one.
TEST_F(SaveQuestionTest, AFailedSaveAsKeepsTheFileTheCaptionNames) {
  const std::string defs = folder + "defs/";
  std::filesystem::create_directories(defs);
  std::filesystem::create_directories(folder + "ro");
  testing::WriteFileBytes(folder + "plain", "");
  const std::string original = defs + "dials.cd";
  std::filesystem::copy_file(testing::TestDataPath("designer/golden/end_to_end/dials.cd"), original);
  const testing::ReadOnlyFiles readOnly({folder + "ro"});
  struct Case {
    std::string file;
    const char* reason;
  };
  std::vector<Case> cases = {{folder + "plain/dials.cd", ": Not a directory"}};
  // Root passes over the permissions; the folder is then immutable instead.
  if (readOnly.Held())
    cases.push_back({folder + "ro/dials.cd", ::geteuid() == 0 ? ": Operation not permitted"
                                                              : ": Permission denied"});

  Start({original});
  const std::string caption = "Component Definition - " + original;
  // Ctrl+S typed in the unit's name, as a user at work in the window does.
  const auto pressCtrlS = [&] {
    testing::Reactivate(window.get());
    QTest::mouseClick(window->UnitName, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    window->SetModified();
    ui.AnswerFile(c.file);
    ui.AnswerMessage(mrOk);
    Choose(window->File1, window->SaveItem);
    EXPECT_EQ(ui.MessageTexts().back(), "Could not open " + c.file + " for writing" + c.reason + ".");
    EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), original);
    EXPECT_EQ(Text(window->windowTitle()), caption);
    EXPECT_TRUE(window->Modified);

    // Ctrl+S saves where the caption says, without a question.
    const std::size_t before = ui.Calls().size();
    pressCtrlS();
    EXPECT_EQ(ui.Calls().size(), before);
    EXPECT_FALSE(window->Modified);
    EXPECT_EQ(Text(window->windowTitle()), caption);
    EXPECT_TRUE(std::filesystem::exists(defs + "dials.bak"));
    std::filesystem::remove(defs + "dials.bak");
    EXPECT_FALSE(std::filesystem::exists(c.file));
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder + "ro"));

  // An untitled definition whose first save fails stays untitled.
  CurrentDef->MainInfo.FileName.clear();
  window->ShowDefinition();
  window->SetModified();
  ui.AnswerFile(cases[0].file);
  ui.AnswerMessage(mrOk);
  pressCtrlS();
  EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), "");
  EXPECT_EQ(Text(window->windowTitle()), "Component Definition - (Untitled)");
  ui.AnswerFile(std::nullopt);
  pressCtrlS();
  EXPECT_EQ(ui.Calls().back().kind, testing::UiCall::Kind::SaveFile);
  EXPECT_TRUE(ui.AllAnswersUsed());
}

// A file that lacks part of its items opens with a word, and as changed:
// the window holds defaults the file does not, so leaving asks to save.
TEST_F(SaveQuestionTest, AFileCutShortOpensAsChanged) {
  const std::string file = folder + "gauge2_cut.cd";
  std::filesystem::copy_file(testing::TestDataPath("definition/deffiles/gauge2_cut.cd"), file);
  for (const bool atStartUp : {true, false}) {
    SCOPED_TRACE(atStartUp ? "given at start-up" : "File|Open");
    ui = testing::ScriptedUi();
    ui.AnswerMessage(mrOk);
    if (atStartUp) {
      Start({file});
    } else {
      Start();
      ui.AnswerFile(file);
      Choose(window->File1, window->Opencomponentdefinition1);
    }
    ASSERT_TRUE(window->DefinitionOpen);
    EXPECT_EQ(ui.MessageTexts().back().rfind(file + " is incomplete: it lacks all or part of", 0), 0u);
    EXPECT_TRUE(window->Modified);
    ui.AnswerMessage(mrCancel);
    Choose(window->File1, window->ExitItem);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ui.MessageTexts().back(), "Save " + file + "?");
    EXPECT_TRUE(ui.AllAnswersUsed());
    window.reset();
  }
}

}  // namespace
}  // namespace tarnholt
