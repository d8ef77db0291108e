/*
 * Runs Free Pascal for tests of generated Delphi code. Compile writes a unit and its companions
 * into a fresh temporary folder, builds fpc's command line with FpcArguments, runs it under a time
 * limit and keeps only the error lines. CompilePascalUnit and RunPascalProgram both go through
 * Compile; RunPascalProgram also links into that folder and then runs the executable named after
 * the program. For Delphi 1 to 3, a text scan that blanks comments and strings first rejects
 * overload directives and default parameters before fpc is started.
 */
#include "tests/support/pascal_compiler.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/run_program.h"
#include "platform/text.h"
#include "tests/support/golden.h"

namespace tarnholt::testing {

namespace {

// Used both for compiling and for running a compiled program.
constexpr std::chrono::seconds kCompileTimeLimit{120};

std::string StandInFolder(const std::string& name) { return TestDataPath("generation/pascal/" + name); }

// The name after "unit" or "program" on the heading line, lower case, with
// ".pas".
std::string UnitFileName(const std::string& text) {
  // The first line whose trimmed, upper-cased text starts with "UNIT " or "PROGRAM " decides; for
  // "Unit Foo_Bar;" the name stops at ';', giving "foo_bar.pas".
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    const std::string upper = UpperCase(line);
    // 5 and 8 are the lengths of "UNIT " and "PROGRAM "; 0 means neither.
    const std::size_t keyword = upper.starts_with("UNIT ") ? 5 : upper.starts_with("PROGRAM ") ? 8 : 0;
    if (keyword != 0) {
      std::string name;
      for (char c : line.substr(keyword)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') break;
        name += c;
      }
      return LowerCase(name) + ".pas";
    }
    start = end + 1;
  }
  return "unnamed.pas";
}

// The text as the compiler reads it: comments and string literals blanked,
// line ends kept.
std::string CodeOnly(const std::string& text) {
  // Blanking keeps the length, so positions found here also index the original text.
  std::string code = text;
  auto endAfter = [&](std::string_view closing, std::size_t from) {
    const std::size_t at = code.find(closing, from);
    // An unclosed comment or string runs to the end of the text.
    return at == std::string::npos ? code.size() : at + closing.size();
  };
  std::size_t i = 0;
  while (i < code.size()) {
    std::size_t end;
    if (code[i] == '{') {
      end = endAfter("}", i + 1);
    } else if (code.compare(i, 2, "(*") == 0) {
      end = endAfter("*)", i + 2);
    } else if (code.compare(i, 2, "//") == 0) {
      // A // comment ends before its newline, which is kept; with no newline it runs to the end.
      end = std::min(code.find('\n', i), code.size());
    } else if (code[i] == '\'') {
      // A doubled quote inside a string closes it and opens another, and both halves are blanked,
      // so 'it''s' comes out all blank.
      end = endAfter("'", i + 1);
    } else {
      ++i;
      continue;
    }
    for (std::size_t j = i; j < end; ++j)
      if (code[j] != '\n') code[j] = ' ';
    i = end;
  }
  return code;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the word Word stands at Position of Upper as a whole word.
bool WordAt(const std::string& upper, std::size_t position, std::string_view word) {
  if (upper.compare(position, word.size(), word) != 0) return false;
  if (position > 0 && IsWordChar(upper[position - 1])) return false;
  const std::size_t after = position + word.size();
  return after >= upper.size() || !IsWordChar(upper[after]);
}

std::string LineText(const std::string& text, std::size_t position) {
  // Start is just after the last newline at or before Position, or 0 on the first line.
  const std::size_t start = text.rfind('\n', position) == std::string::npos ? 0 : text.rfind('\n', position) + 1;
  const std::size_t end = text.find('\n', position);
  return Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

}  // namespace

std::string DelphiVersionName(DelphiVersion version) {
  switch (version) {
    case DelphiVersion::Delphi1: return "Delphi1";
    case DelphiVersion::Delphi2: return "Delphi2";
    case DelphiVersion::Delphi3: return "Delphi3";
    case DelphiVersion::Delphi4: return "Delphi4";
  }
  return "Delphi";
}

std::optional<std::string> FreePascalCompiler() {
  // Searched once per process; later calls return the cached answer.
  static const std::optional<std::string> found = FindProgramOnPath("fpc");
  return found;
}

std::vector<std::string> FpcArguments(DelphiVersion version, const std::string& source,
                                      const std::string& outputFolder) {
  std::vector<std::string> args = {"-Mdelphi"};
  switch (version) {
    case DelphiVersion::Delphi1:
      // Delphi 1's strings are short strings.
      args.insert(args.end(), {"-Sh-", "-dVER80", "-dWINDOWS", "-Fu" + StandInFolder("delphi16")});
      break;
    case DelphiVersion::Delphi2:
      args.insert(args.end(), {"-dVER90", "-dWIN32", "-Fu" + StandInFolder("delphi32")});
      break;
    case DelphiVersion::Delphi3:
      args.insert(args.end(), {"-dVER100", "-dWIN32", "-Fu" + StandInFolder("delphi32")});
      break;
    case DelphiVersion::Delphi4:
      args.insert(args.end(), {"-dVER120", "-dWIN32", "-Fu" + StandInFolder("delphi32")});
      break;
  }
  args.insert(args.end(), {"-Fu" + StandInFolder("units"), "-FU" + outputFolder, source});
  return args;
}

// Scans the blanked copy so that comments and strings never match, but takes the reported line
// from the original text.
std::string DelphiFourSyntaxLine(const std::string& text) {
  const std::string code = CodeOnly(text);
  const std::string upper = UpperCase(code);
  bool inHeading = false;  // after procedure, function, constructor or destructor
  int depth = 0;           // parentheses of the heading
  for (std::size_t i = 0; i < upper.size(); ++i) {
    // OVERLOAD counts anywhere as a whole word, not only in a heading.
    if (WordAt(upper, i, "OVERLOAD")) return LineText(text, i);
    // Each routine keyword starts a heading and resets the depth.
    for (std::string_view keyword : {"PROCEDURE", "FUNCTION", "CONSTRUCTOR", "DESTRUCTOR"}) {
      if (WordAt(upper, i, keyword)) {
        inHeading = true;
        depth = 0;
      }
    }
    if (!inHeading) continue;
    if (upper[i] == '(') ++depth;
    // A ';' between parameters sits at depth 1, so only one outside the parentheses, or the ')'
    // closing the list, ends the heading.
    if (upper[i] == ')' && --depth == 0) inHeading = false;
    if (upper[i] == ';' && depth == 0) inHeading = false;
    // An '=' inside the parameter list is a default value, as in "procedure P(A: Integer = 0);".
    if (upper[i] == '=' && depth > 0) return LineText(text, i);
  }
  return {};
}

namespace {

// Compiles Unit in a fresh folder, which also gets what the compiler writes;
// Folder is that folder's path. A program is linked there.
PascalCompileResult Compile(const PascalUnit& unit, DelphiVersion version, bool program, std::string& folder) {
  PascalCompileResult result;
  const std::optional<std::string> fpc = FreePascalCompiler();
  if (!fpc) {
    result.messages = "fpc is not installed";
    return result;
  }
  // Returns before a folder is made, so Folder stays unset; callers check compiled before using
  // it.
  if (version != DelphiVersion::Delphi4) {
    const std::string line = DelphiFourSyntaxLine(unit.text);
    if (!line.empty()) {
      result.messages = "Delphi 4 syntax in a unit for " + DelphiVersionName(version) + ": " + line;
      return result;
    }
  }
  folder = MakeTempFolder();
  // The file name must match the heading, and companions are written beside it under their own
  // names.
  const std::string source = folder + UnitFileName(unit.text);
  WriteFileBytes(source, unit.text);
  for (const auto& [name, bytes] : unit.companions) WriteFileBytes(folder + name, bytes);

  TRunProgram run;
  run.ExeFile = *fpc;
  run.ShowHourglass = false;
  // For a program, -FE puts the executable in the same folder; it comes before the FpcArguments.
  if (program) run.Arguments = {"-FE" + folder};
  for (std::string& argument : FpcArguments(version, source, folder)) run.Arguments.push_back(std::move(argument));
  const RunResult& ran = run.ExecuteAndWait(kCompileTimeLimit);
  result.compiled = ran.Succeeded();
  if (!result.compiled) {
    // The compiler's error lines, without its banner.
    std::string errors;
    // Keeps lines that mention Error or Fatal; if none match, the run's status text and whole
    // output are reported instead.
    for (const std::string& line : SplitLines(ran.output))
      if (line.find("Error") != std::string::npos || line.find("Fatal") != std::string::npos) errors += line + "\n";
    result.messages = errors.empty() ? ran.StatusText() + "\n" + ran.output : errors;
  }
  return result;
}

}  // namespace

PascalCompileResult CompilePascalUnit(const PascalUnit& unit, DelphiVersion version) {
  std::string folder;
  return Compile(unit, version, false, folder);
}

void ExpectCompiles(const PascalUnit& unit, std::span<const DelphiVersion> versions) {
  for (DelphiVersion version : versions) {
    const PascalCompileResult result = CompilePascalUnit(unit, version);
    EXPECT_TRUE(result.compiled) << DelphiVersionName(version) << "\n" << result.messages;
  }
}

PascalRunResult RunPascalProgram(const PascalUnit& program, DelphiVersion version) {
  PascalRunResult result;
  std::string folder;
  const PascalCompileResult compiled = Compile(program, version, true, folder);
  result.messages = compiled.messages;
  if (!compiled.compiled) return result;
  // The executable is the source path without ".pas": for "program Demo;" it is the folder
  // followed by "demo".
  std::string executable = folder + UnitFileName(program.text);
  executable.resize(executable.size() - 4);  // without ".pas"
  TRunProgram run;
  run.ExeFile = executable;
  run.ShowHourglass = false;
  const RunResult& ran = run.ExecuteAndWait(kCompileTimeLimit);
  // Only a normal exit counts as ran; the exit code is copied either way.
  result.ran = ran.outcome == RunResult::Outcome::Exited;
  result.exitCode = ran.exitCode;
  // Overwrites messages, which a successful compile leaves empty.
  if (!result.ran) result.messages = ran.StatusText();
  return result;
}

}  // namespace tarnholt::testing
