#pragma once
// Form files for the form reader's and the import's tests, built byte by
// byte, and a private temporary folder that shows what conversions leave.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "definition/component_def.h"
#include "tests/platform/form_stream_builder.h"
#include "tests/support/golden.h"

namespace tarnholt::testing {

// Points TMPDIR at a fresh folder for the life of the object.
class PrivateTempFolder {
 public:
  PrivateTempFolder() : folder_(MakeTempFolder()) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", folder_.c_str(), 1);
  }
  ~PrivateTempFolder() {
    if (old_)
      ::setenv("TMPDIR", old_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  const std::string& Path() const { return folder_; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  std::string folder_;
  std::optional<std::string> old_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Flag(bool value) { return value ? "1" : "0"; }

// Every field that the setup and the imports give an item, one item per
// block, code lines between "|" so that blanks show; then the header and the
// uses list.
inline std::string DumpDefinition(const ComponentDef& def) {
  const MainInfoDef& info = def.MainInfo;
  std::string out = "Unit=" + info.UnitName + " Class=" + info.NewClassName +
                    " Parent=" + info.ParentClassName + " Ancestor=" + info.VCLAncestorName +
                    " Palette=" + info.DefaultPalette + "\n";
  out += "Copyright=[" + info.CopyrightLine + "] TargetDir=" + info.TargetDir +
         " FileName=[" + info.FileName + "]\n";
  out += "Form Mode=" + std::to_string(info.Form.FormMode) + " Class=" + info.Form.FormClass +
         " Name=" + info.Form.FormName + " Unit=" + info.Form.FormUnit + "\n";
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    out += std::to_string(i) + ". ";
    switch (item.Kind) {
      case ItemKind::Property:
        out += "Property " + item.Prop.Name + " : " + item.Prop.PropType + " = [" +
               item.Prop.PropDefault + "] IN=" + Flag(item.Prop.IN) + " RO=" + Flag(item.Prop.RO) +
               " RM=" + Flag(item.Prop.RM) + " WM=" + Flag(item.Prop.WM) + " Link=[" +
               item.Prop.Link + "]";
        break;
      case ItemKind::ExistingEvent:
        out += "ExistingEvent " + item.Event.Name + " [" + item.Event.HandlerDecl +
               "] P=" + Flag(item.Event.P) + " Ov=" + Flag(item.Event.Ov);
        break;
      case ItemKind::Method:
        out += "Method [" + item.Method.Header + "] Kind=" + std::to_string(item.Method.MethodKind) +
               " S=" + std::to_string(item.Method.S) + " Ov=" + Flag(item.Method.Ov) +
               " Mode=" + std::to_string(item.Method.Mode) + " Msg=[" + item.Method.WinMessage + "]";
        break;
      case ItemKind::Variable:
        out += "Variable " + item.Var.Name + " : " + item.Var.DataType +
               " Sc=" + std::to_string(item.Var.Sc) + " IsObject=" + Flag(item.Var.IsObject) +
               " IsSubComponent=" + Flag(item.Var.IsSubComponent);
        break;
      case ItemKind::NewEvent:
        out += "NewEvent " + item.NewEvent.Name + " [" + item.NewEvent.Arglist +
               "] P=" + Flag(item.NewEvent.P);
        break;
      case ItemKind::Main:
        out += "Main";
        break;
    }
    out += " Template=" + std::to_string(item.DefaultCode) + " Descr=[" + item.Descr + "]\n";
    if (item.Code) {
      for (const auto& line : *item.Code) out += "  |" + line + "|\n";
    } else {
      out += "  (no code)\n";
    }
  }
  if (info.Units) {
    for (const auto& unit : *info.Units) out += "uses " + unit + "\n";
  } else {
    out += "(no uses list)\n";
  }
  return out;
}

}  // namespace tarnholt::testing
