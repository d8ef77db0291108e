/*
 * Turns the installer's group, item and file-class registrations into freedesktop files. Pure
 * functions build each file's text, escaping values for desktop entries, and WriteDesktopFile puts
 * the text under the XDG data or config folders after making the folder. ProgmanClient keeps the
 * group name from CreateGroup in group_, and AddItem derives both the launcher and the menu file
 * names from it, so CreateGroup is to come first; both drop WriteError. RegisterDefinitionMimeType
 * lets WriteError escape and writes the package, the launcher and the mimeapps.list default in
 * that order.
 */
#include "installer/desktop_entries.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "installer/file_helpers.h"
#include "platform/cp1252_utf8.h"
#include "platform/ini_file.h"
#include "platform/run_program.h"
#include "platform/save_file.h"
#include "platform/text.h"
#include "platform/user_folders.h"

namespace tarnholt {

namespace {

// Length cap of SafeFileNamePart's result, counted after replacement.
constexpr std::size_t kMaxFileNamePart = 64;
// How long RegisterDefinitionMimeType waits for update-mime-database.
constexpr std::chrono::seconds kMimeUpdateTimeLimit{60};

// Only these ASCII bytes pass unchanged; every other byte, each byte of a multibyte character
// included, is replaced.
bool KeptInFileName(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c == '.';
}

}  // namespace

std::string SafeFileNamePart(std::string_view text) {
  std::string part;
  for (char c : text) {
    // Points are dropped only while nothing is kept yet, so "..My Group/x" gives "My-Group-x"
    // while a later point, as in "a.b", stays.
    if (part.empty() && c == '.') continue;
    part += KeptInFileName(c) ? c : '-';
    // Stops at exactly 64 kept characters; the rest of Text is ignored.
    if (part.size() == kMaxFileNamePart) break;
  }
  // Empty Text, or Text of only points, gives the fixed name, so the vendor prefix always has a
  // part after it.
  return part.empty() ? "Tarnholt" : part;
}

std::string DesktopExecArgument(std::string_view argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    // The four reserved characters get a backslash and "%" is doubled, so a$b%c becomes a\$b%%c
    // inside the quotes.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  return quoted + "\"";
}

std::string DesktopValue(std::string_view text) {
  std::string value;
  for (char c : text) {
    if (c == '\\') {
      value += "\\\\";
    } else if (c == '\n') {
      value += "\\n";
    } else if (c == '\t') {
      value += "\\t";
    } else if (c == '\r') {
      value += "\\r";
    } else if (c == ' ' && value.empty()) {
      value += "\\s";
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      value += c;
    }
  }
  return value;
}

std::string GroupDirectoryText(std::string_view group) {
  return "[Desktop Entry]\n"
         "Type=Directory\n"
         "Name=" + DesktopValue(Utf8FromCp1252(group)) + "\n";
}

std::string GroupLauncherText(std::string_view title, std::string_view exePath) {
  // Title is converted from Windows-1252 but ExePath stays the file system's bytes. The quoted
  // Exec argument is escaped again as a value, so each backslash DesktopExecArgument added appears
  // doubled in the file.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + DesktopValue(Utf8FromCp1252(title)) + "\n"
         "Exec=" + DesktopValue(DesktopExecArgument(exePath)) + "\n"
         "Terminal=false\n";
}

std::string GroupMenuText(std::string_view menuName, std::string_view directoryFile,
                          std::string_view launcherFile) {
  // The names are safe file names, which need no escaping in XML.
  std::string text =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      "    \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
      "<Menu>\n"
      "    <Name>Applications</Name>\n"
      "    <Menu>\n";
  // Nested under Applications, this menu takes its title from the directory file CreateGroup wrote
  // and includes only the one launcher named here.
  text += "        <Name>" + std::string(menuName) + "</Name>\n";
  text += "        <Directory>" + std::string(directoryFile) + "</Directory>\n";
  text += "        <Include>\n";
  text += "            <Filename>" + std::string(launcherFile) + "</Filename>\n";
  text += "        </Include>\n"
          "    </Menu>\n"
          "</Menu>\n";
  return text;
}

// The %f after the quoted path is the field code the desktop replaces with the opened file; it
// stays outside the quotes.
std::string FileClassLauncherText(std::string_view exePath) {
  // Hidden from the menus: the group's launcher stands there.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Tarnholt\n"
         "Exec=" + DesktopValue(DesktopExecArgument(exePath)) + " %f\n"
         "MimeType=" + std::string(kDefinitionMimeType) + ";\n"
         "NoDisplay=true\n"
         "Terminal=false\n";
}

std::string MimePackageText() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" + std::string(kDefinitionMimeType) + "\">\n"
         "    <comment>Component Definition</comment>\n"
         "    <glob pattern=\"*.cd\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

std::string ApplicationsFolder() { return DataHomeFolder() + "applications/"; }
std::string DesktopDirectoriesFolder() { return DataHomeFolder() + "desktop-directories/"; }
std::string MenusMergedFolder() { return ConfigHomeFolder() + "menus/applications-merged/"; }
std::string MimeFolder() { return DataHomeFolder() + "mime/"; }
std::string MimeAppsListPath() { return ConfigHomeFolder() + "mimeapps.list"; }

// Making the folder first turns a missing XDG folder into a WriteError that names that folder.
void WriteDesktopFile(const std::string& folder, const std::string& name, std::string_view text) {
  if (!MakeInstallDir(folder))
    throw WriteError("Could not create directory " + MessageText::Path(folder));
  WriteFileAtomically(folder + name, text);
}

void ProgmanClient::CreateGroup(std::string_view group) {
  // group_ is set before the write, so AddItem can still name its files after a failed directory
  // file; the WriteError is dropped, as the class reports no failures.
  group_ = std::string(group);
  try {
    WriteDesktopFile(DesktopDirectoriesFolder(),
                     kMenuVendorPrefix + SafeFileNamePart(group_) + ".directory",
                     GroupDirectoryText(group_));
  } catch (const WriteError&) {
  }
}

void ProgmanClient::AddItem(std::string_view exePath, std::string_view title) {
  // With group "Tarnholt" and title "Tarnholt" this gives menuName "tarnholt-Tarnholt" and
  // launcher "tarnholt-Tarnholt-Tarnholt.desktop"; menuName + ".directory" is the file CreateGroup
  // wrote for that group.
  const std::string menuName = kMenuVendorPrefix + SafeFileNamePart(group_);
  const std::string launcher = menuName + "-" + SafeFileNamePart(title) + ".desktop";
  try {
    // The launcher goes first: when it cannot be written, the menu file that would name it is not
    // written either.
    WriteDesktopFile(ApplicationsFolder(), launcher, GroupLauncherText(title, exePath));
    WriteDesktopFile(MenusMergedFolder(), menuName + ".menu",
                     GroupMenuText(menuName, menuName + ".directory", launcher));
  } catch (const WriteError&) {
  }
}

void RegisterDefinitionMimeType(const std::string& exePath) {
  WriteDesktopFile(MimeFolder() + "packages/", kMimePackageName, MimePackageText());
  WriteDesktopFile(ApplicationsFolder(), kFileClassLauncherName, FileClassLauncherText(exePath));
  if (!MakeInstallDir(ConfigHomeFolder()))
    throw WriteError("Could not create directory " + MessageText::Path(ConfigHomeFolder()));
  // Makes the launcher the type's default under "Default Applications", with LF line ends like the
  // other files; the trailing ";" ends the list value.
  IniFile(MimeAppsListPath(), LineEnd::Lf)
      .WriteString("Default Applications", kDefinitionMimeType,
                   std::string(kFileClassLauncherName) + ";");
  // The database is the desktop's to rebuild; without the tool the package
  // still counts once something else rebuilds it.
  if (const auto updater = FindProgramOnPath("update-mime-database")) {
    // Runs the tool on MimeFolder() and waits at most kMimeUpdateTimeLimit; its outcome is not
    // examined.
    TRunProgram update;
    update.ExeFile = *updater;
    update.Arguments = {MimeFolder()};
    update.ExecuteAndWait(kMimeUpdateTimeLimit);
  }
}

}  // namespace tarnholt
