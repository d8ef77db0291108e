#pragma once
// The developer's own and other makers' classes that a new component may
// descend from: for each, the nearest standard ancestor (whose category then
// stands for the class) and the unit that declares it. Kept across runs in the
// settings file, one section "Class." + name per class with the keys
// "Ancestor" and "Unit"; every other section of that file is left alone.
//
// Also the rules of the registration dialog, which asks for one class's
// ancestor and unit; the dialog window calls them.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace tarnholt {

inline constexpr char kSettingsFileName[] = "Tarnholt.ini";
// The settings file in ProgramFolder (which ends with "/").
std::string SettingsFileName(const std::string& programFolder);

// The ancestor of a class whose ancestor the developer does not know.
inline constexpr char kUnknownAncestor[] = "TComponent";

struct CustomClassEntry {
  std::string Name;      // as found in the file or given to SetCustomClass
  std::string Ancestor;  // a standard class name
  std::string Unit;      // as entered
};

// A settings file that exists but cannot be read.
class SettingsReadError : public MessageError {
 public:
  using MessageError::MessageError;
};

class CustomClassRegistry {
 public:
  explicit CustomClassRegistry(std::string settingsFileName);

  const std::string& SettingsFile() const { return settingsFile_; }
  // True once loading has started; it never goes back.
  bool CustomClassesLoaded() const { return loaded_; }
  // In the order of the file's sections, then the classes added in this run.
  const std::vector<CustomClassEntry>& Entries() const { return entries_; }

  // Reads the registry from the settings file; a missing file gives an empty
  // registry. Throws SettingsReadError when the file exists but cannot be
  // read; the registry then holds what was read and is not read again.
  void LoadCustomClasses();
  // Appends every registered name to ListBox; without a list box nothing
  // happens. Loads on first use.
  void ListCustomClasses(std::vector<std::string>* listBox);
  // Ancestor and unit of the first class named Name (any case); both empty
  // when there is none. Loads on first use.
  CustomClassEntry FindCustomClass(std::string_view name);
  // Changes the first class named Name (its stored name stays) or appends a
  // new one. Stays in memory until SaveCustomClasses. Loads on first use.
  void SetCustomClass(std::string_view name, std::string_view ancestor, std::string_view unit);
  // Removes the class's section from the file at once, then its row. Does
  // nothing unless the registry is loaded and not empty.
  void DeleteCustomClass(std::string_view name);
  // Writes every class's keys; nothing unless loaded and not empty. A failed
  // write throws IniFileError; the classes written before it stay written.
  void SaveCustomClasses();

 private:
  void LoadOnFirstUse();
  std::vector<CustomClassEntry>::iterator Find(std::string_view name);

  std::string settingsFile_;
  bool loaded_ = false;
  std::vector<CustomClassEntry> entries_;
};

// ---- The registration dialog's rules ----------------------------------------

inline constexpr char kRegisterClassCaption[] = "Register custom/3rd party parent class";
inline constexpr int kRegisterClassHelpContext = 220;

// The captions the dialog shows for ClassToRegister each time it opens.
struct RegisterClassTexts {
  std::string ClassUnknownLabel;
  std::string PromptLabel;
  std::string UnknownParentCheckBox;
  std::string UnitLabel;
};
RegisterClassTexts RegisterClassTextsFor(std::string_view classToRegister);

// The open dialog of the Browse button.
FileRequest PascalUnitFileRequest();
// The unit name of a chosen file: its name without folder, cut before the
// first ".", in small letters with a capital first letter; empty for a name
// that is empty, "." or begins with a dot.
std::string UnitNameFromFile(std::string_view path);
// Browse: the unit name of the file the user chooses; nothing when cancelled.
std::optional<std::string> BrowseForUnit(Ui& ui);

struct RegistrationChoice {
  std::string ChosenAncestor;
  std::string ChosenUnit;
};
// OK: the chosen ancestor and unit, or nothing after telling the user (with
// the dialog's caption) what is missing; the dialog then stays open.
std::optional<RegistrationChoice> AcceptRegistration(Ui& ui, std::string_view unitText,
                                                     std::string_view ancestorText,
                                                     bool unknownParent);

}  // namespace tarnholt
