// The shipped samples: each definition, read as Tarnholt reads it, generates
// the unit shipped beside it (as written on 15 Jan 2026 at 10:00, with full
// comments, from the definition's own folder); each shipped unit compiles
// with Free Pascal for Delphi 1 to 4, the versions they are all meant for;
// and the gauge does what its description says.

#include <gtest/gtest.h>

#include <string>

#include "definition/definition_reader.h"
#include "generation/component_unit.h"
#include "platform/line_writer.h"
#include "tests/support/golden.h"
#include "tests/support/pascal_compiler.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::DelphiVersion;

struct Sample {
  const char* folder;      // below samples/
  const char* definition;  // file name
  const char* unit;
};

constexpr Sample kSamples[] = {
    {"gauge", "gauge2.cd", "gauge2.pas"},
    {"led", "led.cd", "led.pas"},
    {"datapnl", "datapnl.cd", "datapnl.pas"},
    {"panel", "btnpanel.cd", "btnpanel.pas"},
};

std::string SamplePath(const Sample& sample, const char* file) {
  return "../samples/" + std::string(sample.folder) + "/" + file;
}

class SampleTest : public ::testing::TestWithParam<Sample> {};

TEST_P(SampleTest, DefinitionGeneratesTheShippedUnit) {
  ComponentDef def;
  testing::ScriptedUi ui;
  ASSERT_TRUE(LoadDefinition(def, testing::TestDataPath(SamplePath(GetParam(), GetParam().definition)), ui, "/tmp/"));
  EXPECT_TRUE(ui.Calls().empty());
  // Generated in the sample's folder, the banner names the file alone.
  def.MainInfo.FileName = GetParam().definition;
  StringLineWriter out;
  WriteComponentUnit(out, def, false, true, {2026, 1, 15, 10, 0});
  testing::ExpectMatchesGolden(out.Text(), SamplePath(GetParam(), GetParam().unit));
}

TEST_P(SampleTest, ShippedUnitCompilesForDelphi1To4) {
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles(
      {testing::ReadFileBytes(testing::TestDataPath(SamplePath(GetParam(), GetParam().unit))), {}});
}

// A program that uses the gauge as an application does: the level stays
// within 0..MaxLevel, a full gauge raises OnAlarm, Items reads Formula's
// lines, and freeing the gauge frees what it created (the heap holds as
// much afterwards as before). Its exit code tells which check failed.
constexpr const char* kGaugeProgram = R"(program GaugeRun;
uses Classes, Gauge2;
type
  TWatch = class
    Alarms, LastLevel : Integer;
    procedure Alarmed(Sender : TObject; Level : Integer);
  end;
  TOpenGauge = class(TGauge2);
procedure TWatch.Alarmed(Sender : TObject; Level : Integer);
begin
  Inc(Alarms);
  LastLevel := Level;
end;
procedure UseGauge;
var
  Gauge : TGauge2;
  Watch : TWatch;
begin
  Watch := TWatch.Create;
  Gauge := TGauge2.Create(nil);
  TOpenGauge(Gauge).OnAlarm := Watch.Alarmed;
  Gauge.Level := 40;
  if Gauge.Level <> 40 then Halt(2);
  Gauge.Level := -5;
  if Gauge.Level <> 0 then Halt(3);
  Gauge.Level := 150;
  if (Gauge.Level <> MaxLevel) or (Watch.Alarms <> 1) or (Watch.LastLevel <> MaxLevel) then Halt(4);
  Gauge.Formula.Add('a=b');
  if Gauge.Items[0] <> 'a=b' then Halt(5);
  Gauge.Free;
  Watch.Free;
end;
var
  Before : PtrUInt;
begin
  Before := GetFPCHeapStatus.CurrHeapUsed;
  UseGauge;
  if GetFPCHeapStatus.CurrHeapUsed <> Before then Halt(6);
end.
)";

TEST(GaugeSample, ShowsALevelAndFreesWhatItMade) {
  TARNHOLT_SKIP_WITHOUT_FPC();
  const std::string unit = testing::ReadFileBytes(testing::TestDataPath("../samples/gauge/gauge2.pas"));
  for (DelphiVersion version : {DelphiVersion::Delphi1, DelphiVersion::Delphi4}) {
    const testing::PascalRunResult run = testing::RunPascalProgram({kGaugeProgram, {{"gauge2.pas", unit}}}, version);
    ASSERT_TRUE(run.ran) << testing::DelphiVersionName(version) << "\n" << run.messages;
    EXPECT_EQ(run.exitCode, 0) << testing::DelphiVersionName(version);
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleTest, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace tarnholt
