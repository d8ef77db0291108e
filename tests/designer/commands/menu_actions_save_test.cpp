// Save and Save as, and the outcome each ends in.

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>

#include "definition/definition_reader.h"
#include "definition/definition_writer.h"
#include "designer/commands/menu_actions.h"
#include "platform/qt/qt_ui.h"
#include "tests/designer/commands/menu_actions_fixture.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::MenuActionsTest;
using testing::ReadFileBytes;

// Tests the Save and Save as menu commands by checking the SaveOutcome each returns, the message
// boxes and file dialogs it asks for, and the bytes it leaves on disk. Each case queues its
// answers on a scripted UI, which hands them out in order, and it often resets that UI first so
// that Boxes() and FileDialogs() hold only that case's calls. DefinitionBytes saves the current
// definition with the plain writer into a fresh temporary folder, which gives the bytes a correct
// save must match. One test drives the real Qt file dialog and its overwrite question through
// their buttons. OutcomeName turns an outcome into a word so that a failed comparison prints
// readably.
std::string OutcomeName(SaveOutcome outcome) {
  switch (outcome) {
    case SaveOutcome::Written:
      return "written";
    case SaveOutcome::Cancelled:
      return "cancelled";
    case SaveOutcome::Failed:
      return "failed";
  }
  return "?";
}

class SaveTest : public MenuActionsTest {
 protected:
  // The bytes the definition saves as.
  static std::string DefinitionBytes() {
    // A fresh temporary folder keeps the reference apart from the files under test. The bytes
    // reflect the definition as it stands when this is called, so callers compare after their last
    // change.
    const std::string reference = testing::MakeTempFolder() + "reference.cd";
    SaveDefinitionFile(*CurrentDef, reference);
    return ReadFileBytes(reference);
  }
};

TEST_F(SaveTest, AnUntitledDefinitionAsksForItsFile) {
  // The upper-case extension is chosen on purpose: the last case expects the definition's file
  // name to keep it exactly as typed.
  const std::string chosen = CurrentSettings.DefaultSourceDir + "My Gauge.CD";
  // The folder plus 130 letters and ".cd" exceeds the 127-character limit that the refusal message
  // names.
  const std::string tooLong = CurrentSettings.DefaultSourceDir + std::string(130, 'g') + ".cd";
  struct Case {
    std::optional<std::string> answer;
    SaveOutcome outcome;
    std::vector<Box> boxes;
    std::string fileName;  // the definition's afterwards
  };
  // The cases run in order on one definition. Cancel and the refusal both leave FileName empty, so
  // the next case is still untitled and shows the dialog again; only the last case writes.
  const Case cases[] = {
      {std::nullopt, SaveOutcome::Cancelled, {}, ""},
      // Refused, never cut into the name of another file.
      {tooLong,
       SaveOutcome::Failed,
       {Inform("The path of " + tooLong + " is longer than 127 characters.", "")},
       ""},
      // The name keeps the case of its letters.
      {chosen, SaveOutcome::Written, {}, chosen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("cancel"));
    // A new scripted UI per case, so the checks below see only this case's boxes and dialogs.
    ui = testing::ScriptedUi();
    ui.AnswerFile(c.answer);
    // One mrOk per expected box, so each information box is dismissed and nothing is left queued.
    for (std::size_t i = 0; i < c.boxes.size(); ++i) ui.AnswerMessage(mrOk);
    EXPECT_EQ(OutcomeName(actions->Savecomponentdef1Click()), OutcomeName(c.outcome));
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), c.fileName);
    // Because the UI was reset, index 0 is this case's single dialog; at() throws if no dialog was
    // shown.
    const FileRequest dialog = FileDialogs().at(0);
    EXPECT_EQ(dialog.title, "Select name for component definition file");
    EXPECT_EQ(dialog.filter, "Component defs (*.cd)|*.cd|All files (*.*)|*.*");
    EXPECT_EQ(dialog.defaultExt, "cd");
    EXPECT_EQ(dialog.initialDir, CurrentSettings.DefaultSourceDir);
    EXPECT_EQ(dialog.fileName, "gauges2.cd");  // the unit's name, in lower case
    // The dialog asks before it replaces an existing file.
    EXPECT_TRUE(dialog.overwritePrompt);
  }
  // Only the last case wrote, and its file must hold exactly what the plain writer produces for
  // the definition.
  EXPECT_EQ(ReadFileBytes(chosen), DefinitionBytes());
  // The first entry listed in the default source folder is the chosen file under its exact case,
  // so the refused long name created nothing there.
  EXPECT_EQ(std::filesystem::directory_iterator(CurrentSettings.DefaultSourceDir)->path(), chosen);
}

TEST_F(SaveTest, ATitledDefinitionIsSavedWithoutAQuestionAndKeepsItsBackup) {
  const std::string file = folder + "Gauges2.cd";
  CurrentDef->MainInfo.FileName = file;
  // The file name is already set, so Save writes directly and creates the file.
  EXPECT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Written);
  const std::string first = ReadFileBytes(file);
  // Changing a field makes the second save differ from the first, so the backup can be told apart
  // from the new file.
  CurrentDef->MainInfo.CopyrightLine = "Copyright \xA9 2027 by Ann Example";
  EXPECT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Written);
  // The backup replaces the extension with ".bak" and holds the bytes of the previous save.
  EXPECT_EQ(ReadFileBytes(folder + "Gauges2.bak"), first);
  EXPECT_EQ(ReadFileBytes(file), DefinitionBytes());
  // Neither save showed a dialog or a box.
  EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(SaveTest, AFailedSaveSaysSoAndLeavesTheFilesAsTheyWere) {
  // A folder that cannot take the file: one message, with the system's reason.
  testing::WriteFileBytes(folder + "plain", "");
  const struct {
    std::string file;
    const char* reason;
  } unwritable[] = {
      {folder + "gone/gauges2.cd", ": No such file or directory"},
      {folder + "plain/gauges2.cd", ": Not a directory"},
  };
  for (const auto& c : unwritable) {
    SCOPED_TRACE(c.file);
    ui = testing::ScriptedUi();
    CurrentDef->MainInfo.FileName = c.file;
    // One mrOk dismisses the single failure box.
    ui.AnswerMessage(mrOk);
    EXPECT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Failed);
    // The message is built from the path, the system's reason and a final period, with an empty
    // caption.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{MsgType::Information, "",
                                          "Could not open " + c.file + " for writing" + c.reason +
                                              "."}}));
    EXPECT_EQ(ui.Calls()[0].message.captionAsGiven, false);  // a standard box, titled by its type
  }
  // The failed save creates no missing folder and leaves the file in the way untouched.
  EXPECT_FALSE(std::filesystem::exists(folder + "gone"));
  EXPECT_EQ(ReadFileBytes(folder + "plain"), "");

  // The writer refuses an item without a name: its message, and the previous
  // file and backup stay.
  ui = testing::ScriptedUi();
  const std::string file = folder + "gauges2.cd";
  CurrentDef->MainInfo.FileName = file;
  // Two saves are needed so that both the file and its .bak exist before the failing save.
  ASSERT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Written);
  ASSERT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Written);
  const std::string saved = ReadFileBytes(file);
  const std::string backup = ReadFileBytes(folder + "gauges2.bak");
  // Emptying item 1's name makes the writer refuse the whole definition.
  CurrentDef->Item(1).Prop.Name = "";
  EXPECT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Failed);
  // The fixture's errors collects the writer's message: exactly one for the unnamed item.
  EXPECT_EQ(errors.size(), 1u);
  // The file and backup are byte-identical to before, so the refusal came before either was
  // replaced.
  EXPECT_EQ(ReadFileBytes(file), saved);
  EXPECT_EQ(ReadFileBytes(folder + "gauges2.bak"), backup);
}

TEST_F(SaveTest, SaveAsProposesTheFilesOwnNameInTheFolderLastSet) {
  const std::string file = folder + "Gauges2.cd";
  CurrentDef->MainInfo.FileName = file;
  // The folder in which Save as is first offered is kept so it can be checked after the default
  // changes.
  const std::string firstSource = CurrentSettings.DefaultSourceDir;

  // Cancel: nothing changes.
  ui.AnswerFile(std::nullopt);
  EXPECT_EQ(actions->SaveItemClick(), SaveOutcome::Cancelled);
  EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), file);
  // Cancelling writes nothing: the titled definition's file was never created.
  EXPECT_FALSE(std::filesystem::exists(file));

  // The folder set stays, also when the default one changes since.
  CurrentSettings.DefaultSourceDir = MakeFolder("Later/");
  const std::string copy = firstSource + "Copy.cd";
  ui.AnswerFile(copy);
  EXPECT_EQ(actions->SaveItemClick(), SaveOutcome::Written);
  EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), copy);
  EXPECT_EQ(ReadFileBytes(copy), DefinitionBytes());

  // A name too long: refused, and the definition keeps its file.
  const std::string tooLong = firstSource + std::string(130, 'x') + ".cd";
  ui.AnswerFile(tooLong);
  ui.AnswerMessage(mrOk);
  EXPECT_EQ(actions->SaveItemClick(), SaveOutcome::Failed);
  EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), copy);

  const std::vector<FileRequest> dialogs = FileDialogs();
  // Three Save as dialogs so far: the cancel, the copy and the refused name.
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[0].initialDir, firstSource);
  // The proposal is the current file's own name with its case kept, not the lower-case unit name.
  EXPECT_EQ(dialogs[0].fileName, "Gauges2.cd");
  EXPECT_EQ(dialogs[1].initialDir, firstSource);
  // After the copy was written, Save as proposes the definition's new file, Copy.cd.
  EXPECT_EQ(dialogs[2].fileName, "Copy.cd");

  // An untitled definition is proposed under its unit's name; Save sets the
  // folder again each time.
  CurrentDef->MainInfo.FileName = "";
  ui.AnswerFile(std::nullopt);
  EXPECT_EQ(actions->SaveItemClick(), SaveOutcome::Cancelled);
  EXPECT_EQ(FileDialogs().back().fileName, "gauges2.cd");
  // Save as still opens in firstSource even though the definition is untitled now.
  EXPECT_EQ(FileDialogs().back().initialDir, firstSource);
  ui.AnswerFile(std::nullopt);
  // Save on an untitled definition asks for a file and resets the folder to the current default.
  actions->Savecomponentdef1Click();
  EXPECT_EQ(FileDialogs().back().initialDir, CurrentSettings.DefaultSourceDir);
  ui.AnswerFile(std::nullopt);
  actions->SaveItemClick();
  // After Save has reset it, Save as also opens in the current default folder.
  EXPECT_EQ(FileDialogs().back().initialDir, CurrentSettings.DefaultSourceDir);
}

// The desktop's own save dialog and its question, answered through their
// buttons: No goes back to the dialog and keeps the file, Yes replaces it.
TEST_F(SaveTest, SaveAsOntoAnExistingFileAsksBeforeItReplacesIt) {
  // The real Qt UI and its own actions object, so that a genuine QFileDialog and QMessageBox
  // appear.
  QtUi desktopUi;
  TMenuActions desktopActions(desktopUi);
  const std::string other = folder + "other.cd";
  testing::WriteFileBytes(other, "the other definition");
  CurrentDef->MainInfo.FileName = folder + "Gauges2.cd";
  // Starting in the test folder, the dialog finds other.cd when "other" is typed.
  desktopActions.SaveDialog.initialDir = folder;

  // No runs first and must leave other.cd intact, so the Yes pass replaces the original bytes.
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    SCOPED_TRACE(answer == QMessageBox::No ? "no" : "yes");
    QString question;
    bool dialogStillShown = false;
    // The handler runs when the file dialog opens modally. Inside it, a nested handler is
    // registered for the question box that the dialog raises over itself.
    testing::WhenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      testing::WhenModal([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        question = message->text();
        // Clicking the button of this pass's answer closes the question.
        message->button(answer)->click();
      }, dialog);
      // The name field is found by its object name inside the dialog's own widgets.
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText("other");  // the default extension makes it other.cd
      // Return accepts the name, and since other.cd exists the dialog asks its question first.
      QTest::keyClick(name, Qt::Key_Return);
      // After No the dialog stays open and is rejected here, which ends Save as as Cancelled;
      // after Yes it has already closed.
      dialogStillShown = dialog->isVisible();
      if (dialogStillShown) dialog->reject();
    });
    const SaveOutcome outcome = desktopActions.SaveItemClick();
    EXPECT_EQ(question, "other.cd already exists.\nDo you want to replace it?");
    if (answer == QMessageBox::No) {
      EXPECT_TRUE(dialogStillShown);
      EXPECT_EQ(outcome, SaveOutcome::Cancelled);
      EXPECT_EQ(ReadFileBytes(other), "the other definition");
      EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), folder + "Gauges2.cd");
    } else {
      EXPECT_EQ(outcome, SaveOutcome::Written);
      EXPECT_EQ(ReadFileBytes(other), DefinitionBytes());
      // Replacing other.cd moves its old contents to other.bak.
      EXPECT_EQ(ReadFileBytes(folder + "other.bak"), "the other definition");
    }
  }
}

TEST_F(SaveTest, ASavedDefinitionReadsBackTheSame) {
  const std::string file = CurrentSettings.DefaultSourceDir + "Gauges2.cd";
  ui.AnswerFile(file);
  // The untitled definition asks for its file, and the queued answer picks Gauges2.cd.
  ASSERT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Written);
  const std::string bytes = ReadFileBytes(file);
  // The file is read back into the same definition, which sets its FileName to the loaded path.
  ASSERT_TRUE(LoadDefinition(*CurrentDef, file, ui, CurrentSettings.DefaultTargetDir));
  EXPECT_EQ(CurrentDef->MainInfo.FileName.str(), file);
  // Now titled, Save writes without a dialog, and the bytes must equal those of the first save.
  EXPECT_EQ(actions->Savecomponentdef1Click(), SaveOutcome::Written);
  EXPECT_EQ(ReadFileBytes(file), bytes);
}

}  // namespace
}  // namespace tarnholt
