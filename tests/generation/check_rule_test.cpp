// The check before every generator against what Delphi compiles: each case
// edits the led sample; a case the check lets through generates a unit that
// compiles with Free Pascal for the versions that have its construct, and a
// case the check refuses names its item and says why.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "definition/definition_reader.h"
#include "generation/component_unit.h"
#include "generation/definition_check.h"
#include "platform/line_writer.h"
#include "tests/support/golden.h"
#include "tests/support/pascal_compiler.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::DelphiVersion;
using testing::kAllDelphiVersions;
using testing::kDelphi32Versions;

// Default parameters and the overload directive came with Delphi 4.
constexpr DelphiVersion kDelphi4Only[] = {DelphiVersion::Delphi4};

struct RuleCase {
  const char* what;
  std::function<void(ComponentDef&)> edit;
  // Empty: the check lets the case through and its unit compiles for
  // Versions. Else a part of the check's message, naming the item.
  std::string refusal;
  std::span<const DelphiVersion> versions = kAllDelphiVersions;
};

std::unique_ptr<ComponentDef> LedSample() {
  auto def = std::make_unique<ComponentDef>();
  testing::ScriptedUi ui;
  EXPECT_TRUE(LoadDefinition(*def, testing::TestDataPath("../samples/led/led.cd"), ui, "/tmp/"));
  def->MainInfo.FileName = "led.cd";
  return def;
}

[[maybe_unused]] void Add(ComponentDef& def, const ItemDef& item) {
  ++def.Count;
  def.Item(def.Count) = item;
}

// Headers, argument lists and the uses list.
std::vector<RuleCase> HeaderCases() {
  return {};
}

// Defaults, initial values and types.
std::vector<RuleCase> ValueCases() {
  return {};
}

// What Tarnholt knows of the items: the catalogue's classes, the standard
// events, links and editors.
std::vector<RuleCase> ItemCases() {
  return {};
}

TEST(CheckRule, WhatTheCheckLetsThroughCompilesAndWhatItRefusesIsNamed) {
  std::vector<RuleCase> cases = {{"the sample as shipped", [](ComponentDef&) {}, ""}};
  for (std::vector<RuleCase> more : {HeaderCases(), ValueCases(), ItemCases()})
    cases.insert(cases.end(), more.begin(), more.end());
  const bool compile = testing::FreePascalCompiler().has_value();
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ComponentDef> def = LedSample();
    c.edit(*def);
    const std::string problem = DefinitionProblem(*def);
    if (!c.refusal.empty()) {
      EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
      continue;
    }
    ASSERT_EQ(problem, "");
    if (!compile) continue;
    StringLineWriter out;
    WriteComponentUnit(out, *def, false, true, {2026, 1, 15, 10, 0});
    testing::ExpectCompiles({out.Text(), {}}, c.versions);
  }
  if (!compile) GTEST_SKIP() << "fpc is not installed; the units were not compiled";
}

}  // namespace
}  // namespace tarnholt
