#pragma once
// Compiling a generated unit with Free Pascal in Delphi mode, against our own
// stand-ins of the units of Delphi 1 (16-bit) or of Delphi 2, 3 and 4
// (tests/generation/pascal). A test that compiles calls SkipWithoutFpc first.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tarnholt::testing {

enum class DelphiVersion { Delphi1, Delphi2, Delphi3, Delphi4 };

inline constexpr DelphiVersion kAllDelphiVersions[] = {DelphiVersion::Delphi1, DelphiVersion::Delphi2,
                                                       DelphiVersion::Delphi3, DelphiVersion::Delphi4};
inline constexpr DelphiVersion kDelphi32Versions[] = {DelphiVersion::Delphi2, DelphiVersion::Delphi3,
                                                      DelphiVersion::Delphi4};

// "Delphi1" ... "Delphi4", for test names and messages.
std::string DelphiVersionName(DelphiVersion version);

// The fpc program on PATH; nothing when Free Pascal is not installed.
std::optional<std::string> FreePascalCompiler();

// The command line that compiles Source for Version with the stand-ins, its
// units written to OutputFolder.
std::vector<std::string> FpcArguments(DelphiVersion version, const std::string& source,
                                      const std::string& outputFolder);

struct PascalUnit {
  std::string text;
  std::vector<std::pair<std::string, std::string>> companions;  // file name, bytes
};

struct PascalCompileResult {
  bool compiled = false;
  std::string messages;  // the compiler's errors (or why it did not run)
};

// Writes the unit under the file name its "unit" line gives (lower case), its
// companions (units it uses, form files) beside it, and compiles it for
// Version in a folder of its own. Below Delphi 4 a unit that uses Delphi 4's
// overload directive or default parameters, which Free Pascal accepts in every
// mode, fails too.
PascalCompileResult CompilePascalUnit(const PascalUnit& unit, DelphiVersion version);
// A test failure for each of Versions the unit does not compile for, with the
// compiler's errors.
void ExpectCompiles(const PascalUnit& unit, std::span<const DelphiVersion> versions = kAllDelphiVersions);

struct PascalRunResult {
  bool ran = false;  // compiled and ran to its end
  int exitCode = 0;
  std::string messages;  // why it did not compile or run
};

// Compiles Program (a "program" with the units it uses as companions) as
// CompilePascalUnit does, links it with the stand-ins and runs it.
PascalRunResult RunPascalProgram(const PascalUnit& program, DelphiVersion version);

// The first line of Text that uses a Delphi 4 routine syntax (the overload
// directive, a default parameter), comments and strings left out; empty when
// none does.
std::string DelphiFourSyntaxLine(const std::string& text);

}  // namespace tarnholt::testing

// Skips the running test when Free Pascal is missing.
#define TARNHOLT_SKIP_WITHOUT_FPC()                                           \
  do {                                                                        \
    if (!::tarnholt::testing::FreePascalCompiler())                           \
      GTEST_SKIP() << "fpc is not installed; the unit is not compiled";       \
  } while (false)
