/*
 * Keeps in memory the custom parent classes listed in the settings file, writes them back, and
 * holds the checks of the dialog that registers one. Loading scans the raw lines for
 * "[Class.<name>]" headers to fix the names and their order, then reads each class's Ancestor and
 * Unit keys through IniFile. Listing, lookup and changes load on first use, and changes stay in
 * memory until SaveCustomClasses. DeleteCustomClass is the exception: it erases the section from
 * the file at once.
 */
#include "definition/custom_class_registry.h"

#include <filesystem>
#include <system_error>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "platform/file_contents.h"
#include "platform/ini_file.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

constexpr std::string_view kClassSectionPrefix = "Class.";
constexpr char kAncestorKey[] = "Ancestor";
constexpr char kUnitKey[] = "Unit";

std::string ClassSection(std::string_view name) {
  return std::string(kClassSectionPrefix) + std::string(name);
}

// The class named by a "[Class.<name>]" line, or nothing. Trailing blanks are
// no part of the name; a line too short to hold a name, or without its
// closing bracket, names no class.
std::optional<std::string> ClassNameOfLine(std::string_view line) {
  const std::string text = TrimRight(line);
  // Seven characters, the prefix and its opening bracket. With the size test below, "[Class.]" (8
  // characters) gives nothing and "[Class.X]" gives "X".
  const std::size_t prefix = kClassSectionPrefix.size() + 1;  // "[CLASS."
  if (text.size() <= prefix + 1) return std::nullopt;
  // Only the prefix is compared without regard to case. Leading blanks are not trimmed, so an
  // indented header names no class.
  if (UpperCase(text.substr(0, prefix)) != "[CLASS.") return std::nullopt;
  if (text.back() != ']') return std::nullopt;
  // For "[Class.TFoo]" (12 characters) this takes 4 characters from position 7, giving "TFoo".
  return text.substr(prefix, text.size() - prefix - 1);
}

}  // namespace

std::string SettingsFileName(const std::string& programFolder) {
  return programFolder + kSettingsFileName;
}

CustomClassRegistry::CustomClassRegistry(std::string settingsFileName)
    : settingsFile_(std::move(settingsFileName)) {}

void CustomClassRegistry::LoadCustomClasses() {
  entries_.clear();
  loaded_ = true;
  std::error_code error;
  // A failed existence check counts as a missing file, and the registry stays empty.
  if (!std::filesystem::exists(settingsFile_, error)) return;
  const auto bytes = ReadFileContents(settingsFile_);
  if (!bytes) throw SettingsReadError("Could not read " + MessageText::Path(settingsFile_));
  for (const std::string& line : SplitLines(*bytes)) {
    const auto name = ClassNameOfLine(line);
    // A second section of a name already seen is never read: the first wins.
    if (name && Find(*name) == entries_.end()) entries_.push_back({*name, "", ""});
  }
  // The keys are read in a second pass, by section name, after the raw scan has fixed which names
  // exist and in what order.
  const IniFile ini(settingsFile_);
  for (CustomClassEntry& entry : entries_) {
    entry.Ancestor = ini.ReadString(ClassSection(entry.Name), kAncestorKey, "");
    // A class stored with no ancestor, or an empty one, gets kUnknownAncestor. An empty Unit is
    // kept as it is.
    if (entry.Ancestor.empty()) entry.Ancestor = kUnknownAncestor;
    entry.Unit = ini.ReadString(ClassSection(entry.Name), kUnitKey, "");
  }
}

void CustomClassRegistry::LoadOnFirstUse() {
  if (!loaded_) LoadCustomClasses();
}

std::vector<CustomClassEntry>::iterator CustomClassRegistry::Find(std::string_view name) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (SameText(it->Name, name)) return it;
  return entries_.end();
}

void CustomClassRegistry::ListCustomClasses(std::vector<std::string>* listBox) {
  if (!listBox) return;
  LoadOnFirstUse();
  // ListBox is not cleared first, so entries already in it stay ahead of the names.
  for (const CustomClassEntry& entry : entries_) listBox->push_back(entry.Name);
}

CustomClassEntry CustomClassRegistry::FindCustomClass(std::string_view name) {
  LoadOnFirstUse();
  const auto it = Find(name);
  // On a hit, the stored spelling of the name comes back rather than the one asked for.
  if (it == entries_.end()) return {std::string(name), "", ""};
  return *it;
}

void CustomClassRegistry::SetCustomClass(std::string_view name, std::string_view ancestor,
                                         std::string_view unit) {
  LoadOnFirstUse();
  const auto it = Find(name);
  if (it == entries_.end()) {
    entries_.push_back({std::string(name), std::string(ancestor), std::string(unit)});
  } else {
    it->Ancestor = ancestor;
    it->Unit = unit;
  }
}

void CustomClassRegistry::DeleteCustomClass(std::string_view name) {
  // Unlike the other members, this never loads on first use: before any load it leaves the file
  // untouched.
  if (!loaded_ || entries_.empty()) return;
  // The section is erased under the given spelling even when no row matches it.
  IniFile(settingsFile_).EraseSection(ClassSection(name));
  const auto it = Find(name);
  if (it != entries_.end()) entries_.erase(it);
}

void CustomClassRegistry::SaveCustomClasses() {
  if (!loaded_ || entries_.empty()) return;
  IniFile ini(settingsFile_);
  for (const CustomClassEntry& entry : entries_) {
    ini.WriteString(ClassSection(entry.Name), kAncestorKey, entry.Ancestor);
    ini.WriteString(ClassSection(entry.Name), kUnitKey, entry.Unit);
  }
}

// ---- The registration dialog's rules ----------------------------------------

RegisterClassTexts RegisterClassTextsFor(std::string_view classToRegister) {
  const std::string name(classToRegister);
  return {
      "Registering " + name,
      "Please enter the name of one of its ancestors in the Delphi VCL (the closer, the better) "
      "and the name of the unit where " +
          name + " is located.",
      "No, I don't know what " + name + " descends from.",
      "Unit containing " + name + ":",
  };
}

FileRequest PascalUnitFileRequest() {
  FileRequest request;
  request.title = "Select Pascal unit";
  request.defaultExt = "pas";
  request.filter = "Pascal files (*.pas)|*.pas|Unit files (*.dcu)|*.dcu|All files (*.*)|*.*";
  request.mustExist = false;
  return request;
}

std::string UnitNameFromFile(std::string_view path) {
  // ":" also counts as a separator, so "C:Unit.pas" gives "Unit.pas", and a path ending in a
  // separator leaves an empty name.
  const auto separator = path.find_last_of("/\\:");
  std::string name(separator == std::string_view::npos ? path : path.substr(separator + 1));
  if (name.empty() || name == ".") return "";
  // For "C:\lib\MYUNIT.pas" the cut gives "MYUNIT", which CapitalizeWord makes "Myunit". A name
  // without a dot is kept whole.
  return CapitalizeWord(name.substr(0, name.find('.')));
}

std::optional<std::string> BrowseForUnit(Ui& ui) {
  const auto chosen = ui.OpenFile(PascalUnitFileRequest());
  if (!chosen) return std::nullopt;
  return UnitNameFromFile(*chosen);
}

std::optional<RegistrationChoice> AcceptRegistration(Ui& ui, std::string_view unitText,
                                                     std::string_view ancestorText,
                                                     bool unknownParent) {
  // The checks run in this order and stop at the first failure, so each OK press reports one
  // problem.
  if (unitText.empty()) {
    InformBox(ui, "You have not entered a unit name for the parent class.",
              kRegisterClassCaption);
    return std::nullopt;
  }
  // The unit joins the uses list of a component descending from the class.
  if (const std::string problem = IdentifierProblem(unitText); !problem.empty()) {
    InformBox(ui, problem, kRegisterClassCaption);
    return std::nullopt;
  }
  if (ancestorText.empty() && !unknownParent) {
    InformBox(ui,
              "Please enter the name of an ancestor from the Visual Component Library, or check "
              "the check box if you don't know.",
              kRegisterClassCaption);
    return std::nullopt;
  }
  // With the check box ticked, any typed ancestor is ignored and never checked against the
  // catalogue.
  if (unknownParent) return RegistrationChoice{kUnknownAncestor, std::string(unitText)};
  // "tbutton" is taken as "TButton": the first two letters in capitals.
  std::string ancestor = UpperCase(ancestorText.substr(0, 2));
  if (ancestorText.size() > 2) ancestor += ancestorText.substr(2);
  // The catalogue is asked with the recapitalised name, and that name, not the typed text, is what
  // gets returned.
  if (ClassCategoryOf(ancestor) == ccNotInCatalogue) {
    InformBox(ui,
              "This program does not recognize \"" + std::string(ancestorText) +
                  "\" a standard Visual Component Library class.  "
                  "Please select another ancestor or check the check box "
                  "if you don't know.",
              kRegisterClassCaption);
    return std::nullopt;
  }
  return RegistrationChoice{ancestor, std::string(unitText)};
}

}  // namespace tarnholt
