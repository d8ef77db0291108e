#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "definition/component_def.h"
#include "definition/message_boxes.h"
#include "designer/commands/menu_actions.h"
#include "designer/settings.h"
#include "generation/bitmap_script.h"
#include "platform/file_contents.h"
#include "platform/program_folder.h"
#include "platform/resource_file.h"
#include "platform/save_file.h"
#include "platform/text.h"

// The palette bitmap: a resource script with the blank bitmap, compiled into
// the component's ".dcr" by the resource compiler; and the command that
// locates that compiler.

namespace tarnholt {

namespace {

// The temporary script, in the target folder.
constexpr char kScriptName[] = "tn$$$.rc";
constexpr char kCompilerName[] = "tnrc";

void WriteResourceScript(LineWriter& out, std::string_view className) {
  out.WriteLine(UpperCase(className) + " BITMAP ");
  WriteBlankBitmapRc(out);
}

std::string BitsName(bool usingDelphi16) { return usingDelphi16 ? "16-bit" : "32-bit"; }

}  // namespace

void TMenuActions::ResourceFile1Click() {
  if (!DefinitionGenerates(kGenerateBitmapCaption)) return;
  const MainInfoDef& info = CurrentDef->MainInfo;
  const std::string folder = TargetFolder();
  const std::string proposed = folder + LowerCase(info.UnitName + ".dcr");
  MessageText question = "Place blank component bitmap in " + MessageText::Path(proposed) + "?";
  if (IsFile(proposed)) question += "\n\nThe file already exists.";
  const std::optional<std::string> chosen = ChosenPlace(
      ConfirmYesNoCancelLong(ui_, question, kGenerateBitmapCaption), proposed, SaveDCRdialog);
  if (!chosen) return;
  const std::string& resourceFile = *chosen;

  // The compiler writes into the safe save's temporary file, named with the
  // resource file's extension, which replaces the resource file only once
  // the compiler succeeded: a ".dcr" that existed stays until then, and
  // afterwards as its backup.
  const std::unique_ptr<SaveFile> resource =
      OpenOutputFile(ui_, resourceFile, TemporaryName::KeepsExtension);
  if (!resource) return;
  const bool usingDelphi16 = CurrentSettings.UsingDelphi16;
  const std::string compiler = usingDelphi16 ? CurrentSettings.Compiler16 : CurrentSettings.Compiler32;
  if (!IsFile(compiler)) {
    InformBox(ui_,
              "Resource compiler " + MessageText::Path(compiler) + " not found.  " +
                  "Use Options|Resource compiler path to locate it.",
              kGenerateBitmapCaption);
    return;
  }

  // The script always goes to the target folder, wherever the ".dcr" goes.
  const std::string script = folder + kScriptName;
  const auto scriptFailure = [&](const std::string& reason) {
    InformBox(ui_,
              "Could not write temporary resource file " + MessageText::Path(script) + reason + ".",
              kGenerateBitmapCaption);
  };
  const std::unique_ptr<SaveFile> scriptFile = OpenOutputFile(script, scriptFailure);
  if (!scriptFile) return;
  WriteResourceScript(scriptFile->Writer(), info.NewClassName.view());
  scriptFile->Commit();

  RunResourceCompiler.ExeFile = compiler;
  RunResourceCompiler.Arguments = {"-fo" + ShortPathName(resource->TemporaryPath())};
  if (usingDelphi16) RunResourceCompiler.Arguments.push_back("-31");
  RunResourceCompiler.Arguments.push_back(ShortPathName(script));
  const RunResult& result = RunResourceCompiler.ExecuteAndWait(ResourceCompilerTimeLimit);
  // A compiler that ends well may still have written nothing there (or
  // elsewhere), or something else: only a resource file of the kind asked
  // for replaces the developer's.
  const ResFormat format = usingDelphi16 ? ResFormat::Win16 : ResFormat::Win32;
  std::string failure;
  if (!result.Succeeded()) {
    failure = result.StatusText();
  } else if (const std::optional<std::string> written = ReadFileContents(resource->TemporaryPath());
             !written || !IsResourceFile(*written, format)) {
    failure = "the resource compiler wrote no " + BitsName(usingDelphi16) + " resource file";
  }
  if (failure.empty()) {
    resource->SyncWrittenByOther();
    CommitGeneratedFile(*resource);
    std::error_code ignored;
    std::filesystem::remove(script, ignored);
    InformBox(ui_, "Component resource written to " + MessageText::Path(resourceFile) + ".",
              kGenerateBitmapCaption);
    return;
  }
  // The script stays for the developer to look at.
  MessageText message = "Error while writing component resource to " +
                        MessageText::Path(resourceFile) + " (" + failure + ")";
  // The compiler speaks in the local encoding, as the file system does.
  if (const std::string line = result.FirstErrorLine(); !line.empty())
    message += ":\n\n" + MessageText::Path(line);
  message += "\n\nThe resource script is kept as " + MessageText::Path(script) + ".";
  InformBox(ui_, message, kGenerateBitmapCaption);
}

void TMenuActions::ResourceCompilerClick() {
  const bool usingDelphi16 = CurrentSettings.UsingDelphi16;
  const std::string bits = BitsName(usingDelphi16);
  const std::string& current = usingDelphi16 ? CurrentSettings.Compiler16 : CurrentSettings.Compiler32;
  if (MessageDlg(ui_,
                 "The " + bits + " Resource Compiler path name is now " +
                     MessageText::Path(current) + ".  Do you want to change it?",
                 MsgType::Confirmation, mbYes | mbNo) != mrYes)
    return;

  // Always the shipped compiler's folder and name, whatever was chosen before.
  FindResourceCompiler.initialDir = ProgramFolder();
  FindResourceCompiler.fileName = kCompilerName;
  const std::optional<std::string> chosen = ui_.OpenFile(FindResourceCompiler);
  if (!chosen) return;
  if (usingDelphi16)
    WriteCompiler16(CurrentSettings, *chosen);
  else
    WriteCompiler32(CurrentSettings, *chosen);
  const std::string& changed = usingDelphi16 ? CurrentSettings.Compiler16 : CurrentSettings.Compiler32;
  MessageDlg(ui_,
             "The " + bits + " Resource Compiler path name has been changed to " +
                 MessageText::Path(changed) + ".",
             MsgType::Information, mbOK);
}

}  // namespace tarnholt
