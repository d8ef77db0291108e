/*
 * Writes a component definition as an ini-style file: MAININFO$, UNITS$ and ITEMLIST$, then the
 * GLOBAL$ and IMPGLOBAL$ sections and one section per item, each followed by its CODE$, READCODE$
 * (only for a property with read code) and HELP$ lists. Both save functions call
 * CheckDefinitionSections first. It rebuilds the same section order as a plan and throws
 * TIniFileException before anything is written when a name is empty, holds "=", begins with "[",
 * or gives a header that clashes or would be read as another part's list. SaveDefinition writes
 * the file in place; SaveDefinitionFile writes through a SaveFile and commits it with a ".bak"
 * backup.
 */
#include "definition/definition_writer.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "definition/item_rules.h"
#include "platform/file_names.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace tarnholt {

// Indexed by the value of ItemKind; these strings are the values of the ITEMLIST$ lines.
const std::array<std::string_view, 6> ItemKindNames = {"Property", "ExistingEvent", "Method",
                                                       "Variable", "NewEvent",      "Main"};

namespace {

// A kind outside the table gives an empty name instead of reading past it.
std::string_view KindName(ItemKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < ItemKindNames.size() ? ItemKindNames[index] : std::string_view();
}

// A default in single quotes is a string literal.
bool IsQuoted(std::string_view value) {
  // A lone "'" counts as quoted, since its first and last character are the same quote.
  return !value.empty() && value.front() == '\'' && value.back() == '\'';
}

constexpr std::string_view kGlobalSection = "GLOBAL$";
// Ends every rejection about section names that a rename can cure.
constexpr const char* kRenameAdvice = ".  Rename one of the items and save again.";
constexpr std::string_view kImpGlobalSection = "IMPGLOBAL$";

// The list sections of an item are named after its section ("ColorCODE$"),
// but those of GLOBAL$ plainly "CODE$" and "HELP$".
std::string ListSectionPrefix(std::string_view sectionName) {
  // Only GLOBAL$ gets an empty prefix; IMPGLOBAL$ lists become "IMPGLOBAL$CODE$" and so on.
  return sectionName == kGlobalSection ? std::string() : std::string(sectionName);
}

void WriteMainInfo(TExtIniFile& ini, const MainInfoDef& info) {
  constexpr std::string_view s = "MAININFO$";
  ini.WriteString(s, "TNVer", "4.0");
  ini.WriteString(s, "Compatible20", "0");
  ini.WriteString(s, "Compatible21", "0");
  ini.WriteString(s, "Compatible22", "0");
  ini.WriteString(s, "Compatible25", "0");
  ini.WriteString(s, "Compatible30", "0");
  ini.WriteString(s, "Compatible40", "1");
  ini.WriteString(s, "Lang", "Pasc");
  ini.WriteString(s, "UnitName", info.UnitName);
  ini.WriteBool(s, "LimitName", info.LimitName);
  ini.WriteString(s, "NewClassName", info.NewClassName);
  ini.WriteString(s, "ParentClassName", info.ParentClassName);
  ini.WriteString(s, "VCLAncestorName", info.VCLAncestorName);
  ini.WriteString(s, "DefaultPalette", info.DefaultPalette);
  ini.WriteString(s, "CopyrightLine", info.CopyrightLine);
  ini.WriteString(s, "TargetDir", info.TargetDir);
  ini.WriteInteger(s, "FormMode", info.Form.FormMode);
  ini.WriteString(s, "FormFile", info.Form.FormFile);
}

// Same order as the plan in CheckDefinitionSections: head sections, then items 1..Count.
void WriteDefinition(TExtIniFile& ini, const ComponentDef& def) {
  WriteDefinitionHead(ini, def);
  for (int i = 1; i <= def.Count; ++i) WriteItemSection(ini, def.Item(i), ItemName(def.Item(i)));
}

// The sections a save writes, in order, each with the item it belongs to
// (0 for the definition's own sections); a main section opens its part, the
// list sections after it belong to that part.
struct PlannedSection {
  // Bracketed and upper-cased, as Header makes it, so clashes are found regardless of case.
  std::string header;
  int owner;
  bool main = false;
};

// The suffixes of the list sections, in the order in which the reader tries
// them after the section that is being read.
constexpr std::string_view kListSuffixes[] = {"READCODE$", "CODE$", "HELP$"};

// Upper-casing makes names that differ only in case share a section: "Color" and "COLOR" both give
// "[COLOR]".
std::string Header(std::string_view name) { return "[" + UpperCase(name) + "]"; }

// Must list the same sections, in the same order, as WriteItemSection and WriteItemLists write for
// the item.
void PlanItemSections(std::vector<PlannedSection>& plan, const ItemDef& item,
                      const std::string& sectionName, int owner) {
  const std::string prefix = ListSectionPrefix(sectionName);
  plan.push_back({Header(sectionName), owner, true});
  plan.push_back({Header(prefix + "CODE$"), owner});
  if (item.Kind == ItemKind::Property && item.Prop.ReadCode)
    plan.push_back({Header(prefix + "READCODE$"), owner});
  plan.push_back({Header(prefix + "HELP$"), owner});
}

std::string ItemLabel(const ComponentDef& def, int index) {
  return "item " + ItemName(def.Item(index));
}

void RemoveQuietly(const std::string& path) {
  // A failed remove, for instance of a backup that does not exist, is ignored.
  if (!path.empty()) std::remove(path.c_str());
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // The link itself is tested, so a link whose target is gone still counts; an error leaves the
  // status unknown, which counts as absent.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

// Every leading fromChar but the last character is replaced. A text made only of fromChar, or an
// empty one, gives an empty string: "   " becomes "", while "  x" with ' ' to '~' becomes "~~x".
std::string ReplaceLeadingChars(std::string_view text, char fromChar, char toChar) {
  std::string result(text);
  std::size_t i = 0;
  while (i + 1 < result.size() && result[i] == fromChar) result[i++] = toChar;
  if (!result.empty() && i + 1 == result.size() && result[i] == fromChar) return std::string();
  return result;
}

std::string LineAsSaved(std::string_view line) {
  // Leading spaces are masked as "~" while Trim runs and unmasked afterwards. So "  if x  "
  // becomes "  if x", a blank line becomes "", and leading "~" of the text itself also turns into
  // spaces.
  return ReplaceLeadingChars(Trim(ReplaceLeadingChars(line, ' ', '~')), '~', ' ');
}

void KeepLinesAsSaved(StringList& lines) {
  for (std::string& line : lines) line = LineAsSaved(line);
}

void KeepLinesAsSaved(OptionalList& list) {
  // No list stays no list.
  if (list) KeepLinesAsSaved(*list);
}

void WriteStringList(TExtIniFile& ini, std::string_view section, const OptionalList& list) {
  // No list and an empty list are both written as "Lines" 0, with no L lines.
  const std::size_t count = list ? list->size() : 0;
  ini.WriteInteger(section, "Lines", static_cast<int>(count));
  // Keys run L1..Ln; leading spaces are stored as "~".
  for (std::size_t i = 0; i < count; ++i)
    ini.WriteString(section, "L" + std::to_string(i + 1), ReplaceLeadingChars((*list)[i], ' ', '~'));
}

void WriteEditorDef(TExtIniFile& ini, const EditorDef& editor, std::string_view section) {
  ini.WriteBool(section, "DefEdit", editor.DefEdit);
  ini.WriteBool(section, "All", editor.All);
  ini.WriteString(section, "EC", editor.EC);
  ini.WriteString(section, "EU", editor.EU);
}

void WriteItemLists(TExtIniFile& ini, const ItemDef& item, std::string_view sectionName) {
  const std::string prefix = ListSectionPrefix(sectionName);
  // The order here is the order PlanItemSections expects.
  WriteStringList(ini, prefix + "CODE$", item.Code);
  if (item.Kind == ItemKind::Property && item.Prop.ReadCode)
    WriteStringList(ini, prefix + "READCODE$", item.Prop.ReadCode);
  WriteStringList(ini, prefix + "HELP$", item.Help);
}

void WriteItemSection(TExtIniFile& ini, const ItemDef& item, std::string_view sectionName) {
  const std::string_view s = sectionName;
  ini.WriteString(s, "Descr", item.Descr);
  ini.WriteInteger(s, "DefaultCode", item.DefaultCode);
  ini.WriteString(s, "Keywords", item.Keywords);
  switch (item.Kind) {
    case ItemKind::Property: {
      const PropertyDef& p = item.Prop;
      ini.WriteBool(s, "IN", p.IN);
      ini.WriteBool(s, "RO", p.RO);
      ini.WriteString(s, "PropType", p.PropType);
      ini.WriteString(s, "PropDefault", p.PropDefault);
      // The Quote flag is derived from the default rather than stored in the definition.
      ini.WriteBool(s, "Quote", IsQuoted(p.PropDefault));
      ini.WriteBool(s, "RM", p.RM);
      ini.WriteBool(s, "WM", p.WM);
      ini.WriteBool(s, "VIRT", p.VIRT);
      ini.WriteBool(s, "Hide", p.Hide);
      ini.WriteInteger(s, "SP", p.SP);
      WriteEditorDef(ini, p.Editor, s);
      ini.WriteString(s, "Link", p.Link);
      break;
    }
    case ItemKind::ExistingEvent:
      ini.WriteBool(s, "Ov", item.Event.Ov);
      ini.WriteBool(s, "P", item.Event.P);
      ini.WriteString(s, "HandlerDecl", item.Event.HandlerDecl);
      break;
    case ItemKind::Method: {
      const MethodDef& m = item.Method;
      ini.WriteInteger(s, "Kind", m.MethodKind);
      ini.WriteString(s, "Header", m.Header);
      ini.WriteInteger(s, "S", m.S);
      ini.WriteBool(s, "Ov", m.Ov);
      ini.WriteInteger(s, "Mode", m.Mode);
      ini.WriteString(s, "WinMessage", m.WinMessage);
      break;
    }
    case ItemKind::Variable: {
      const VariableDef& v = item.Var;
      ini.WriteString(s, "DataType", v.DataType);
      ini.WriteString(s, "Default", v.Default);
      ini.WriteBool(s, "Quote", IsQuoted(v.Default));
      ini.WriteInteger(s, "Sc", v.Sc + 8);
      ini.WriteBool(s, "IsObject", v.IsObject);
      ini.WriteBool(s, "IsSubComponent", v.IsSubComponent);
      break;
    }
    case ItemKind::NewEvent:
      ini.WriteString(s, "Arglist", item.NewEvent.Arglist);
      ini.WriteBool(s, "P", item.NewEvent.P);
      break;
    case ItemKind::Main:
      // A Main item writes only the common keys and its lists.
      break;
  }
  WriteItemLists(ini, item, sectionName);
}

void WriteDefinitionHead(TExtIniFile& ini, const ComponentDef& def) {
  WriteMainInfo(ini, def.MainInfo);
  WriteStringList(ini, "UNITS$", def.MainInfo.Units);
  for (int i = 1; i <= def.Count; ++i)
    ini.WriteString("ITEMLIST$", ItemName(def.Item(i)), KindName(def.Item(i).Kind));
  WriteItemSection(ini, def.Global, kGlobalSection);
  WriteItemSection(ini, def.ImpGlobal, kImpGlobalSection);
}

void CheckDefinitionSections(const ComponentDef& def, const std::string& fileName) {
  for (int i = 1; i <= def.Count; ++i) {
    const std::string name = ItemName(def.Item(i));
    // Item names are checked before the plan is built, so the header checks below never see an
    // empty name.
    if (name.empty())
      throw TIniFileException("Cannot save " + MessageText::Path(fileName) + ": item " +
                              std::to_string(i) + " (" + std::string(KindName(def.Item(i).Kind)) +
                              ") has no name");
    // The item list holds name=kind lines and ends at a line beginning with
    // "[": such a name would not come back, and would cost the items after it.
    if (name.find('=') != std::string::npos || name.front() == '[')
      throw TIniFileException("Cannot save " + MessageText::Path(fileName) +
                              ": the name of the item " + name +
                              " holds \"=\" or begins with \"[\"");
  }

  std::vector<PlannedSection> plan;
  plan.push_back({"[MAININFO$]", 0, true});
  plan.push_back({"[UNITS$]", 0, true});
  // ITEMLIST$ gets lines only when there are items, so it is planned only then.
  if (def.Count > 0) plan.push_back({"[ITEMLIST$]", 0, true});
  PlanItemSections(plan, def.Global, std::string(kGlobalSection), 0);
  PlanItemSections(plan, def.ImpGlobal, std::string(kImpGlobalSection), 0);
  for (int i = 1; i <= def.Count; ++i) PlanItemSections(plan, def.Item(i), ItemName(def.Item(i)), i);

  // Each header is compared with every earlier one, and the first clash throws. For example, an
  // item named "Code$" needs "[CODE$]", which is GLOBAL$'s code list, so it is reported against
  // the definition itself.
  for (std::size_t later = 1; later < plan.size(); ++later)
    for (std::size_t earlier = 0; earlier < later; ++earlier) {
      if (plan[earlier].header != plan[later].header) continue;
      const int a = plan[earlier].owner;
      const int b = plan[later].owner;
      std::string who;
      if (a == 0)
        who = "the " + ItemLabel(def, b) + " needs the section " + plan[later].header +
              ", which the definition itself uses";
      else if (a == b)
        who = "the " + ItemLabel(def, a) + " needs the section " + plan[later].header + " twice";
      else
        who = "the items " + ItemName(def.Item(a)) + " and " + ItemName(def.Item(b)) +
              " both need the section " + plan[later].header;
      throw TIniFileException("Cannot save " + MessageText::Path(fileName) + ": " + who +
                              kRenameAdvice);
    }

  // The reader takes a header right after a part's sections that is the
  // part's name and a list suffix for that part's list, whether or not the
  // part has that list; so no item's own section may be such a name, or that
  // item would lose its entries to the part before it.
  std::map<std::string, std::size_t> listNames;  // header, the part's main section
  // For each main section, the three list headers the reader would accept after it; emplace keeps
  // the first part when two parts give the same header.
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!plan[i].main) continue;
    // Strips the brackets; the name is already upper case.
    const std::string name = plan[i].header.substr(1, plan[i].header.size() - 2);
    for (const std::string_view suffix : kListSuffixes)
      listNames.emplace(Header(name + std::string(suffix)), i);
  }
  // Catches what the duplicate check cannot. If a property "Color" has no read code, an item
  // "ColorREADCODE$" plans no clashing header, yet its "[COLORREADCODE$]" would be taken as
  // Color's read-code list.
  for (const PlannedSection& section : plan) {
    if (!section.main || section.owner == 0) continue;
    const auto found = listNames.find(section.header);
    if (found == listNames.end()) continue;
    const PlannedSection& part = plan[found->second];
    if (part.owner == section.owner) continue;
    const std::string other =
        part.owner == 0 ? "the section " + part.header : "the " + ItemLabel(def, part.owner);
    throw TIniFileException("Cannot save " + MessageText::Path(fileName) + ": the section " +
                            section.header + " of the " + ItemLabel(def, section.owner) +
                            " would be read as a list of " + other + kRenameAdvice);
  }
}

void SaveDefinition(const ComponentDef& def, const std::string& fileName) {
  // Checking first means a rejected definition leaves the existing file untouched.
  CheckDefinitionSections(def, fileName);
  TExtIniFile ini(fileName, false);
  WriteDefinition(ini, def);
  ini.Close();
}

// Only the extension changes: "a.cd" gives "a.bak", so a file already named "a.bak" is its own
// backup name.
std::string BackupFileName(const std::string& fileName) { return ChangeFileExt(fileName, ".bak"); }

void BackupDefinitionFile(const std::string& fileName) {
  const std::string bakName = BackupFileName(fileName);
  // A definition kept as x.bak is its own backup name: deleting the backup
  // would delete the file itself.
  if (IsSameFile(fileName, bakName)) return;
  // Any older backup is removed first, so the rename has a free target.
  RemoveQuietly(bakName);
  // A missing definition is not an error; there is simply nothing to back up.
  if (FileExists(fileName) && std::rename(fileName.c_str(), bakName.c_str()) != 0)
    throw WriteError("Could not rename " + MessageText::Path(fileName) + " to " +
                     MessageText::Path(bakName));
}

void SaveDefinitionFile(const ComponentDef& def, const std::string& fileName) {
  CheckDefinitionSections(def, fileName);
  std::optional<SaveFile> file;
  try {
    file.emplace(fileName);
  } catch (const WriteError&) {
    // A failure to create is reported as TIniFileException, the same type as the section checks
    // throw.
    throw TIniFileException(MessageText::Path(fileName) + " could not be created");
  }
  {
    // The block ends the TExtIniFile before the commit, so no writer of it is still alive when the
    // SaveFile is committed.
    TExtIniFile ini(fileName, file->Writer());
    WriteDefinition(ini, def);
  }
  // Behind a link the backup stands beside the file the link leads to.
  file->CommitWithBackup(BackupFileName(file->TargetPath()));
}

}  // namespace tarnholt
