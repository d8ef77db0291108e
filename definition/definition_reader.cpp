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

// A section of a definition text: the keys it holds.
struct SectionOutline {
  std::set<std::string> Keys;
  bool List = false;  // its first line is a count line
};

struct TextOutline {
  // By upper-case name.
  std::map<std::string, SectionOutline> Sections;
};

std::string HeaderName(const std::string& trimmedLine) {
  return UpperCase(trimmedLine.size() >= 2 ? trimmedLine.substr(1, trimmedLine.size() - 2) : "");
}

std::string KeyOf(std::string_view line) { return Trim(line.substr(0, line.find('='))); }

bool IsHeaderLine(std::string_view line) {
  const std::string trimmed = Trim(line);
  return !trimmed.empty() && trimmed.front() == '[';
}

bool IsCountLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  return equals != std::string_view::npos && UpperCase(line.substr(0, equals)) == "LINES";
}

// Every line that begins with "[" opens a section: list lines never do, as
// the writer begins each with its key.
TextOutline OutlineOf(const std::vector<std::string>& lines) {
  TextOutline outline;
  SectionOutline* section = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (!line.empty() && line.front() == '[') {
      section = &outline.Sections[HeaderName(line)];
      section->List = i + 1 < lines.size() && IsCountLine(lines[i + 1]);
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
    if (i > whole || i >= lines.size()) return true;
    // The line the cut ended: as much of it as this version writes there.
    if (i == whole) {
      const std::string cut = TrimLeft(lines[i]);
      const std::size_t equals = cut.find('=');
      const std::string key = KeyOf(head[i]);
      if (equals == std::string::npos)
        return SameText(cut, std::string_view(key).substr(0, cut.size()));
      const std::string value = head[i].substr(head[i].find('=') + 1);
      return SameText(KeyOf(cut), key) &&
             (!SameText(key, "TNVER") ||
              value.compare(0, cut.size() - equals - 1, cut, equals + 1) == 0);
    }
    const std::string key = KeyOf(lines[i]);
    if (!SameText(key, KeyOf(head[i]))) return false;
    if (SameText(key, "TNVER") &&
        Trim(lines[i].substr(lines[i].find('=') + 1)) != head[i].substr(head[i].find('=') + 1))
      return false;
  }
  return true;
}

// Whether File holds every section and key of Written; a list section counts
// when it is there, as its lines are those it holds.
bool HoldsAll(const TextOutline& file, const TextOutline& written) {
  for (const auto& [name, wanted] : written.Sections) {
    const auto found = file.Sections.find(name);
    if (found == file.Sections.end()) return false;
    if (wanted.List) continue;
    const SectionOutline& held = found->second;
    if (!std::includes(held.Keys.begin(), held.Keys.end(), wanted.Keys.begin(),
                       wanted.Keys.end()))
      return false;
  }
  return true;
}

// For a file as this version writes it: whether it holds every section and
// key that a save writes for Part (0 for the definition's own sections, Head
// as the writer puts them, else that item). An item's sections go by its
// item-list name (ListedNames), as the reader finds them.
bool HoldsAllOfPart(const ComponentDef& def, const std::vector<std::string>& listedNames,
                    const std::string& fileName, const std::vector<std::string>& lines,
                    const std::vector<std::string>& head, int part) {
  TextOutline written;
  if (part == 0) {
    written = OutlineOf(head);
    // The item list made the items: what it lists is there.
    written.Sections.erase("ITEMLIST$");
  } else {
    written = OutlineOf(WrittenLines(fileName, [&](TExtIniFile& ini) {
      WriteItemSection(ini, def.Item(part),
                       WithoutTrailingBlanks(listedNames[static_cast<std::size_t>(part - 1)]));
    }));
  }
  return HoldsAll(OutlineOf(lines), written);
}

// The header of a section that Lines give a second time, and how the first
// time wrote it; none when every section is given once. LastHeaderCut: the
// last line is a header that a cut ended before its "]", whose name is not
// the one it was written with.
std::optional<std::pair<std::string, std::string>> SectionGivenTwice(
    const std::vector<std::string>& lines, bool lastHeaderCut) {
  std::map<std::string, std::string> firstHeaders;
  const std::size_t count = lastHeaderCut ? lines.size() - 1 : lines.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string line = Trim(lines[i]);
    if (line.empty() || line.front() != '[') continue;
    const auto [first, added] = firstHeaders.emplace(HeaderName(line), line);
    if (!added) return std::make_pair(line, first->second);
  }
  return std::nullopt;
}

// The code point of the UTF-8 character at Text[At], its length in Length;
// none when the bytes there are no character of UTF-8.
std::optional<char32_t> Utf8CharacterAt(std::string_view text, std::size_t at,
                                        std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = 1;
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return std::nullopt;
  length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (at + length > text.size()) return std::nullopt;
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and what lies beyond Unicode are no characters.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
  return c;
}

// A text that an editor saved as UTF-8, in Windows-1252, as every text of the
// definition is held. None when it holds a character that Windows-1252 has
// not, or bytes that are no UTF-8; Refusal then says which.
std::optional<std::string> Cp1252OfUtf8File(std::string_view utf8, MessageText& refusal) {
  std::string text;
  text.reserve(utf8.size());
  std::vector<std::string> outside;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 1;
    const std::optional<char32_t> character = Utf8CharacterAt(utf8, at, length);
    if (!character) {
      refusal = "it begins with the byte order mark of UTF-8 text but holds bytes that are no "
                "UTF-8.";
      return std::nullopt;
    }
    const char byte = *character < 0x80 ? static_cast<char>(*character) : Cp1252ByteOf(*character);
    if (byte == '?' && *character != U'?') {
      const std::string one(utf8.substr(at, length));
      if (std::find(outside.begin(), outside.end(), one) == outside.end()) outside.push_back(one);
    }
    text += byte;
    at += length;
  }
  if (outside.empty()) return text;
  std::vector<MessageText> names;
  for (const std::string& one : outside) {
    std::size_t length = 0;
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, " (U+%04X)",
                  static_cast<unsigned>(*Utf8CharacterAt(one, 0, length)));
    names.push_back(MessageText::Unicode(one) + codePoint);
  }
  refusal = "it is UTF-8 text, and Windows-1252, the character set of Tarnholt's texts, has no " +
            MessageText(names.size() == 1 ? "character " : "characters ") + JoinedNames(names) +
            ".";
  return std::nullopt;
}

struct Entry {
  std::string Section;
  std::string ListKind;
  std::string Key;
  std::string Value;
  // The header line, trimmed, when the entry is one.
  std::string Header;
  // A list section: the list it holds and how it was read.
  bool IsList = false;
  OptionalList List;
  ListReading Reading;
};

class DefinitionReader {
 public:
  // LastLineCut: the file ends within its last line. LastHeaderCut: that
  // line is a header cut before its "]", which names no section it had.
  DefinitionReader(ComponentDef& def, Ui& ui, DefinitionTextFile& file,
                   std::vector<std::string> listedNames, bool lastLineCut, bool lastHeaderCut)
      : def_(def),
        ui_(ui),
        file_(file),
        listedNames_(std::move(listedNames)),
        lastLineCut_(lastLineCut),
        lastHeaderCut_(lastHeaderCut) {}

  void ReadSections();
  void ConvertOlderVersions();
  // A target folder the file holds that is longer than its field; empty
  // when there is none.
  const std::string& TooLongTargetDir() const { return tooLongTargetDir_; }
  const std::vector<std::string>& ListedNames() const { return listedNames_; }
  // The part of the definition the file ends in: 0 for its own sections,
  // else the item; -1 when no section of either was read.
  int EndPart() const { return endPart_; }
  // The file ended within a list, before the lines its count promised.
  bool EndsWithinAList() const { return endListCut_; }
  // Whether a section of Item (1..Count) was read.
  bool ItemHasSection(int item) const { return itemRead_[static_cast<std::size_t>(item)]; }
  // Whether the item the file ends in lacks a list (its code or help) that
  // the definition's own declarations and each other item of the file have:
  // every version writes those alike for all.
  bool EndItemLacksAList() const;
  // Whether the definition's own sections reach their end, as in every
  // version: the implementation part's declarations, as the list of the
  // older form or with the help list that follows the newer.
  bool HeadReachesItsEnd() const { return impGlobalList_ || impGlobalHelp_; }
  // The headers, as written, of the lists whose counts disagree with the
  // lines they hold; a list the end of the file cut is not among them.
  const std::vector<std::string>& DisagreeingLists() const { return disagreeingLists_; }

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
  bool lastHeaderCut_;
  std::string fileVersion_;
  std::string tooLongTargetDir_;
  std::string oldUnitsText_;
  std::string readSection_;
  std::string readListKind_;
  int readItemIndex_ = -1;
  ItemDef workingItem_;
  // By item from 1 on: a section was read into it; the kinds of its lists.
  std::vector<bool> itemRead_;
  std::vector<std::set<std::string>> itemLists_;
  std::set<std::string> globalLists_;
  bool impGlobalList_ = false;
  bool impGlobalHelp_ = false;
  int endPart_ = -1;
  bool endListCut_ = false;
  std::vector<std::string> disagreeingLists_;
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
    const std::string name = HeaderName(line);
    entry.Header = line;
    entry.ListKind.clear();
    auto listSection = [&](std::string section, std::string listKind) {
      entry.Section = std::move(section);
      entry.ListKind = std::move(listKind);
      entry.IsList = true;
      entry.List = ReadStringList(file_, &entry.Reading);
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
    // this header; in newer ones its entries follow, which are not applied.
    if (name == "IMPGLOBAL$") {
      if (file_.Eof() || IsCountLine(file_.PeekLine())) {
        listSection(name, "CODE$");
      } else {
        entry.Section = name;
        entry.ListKind = "CODE$";
      }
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
  itemLists_.assign(static_cast<std::size_t>(def_.Count) + 1, {});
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
    const std::string& section = entry.Section;
    const bool global = section.empty() || section == "GLOBAL$";
    // A header that the cut shortened names no section of the file.
    if (!(lastHeaderCut_ && file_.Eof() && !entry.Header.empty())) {
      if (isItem())
        endPart_ = readItemIndex_;
      else if (global || section == "MAININFO$" || section == "UNITS$" ||
               section == "ITEMLIST$" || section == "IMPGLOBAL$")
        endPart_ = 0;
    }
    if (entry.IsList) {
      endListCut_ = entry.Reading.CutShort;
      if (entry.Reading.CountDisagrees) disagreeingLists_.push_back(entry.Header);
      if (isItem()) itemLists_[static_cast<std::size_t>(readItemIndex_)].insert(entry.ListKind);
      if (global) globalLists_.insert(entry.ListKind);
      if (section == "IMPGLOBAL$") {
        if (HeaderName(entry.Header) == "IMPGLOBAL$") impGlobalList_ = true;
        if (entry.ListKind == "HELP$") impGlobalHelp_ = true;
      }
    }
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

bool DefinitionReader::EndItemLacksAList() const {
  if (endPart_ < 1) return false;
  const auto& ends = itemLists_[static_cast<std::size_t>(endPart_)];
  for (const char* kind : {"CODE$", "HELP$"}) {
    if (ends.count(kind) != 0 || globalLists_.count(kind) == 0) continue;
    bool everyOther = true;
    for (int i = 1; i <= def_.Count && everyOther; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (i != endPart_ && itemRead_[at] && itemLists_[at].count(kind) == 0) everyOther = false;
    }
    if (everyOther) return true;
  }
  return false;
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
// within its item list was cut short there and holds what it lists; and one
// without an item list holds a definition without items (HeadSections, by
// upper-case name, are the sections a save writes for that) or was cut short
// before its list. LastHeaderCut: the last line is a header cut before its
// "]".
std::optional<std::vector<std::string>> CreateListedItems(
    ComponentDef& def, Ui& ui, DefinitionTextFile& file, const std::string& name,
    bool ofThisVersion, const std::set<std::string>& headSections, bool lastHeaderCut) {
  // Whether a section stands that a save of a definition without items does
  // not write.
  bool sawOtherSection = false;
  bool foundItemList = false;
  while (!file.Eof()) {
    const std::string line = UpperCase(file.ReadLine());
    if (line == "[ITEMLIST$]") {
      foundItemList = true;
      break;
    }
    const std::string trimmed = Trim(line);
    // A header that the cut shortened names no section the file had.
    if (!trimmed.empty() && trimmed.front() == '[' && !headSections.count(HeaderName(trimmed)) &&
        !(lastHeaderCut && file.Eof()))
      sawOtherSection = true;
  }
  // Any other file without an item list is none that lists items, nor one
  // whose items' sections could be read.
  if (!foundItemList && ofThisVersion && !sawOtherSection) return std::vector<std::string>{};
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
    // Blanks after the "=" are no part of the kind word.
    const std::string kindWord = UpperCase(TrimLeft(line.substr(equals + 1)).substr(0, 4));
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

OptionalList ReadStringList(DefinitionTextFile& file, ListReading* reading) {
  ListReading read;
  // A list header at the very end promises a list that is not there.
  read.CutShort = file.Eof();
  long long count = -1;
  if (!file.Eof() && IsCountLine(file.PeekLine())) {
    const std::string first = file.ReadLine();
    count = std::max(0LL, ParseInteger(Trim(first.substr(first.find('=') + 1))).value_or(0));
  }
  StringList lines;
  std::size_t blanksAtEnd = 0;
  std::string lastRaw;
  while (!file.Eof() && !IsHeaderLine(file.PeekLine())) {
    const std::string line = file.ReadLine();
    lastRaw = line;
    blanksAtEnd = Trim(line).empty() ? blanksAtEnd + 1 : 0;
    const std::size_t at = line.find('=');
    lines.push_back(
        ReplaceLeadingChars(Trim(at == std::string::npos ? line : line.substr(at + 1)), '~', ' '));
  }
  // Blank lines beyond the count part sections; they are no lines of the list.
  const auto wanted = static_cast<std::size_t>(std::max(0LL, count));
  for (; blanksAtEnd > 0 && lines.size() > wanted; --blanksAtEnd) lines.pop_back();
  const bool cutHere = file.Eof() && file.LastLineCut() && (count >= 0 || !lines.empty());
  // A key the cut ended before its "=", of the count line or of a list
  // line, holds no text of the list.
  if (cutHere && !lines.empty() && lastRaw.find('=') == std::string::npos) {
    const std::string key = UpperCase(Trim(lastRaw));
    const bool countKey =
        count < 0 && lines.size() == 1 && key == std::string_view("LINES").substr(0, key.size());
    const bool lineKey = !key.empty() && key.front() == 'L' &&
                         std::all_of(key.begin() + 1, key.end(), IsAsciiDigit);
    if (countKey || lineKey) lines.pop_back();
  }
  if ((lines.size() < wanted && file.Eof()) || cutHere)
    read.CutShort = true;
  else if (!read.CutShort && static_cast<long long>(lines.size()) != std::max(0LL, count) &&
           !(count < 0 && lines.empty()))
    read.CountDisagrees = true;
  if (reading != nullptr) *reading = read;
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

namespace {

bool AnyItemHasSection(const DefinitionReader& reader, int count) {
  for (int i = 1; i <= count; ++i)
    if (reader.ItemHasSection(i)) return true;
  return false;
}

}  // namespace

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
  // Every file but one refused leaves the definition as the reset made it.
  const auto refuse = [&](const MessageText& why) {
    MessageDlg(ui, MessageText::Path(name) + " cannot be read: " + why, MsgType::Error, mbOK);
    ResetComponentDef(def, defaultTargetDir);
    def.MainInfo.FileName = name;
    return false;
  };

  // An editor that saves "UTF-8" puts a byte order mark before the header.
  static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (std::string_view(bytes).substr(0, kUtf8Mark.size()) == kUtf8Mark) {
    MessageText why;
    std::optional<std::string> text =
        Cp1252OfUtf8File(std::string_view(bytes).substr(kUtf8Mark.size()), why);
    if (!text) return refuse(why);
    bytes = std::move(*text);
  }
  // DOS editors mark the end of a file with Ctrl+Z.
  while (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();

  const std::vector<std::string> lines = SplitLines(bytes);
  // A last line of blanks alone is no line a cut ended: none is written so.
  const bool ended = lines.empty() || bytes.back() == '\n' || Trim(lines.back()).empty();
  const bool lastHeaderCut =
      !ended && IsHeaderLine(lines.back()) && Trim(lines.back()).back() != ']';
  // Which sections and keys a save writes before the items does not hang on
  // the definition's values: the reset definition shows them.
  const std::vector<std::string> head =
      WrittenLines(name, [&](TExtIniFile& ini) { WriteDefinitionHead(ini, def); });
  const bool ofThisVersion = OpensAsThisVersionWrites(lines, ended, head);
  std::set<std::string> headSections;
  for (const auto& section : OutlineOf(head).Sections)
    if (section.first != "ITEMLIST$") headSections.insert(section.first);
  DefinitionTextFile file(lines, !ended);
  std::optional<std::vector<std::string>> listedNames =
      CreateListedItems(def, ui, file, name, ofThisVersion, headSections, lastHeaderCut);
  if (!listedNames) return false;
  // The writer gives each section once; of two, one would be lost unseen.
  if (const auto twice = SectionGivenTwice(lines, lastHeaderCut)) {
    const auto& [second, first] = *twice;
    return refuse("it holds the section " + first + " twice" +
                  (first == second ? "" : ", the second time as " + second) + ".");
  }
  DefinitionReader reader(def, ui, file, std::move(*listedNames), !ended, lastHeaderCut);
  reader.ReadSections();
  if (!reader.TooLongTargetDir().empty())
    return refuse("its target directory " + MessageText::Path(reader.TooLongTargetDir()) +
                  " is longer than " + std::to_string(kFileNameWidth) + " characters.");

  // The end of the file shows a cut where its last line lacks its end, a
  // list there lacks lines its count promised, or the part it ends in lacks
  // what its version writes there. Anywhere else, an item that lacks entries
  // was given so by hand and takes defaults; one without a section at all is
  // missing wherever it stands.
  const int endPart = reader.EndPart();
  bool endCut = (!ended && !lastHeaderCut) || reader.EndsWithinAList();
  if (!endCut && endPart >= 0) {
    if (ofThisVersion)
      endCut = !HoldsAllOfPart(def, reader.ListedNames(), name, lines, head, endPart);
    else if (endPart >= 1)
      endCut = reader.EndItemLacksAList();
    else
      // Only before the items' sections: after them, the header's sections
      // were moved there by hand.
      endCut = !reader.HeadReachesItsEnd() && !AnyItemHasSection(reader, def.Count);
  }
  const bool headCutShort = endCut && endPart <= 0;
  std::vector<std::string> missing;
  const int listed = std::min(def.Count, static_cast<int>(reader.ListedNames().size()));
  for (int i = 1; i <= listed; ++i) {
    const std::string& listedName = reader.ListedNames()[static_cast<std::size_t>(i - 1)];
    if (!reader.ItemHasSection(i) || (endCut && i == endPart))
      missing.push_back(WithoutTrailingBlanks(listedName));
  }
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
  if (const auto& lists = reader.DisagreeingLists(); !lists.empty()) {
    const bool one = lists.size() == 1;
    MessageDlg(ui,
               "In " + MessageText::Path(name) + ", the line " +
                   (one ? "count of the section " : "counts of the sections ") +
                   JoinedNames(lists) + (one ? " disagrees with the lines it holds.  The lines it "
                                               "holds have been read."
                                             : " disagree with the lines they hold.  The lines "
                                               "they hold have been read."),
               MsgType::Warning, mbOK);
  }
  reader.ConvertOlderVersions();
  return true;
}

}  // namespace tarnholt
