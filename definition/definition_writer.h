#pragma once
// Writes a component definition to its ".cd" file and keeps the previous
// version as ".bak".

#include <array>
#include <string>
#include <string_view>

#include "definition/component_def.h"
#include "definition/ext_ini_file.h"

namespace tarnholt {

// The kind words of the "ITEMLIST$" section, indexed by ItemKind.
extern const std::array<std::string_view, 6> ItemKindNames;

// Replaces the leading run of FromChar by ToChar; a text made only of FromChar
// becomes empty.
std::string ReplaceLeadingChars(std::string_view text, char fromChar, char toChar);
// A list line as the file gives it back (the lines of a list section lose
// their trailing blanks, a line of blanks only comes back empty, a leading
// "~" comes back as a blank). Lists are stored so, that a unit made before a
// save and one made after reopening are the same.
std::string LineAsSaved(std::string_view line);
void KeepLinesAsSaved(StringList& lines);
void KeepLinesAsSaved(OptionalList& list);
// A list section: "Lines" with the count (0 for no list), then "L1", "L2", ...
void WriteStringList(TExtIniFile& ini, std::string_view section, const OptionalList& list);
void WriteEditorDef(TExtIniFile& ini, const EditorDef& editor, std::string_view section);
void WriteItemLists(TExtIniFile& ini, const ItemDef& item, std::string_view sectionName);
void WriteItemSection(TExtIniFile& ini, const ItemDef& item, std::string_view sectionName);
// The definition's own sections, which open its file and come before the
// items' sections: "MAININFO$" to the lists of "IMPGLOBAL$".
void WriteDefinitionHead(TExtIniFile& ini, const ComponentDef& def);

// Throws TIniFileException naming the items when two parts of Def would share
// a section, or an item has no name, so that a save fails before it writes.
void CheckDefinitionSections(const ComponentDef& def, const std::string& fileName);

// Writes Def straight into FileName, created or emptied first.
void SaveDefinition(const ComponentDef& def, const std::string& fileName);

// Renames an existing FileName to the same name with the extension ".bak",
// replacing an older ".bak".
void BackupDefinitionFile(const std::string& fileName);

// The save of the Save command: the whole text goes to a temporary file beside
// FileName; only when it is complete and on the disk does the previous file
// become the ".bak" and the new one take its name, so that a ".cd" and a
// ".bak" exist at every instant. A FileName that is a symbolic link is saved
// through it, its ".bak" beside the file it leads to. On any failure (refused
// section, refused value, full disk, failed sync, missing folder) the
// exception reaches the caller and both the old file and the old ".bak" are
// as they were.
void SaveDefinitionFile(const ComponentDef& def, const std::string& fileName);

// FileName with its extension replaced by ".bak" (appended when it has none).
std::string BackupFileName(const std::string& fileName);

}  // namespace tarnholt
