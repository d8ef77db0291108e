/*
 * Turns tnrc's argument list into options and runs the compile from them. ParseTnrcArguments walks
 * the arguments once, collecting the output file, the format and the one script, and reports the
 * first problem through its error string. RunTnrc prints that problem with the usage line and
 * returns 2. Otherwise it reads the script whole, compiles it with ParseResourceScript and
 * BuildResFile, and writes the bytes through SaveFile, turning a ScriptError or WriteError into a
 * message and exit code 1.
 */
#include "tools/tnrc/command_line.h"

#include <fstream>
#include <sstream>

#include "platform/line_writer.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace tarnholt {

namespace {
// Printed under the message after every command-line error.
constexpr const char* kUsage = "usage: tnrc -fo<file> [-31] <script>";
}  // namespace

std::optional<TnrcOptions> ParseTnrcArguments(const std::vector<std::string>& arguments,
                                              std::string& error) {
  TnrcOptions options;
  bool haveOutput = false;
  bool haveScript = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The name after -fo may be attached, as in -foout.res, or given as the next argument; a later
    // -fo replaces the name from an earlier one.
    if (argument.size() >= 3 && SameText(argument.substr(0, 3), "-fo")) {
      if (argument.size() > 3) {
        options.OutputFile = argument.substr(3);
      } else if (i + 1 < arguments.size() && !arguments[i + 1].empty() &&
                 arguments[i + 1][0] != '-') {
        // The next argument is taken as the name only if it is non-empty and does not start with
        // '-', so "-fo -31" is an error rather than a file named -31.
        options.OutputFile = arguments[++i];
      } else {
        error = "-fo needs the name of the output file";
        return std::nullopt;
      }
      haveOutput = true;
    } else if (argument == "-31") {
      // Only -31 exactly selects the 16-bit format; without it, the Win32 default from TnrcOptions
      // stays.
      options.Format = ResFormat::Win16;
    } else if (!argument.empty() && argument[0] == '-') {
      error = "unknown option " + argument;
      return std::nullopt;
    } else if (haveScript) {
      error = "more than one script: " + options.Script + " and " + argument;
      return std::nullopt;
    } else if (!argument.empty()) {
      options.Script = argument;
      haveScript = true;
    }
  }
  // These checks run after the loop, so an error in any argument is reported before a missing
  // output file or script.
  if (!haveOutput) {
    error = "no output file given";
    return std::nullopt;
  }
  if (!haveScript) {
    error = "no script given";
    return std::nullopt;
  }
  return options;
}

int RunTnrc(const std::vector<std::string>& arguments, std::ostream& errors) {
  std::string problem;
  const std::optional<TnrcOptions> options = ParseTnrcArguments(arguments, problem);
  if (!options) {
    errors << "tnrc: " << problem << "\n" << kUsage << "\n";
    return 2;
  }

  // Binary mode hands the script's bytes, any \r included, to the tokenizer unchanged.
  std::ifstream in(options->Script, std::ios::binary);
  if (!in) {
    errors << options->Script << ": cannot open the script\n";
    return 1;
  }
  std::ostringstream script;
  script << in.rdbuf();
  if (in.bad()) {
    errors << options->Script << ": cannot read the script\n";
    return 1;
  }

  std::string res;
  try {
    // The whole .res is built in memory before the output is opened, so a script error returns
    // before SaveFile exists and leaves the output file untouched.
    res = BuildResFile(ParseResourceScript(script.str(), options->Script), options->Format);
  } catch (const ScriptError& e) {
    errors << options->Script << ":" << e.Line() << ": " << e.what() << "\n";
    return 1;
  }

  try {
    SaveFile output(options->OutputFile);
    output.Writer().Write(res);
    // Commit is reached only after the full write; a WriteError from construction, writing or
    // commit gives exit code 1.
    output.Commit();
  } catch (const WriteError& e) {
    errors << "tnrc: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tarnholt
