#include "definition/definition_reader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "definition/class_catalogue.h"
#include "definition/definition_writer.h"
#include "definition/form_reader.h"
#include "definition/item_rules.h"
#include "definition/uses_list.h"
#include "platform/file_contents.h"
#include "platform/line_writer.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

constexpr std::size_t kFileNameWidth = 127;

// Decimal, or hexadecimal after "$", with an optional sign; nothing when the
// text is no number of 32 bits.
std::optional<long long> ParseInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i >= text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * base + digit;
    if (value > 0xFFFFFFFFLL) return std::nullopt;
  }
  if (negative) value = -value;
  if (base == 10 && (value > 2147483647LL || value < -2147483648LL)) return std::nullopt;
  return value;
}

// A stored number in Low..High, else the default of the field.
std::uint8_t NumberInRange(std::string_view value, int low, int high, std::uint8_t fallback) {
  const auto number = ParseInteger(value);
  if (!number || *number < low || *number > high) return fallback;
  return static_cast<std::uint8_t>(*number);
}

// The template number that a new item of Kind starts with.
std::uint8_t InitialDefaultCode(ItemKind kind) {
  switch (kind) {
    case ItemKind::Property: return 6;
    case ItemKind::ExistingEvent: return 13;
    case ItemKind::Method: return 0;
    case ItemKind::Variable: return 17;
    case ItemKind::NewEvent: return 14;
    case ItemKind::Main: return 1;
  }
  return 0;
}

// An item-list name without the blanks before its "=": the section names
// have none, so the item would not find its sections. (The name as listed
// still finds a section that carries them.)
std::string WithoutTrailingBlanks(std::string name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  return name;
}

std::string ReadWholeFile(const std::string& name) {
  // A FIFO or a device named as the file would hang the opening or never end.
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error) || !std::ifstream(name, std::ios::binary)) {
    throw DefinitionReadError("Could not open " + MessageText::Path(name) +
                              OpenFailureReason(name));
  }
  std::optional<std::string> bytes = ReadFileContents(name);
  if (!bytes) throw DefinitionReadError("Could not read " + MessageText::Path(name));
  return std::move(*bytes);
}

// A section of a definition text as far as the text goes: the keys it holds
// or, when its first line is a count line, whether all the lines it counts
// follow.
struct SectionOutline {
  std::set<std::string> Keys;
  bool List = false;
  bool Whole = false;
};

struct TextOutline {
  // By upper-case name, and the names in the order their headers come.
  std::map<std::string, SectionOutline> Sections;
  std::vector<std::string> Order;
};

std::string HeaderName(const std::string& trimmedLine) {
  return UpperCase(trimmedLine.size() >= 2 ? trimmedLine.substr(1, trimmedLine.size() - 2) : "");
}

std::string KeyOf(const std::string& line) { return Trim(line.substr(0, line.find('='))); }

// Takes the lines of a list section as the reader does: after the count
// line, as many lines as it counts, whatever they hold.
TextOutline OutlineOf(const std::vector<std::string>& lines) {
  TextOutline outline;
  SectionOutline* section = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (!line.empty() && line.front() == '[') {
      const std::string name = HeaderName(line);
      outline.Order.push_back(name);
      section = &outline.Sections[name];
      if (i + 1 < lines.size() && SameText(KeyOf(lines[i + 1]), "LINES")) {
        const std::string& countLine = lines[i + 1];
        const long long count = std::max(
            0LL, ParseInteger(Trim(countLine.substr(countLine.find('=') + 1))).value_or(0));
        const std::size_t left = lines.size() - (i + 2);
        section->List = true;
        section->Whole = static_cast<long long>(left) >= count;
        i += 1 + (section->Whole ? static_cast<std::size_t>(count) : left);
      }
      continue;
    }
    if (section != nullptr && line.find('=') != std::string::npos)
      section->Keys.insert(UpperCase(KeyOf(line)));
  }
  return outline;
}

template <typename Write>
std::vector<std::string> WrittenLines(const std::string& fileName, Write write) {
  StringLineWriter text;
  {
    TExtIniFile ini(fileName, text);
    write(ini);
  }
  return SplitLines(text.Text());
}

// Whether Lines open as this version writes a file: with the lines of its
// header section (Head, as the writer puts them), key for key in their order
// and with this version's number. A file that stops within them, or whose
// last line there lacks its end, is one cut short there.
bool OpensAsThisVersionWrites(const std::vector<std::string>& lines, bool ended,
                              const std::vector<std::string>& head) {
  if (lines.empty() || head.empty() || !SameText(Trim(lines[0]), head[0])) return false;
  const std::size_t whole = ended ? lines.size() : lines.size() - 1;
  for (std::size_t i = 1; i < head.size() && head[i].front() != '['; ++i) {
    if (i >= whole) return true;
    const std::string key = KeyOf(lines[i]);
    if (!SameText(key, KeyOf(head[i]))) return false;
    if (SameText(key, "TNVER") &&
        Trim(lines[i].substr(lines[i].find('=') + 1)) != head[i].substr(head[i].find('=') + 1))
      return false;
  }
  return true;
}

// Whether File holds every section and key of Written, each list with all
// the lines its count promises.
bool HoldsAll(const TextOutline& file, const TextOutline& written) {
  for (const auto& [name, wanted] : written.Sections) {
    const auto found = file.Sections.find(name);
    if (found == file.Sections.end()) return false;
    const SectionOutline& held = found->second;
    if (wanted.List) {
      if (!held.List || !held.Whole) return false;
    } else if (!std::includes(held.Keys.begin(), held.Keys.end(), wanted.Keys.begin(),
                              wanted.Keys.end())) {
      return false;
    }
  }
  return true;
}

// For a file as this version writes it, by part (0 for the definition's own
// sections, then the items): whether the file lacks a section, key or list
// line that a save always writes for that part, or holds the part's last
// line without its line end. Head outlines the definition's own sections.
// The items' sections go by their item-list names (ListedNames), as the
// reader finds them: a name that a cut value changed keeps its sections.
std::vector<bool> PartsCutShort(const ComponentDef& def,
                                const std::vector<std::string>& listedNames,
                                const std::string& fileName,
                                const std::vector<std::string>& lines, bool ended,
                                TextOutline head) {
  // The item list made the items: what it lists is there.
  head.Sections.erase("ITEMLIST$");
  std::vector<TextOutline> parts{std::move(head)};
  const int listed = std::min(def.Count, static_cast<int>(listedNames.size()));
  for (int i = 1; i <= listed; ++i)
    parts.push_back(OutlineOf(WrittenLines(fileName, [&](TExtIniFile& ini) {
      WriteItemSection(ini, def.Item(i),
                       WithoutTrailingBlanks(listedNames[static_cast<std::size_t>(i - 1)]));
    })));
  std::map<std::string, std::size_t> partOf;
  for (std::size_t p = 0; p < parts.size(); ++p)
    for (const auto& section : parts[p].Sections) partOf.emplace(section.first, p);

  const TextOutline file = OutlineOf(lines);
  std::vector<bool> cut(parts.size(), false);
  for (std::size_t p = 0; p < parts.size(); ++p) cut[p] = !HoldsAll(file, parts[p]);
  // An unended last line belongs to the section before it; an unended header
  // opens its own, and one cut before its "]" none (the part that lacks the
  // whole header lacks that section too).
  if (!ended && !lines.empty()) {
    const std::string last = Trim(lines.back());
    const bool header = !last.empty() && last.front() == '[';
    if (!header || last.back() == ']') {
      for (auto name = file.Order.rbegin(); name != file.Order.rend(); ++name) {
        if (const auto found = partOf.find(*name); found != partOf.end()) {
          cut[found->second] = true;
          break;
        }
        if (header) break;
      }
    }
  }
  return cut;
}

struct Entry {
  std::string Section;
  std::string ListKind;
  std::string Key;
  std::string Value;
  OptionalList List;
  // The file ended before the list had the lines its count promised.
  bool ListCutShort = false;
};

class DefinitionReader {
 public:
  // LastLineCut: the file was cut short within its last line.
  DefinitionReader(ComponentDef& def, Ui& ui, DefinitionTextFile& file,
                   std::vector<std::string> listedNames, bool lastLineCut)
      : def_(def),
        ui_(ui),
        file_(file),
        listedNames_(std::move(listedNames)),
        lastLineCut_(lastLineCut) {}

  void ReadSections();
  void ConvertOlderVersions();
  // A target folder the file holds that is longer than its field; empty
  // when there is none.
  const std::string& TooLongTargetDir() const { return tooLongTargetDir_; }
  const std::vector<std::string>& ListedNames() const { return listedNames_; }
  // The item-list names of the items the file does not hold whole: no
  // section of theirs, a list of theirs that the end of the file cut, or
  // CutShort, by item from 1 on, says so.
  std::vector<std::string> IncompleteItems(const std::vector<bool>& cutShort) const;

 private:
  Entry ReadNextEntry(bool upperKeys);
  void ReadMainInfoKey(const std::string& key, const std::string& value);
  void ReadItemKey(ItemDef& item, const std::string& key, const std::string& value);
  void LoadWorkingItem(const std::string& section, int index);
  void StoreWorkingItem(const std::string& section, int index);
  void ReadFormFile(const std::string& value);

  ComponentDef& def_;
  Ui& ui_;
  DefinitionTextFile& file_;
  // The item-list name of each item, by index from 1 on.
  std::vector<std::string> listedNames_;
  bool lastLineCut_;
  std::string fileVersion_;
  std::string tooLongTargetDir_;
  std::string oldUnitsText_;
  std::string readSection_;
  std::string readListKind_;
  int readItemIndex_ = -1;
  ItemDef workingItem_;
  // By item from 1 on: a section was read into it; a list of it was cut.
  std::vector<bool> itemRead_;
  std::vector<bool> itemCut_;
};

Entry DefinitionReader::ReadNextEntry(bool upperKeys) {
  Entry entry;
  entry.Section = readSection_;
  entry.ListKind = readListKind_;
  if (file_.Eof()) return entry;
  std::string line;
  do {
    line = Trim(file_.ReadLine());
  } while (line.empty() && !file_.Eof());
  if (line.empty()) return entry;

  if (line.front() == '[') {
    const std::string name = UpperCase(line.size() >= 2 ? line.substr(1, line.size() - 2) : "");
    entry.ListKind.clear();
    auto listSection = [&](std::string section, std::string listKind) {
      entry.Section = std::move(section);
      entry.ListKind = std::move(listKind);
      entry.List = ReadStringList(file_, &entry.ListCutShort);
    };
    if (name == "UNITS$") {
      listSection(name, "");
      return entry;
    }
    if (name == "CODE$" || name == "HELP$") {
      listSection("GLOBAL$", name);
      return entry;
    }
    // Older files keep the implementation declarations as a list right under
    // this header; in newer ones the line after it is no count line.
    if (name == "IMPGLOBAL$") {
      listSection(name, "CODE$");
      return entry;
    }
    for (const char* suffix : {"READCODE$", "CODE$", "HELP$"})
      if (name == readSection_ + suffix) {
        listSection(readSection_, suffix);
        return entry;
      }
    entry.Section = name;
    if (file_.Eof()) return entry;
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) {
    entry.Value = Trim(line);
    return entry;
  }
  entry.Key = Trim(line.substr(0, equals));
  if (upperKeys) entry.Key = UpperCase(entry.Key);
  entry.Value = Trim(line.substr(equals + 1));
  return entry;
}

void DefinitionReader::LoadWorkingItem(const std::string& section, int index) {
  if (section.empty() || section == "GLOBAL$")
    workingItem_ = def_.Global;
  else if (section == "IMPGLOBAL$")
    workingItem_ = def_.ImpGlobal;
  else if (index >= 1 && index <= def_.Count)
    workingItem_ = def_.Item(index);
}

void DefinitionReader::StoreWorkingItem(const std::string& section, int index) {
  if (section.empty() || section == "GLOBAL$")
    def_.Global = workingItem_;
  else if (section == "IMPGLOBAL$")
    def_.ImpGlobal = workingItem_;
  else if (index >= 1 && index <= def_.Count)
    def_.Item(index) = workingItem_;
}

void DefinitionReader::ReadSections() {
  file_.Reset();
  readSection_ = "$$$";
  readListKind_.clear();
  itemRead_.assign(static_cast<std::size_t>(def_.Count) + 1, false);
  itemCut_.assign(static_cast<std::size_t>(def_.Count) + 1, false);
  const auto isItem = [&] { return readItemIndex_ >= 1 && readItemIndex_ <= def_.Count; };
  auto storeCurrent = [&] {
    if (readSection_ != "$$$" && readSection_ != "MAININFO$")
      StoreWorkingItem(readSection_, readItemIndex_);
  };
  while (!file_.Eof()) {
    Entry entry = ReadNextEntry(true);
    if (entry.Section != readSection_) {
      storeCurrent();
      readSection_ = entry.Section;
      readListKind_ = entry.ListKind;
      readItemIndex_ = SectionItemIndex(def_, readSection_, listedNames_);
      LoadWorkingItem(readSection_, readItemIndex_);
      if (isItem()) itemRead_[static_cast<std::size_t>(readItemIndex_)] = true;
    }
    if (entry.ListCutShort && isItem()) itemCut_[static_cast<std::size_t>(readItemIndex_)] = true;
    if (entry.Section == "UNITS$") {
      def_.MainInfo.Units = std::move(entry.List);
      readSection_ = "$$$";
    } else if (entry.Section == "ITEMLIST$") {
    } else if (entry.ListKind == "CODE$") {
      workingItem_.Code = std::move(entry.List);
    } else if (entry.ListKind == "READCODE$") {
      if (workingItem_.Kind == ItemKind::Property) workingItem_.Prop.ReadCode = std::move(entry.List);
    } else if (entry.ListKind == "HELP$") {
      workingItem_.Help = std::move(entry.List);
    } else if (entry.Section == "MAININFO$") {
      ReadMainInfoKey(entry.Key, entry.Value);
    } else if (entry.ListKind.empty()) {
      ReadItemKey(workingItem_, entry.Key, entry.Value);
    }
  }
  storeCurrent();
}

std::vector<std::string> DefinitionReader::IncompleteItems(
    const std::vector<bool>& cutShort) const {
  std::vector<std::string> names;
  const int listed = std::min(def_.Count, static_cast<int>(listedNames_.size()));
  for (int i = 1; i <= listed; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (!itemRead_[at] || itemCut_[at] || (at < cutShort.size() && cutShort[at]))
      names.push_back(WithoutTrailingBlanks(listedNames_[at - 1]));
  }
  return names;
}

void DefinitionReader::ReadFormFile(const std::string& value) {
  FormDef& form = def_.MainInfo.Form;
  try {
    ReadFormNames(value, form, ui_);
  } catch (const std::exception&) {
    // A form file that cannot be converted must not cost the definition:
    // it loads with the names that stand in for a missing form file.
    UseSubstituteFormNames(form, value, ui_);
  }
}

void DefinitionReader::ReadMainInfoKey(const std::string& key, const std::string& value) {
  MainInfoDef& info = def_.MainInfo;
  const std::string k = UpperCase(key);
  // A value the cut may have shortened warns of nothing.
  const bool cutValue = lastLineCut_ && file_.Eof();
  if (k == "TNVER") {
    fileVersion_ = value;
  } else if (k == "COMPATIBLE40") {
    if (value != "1" && !cutValue)
      MessageDlg(ui_,
                 "This component definition file is from a later version of Tarnholt.  Some "
                 "information may be lost if the file is read into this version and then saved "
                 "again.",
                 MsgType::Warning, mbOK);
  } else if (k == "LANG") {
    const std::string lang = UpperCase(value);
    if (lang != "PASC" && lang != "PASCAL" && !cutValue)
      MessageDlg(ui_,
                 "This component definition file is for a component written in a language other "
                 "than Pascal.  This version of Tarnholt generates only Pascal code.",
                 MsgType::Warning, mbOK);
  } else if (k == "UNITNAME") {
    info.UnitName = value;
  } else if (k == "NEWCLASSNAME") {
    info.NewClassName = value;
  } else if (k == "PARENTCLASSNAME") {
    info.ParentClassName = value;
  } else if (k == "VCLANCESTORNAME") {
    info.VCLAncestorName = value;
  } else if (k == "DEFAULTPALETTE") {
    info.DefaultPalette = value;
  } else if (k == "LIMITNAME") {
    info.LimitName = IsTrueText(value);
  } else if (k == "UNITS") {
    oldUnitsText_ = value;
  } else if (k == "COPYRIGHTLINE") {
    info.CopyrightLine = value;
  } else if (k == "TARGETDIR") {
    // Cutting a longer path would name another folder, and putting the
    // default in its place would send the units elsewhere and lose the
    // folder at the next save: the file is refused.
    std::error_code error;
    if (value.size() > kFileNameWidth)
      tooLongTargetDir_ = value;
    else if (std::filesystem::is_directory(value, error))
      info.TargetDir = value;
  } else if (k == "FORMMODE") {
    info.Form.FormMode = NumberInRange(value, 0, 2, 0);
  } else if (k == "FORMFILE") {
    if (info.Form.FormMode == 1) ReadFormFile(value);
  }
}

void DefinitionReader::ReadItemKey(ItemDef& item, const std::string& key,
                                   const std::string& value) {
  if (key == "DESCR") {
    item.Descr = value;
    return;
  }
  if (key == "DEFAULTCODE") {
    // Numbers above 24 stand for template 0; a byte keeps that meaning.
    const auto number = ParseInteger(value);
    if (!number || *number < 0)
      item.DefaultCode = InitialDefaultCode(item.Kind);
    else
      item.DefaultCode = static_cast<std::uint8_t>(*number > 255 ? 255 : *number);
    return;
  }
  if (key == "KEYWORDS") {
    item.Keywords = value;
    return;
  }
  const bool flag = IsTrueText(value);
  switch (item.Kind) {
    case ItemKind::Property: {
      PropertyDef& p = item.Prop;
      if (key == "IN") p.IN = flag;
      else if (key == "RO") p.RO = flag;
      else if (key == "RM") p.RM = flag;
      else if (key == "WM") p.WM = flag;
      else if (key == "VIRT") p.VIRT = flag;
      else if (key == "HIDE") p.Hide = flag;
      else if (key == "DEFEDIT") p.Editor.DefEdit = flag;
      else if (key == "ALL") p.Editor.All = flag;
      else if (key == "PROPTYPE") p.PropType = value;
      else if (key == "PROPDEFAULT") p.PropDefault = value;
      else if (key == "SP") {
        const auto number = ParseInteger(value);
        p.SP = number && *number >= psNone && *number <= psIndexedString
                   ? static_cast<PropSpecialType>(*number)
                   : DefaultSpecialType(p);
      } else if (key == "EC") p.Editor.EC = value;
      else if (key == "EU") p.Editor.EU = value;
      else if (key == "LINK") p.Link = value;
      break;
    }
    case ItemKind::ExistingEvent:
      if (key == "OV") item.Event.Ov = flag;
      else if (key == "P") item.Event.P = flag;
      else if (key == "HANDLERDECL") item.Event.HandlerDecl = value;
      break;
    case ItemKind::Method: {
      MethodDef& m = item.Method;
      if (key == "KIND") m.MethodKind = NumberInRange(value, 0, 3, mkProcedure);
      else if (key == "HEADER") {
        if (!value.empty()) m.Header = value;
      } else if (key == "S") m.S = NumberInRange(value, 0, 3, scPublic);
      else if (key == "OV") m.Ov = flag;
      else if (key == "MODE") m.Mode = NumberInRange(value, 0, 2, mmStatic);
      else if (key == "WINMESSAGE") m.WinMessage = value;
      break;
    }
    case ItemKind::Variable: {
      VariableDef& v = item.Var;
      if (key == "DATATYPE") v.DataType = value;
      else if (key == "DEFAULT") v.Default = value;
      else if (key == "SC") v.Sc = static_cast<std::uint8_t>(NumberInRange(value, 8, 11, scPrivate + 8) - 8);
      else if (key == "ISOBJECT") v.IsObject = flag;
      else if (key == "ISSUBCOMPONENT") v.IsSubComponent = flag;
      break;
    }
    case ItemKind::NewEvent:
      if (key == "ARGLIST") item.NewEvent.Arglist = value;
      else if (key == "P") item.NewEvent.P = flag;
      break;
    case ItemKind::Main:
      break;
  }
}

void DefinitionReader::ConvertOlderVersions() {
  const bool version1 = fileVersion_ == "1.0";
  if (version1) {
    SetUsesFromCommaText(def_.MainInfo.Units, oldUnitsText_);
    for (int i = 1; i <= def_.Count; ++i) {
      ItemDef& item = def_.Item(i);
      if (item.Kind != ItemKind::Variable) continue;
      item.Var.IsObject = InVclClassTable(item.Var.DataType);
      item.Var.IsSubComponent = IsStandardComponentClass(item.Var.DataType);
      item.DefaultCode = 17;
    }
  }
  if (version1 || (!fileVersion_.empty() && fileVersion_.front() == '2'))
    for (int i = 1; i <= def_.Count; ++i) {
      ItemDef& item = def_.Item(i);
      if (item.Kind == ItemKind::Property && InVclClassTable(item.Prop.PropType))
        item.Prop.SP = DefaultSpecialType(item.Prop);
    }
}

// How many characters the field that takes the item-list name of an item
// of Kind holds.
std::size_t ListedNameWidth(ItemKind kind) {
  if (kind == ItemKind::Method) return decltype(MethodDef::Header)::kCapacity;
  return decltype(PropertyDef::Name)::kCapacity;
}

// The first pass: the items that the item list names, and by item the name
// it was made from. None when the file was rejected (the user has been told).
// OfThisVersion: the file opens as this version writes one, so one that ends
// within its item list was cut short there and holds what it lists.
std::optional<std::vector<std::string>> CreateListedItems(ComponentDef& def, Ui& ui,
                                                          DefinitionTextFile& file,
                                                          const std::string& name,
                                                          bool ofThisVersion) {
  bool sawMainInfo = false;
  bool sawLooseItemList = false;
  bool foundItemList = false;
  while (!file.Eof()) {
    const std::string line = UpperCase(file.ReadLine());
    if (line == "[MAININFO$]") sawMainInfo = true;
    if (line == "[ITEMLIST$]") {
      foundItemList = true;
      break;
    }
    if (Trim(line) == "[ITEMLIST$]") sawLooseItemList = true;
  }
  // A definition saved without items has a header but no item list. A file
  // whose item list header carries blanks does list items: loading it empty
  // would lose them at the next save, so it is rejected instead.
  if (!foundItemList && sawMainInfo && !sawLooseItemList) return std::vector<std::string>{};
  if (foundItemList && file.Eof() && ofThisVersion) return std::vector<std::string>{};
  if (!foundItemList || file.Eof()) {
    MessageDlg(ui, MessageText::Path(name) + " is not a component definition file.", MsgType::Error,
               mbOK);
    return std::nullopt;
  }

  std::vector<std::string> itemLines;
  while (!file.Eof()) {
    const std::string line = Trim(file.ReadLine());
    if (line.empty()) continue;
    if (line.front() == '[') break;
    itemLines.push_back(line);
  }
  if (itemLines.empty() && file.Eof() && ofThisVersion) return std::vector<std::string>{};
  if (itemLines.empty()) {
    MessageDlg(ui, MessageText::Path(name) + " is empty or is not a component definition file.",
               MsgType::Error, mbOK);
    return std::nullopt;
  }
  if (itemLines.size() > static_cast<std::size_t>(kMaxItems)) {
    MessageDlg(ui, MessageText::Path(name) + " contains too many items.", MsgType::Error, mbOK);
    return std::nullopt;
  }

  std::vector<std::pair<std::string, ItemDef>> listed;
  for (const std::string& line : itemLines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string listedName = line.substr(0, equals);
    const std::string itemName = WithoutTrailingBlanks(listedName);
    const std::string kindWord = UpperCase(line.substr(equals + 1, 4));
    ItemDef item;
    if (kindWord == "PROP")
      InitPropertyItem(item, itemName);
    else if (kindWord == "EXIS")
      InitExistingEventItem(item, itemName);
    else if (kindWord == "NEWE")
      InitNewEventItem(item, itemName);
    else if (kindWord == "METH")
      InitMethodItem(item, itemName);
    else if (kindWord == "VARI")
      InitVariableItem(item, itemName);
    else
      continue;
    // A cut name would lose the item's sections, and the next save would
    // write the loss.
    const std::size_t width = ListedNameWidth(item.Kind);
    if ((item.Kind == ItemKind::Method ? Trim(itemName) : itemName).size() > width) {
      MessageDlg(ui,
                 MessageText::Path(name) + " cannot be read: the name of the item " + itemName +
                     " is longer than " + std::to_string(width) + " characters.",
                 MsgType::Error, mbOK);
      return std::nullopt;
    }
    // Every listed item is kept, also one whose name the rules for new items
    // would refuse (its derived names are only known once its section is
    // read). A second item of the same name has no section of its own: both
    // sections would go to the first, and the second item would be lost.
    for (const auto& [earlierListed, earlier] : listed) {
      if (!SameText(ItemName(earlier), ItemName(item))) continue;
      const std::string earlierName = WithoutTrailingBlanks(earlierListed);
      MessageDlg(ui,
                 MessageText::Path(name) + " cannot be read: it lists the item " + earlierName +
                     " twice" +
                     (earlierName == itemName ? "" : ", the second time as " + itemName) + ".",
                 MsgType::Error, mbOK);
      return std::nullopt;
    }
    listed.emplace_back(listedName, std::move(item));
  }

  std::vector<std::string> listedNames;
  for (auto& [listedName, item] : listed) {
    def.Item(++def.Count) = std::move(item);
    listedNames.push_back(listedName);
  }
  return listedNames;
}

}  // namespace

bool IsTrueText(std::string_view value) { return value == "1"; }

OptionalList ReadStringList(DefinitionTextFile& file, bool* cutShort) {
  // A list header at the very end promises a list that is not there.
  if (cutShort != nullptr) *cutShort = file.Eof();
  if (file.Eof()) return std::nullopt;
  const std::string first = file.ReadLine();
  const std::size_t equals = first.find('=');
  if (equals == std::string::npos || UpperCase(first.substr(0, equals)) != "LINES")
    return std::nullopt;
  const long long count = ParseInteger(Trim(first.substr(equals + 1))).value_or(0);
  if (count < 1) return std::nullopt;
  StringList lines;
  for (long long i = 0; i < count && !file.Eof(); ++i) {
    const std::string line = file.ReadLine();
    const std::size_t at = line.find('=');
    lines.push_back(
        ReplaceLeadingChars(Trim(at == std::string::npos ? line : line.substr(at + 1)), '~', ' '));
  }
  if (cutShort != nullptr) *cutShort = static_cast<long long>(lines.size()) < count;
  if (lines.empty()) return std::nullopt;
  return lines;
}

int SectionItemIndex(const ComponentDef& def, std::string_view section,
                     const std::vector<std::string>& listedNames) {
  if (section.empty() || section == "GLOBAL$" || section == "IMPGLOBAL$" || section == "UNITS$")
    return -1;
  const int listed = std::min(def.Count, static_cast<int>(listedNames.size()));
  for (int i = 1; i <= listed; ++i)
    if (SameText(listedNames[static_cast<std::size_t>(i - 1)], section)) return i;
  // An item's own section goes to it even when its name is one the naming
  // rules reserve; derived names go to the item they derive from.
  for (int i = 1; i <= def.Count; ++i)
    if (SameText(ItemName(def.Item(i)), section)) return i;
  return CheckItemName(def, section).Index;
}

bool LoadDefinition(ComponentDef& def, const std::string& fileName, Ui& ui,
                    const std::string& defaultTargetDir, bool* incomplete) {
  if (incomplete != nullptr) *incomplete = false;
  std::error_code error;
  std::string name = std::filesystem::absolute(fileName, error).lexically_normal().string();
  if (name.empty()) name = fileName;
  std::string bytes = ReadWholeFile(name);
  if (bytes.empty()) {
    const std::string bakName = BackupFileName(name);
    if (std::filesystem::is_regular_file(bakName, error)) {
      if (MessageDlg(ui,
                     MessageText::Path(name) + " is empty.  Load backup file " +
                         MessageText::Path(bakName) + " instead?",
                     MsgType::Confirmation, mbYes | mbNo) == mrYes) {
        bytes = ReadWholeFile(bakName);
        name = bakName;
      }
    }
  }

  ResetComponentDef(def, defaultTargetDir);
  // A cut path would name another file, which the next save would write.
  if (name.size() > kFileNameWidth) {
    MessageDlg(ui,
               "The path of " + MessageText::Path(name) + " is longer than " +
                   std::to_string(kFileNameWidth) + " characters.",
               MsgType::Error, mbOK);
    return false;
  }
  def.MainInfo.FileName = name;

  const std::vector<std::string> lines = SplitLines(bytes);
  const bool ended = !bytes.empty() && bytes.back() == '\n';
  // Which sections and keys a save writes before the items does not hang on
  // the definition's values: the reset definition shows them.
  const std::vector<std::string> head =
      WrittenLines(name, [&](TExtIniFile& ini) { WriteDefinitionHead(ini, def); });
  const bool ofThisVersion = OpensAsThisVersionWrites(lines, ended, head);
  DefinitionTextFile file(lines);
  std::optional<std::vector<std::string>> listedNames =
      CreateListedItems(def, ui, file, name, ofThisVersion);
  if (!listedNames) return false;
  DefinitionReader reader(def, ui, file, std::move(*listedNames), ofThisVersion && !ended);
  reader.ReadSections();
  if (!reader.TooLongTargetDir().empty()) {
    MessageDlg(ui,
               MessageText::Path(name) + " cannot be read: its target directory " +
                   MessageText::Path(reader.TooLongTargetDir()) + " is longer than " +
                   std::to_string(kFileNameWidth) + " characters.",
               MsgType::Error, mbOK);
    // As every refused file: no items, the file's name kept.
    ResetComponentDef(def, defaultTargetDir);
    def.MainInfo.FileName = name;
    return false;
  }
  // Older versions wrote other sections and keys; only a file as this version
  // writes it is held to all that a save writes, and to its last line end.
  const std::vector<bool> cutShort =
      ofThisVersion
          ? PartsCutShort(def, reader.ListedNames(), name, lines, ended, OutlineOf(head))
          : std::vector<bool>{};
  const bool headCutShort = !cutShort.empty() && cutShort[0];
  const std::vector<std::string> missing = reader.IncompleteItems(cutShort);
  if (headCutShort || !missing.empty()) {
    std::string lacks = headCutShort ? "it is cut short in its header" : "";
    if (!missing.empty())
      lacks += std::string(headCutShort ? " and" : "it") + " lacks all or part of the " +
               (missing.size() == 1 ? "item " : "items ") + JoinedNames(missing);
    MessageDlg(ui,
               MessageText::Path(name) + " is incomplete: " + lacks +
                   ".  The definition holds default values for what is missing.",
               MsgType::Warning, mbOK);
    if (incomplete != nullptr) *incomplete = true;
  }
  reader.ConvertOlderVersions();
  return true;
}

}  // namespace tarnholt
