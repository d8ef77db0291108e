// Every Pascal unit kept under tests/ is a whole program for a compiler: each
// unit it uses is either part of the class library or of a package the
// designer knows, or is itself in the test data (the editor unit a component
// unit registers, the form unit an editor or form wrapper shows).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "definition/class_catalogue.h"
#include "definition/uses_list.h"
#include "platform/text.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

bool IsLibraryUnit(const std::string& unit) {
  OptionalList standard;
  SetStandardUses(standard);
  if (UsesListContains(standard, unit)) return true;
  // The units the generators add besides the catalogue's.
  for (const char* added : {"Dsgnintf", "TypInfo", "RzErrDlg"})
    if (SameText(unit, added)) return true;
  for (const VclClassEntry& entry : VclClassTable)
    if (SameText(unit, entry.UnitName)) return true;
  return false;
}

// The names of every uses clause of a unit's text.
std::vector<std::string> UsedUnits(const std::string& text) {
  std::vector<std::string> units;
  std::size_t at = 0;
  while ((at = text.find("\nuses ", at)) != std::string::npos) {
    at += 6;
    const std::size_t end = text.find(';', at);
    std::string name;
    for (char c : text.substr(at, end - at)) {
      if (c == ',') {
        units.push_back(name);
        name.clear();
      } else if (c != ' ' && c != '\r' && c != '\n') {
        name += c;
      }
    }
    units.push_back(name);
  }
  return units;
}

// The unit heading's name, or empty.
std::string UnitHeading(const std::string& text) {
  const std::string lines = "\n" + text;
  const std::size_t at = lines.find("\nunit ");
  if (at == std::string::npos) return {};
  const std::size_t end = lines.find(';', at);
  return lines.substr(at + 6, end - at - 6);
}

struct PascalFile {
  fs::path path;
  std::string text;
};

TEST(CompanionUnits, EveryUsedUnitIsInTheLibraryOrInTheTestData) {
  std::vector<PascalFile> units;
  std::set<std::string> files;  // every file under tests/, lower-cased
  for (const auto& entry : fs::recursive_directory_iterator(testing::TestDataPath(""))) {
    if (!entry.is_regular_file()) continue;
    files.insert(LowerCase(entry.path().string()));
    // The stand-ins of the class library are the library here.
    if (entry.path().string().starts_with(testing::TestDataPath("generation/pascal/"))) continue;
    if (SameText(entry.path().extension().string(), ".pas"))
      units.push_back({entry.path(), testing::ReadFileBytes(entry.path().string())});
  }
  // A compiler finds a unit by its file name.
  std::map<std::string, const PascalFile*> byName;  // lower-cased file name without extension
  for (const PascalFile& unit : units) byName.emplace(LowerCase(unit.path.stem().string()), &unit);

  int companions = 0;
  for (const PascalFile& unit : units) {
    for (const std::string& used : UsedUnits(unit.text)) {
      ASSERT_FALSE(used.empty()) << unit.path;
      if (IsLibraryUnit(used)) continue;
      const auto found = byName.find(LowerCase(used));
      if (found == byName.end()) {
        ADD_FAILURE() << unit.path << " uses " << used << ", which is nowhere in the test data";
        continue;
      }
      EXPECT_TRUE(SameText(UnitHeading(found->second->text), used)) << found->second->path;
      ++companions;
    }
    // A form unit's form lies beside it.
    if (LowerCase(unit.text).find("{$r *.dfm}") != std::string::npos) {
      fs::path form = unit.path;
      form.replace_extension(".dfm");
      EXPECT_TRUE(files.contains(LowerCase(form.string()))) << unit.path << " has no form " << form;
    }
  }
  // The alarm clock's editor unit, the password form and the editors' forms.
  EXPECT_GE(companions, 5);
}

}  // namespace
}  // namespace tarnholt
