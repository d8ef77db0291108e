#include <exception>
#include <filesystem>

#include "definition/component_def.h"
#include "definition/definition_writer.h"
#include "definition/message_boxes.h"
#include "designer/commands/menu_actions.h"
#include "designer/settings.h"
#include "platform/qt/application.h"
#include "platform/save_file.h"
#include "platform/text.h"

// Save and Save as: the definition goes to its file through the safe save,
// which keeps the previous file as its ".bak".

namespace tarnholt {

namespace {

// An untitled definition's file: the unit's name, in the default folder.
std::string UntitledFileName(const MainInfoDef& info) { return LowerCase(info.UnitName + ".cd"); }

}  // namespace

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
  if (!OpenOutputFile(fileName, report)) return SaveOutcome::Failed;
  try {
    SaveDefinitionFile(*CurrentDef, fileName);
  } catch (const std::exception& error) {
    HandleApplicationException(error);
    return SaveOutcome::Failed;
  }
  return SaveOutcome::Written;
}

}  // namespace tarnholt
