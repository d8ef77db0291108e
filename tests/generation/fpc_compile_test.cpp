// The generated units kept as golden files compile with Free Pascal in
// Delphi mode against our stand-ins of the Delphi units, for each Delphi
// version they are meant for.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/pascal_compiler.h"

namespace tarnholt {
namespace {

using testing::DelphiVersion;
using testing::kAllDelphiVersions;
using testing::kDelphi32Versions;

// One golden unit. Its name starts the test name, path and companions are relative to tests/, and
// versions lists the Delphi versions it must compile for.
struct UnitCase {
  const char* name;
  const char* path;  // below tests/
  std::vector<const char*> companions;  // units and forms it needs, below tests/
  std::span<const DelphiVersion> versions;
};

// One compile run. unit points into the vector given to Cases, so that vector must outlive the
// cases; the static vector in GoldenUnits does.
struct CompileCase {
  const UnitCase* unit;
  DelphiVersion version;
};

// A form unit's "{$R *.DFM}" asks for its form under that spelling.
std::string CompanionName(const std::string& path) {
  // Takes the base name after the last slash. With no slash, rfind gives npos and npos + 1 wraps
  // to 0, keeping the whole path. For example, "generation/unit/passwd.dfm" becomes "passwd.DFM",
  // while ".pas" names and an upper-case ".DFM" are left as they are.
  std::string name = path.substr(path.rfind('/') + 1);
  if (name.ends_with(".dfm")) name.replace(name.size() - 4, 4, ".DFM");
  return name;
}

testing::PascalUnit LoadUnit(const UnitCase& unit) {
  // The unit's own bytes come first with an empty companion list. Each companion is then stored
  // under its short name rather than its path below tests/.
  testing::PascalUnit loaded{testing::ReadFileBytes(testing::TestDataPath(unit.path)), {}};
  for (const char* companion : unit.companions)
    loaded.companions.emplace_back(CompanionName(companion),
                                   testing::ReadFileBytes(testing::TestDataPath(companion)));
  return loaded;
}

std::vector<CompileCase> Cases(const std::vector<UnitCase>& units) {
  std::vector<CompileCase> cases;
  // One case per unit and version, in table order; alarmthd, myimagelist and myupdown run only for
  // kDelphi32Versions.
  for (const UnitCase& unit : units)
    for (DelphiVersion version : unit.versions) cases.push_back({&unit, version});
  return cases;
}

// gtest prints a parameter through this on failure, showing the path and version name instead of
// the struct's raw bytes.
void PrintTo(const CompileCase& c, std::ostream* os) {
  *os << c.unit->path << " for " << testing::DelphiVersionName(c.version);
}

// Gives, for example, "pwdlg_" followed by the version name; the unit names in the table use only
// letters, digits and underscores, as gtest test names require.
std::string CaseName(const ::testing::TestParamInfo<CompileCase>& info) {
  return std::string(info.param.unit->name) + "_" + testing::DelphiVersionName(info.param.version);
}

const std::vector<UnitCase>& GoldenUnits() {
  // Built once on first call and kept for the whole run, so the CompileCase pointers into it stay
  // valid. Units that use another unit or a form list it as a companion: alarmclk needs
  // alarmedt.pas, and each form unit brings both its .pas and its .dfm.
  static const std::vector<UnitCase> units = {
      {"led", "generation/unit/led.pas", {}, kAllDelphiVersions},
      {"datapnl", "generation/unit/datapnl.pas", {}, kAllDelphiVersions},
      {"alarmclk", "generation/unit/alarmclk.pas", {"generation/unit/alarmedt.pas"}, kAllDelphiVersions},
      {"alarmedt", "generation/unit/alarmedt.pas", {}, kAllDelphiVersions},
      {"alarmthd", "generation/unit/alarmthd.pas", {}, kDelphi32Versions},
      {"mybutton", "generation/unit/mybutton.pas", {}, kAllDelphiVersions},
      {"myfield", "generation/unit/myfield.pas", {}, kAllDelphiVersions},
      {"mygrid", "generation/unit/mygrid.pas", {}, kAllDelphiVersions},
      {"myimagelist", "generation/unit/myimagelist.pas", {}, kDelphi32Versions},
      {"myupdown", "generation/unit/myupdown.pas", {}, kDelphi32Versions},
      {"settingspanel", "generation/unit/settingspanel.pas", {}, kAllDelphiVersions},
      {"pwdlg",
       "generation/unit/pwdlg.pas",
       {"generation/unit/passwd.pas", "generation/unit/passwd.dfm"},
       kAllDelphiVersions},
      {"kind01_boolean", "generation/editors/kind01_boolean.pas", {}, kAllDelphiVersions},
      {"kind02_integer_form",
       "generation/editors/kind02_integer_form.pas",
       {"generation/editors/valueform.pas", "generation/editors/valueform.dfm"},
       kAllDelphiVersions},
      {"kind11_value_list", "generation/editors/kind11_value_list.pas", {}, kAllDelphiVersions},
      {"kind12_typed_value_list", "generation/editors/kind12_typed_value_list.pas", {}, kAllDelphiVersions},
      {"kind16_object_form",
       "generation/editors/kind16_object_form.pas",
       {"generation/editors/listform.pas", "generation/editors/listform.dfm"},
       kAllDelphiVersions},
      {"kind17_component_list", "generation/editors/kind17_component_list.pas", {}, kAllDelphiVersions},
      {"kind18_data_field", "generation/editors/kind18_data_field.pas", {}, kAllDelphiVersions},
      {"many_editors",
       "generation/editors/many_editors.pas",
       {"generation/editors/valueform.pas", "generation/editors/valueform.dfm",
        "generation/editors/textform.pas", "generation/editors/textform.dfm",
        "generation/editors/floatform.pas", "generation/editors/floatform.dfm"},
       kAllDelphiVersions},
      {"no_editors", "generation/editors/no_editors.pas", {}, kAllDelphiVersions},
      {"dials",
       "designer/golden/end_to_end/dials.pas",
       {"designer/golden/end_to_end/dialedit.pas"},
       kAllDelphiVersions},
  };
  return units;
}

class GoldenUnitCompiles : public ::testing::TestWithParam<CompileCase> {};

TEST_P(GoldenUnitCompiles, WithFreePascal) {
  TARNHOLT_SKIP_WITHOUT_FPC();
  const testing::PascalCompileResult result =
      testing::CompilePascalUnit(LoadUnit(*GetParam().unit), GetParam().version);
  // The compiler's messages are printed after the path, so a failing unit shows why it failed.
  EXPECT_TRUE(result.compiled) << GetParam().unit->path << "\n" << result.messages;
}

// The flattened unit-and-version pairs become the parameters, and CaseName gives each run its
// name.
INSTANTIATE_TEST_SUITE_P(Goldens, GoldenUnitCompiles, ::testing::ValuesIn(Cases(GoldenUnits())), CaseName);

// The stand-ins tell the versions apart where generated units meet the
// difference; each row compiles in one set of versions and fails in the rest.
struct VersionCase {
  // A self-contained probe unit and the versions that must accept it; every other version in
  // kAllDelphiVersions must reject it.
  const char* name;
  const char* text;
  std::vector<DelphiVersion> compilesIn;
};

class StandInsTellVersionsApart : public ::testing::TestWithParam<VersionCase> {};

// Each row is compiled for every version, so a probe that compiles where it should fail is
// reported just like one that fails where it should compile.
TEST_P(StandInsTellVersionsApart, CompilesOnlyWhereTheVersionHasIt) {
  TARNHOLT_SKIP_WITHOUT_FPC();
  for (DelphiVersion version : kAllDelphiVersions) {
    // expected is true only when this version appears in compilesIn.
    const bool expected = std::find(GetParam().compilesIn.begin(), GetParam().compilesIn.end(), version) !=
                          GetParam().compilesIn.end();
    // The probe is compiled alone, with no companions.
    const testing::PascalCompileResult result = testing::CompilePascalUnit({GetParam().text, {}}, version);
    EXPECT_EQ(result.compiled, expected) << testing::DelphiVersionName(version) << "\n" << result.messages;
  }
}

// ShortStrings stops at $ERROR unless SizeOf(String) is 256, the size of a short string, and only
// Delphi1 accepts it. Overload and DefaultParameter compile only in Delphi4.
// OverloadInACommentOrString compiles in all four, so the word overload or "= 3" inside a comment
// or string literal is not taken as using those features.
INSTANTIATE_TEST_SUITE_P(
    Units, StandInsTellVersionsApart,
    ::testing::Values(
        VersionCase{"WindowsUnit",
                    "unit Probe;\ninterface\nuses Windows;\nimplementation\nend.\n",
                    {DelphiVersion::Delphi2, DelphiVersion::Delphi3, DelphiVersion::Delphi4}},
        VersionCase{"WinTypesAndWinProcs",
                    "unit Probe;\ninterface\nuses WinTypes, WinProcs, Messages;\n"
                    "const Key = VK_TAB; Size = WM_SIZE;\nimplementation\nend.\n",
                    {DelphiVersion::Delphi1, DelphiVersion::Delphi2, DelphiVersion::Delphi3,
                     DelphiVersion::Delphi4}},
        VersionCase{"CommonControls",
                    "unit Probe;\ninterface\nuses ComCtrls;\ntype TProbe = class(TUpDown) end;\n"
                    "implementation\nend.\n",
                    {DelphiVersion::Delphi2, DelphiVersion::Delphi3, DelphiVersion::Delphi4}},
        VersionCase{"ShortStrings",
                    "unit Probe;\ninterface\nconst Short = SizeOf(String) = 256;\n"
                    "{$IF not Short}{$ERROR long strings}{$IFEND}\nimplementation\nend.\n",
                    {DelphiVersion::Delphi1}},
        VersionCase{"EditedComponentIsPersistent",
                    "unit Probe;\ninterface\nuses Classes, DsgnIntf;\n"
                    "type TProbe = class(TStringProperty) procedure Edit; override; end;\n"
                    "implementation\nprocedure TProbe.Edit;\nvar C : TComponent;\n"
                    "begin\n  C := GetComponent(0);\nend;\nend.\n",
                    {DelphiVersion::Delphi1, DelphiVersion::Delphi2}},
        VersionCase{"Overload",
                    "unit Probe;\ninterface\nprocedure Ring; overload;\nprocedure Ring(Times : Integer); overload;\n"
                    "implementation\nprocedure Ring;\nbegin\nend;\nprocedure Ring(Times : Integer);\nbegin\nend;\n"
                    "end.\n",
                    {DelphiVersion::Delphi4}},
        VersionCase{"DefaultParameter",
                    "unit Probe;\ninterface\nprocedure Ring(Times : Integer = 3);\n"
                    "implementation\nprocedure Ring(Times : Integer);\nbegin\nend;\nend.\n",
                    {DelphiVersion::Delphi4}},
        VersionCase{"OverloadInACommentOrString",
                    "unit Probe;\ninterface\n{ overload; (A = 1) }\nconst Word = 'overload';\n"
                    "procedure Ring(Times : Integer); { Times = 3 }\n"
                    "implementation\nprocedure Ring(Times : Integer);\nbegin\nend;\nend.\n",
                    {DelphiVersion::Delphi1, DelphiVersion::Delphi2, DelphiVersion::Delphi3,
                     DelphiVersion::Delphi4}}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnholt
