#include <QWidget>
#include <exception>
#include <filesystem>
#include <system_error>

#include "definition/component_def.h"
#include "definition/definition_reader.h"
#include "definition/definition_writer.h"
#include "definition/message_boxes.h"
#include "designer/commands/menu_actions.h"
#include "designer/settings.h"
#include "platform/qt/application.h"
#include "platform/qt/cp1252.h"
#include "platform/save_file.h"
#include "platform/text.h"

// Save and Save as: the definition goes to its file through the safe save,
// which keeps the previous file as its ".bak".

namespace tarnholt {

namespace {

// An untitled definition's file: the unit's name, in the default folder.
std::string UntitledFileName(const MainInfoDef& info) { return LowerCase(info.UnitName + ".cd"); }

struct NotedFile {
  std::string fileName;
  std::optional<ContentStamp> stamp;
};

// One definition per copy, so one file.
std::optional<NotedFile>& Noted() {
  static std::optional<NotedFile> noted;
  return noted;
}

std::string AbsoluteName(const std::string& fileName) {
  std::error_code error;
  const std::string name = std::filesystem::absolute(fileName, error).lexically_normal().string();
  return error || name.empty() ? fileName : name;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (AbsoluteName(a) == AbsoluteName(b)) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

void NoteDefinitionFile(const std::string& fileName, std::optional<ContentStamp> stamp) {
  Noted() = NotedFile{fileName, stamp};
}

bool LoadDefinitionFile(ComponentDef& def, const std::string& fileName, Ui& ui,
                        const std::string& defaultTargetDir, bool* incomplete) {
  // Stamped before it is read: a save of another copy in between then
  // makes the next Save ask, never slips by.
  const std::optional<ContentStamp> before = StampOfFile(fileName);
  if (!LoadDefinition(def, fileName, ui, defaultTargetDir, incomplete)) return false;
  // An empty file may have been read from its backup instead.
  const std::string& read = def.MainInfo.FileName.str();
  NoteDefinitionFile(read, SameFile(read, fileName) ? before : StampOfFile(read));
  return true;
}

bool ChangedSinceNoted(const std::string& fileName) {
  const std::optional<NotedFile>& noted = Noted();
  if (!noted || !SameFile(noted->fileName, fileName)) return false;
  const std::optional<ContentStamp> now = StampOfFile(fileName);
  return now && now != noted->stamp;
}

SaveOutcome TMenuActions::Savecomponentdef1Click() {
  const MainInfoDef& info = CurrentDef->MainInfo;
  if (!info.FileName.empty()) return WriteDefinitionFile(info.FileName.str());
  SaveDialog.initialDir = CurrentSettings.DefaultSourceDir;
  SaveDialog.fileName = UntitledFileName(info);
  return SaveUnderChosenName();
}

SaveOutcome TMenuActions::SaveItemClick() {
  const MainInfoDef& info = CurrentDef->MainInfo;
  // Once set, the folder stays, also when the default folder changes.
  if (SaveDialog.initialDir.empty()) SaveDialog.initialDir = CurrentSettings.DefaultSourceDir;
  SaveDialog.fileName = info.FileName.empty()
                            ? UntitledFileName(info)
                            : std::filesystem::path(info.FileName.str()).filename().string();
  return SaveUnderChosenName();
}

SaveOutcome TMenuActions::SaveUnderChosenName() {
  const std::optional<std::string> chosen = ExecuteSaveDialog(SaveDialog);
  if (!chosen) return SaveOutcome::Cancelled;
  if (RefuseLongPath(*chosen, "")) return SaveOutcome::Failed;
  // The definition takes the name only once its file is there: a failed
  // save leaves the name that the caption shows and the next Save writes.
  const SaveOutcome outcome = WriteDefinitionFile(*chosen);
  if (outcome == SaveOutcome::Written) CurrentDef->MainInfo.FileName = *chosen;
  return outcome;
}

SaveOutcome TMenuActions::WriteDefinitionFile(const std::string& fileName) {
  // Whether the folder takes the file, asked of the safe save's own
  // temporary file: the previous file and its backup stay as they are.
  const auto report = [&](const std::string& reason) {
    MessageDlg(ui_, "Could not open " + MessageText::Path(fileName) + " for writing" + reason + ".",
               MsgType::Information, mbOK);
  };
  if (ChangedSinceNoted(fileName) && !ReplaceChangedFile(fileName)) return SaveOutcome::Cancelled;
  if (!OpenOutputFile(fileName, report)) return SaveOutcome::Failed;
  try {
    SaveDefinitionFile(*CurrentDef, fileName);
  } catch (const std::exception& error) {
    HandleApplicationException(error);
    return SaveOutcome::Failed;
  }
  NoteDefinitionFile(fileName, StampOfFile(fileName));
  return SaveOutcome::Written;
}

bool TMenuActions::ReplaceChangedFile(const std::string& fileName) {
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  MessageRequest question;
  question.type = MsgType::Confirmation;
  question.caption = owner != nullptr ? Cp1252FromQString(owner->windowTitle()) : "Tarnholt";
  question.captionAsGiven = true;
  question.text = MessageText::Path(fileName) +
                  " has been changed since this copy of Tarnholt read or saved it, perhaps by "
                  "another copy.  Replace it with this definition?  (Its present text is kept "
                  "in " + MessageText::Path(BackupFileName(fileName)) + ".)";
  question.buttons = mbYes | mbNo;
  // Keeping what the other program wrote is the choice that loses nothing.
  question.defaultButton = mbNo;
  if (ui_.Message(question) == mrYes) return true;
  InformBox(ui_,
            "Nothing was saved: " + MessageText::Path(fileName) +
                " keeps the text that the other program wrote.",
            question.caption);
  return false;
}

}  // namespace tarnholt
