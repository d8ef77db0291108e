// Seeded random walks of edits through the main window, made as a user makes
// them: items of every kind added, renamed, retyped and deleted, defaults,
// special kinds, boxes, handlers, method kinds and headers changed, and
// Ctrl+F9 in between. Every box gets its default answer. Each unit Ctrl+F9
// writes must compile with Free Pascal for every Delphi version the parent
// class is meant for that has the unit's syntax; an error box, an error the
// handlers let out, a dialog that stays open or a field that complains on
// every way out fails the walk too. A unit that fails only at names the walk
// typed as values and no unit declares is the developer's: counted apart,
// and its defaults cleared. A failed walk prints its seed and its steps,
// which replay as printed: TARNHOLT_WALK_STEPS names a file of them
// (scripts/random-walks.sh).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <utility>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/new_definition.h"
#include "definition/standard_items.h"
#include "designer/dialogs/link_property_dlg.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/settings.h"
#include "platform/text.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/support/pascal_compiler.h"
#include "tests/support/time_limit.h"

namespace tarnholt {
namespace {

using testing::DelphiVersion;
using testing::Text;

// A parent class a walk starts from: the Delphi versions it is meant for,
// the inherited events it has (by the standard table's names), and the
// published properties and virtual methods a descendant may take over; the
// members of whole numbers and Booleans that an initial value may name, or
// an expression of them (none a name the walk gives an item, which would
// hide it); the events of the standard table it cannot have.
struct Parent {
  const char* name;
  std::span<const DelphiVersion> versions;
  std::vector<const char*> events;
  std::vector<const char*> properties;
  std::vector<const char*> methods;
  std::vector<const char*> wholeMembers = {"ComponentCount"};
  std::vector<const char*> booleanMembers = {};
  std::vector<const char*> eventsItLacks = {};
};

const std::vector<const char*> kControlEvents = {
    "OnClick", "OnDblClick", "OnDragDrop", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"};
const std::vector<const char*> kWinControlEvents = {
    "OnClick",  "OnDblClick", "OnDragDrop", "OnMouseDown", "OnMouseMove", "OnMouseUp",
    "OnResize", "OnEnter",    "OnExit",     "OnKeyDown",   "OnKeyPress",  "OnKeyUp"};
const std::vector<const char*> kControlProperties = {"Color",   "Font",   "Hint",    "Enabled",
                                                     "Visible", "Cursor", "ShowHint"};
const std::vector<const char*> kControlMembers = {"Width", "Height", "ComponentCount",
                                                  "Width div 2"};

// The type of each of the parents' properties: one taken over has its
// parent's type, which only the developer knows.
std::string ParentPropertyType(std::string_view name) {
  static const std::pair<const char*, const char*> types[] = {
      {"Color", "TColor"},     {"Font", "TFont"},       {"Hint", "String"},     {"Enabled", "Boolean"},
      {"Visible", "Boolean"}, {"Cursor", "TCursor"}, {"ShowHint", "Boolean"}};
  for (const auto& [property, type] : types)
    if (SameText(property, name)) return type;
  return {};
}

const std::vector<Parent>& Parents() {
  static const std::vector<Parent> parents = {
      // A graphic control has no focus, so no key or focus events.
      {"TGraphicControl",
       testing::kAllDelphiVersions,
       kControlEvents,
       kControlProperties,
       {"Paint", "Click"},
       kControlMembers,
       {"ParentFont"},
       {"OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"}},
      {"TCustomControl",
       testing::kAllDelphiVersions,
       kWinControlEvents,
       kControlProperties,
       {"Paint", "Click"},
       kControlMembers,
       {"ParentFont"}},
      {"TPanel",
       testing::kAllDelphiVersions,
       kWinControlEvents,
       kControlProperties,
       {"Paint", "Click"},
       kControlMembers,
       {"ParentFont"}},
      {"TEdit",
       testing::kAllDelphiVersions,
       {"OnClick", "OnDblClick", "OnDragDrop", "OnMouseDown", "OnMouseMove", "OnMouseUp",
        "OnResize", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnChange"},
       kControlProperties,
       {"Change", "Click"},
       kControlMembers,
       {"ParentFont"}},
      {"TButton",
       testing::kAllDelphiVersions,
       kWinControlEvents,
       kControlProperties,
       {"Click"},
       kControlMembers,
       {"ParentFont"}},
      // A container: its new properties may link with a sub-component's.
      {"TGroupBox",
       testing::kAllDelphiVersions,
       kWinControlEvents,
       kControlProperties,
       {"Paint", "Click"},
       kControlMembers,
       {"ParentFont"}},
      {"TTimer", testing::kAllDelphiVersions, {}, {"Enabled", "Interval", "Tag"}, {"Loaded"}},
      // A 32-bit common control, whose Click takes the button pressed.
      {"TUpDown",
       testing::kDelphi32Versions,
       {"OnEnter", "OnExit", "OnMouseDown", "OnMouseUp"},
       {"Enabled", "Hint", "Visible"},
       {"Loaded"},
       {"Position", "Width", "ComponentCount"},
       {"Wrap", "ParentFont"}},
  };
  return parents;
}

const Parent* FindParent(const std::string& name) {
  for (const Parent& parent : Parents())
    if (name == parent.name) return &parent;
  return nullptr;
}

// What the walk types; the type boxes take no brackets, so no String[20].
// Some names clash on purpose (a method and a property Lamp, a variable FLit
// beside a property Lit).
const std::vector<const char*> kPropertyNames = {"Lamp", "Lit",   "Glow",  "Level", "Flag",
                                                 "Zeta", "Speed", "Title", "Motto", "Owners"};
const std::vector<const char*> kMethodNames = {"Toggle", "Flash", "Reset",
                                               "Tally",  "Lamp",  "Blink"};
const std::vector<const char*> kNewEventNames = {"Toggle", "Switch", "Ring", "Alarm", "Pulse"};
const std::vector<const char*> kVariableNames = {"FCount", "FLit",  "FColor", "Counter",
                                                 "FTimer", "Total", "FLamp"};
const std::vector<const char*> kTypes = {
    "Integer", "Longint", "Word",   "Byte",  "Boolean", "String",      "AnsiString", "ShortString",
    "Double",  "Char",    "TColor", "TFont", "TTimer",  "TStringList", "TBitmap"};
// A container's sub-components, and the types of the properties a new
// property may link with (Tag, Name).
const std::vector<const char*> kSubComponentTypes = {"TTimer", "TButton"};
const std::vector<const char*> kLinkableTypes = {"Integer", "Longint", "String"};
// Whether Type is one the walks give: only the developer knows which values
// another type (the parent's TModalResult, say) takes.
bool IsWalkedType(const std::string& type) {
  return std::any_of(kTypes.begin(), kTypes.end(),
                     [&type](const char* walked) { return SameText(walked, type); });
}
// Defaults typed whatever the type: literals, text to be quoted or refused,
// malformed expressions, and names no unit declares.
const std::vector<const char*> kDefaults = {
    "0",   "3",    "-1",         "2.5",           "True",     "False",     "Hello",
    "It's", "The users'", "'Hi' she said", "'Don''t'", "",          "300",
    "A",   "5 ",   "a'b'c",      "Hello World",   "'Tis fine"};
// The names among them that neither the stand-ins nor the definition
// declare: a unit that fails only at them fails as the developer's Delphi
// would tell its developer.
const std::vector<const char*> kUndeclaredNames = {"Hello", "A", "SomeConst"};

// A name, call or expression that the unit sees, typed only where its type
// takes it (what a name means is the developer's): whether it is a constant,
// which a property's default must be.
struct NamedValue {
  const char* text;
  std::vector<const char*> types;
  bool constant;
};
const std::vector<const char*> kNumberTypes = {"Integer", "Longint", "Word",
                                               "Byte",    "Double",  "TColor"};
const std::vector<const char*> kStringTypes = {"String", "AnsiString", "ShortString"};
const std::vector<NamedValue>& NamedValues() {
  static const std::vector<NamedValue> values = {
      // Also where it does not fit, which Tarnholt knows.
      {"MaxInt", {"Integer", "Longint", "Word", "Byte", "Double", "TColor"}, true},
      {"Pi", {"Double"}, true},
      {"VK_RETURN", kNumberTypes, true},
      {"clRed", {"TColor"}, true},
      {"MaxListSize", {"Integer", "Longint", "Double", "TColor"}, true},
      {"High(Word)", {"Word", "Integer", "Longint", "Double", "TColor"}, true},
      {"SizeOf(Integer)", kNumberTypes, true},
      {"Chr(65)", {"Char"}, true},
      {"GetTickCount", kNumberTypes, false},
      {"Assigned(Owner)", {"Boolean"}, false},
      {"'abc' + 'def'", kStringTypes, true},
      {"'Line' + #13#10", kStringTypes, true},
      {"'a' + SomeConst", kStringTypes, true},
  };
  return values;
}
// Untyped var and const parameters are Pascal; an untyped value parameter is not.
const std::vector<const char*> kArgumentLists = {"(Sender : TObject)",
                                                 "Sender : TObject; Level : Integer",
                                                 "",
                                                 "()",
                                                 "(Sender : TObject; var Allow : Boolean)",
                                                 "(Sender : TObject; Value)",
                                                 "(Sender : TObject; var Data)",
                                                 "(Sender : TObject; Timer : TTimer)"};
const std::vector<const char*> kArguments = {"", "(A : Integer)", "(const S : String; N : Integer)",
                                             "(var Done : Boolean)"};
// Rarer: default parameters (Delphi 4's), untyped parameters, a class of
// the catalogue whose unit the unit must then use.
const std::vector<const char*> kOtherArguments = {
    "(A : Integer; B : Integer = High(Integer))", "(S : String = ')')", "(Value)",
    "(var Data; const Buffer)", "(Timer : TTimer)"};
// What may follow a method's parameters in a class declaration, a few of
// them only from Delphi 2, 3 or 4 on; virtual and dynamic have a box of
// their own.
const std::vector<const char*> kDirectives = {"overload", "reintroduce", "stdcall", "cdecl",
                                              "pascal",   "register",    "safecall", "virtual",
                                              "dynamic"};
const std::vector<const char*> kMethodKinds = {"procedure", "function", "constructor",
                                               "destructor"};
const std::vector<const char*> kPropertyBoxes = {"InheritedProp", "ReadOnly", "UseReadMethod",
                                                 "UseWriteMethod", "UnpublishProp"};

// Where a step acts: a list page, the Events page in one of its views.
struct PageView {
  const char* word;
  int page;
  bool newEvents;
};
const PageView kPageViews[] = {{"Properties", kPropertiesPage, false},
                               {"Methods", kMethodsPage, false},
                               {"Events inherited", kEventsPage, false},
                               {"Events new", kEventsPage, true},
                               {"Variables", kVariablesPage, false}};

// The page view that lists Item, as the steps name it.
const char* PageViewOf(const ItemDef& item) {
  switch (item.Kind) {
    case ItemKind::Property:
      return "Properties";
    case ItemKind::Method:
      return "Methods";
    case ItemKind::ExistingEvent:
      return "Events inherited";
    case ItemKind::NewEvent:
      return "Events new";
    case ItemKind::Variable:
      return "Variables";
    default:
      return nullptr;
  }
}

const PageView* FindPageView(const std::string& word) {
  for (const PageView& view : kPageViews)
    if (word == view.word) return &view;
  return nullptr;
}

constexpr const char* kSeparator = " | ";

std::vector<std::string> Words(std::string step) {
  // An empty last word ("default | ") may have lost its blank in a file.
  if (step.ends_with(" |")) step += ' ';
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t at; (at = step.find(kSeparator, start)) != std::string::npos; start = at + 3)
    words.push_back(step.substr(start, at - start));
  words.push_back(step.substr(start));
  return words;
}

std::string Joined(std::initializer_list<std::string> words) {
  std::string step;
  for (const std::string& word : words) step += (step.empty() ? "" : kSeparator) + word;
  return step;
}

// What a walk that ends the program (a crash, the time limit) leaves on
// stderr: kept in a plain buffer that a signal handler may write out.
char crashReport[1 << 16];
volatile std::size_t crashReportSize = 0;

extern "C" void ReportAndEnd(int signal) {
  const ssize_t written = ::write(STDERR_FILENO, crashReport, crashReportSize);
  static_cast<void>(written);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void KeepCrashReport(const std::string& report) {
  crashReportSize = 0;
  const std::size_t size = std::min(report.size(), sizeof crashReport);
  // The end of a long report: its last steps.
  std::memcpy(crashReport, report.data() + report.size() - size, size);
  crashReportSize = size;
}

class CrashReporting {
 public:
  CrashReporting() {
    for (int signal : kSignals) std::signal(signal, ReportAndEnd);
  }
  ~CrashReporting() {
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
    crashReportSize = 0;
  }
  CrashReporting(const CrashReporting&) = delete;
  CrashReporting& operator=(const CrashReporting&) = delete;

 private:
  static constexpr int kSignals[] = {SIGALRM, SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
};

// The compiler's first error, its folder left out, with the unit's line it
// names.
std::string CompilerComplaint(const std::string& unit, const std::string& messages) {
  std::string first = messages.substr(0, messages.find('\n'));
  const std::size_t open = first.find('(');
  const std::size_t slash = first.rfind('/', open);
  if (slash != std::string::npos) first.erase(0, slash + 1);
  const std::size_t at = first.find('(');
  if (at == std::string::npos) return first;
  const int line = std::atoi(first.c_str() + at + 1);
  const std::vector<std::string> lines = SplitLines(unit);
  if (line < 1 || line > static_cast<int>(lines.size())) return first;
  return first + "\n    at: " + Trim(lines[static_cast<std::size_t>(line - 1)]);
}

// The unit from its heading on: the banner holds the time it was written.
std::string UnitBody(const std::string& unit) {
  const std::size_t heading = unit.find("\nunit ");
  return heading == std::string::npos ? unit : unit.substr(heading);
}

struct WalkFigures {
  int walks = 0;
  int edits = 0;
  int unitsCompiled = 0;
  // Units that failed only at names the walk typed that no unit declares,
  // and how often each name was the one.
  int developersNames = 0;
  std::map<std::string, int> developersNameCounts;
  std::vector<std::string> failures;  // the walk, its step and why
};

// Where Word first stands in Text as a whole word, in any case; npos if
// nowhere.
std::size_t WordPosition(const std::string& text, const std::string& word) {
  const std::string upper = UpperCase(text);
  const std::string wanted = UpperCase(word);
  auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t at = upper.find(wanted); at != std::string::npos;
       at = upper.find(wanted, at + 1)) {
    const std::size_t after = at + wanted.size();
    if ((at == 0 || !isWordChar(upper[at - 1])) &&
        (after == upper.size() || !isWordChar(upper[after])))
      return at;
  }
  return std::string::npos;
}

bool NamesWord(const std::string& text, const std::string& word) {
  return WordPosition(text, word) != std::string::npos;
}

// The names of Messages, the compiler's errors, when every line they
// complain of complains first that it finds no identifier the walk typed
// as a value and that no unit declares (what follows on that line comes
// of it); else nothing.
std::vector<std::string> DevelopersNames(const std::string& messages,
                                         const std::set<std::string>& typed) {
  std::set<int> lines;
  std::vector<std::string> names;
  for (const std::string& message : SplitLines(messages)) {
    // The compiler's own ending ("Fatal: Compilation aborted", the driver's
    // "Error: ... returned an error exitcode") names no line.
    if (message.starts_with("Fatal: ") || message.starts_with("Error: ")) continue;
    const std::size_t at = message.find(") Error: ");
    const std::size_t open = message.rfind('(', at);
    if (at == std::string::npos || open == std::string::npos) {
      if (message.find("Fatal: There were") != std::string::npos) continue;
      return {};
    }
    const int line = std::atoi(message.c_str() + open + 1);
    if (!lines.insert(line).second) continue;  // not the line's first error
    const std::string error = message.substr(at + 9);
    constexpr std::string_view kNotFound = "Identifier not found \"";
    if (!error.starts_with(kNotFound) || !error.ends_with("\"")) return {};
    const std::string name =
        error.substr(kNotFound.size(), error.size() - kNotFound.size() - 1);
    if (!typed.contains(UpperCase(name))) return {};
    names.push_back(name);
  }
  return names;
}

// Unit without the register directive of its constructors and destructors:
// Delphi takes it there (the only calling convention they may have), Free
// Pascal refuses it.
std::string WithoutRegisterOnConstructors(const std::string& unit) {
  std::string result;
  for (const std::string& line : SplitLines(unit)) {
    std::string kept = line;
    const std::string upper = UpperCase(Trim(line));
    if (upper.starts_with("CONSTRUCTOR ") || upper.starts_with("DESTRUCTOR ")) {
      const std::size_t at = UpperCase(kept).find("; REGISTER;");
      if (at != std::string::npos) kept.erase(at, 10);
    }
    result += kept + "\n";
  }
  return result;
}

// The first Delphi version that has every construct of Unit: Delphi 4's
// default parameters, overload and reintroduce, Delphi 3's safecall, Delphi
// 2's stdcall and register (each a directive, after a ";").
DelphiVersion FirstVersionFor(const std::string& unit) {
  static const std::pair<const char*, DelphiVersion> directives[] = {
      {"OVERLOAD", DelphiVersion::Delphi4}, {"REINTRODUCE", DelphiVersion::Delphi4},
      {"SAFECALL", DelphiVersion::Delphi3}, {"STDCALL", DelphiVersion::Delphi2},
      {"REGISTER", DelphiVersion::Delphi2}};
  DelphiVersion first = testing::DelphiFourSyntaxLine(unit).empty() ? DelphiVersion::Delphi1
                                                                     : DelphiVersion::Delphi4;
  char before = 0;  // the last character of code before, blanks left out
  auto skipTo = [&unit](std::string_view end, std::size_t from) {
    const std::size_t at = unit.find(end, from);
    return at == std::string::npos ? unit.size() : at + end.size();
  };
  for (std::size_t i = 0; i < unit.size();) {
    const char c = unit[i];
    if (c == '{') {
      i = skipTo("}", i + 1);
    } else if (unit.compare(i, 2, "(*") == 0) {
      i = skipTo("*)", i + 2);
    } else if (unit.compare(i, 2, "//") == 0) {
      i = skipTo("\n", i + 2);
    } else if (c == '\'') {
      i = skipTo("'", i + 1);
      before = c;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t end = i;
      while (end < unit.size() &&
             (std::isalnum(static_cast<unsigned char>(unit[end])) || unit[end] == '_'))
        ++end;
      const std::string word = UpperCase(unit.substr(i, end - i));
      if (before == ';')
        for (const auto& [directive, version] : directives)
          if (word == directive) first = std::max(first, version);
      before = 'a';
      i = end;
    } else {
      if (!std::isspace(static_cast<unsigned char>(c))) before = c;
      ++i;
    }
  }
  return first;
}

class RandomWalkTest : public testing::MainWindowDriving {
 protected:
  void SetUp() override {
    MainWindowDriving::SetUp();
    ui.AcceptByDefault();
    CurrentSettings.Codeview = cvNeverShow;
  }

  // A walk from Seed: its parent class, a first Ctrl+F9, then Edits random
  // steps; false when it failed, after the report.
  bool Walk(unsigned seed, int edits, WalkFigures& figures) {
    rng_.seed(seed);
    const Parent& parent = Parents()[Pick(Parents().size())];
    std::vector<std::string> steps = {Joined({"parent", parent.name}), "generate"};
    return Run("walk of seed " + std::to_string(seed), steps, edits, figures);
  }

  // The steps of a file, as a failed walk printed them; lines starting with
  // "#" are left out.
  bool Replay(const std::string& path, WalkFigures& figures) {
    std::ifstream in(path);
    std::vector<std::string> steps;
    for (std::string line; std::getline(in, line);) {
      line = Trim(line);
      const std::size_t number = line.find_first_not_of("0123456789");
      if (number != std::string::npos && number > 0 && line[number] == ' ')
        line = Trim(line.substr(number));
      if (!line.empty() && line[0] != '#') steps.push_back(line);
    }
    return Run("replay of " + path, steps, 0, figures);
  }

 private:
  // Performs Steps, then Random steps made up on the way.
  bool Run(const std::string& name, std::vector<std::string> steps, int random,
           WalkFigures& figures) {
    ++figures.walks;
    name_ = name;
    random_ = random > 0;
    given_ = steps.size();
    performed_ = 0;
    log_.clear();
    sameBoxSteps_ = 0;
    stepBoxes_.clear();
    lastVerb_.clear();
    handlerToRestore_.clear();
    typedUndeclared_.clear();
    mends_.clear();
    lastRefusal_.clear();
    const std::size_t count = given_ + static_cast<std::size_t>(random);
    CrashReporting reporting;
    const testing::TimeLimit limit(static_cast<unsigned>(120 + 3 * count));
    for (std::size_t i = 0; i < count; ++i) {
      if (i >= given_) steps.push_back(NextStep());
      const std::string& step = steps[i];
      log_.push_back(step);
      ++performed_;
      KeepCrashReport(Report("ended the program at step " + std::to_string(i + 1)));
      const std::string failure = Perform(step, figures);
      if (step.rfind("parent", 0) != 0) ++figures.edits;
      if (!failure.empty()) {
        const std::string report =
            Report("failed at step " + std::to_string(i + 1) + ": " + failure);
        ADD_FAILURE() << report;
        figures.failures.push_back(name + ", step " + std::to_string(i + 1) + ": " + failure);
        return false;
      }
    }
    return true;
  }

  std::string Report(const std::string& what) const {
    std::ostringstream out;
    out << name_ << " (" << (parent_ ? parent_->name : "?") << ") " << what << "\n";
    if (random_)
      out << "replay: TARNHOLT_WALK_SEED=" << name_.substr(name_.rfind(' ') + 1)
          << " TARNHOLT_WALK_EDITS=" << performed_ - std::min(performed_, given_) << ", or ";
    out << "these steps in a file that TARNHOLT_WALK_STEPS names:\n";
    int number = 0;
    for (const std::string& line : log_) {
      if (line.rfind('#', 0) == 0)
        out << "      " << line << "\n";
      else
        out << "  " << ++number << " " << line << "\n";
    }
    return out.str();
  }

  std::size_t Pick(std::size_t count) { return count == 0 ? 0 : rng_() % count; }
  bool Chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
  template <typename T>
  std::string PickFrom(const std::vector<T>& values) {
    return values[Pick(values.size())];
  }

  // --- Making up the next step from what the window shows ---

  std::string NextStep() {
    QWidget* focused = FocusedField();
    const bool toFix = !stepBoxes_.empty() &&
                       stepBoxes_.back().type == MsgType::Information && IsTextField(focused);
    if (!mends_.empty() && !toFix) {
      std::string step = std::move(mends_.front());
      mends_.pop_front();
      return step;
    }
    // A user told that a name or a type cannot stand types another one (a
    // refused Ctrl+F9 is about the whole definition, not the field).
    if (lastVerb_ != "generate" && !stepBoxes_.empty() &&
        stepBoxes_.back().type == MsgType::Information && IsTextField(focused))
      return Joined({"fix", MendedText(focused)});
    // A handler named as a method, to see the clash warned of, is put back.
    if (!handlerToRestore_.empty() && CurrentItem() != nullptr &&
        CurrentItem()->Kind == ItemKind::ExistingEvent)
      return Joined({"handler", std::exchange(handlerToRestore_, std::string())});
    handlerToRestore_.clear();
    if (lastWasRename_ && Chance(30)) return "generate";
    const int roll = static_cast<int>(Pick(100));
    if (roll < 20) return AddStep();
    if (roll < 32 || CurrentItem() == nullptr) return SelectStep();
    if (roll < 85) return EditStep();
    if (roll < 88) return "delete";
    return "generate";
  }

  // The field the focus is in, taken as the box it edits; the type boxes are
  // combo boxes.
  QWidget* FocusedField() const {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr)
      return focused->parentWidget();
    return focused;
  }

  bool IsTextField(QWidget* widget) const {
    for (QWidget* field :
         {static_cast<QWidget*>(window->PropName), static_cast<QWidget*>(window->MethodHeader),
          static_cast<QWidget*>(window->EventName), static_cast<QWidget*>(window->VariableName),
          static_cast<QWidget*>(window->HandlerDecl), static_cast<QWidget*>(window->PropType),
          static_cast<QWidget*>(window->VariableDataType)})
      if (widget == field) return true;
    return false;
  }

  // What the user types to mend Field: back what it held before the step,
  // else a name not yet used.
  std::string MendedText(QWidget* field) {
    if (field == editedField_ && !textBefore_.empty())
      return field == window->EventName && textBefore_.starts_with("On") ? textBefore_.substr(2)
                                                                         : textBefore_;
    const std::string name = "Fresh" + std::to_string(++freshNames_);
    if (field == window->MethodHeader && window->MethodKind->currentIndex() == 1)
      return name + " : Integer";
    return name;
  }

  const ItemDef* CurrentItem() const {
    const int page = window->CurrentPage();
    if (page == kMainPage || PageItemIndex[static_cast<std::size_t>(page)] < 0) return nullptr;
    return &CurrentDef->Item(PageItemIndex[static_cast<std::size_t>(page)]);
  }

  std::string MethodHeaderText(const std::string& kind, const std::string& name) {
    std::string header = name + PickFrom(Chance(25) ? kOtherArguments : kArguments);
    // Now and then a result that the kind cannot have, or none where it needs one.
    const bool result = Chance(5) ? kind != "function" : kind == "function";
    if (result)
      header += " : " + PickFrom(std::vector<const char*>{"Integer", "Boolean", "String"});
    if ((kind == "procedure" || kind == "function") && Chance(15))
      header += "; " + PickFrom(kDirectives);
    return header;
  }

  // Mostly a literal or text of kDefaults, else a name, call or expression
  // the unit sees where Type takes it; a property's default only a constant.
  std::string DefaultText(const std::string& type, bool property) {
    if (Chance(60)) return PickFrom(kDefaults);
    std::vector<std::string> suiting;
    for (const NamedValue& value : NamedValues())
      if ((value.constant || !property) && Takes(value.types, type)) suiting.push_back(value.text);
    if (!property && Takes(kNumberTypes, type))
      suiting.insert(suiting.end(), parent_->wholeMembers.begin(), parent_->wholeMembers.end());
    if (!property && SameText(type, "Boolean"))
      suiting.insert(suiting.end(), parent_->booleanMembers.begin(), parent_->booleanMembers.end());
    return suiting.empty() ? PickFrom(kDefaults) : PickFrom(suiting);
  }

  static bool Takes(const std::vector<const char*>& types, const std::string& type) {
    return std::any_of(types.begin(), types.end(),
                       [&type](const char* taking) { return SameText(taking, type); });
  }

  // Whether Default, kept as typed, may stand for a value of Type: a name
  // of the walk's that means another type's value does not.
  bool Suits(const std::string& value, const std::string& type) const {
    const std::string typed = Trim(value);
    for (const NamedValue& named : NamedValues())
      if (typed == named.text) return Takes(named.types, type);
    for (const char* member : parent_->wholeMembers)
      if (SameText(typed, member)) return Takes(kNumberTypes, type);
    for (const char* member : parent_->booleanMembers)
      if (SameText(typed, member)) return SameText(type, "Boolean");
    // Any other name is a constant of the type a standard item came with
    // (mrOk for a TModalResult): only its developer knows another it suits.
    if (IsIdentifier(typed) && !SameTextAsOneOf(typed, {"True", "False"})) return false;
    return true;
  }

  // Whether Value, typed as a default, names Name: as the whole value, or in
  // one of the walk's expressions (not as a malformed value's part).
  static bool TypesName(const std::string& value, const std::string& name) {
    if (SameText(Trim(value), name)) return true;
    for (const NamedValue& named : NamedValues())
      if (value == named.text) return NamesWord(value, name);
    return false;
  }

  // Type typed into the type box, unless the default names what another
  // type holds: then the default is cleared first, as its developer would.
  std::string TypeStep(const std::string& value, const std::string& type) const {
    return Suits(value, type) ? Joined({"type", type}) : Joined({"default", ""});
  }

  // Whether Item is a sub-component variable that a property links with.
  bool IsLinked(const ItemDef& item) const {
    if (item.Kind != ItemKind::Variable || !item.Var.IsSubComponent) return false;
    const std::string prefix = UpperCase(item.Var.Name.str()) + ".";
    for (int i = 1; i <= CurrentDef->Count; ++i) {
      const ItemDef& other = CurrentDef->Item(i);
      if (other.Kind == ItemKind::Property && UpperCase(other.Prop.Link.str()).starts_with(prefix))
        return true;
    }
    return false;
  }

  // The types a linked property may take: those of the sub-component's
  // property, which only the developer knows (the walk links Tag and Name).
  static std::vector<const char*> LinkedTypes(const ItemDef& item) {
    const std::string link = item.Prop.Link.str();
    if (link.empty()) return {};
    const std::string linked = link.substr(link.find('.') + 1);
    if (SameText(linked, "Tag")) return {"Integer", "Longint"};
    if (SameText(linked, "Name")) return {"String"};
    return {};
  }

  // An event the parent has, now and then one of the standard table's that
  // it cannot have.
  std::string InheritedEventName() {
    return Chance(10) && !parent_->eventsItLacks.empty() ? PickFrom(parent_->eventsItLacks)
                                                         : PickFrom(parent_->events);
  }

  // A name typed into a filtered box: now and then one whose first letter
  // is deleted afterwards (X2D, Home, Delete).
  std::string TypedName(const std::string& name) { return Chance(3) ? "X2" + name : name; }

  std::string AddStep() {
    // In a container, a sub-component and properties that link with it;
    // the sub-component shown, to be renamed or deleted.
    if (IsContainerClass(parent_->name) && Chance(30)) {
      if (!HasSubComponentVariable(*CurrentDef))
        return Joined({"add", "Variables", TypedName(PickFrom(kVariableNames)),
                       PickFrom(kSubComponentTypes)});
      for (int i = 1; i <= CurrentDef->Count; ++i)
        if (IsLinked(CurrentDef->Item(i)) && Chance(50))
          return Joined({"select", "Variables", ListEntryText(CurrentDef->Item(i))});
      return Joined(
          {"add", "Properties", TypedName(PickFrom(kPropertyNames)), PickFrom(kLinkableTypes)});
    }
    const PageView& view = kPageViews[Pick(std::size(kPageViews))];
    const std::string where = view.word;
    switch (view.page) {
      case kPropertiesPage:
        return Joined({"add", where,
                       TypedName(PickFrom(Chance(20) ? parent_->properties : kPropertyNames)),
                       PickFrom(kTypes)});
      case kMethodsPage: {
        const std::string kind = kMethodKinds[Chance(80) ? Pick(2) : 2 + Pick(2)];
        const std::string name = Chance(15) && !parent_->methods.empty()
                                     ? PickFrom(parent_->methods)
                                     : PickFrom(kMethodNames);
        return Joined({"add", where, MethodHeaderText(kind, name), kind});
      }
      case kEventsPage: {
        // Mostly an event the parent has is taken over.
        std::string name = view.newEvents || parent_->events.empty()
                               ? "On" + PickFrom(kNewEventNames)
                               : InheritedEventName();
        // As typed after the box's own "On": mostly without it.
        if (Chance(95)) name.erase(0, 2);
        return Joined(
            {"add", view.newEvents || parent_->events.empty() ? "Events new" : where, name});
      }
      default:
        return Joined({"add", where, TypedName(PickFrom(kVariableNames)), PickFrom(kTypes)});
    }
  }

  std::string SelectStep() {
    std::vector<std::pair<std::string, std::string>> lines;  // page view, line
    for (int i = 1; i <= CurrentDef->Count; ++i) {
      const ItemDef& item = CurrentDef->Item(i);
      if (const char* view = PageViewOf(item)) lines.emplace_back(view, ListEntryText(item));
    }
    if (lines.empty()) return AddStep();
    const auto& [view, line] = lines[Pick(lines.size())];
    return Joined({"select", view, line});
  }

  std::string EditStep() {
    const ItemDef& item = *CurrentItem();
    const int roll = static_cast<int>(Pick(100));
    switch (item.Kind) {
      case ItemKind::Property: {
        // A property taken over from the parent keeps its name; made one's own, it may take
        // another.
        if (roll < 25 && item.Prop.IN && window->InheritedProp->isEnabled())
          return Joined({"box", "InheritedProp"});
        if (roll < 25)
          return Joined(
              {"name", TypedName(PickFrom(Chance(20) ? parent_->properties : kPropertyNames))});
        const std::vector<const char*> linkedTypes = LinkedTypes(item);
        if (roll < 45)
          return TypeStep(item.Prop.PropDefault.str(),
                          !linkedTypes.empty() ? std::string(PickFrom(linkedTypes))
                          : item.Prop.IN && !ParentPropertyType(item.Prop.Name.str()).empty()
                              ? ParentPropertyType(item.Prop.Name.str())
                              : std::string(PickFrom(kTypes)));
        // A property taken over has its parent's type, whatever its type box
        // says; a default of another type is the developer's.
        const std::string valueType =
            item.Prop.IN ? ParentPropertyType(item.Prop.Name.str()) : item.Prop.PropType.str();
        if (roll < 65 && window->PropDefault->isEnabled() && IsWalkedType(valueType))
          return Joined({"default", DefaultText(valueType, true)});
        if (roll < 75 && window->PropSpecialCombo->isEnabled() &&
            window->PropSpecialCombo->count() > 0 && IsWalkedType(item.Prop.PropType.str()))
          return Joined({"special",
                         Text(window->PropSpecialCombo->itemText(static_cast<int>(
                             Pick(static_cast<std::size_t>(window->PropSpecialCombo->count())))))});
        const std::string box = PickFrom(kPropertyBoxes);
        // Only a property the parent has is taken over, and none that links.
        const bool takesOver = box == "InheritedProp" && !window->InheritedProp->isChecked();
        if (takesOver && !linkedTypes.empty()) return Joined({"box", "ReadOnly"});
        bool parentHas = false;
        for (const char* name : parent_->properties)
          parentHas = parentHas || SameText(name, item.Prop.Name.str());
        if (takesOver && !parentHas) return TypeStep(item.Prop.PropDefault.str(), PickFrom(kTypes));
        const std::string parentType = ParentPropertyType(item.Prop.Name.str());
        if (takesOver && !SameText(item.Prop.PropType.str(), parentType))
          return TypeStep(item.Prop.PropDefault.str(), parentType);
        return Joined({"box", box});
      }
      case ItemKind::Method: {
        const std::string kind =
            kMethodKinds[static_cast<std::size_t>(std::max(0, window->MethodKind->currentIndex()))];
        const std::string name =
            item.Method.Header.str().substr(0, item.Method.Header.str().find_first_of(" (:"));
        // An override keeps the parent's header and kind; made a new method first, it may take
        // others.
        if (roll < 50 && item.Method.Ov)
          return Joined(
              {"override", Text(window->DoOverride->itemText(static_cast<int>(1 + Pick(3))))});
        // A message handler keeps its one parameter, the new component's constructor and
        // destructor the bodies made for them.
        if (roll < 50 && (!item.Method.WinMessage.empty() || name == "Create" || name == "Destroy"))
          return Joined({"scope", std::to_string(Pick(3))});
        if (roll < 30)
          return Joined(
              {"header", MethodHeaderText(kind, Chance(50) ? name : PickFrom(kMethodNames))});
        if (roll < 50) {
          const std::string newKind = kMethodKinds[Chance(80) ? Pick(2) : 2 + Pick(2)];
          return Joined({"kind", newKind});
        }
        if (roll < 75) {
          // "Overrides an inherited method" only for one of the parent's own.
          bool inherited = false;
          for (const char* method : parent_->methods)
            inherited =
                inherited || (item.Method.Header.str() == method && item.Method.MethodKind == 0);
          return Joined({"override", Text(window->DoOverride->itemText(
                                         static_cast<int>(inherited ? Pick(4) : 1 + Pick(3))))});
        }
        return Joined({"scope", std::to_string(Pick(3))});
      }
      case ItemKind::ExistingEvent: {
        if (roll < 30 && !parent_->events.empty()) {
          std::string name = InheritedEventName();
          if (Chance(95)) name.erase(0, 2);
          return Joined({"name", name});
        }
        if (roll < 65) {
          // An override keeps the parent's declaration, unless the user names
          // a method of the definition; a handler of one's own may take any name.
          if (item.Event.Ov && Chance(15)) {
            std::vector<std::string> methods;
            for (int i = 1; i <= CurrentDef->Count; ++i)
              if (CurrentDef->Item(i).Kind == ItemKind::Method)
                methods.push_back(ItemName(CurrentDef->Item(i)));
            if (!methods.empty()) {
              handlerToRestore_ = item.Event.HandlerDecl.str();
              return Joined({"handler", PickFrom(methods)});
            }
          }
          if (item.Event.Ov)
            return Joined(
                {"handler", item.Event.HandlerDecl.empty()
                                ? LookupStandardEvent(item.Event.Name.str()).Declaration.str()
                                : item.Event.HandlerDecl.str()});
          return Joined({"handler", Chance(70) ? PickFrom(kMethodNames) : ""});
        }
        if (roll < 80) return Joined({"box", "PublishCheckBox"});
        if (item.Event.Ov || item.Event.HandlerDecl.str() ==
                                 LookupStandardEvent(item.Event.Name.str()).Declaration.str())
          return Joined({"box", "OverrideHandlerCheckBox"});
        return Joined({"box", "PublishCheckBox"});
      }
      case ItemKind::NewEvent:
        if (roll < 35) return Joined({"name", PickFrom(kNewEventNames)});
        if (roll < 75) return Joined({"handler", PickFrom(kArgumentLists)});
        return Joined({"box", "PublishCheckBox"});
      case ItemKind::Variable: {
        // A sub-component that properties link with is renamed and deleted
        // more often.
        if (IsLinked(item) && roll < 40)
          return Joined({"name", TypedName(PickFrom(kVariableNames))});
        if (IsLinked(item) && roll < 50) return "delete";
        if (roll < 25) return Joined({"name", TypedName(PickFrom(kVariableNames))});
        if (roll < 50) return TypeStep(item.Var.Default.str(), PickFrom(kTypes));
        if (roll < 70 && window->VariableDefault->isEnabled() && IsWalkedType(item.Var.DataType.str()))
          return Joined({"default", DefaultText(item.Var.DataType.str(), false)});
        if (roll < 80) return Joined({"scope", std::to_string(Pick(3))});
        // Checked only where the type is one, so that no question is
        // answered against what it says.
        const std::string type = item.Var.DataType.str();
        if (Chance(50)) {
          if (window->VariableIsObject->isChecked() || InVclClassTable(type))
            return Joined({"box", "VariableIsObject"});
        } else if (window->VariableIsSubComponent->isChecked() || IsStandardComponentClass(type)) {
          return Joined({"box", "VariableIsSubComponent"});
        }
        return TypeStep(item.Var.Default.str(), PickFrom(kTypes));
      }
      default:
        return "generate";
    }
  }

  // --- Performing a step with real input ---

  // Empty, or why the step failed the walk.
  std::string Perform(const std::string& step, WalkFigures& figures) {
    const std::vector<std::string> words = Words(step);
    const std::string& verb = words[0];
    const std::string arg1 = words.size() > 1 ? words[1] : "";
    const std::string arg2 = words.size() > 2 ? words[2] : "";
    const std::string arg3 = words.size() > 3 ? words[3] : "";
    const std::size_t errorsBefore = errors.size();
    const int failuresBefore = FailedParts();
    std::string failure;
    lastWasRename_ = false;
    editedField_ = nullptr;
    {
      ModalWatch watch(*this);
      if (verb == "parent") {
        failure = StartWith(arg1);
      } else if (verb == "add") {
        failure = AddItem(arg1, arg2, arg3);
      } else if (verb == "select") {
        SelectLine(arg1, arg2);
      } else if (verb == "generate") {
        failure = Generate(figures);
      } else if (verb == "delete") {
        QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
      } else if (window->CurrentPage() == kMainPage ||
                 PageItemIndex[static_cast<std::size_t>(window->CurrentPage())] < 0) {
        Note("no item is shown");
      } else {
        EditField(verb, arg1);
      }
      QApplication::processEvents();
      if (failure.empty()) failure = watch.Failure();
    }
    Reactivate();
    const std::vector<testing::Box> boxes = NewBoxes();
    for (const testing::Box& box : boxes) {
      Note("[" + box.caption + "] " + box.text);
      if (failure.empty() && box.type == MsgType::Error) failure = "an error box: " + box.text;
    }
    for (std::size_t i = errorsBefore; i < errors.size(); ++i) {
      Note("error: " + errors[i]);
      if (failure.empty()) failure = "an error the handlers let out: " + errors[i];
    }
    errors.resize(errorsBefore);
    if (failure.empty() && FailedParts() > failuresBefore)
      failure = "a check of the window failed (above)";
    lastVerb_ = verb;
    // Every way out of a field gives the same complaint. (Ctrl+F9 refusing
    // the same fault again leaves nobody in a field.)
    sameBoxSteps_ =
        verb != "generate" && !boxes.empty() && boxes == stepBoxes_ ? sameBoxSteps_ + 1 : 0;
    stepBoxes_ = boxes;
    // Ctrl+F9 refusing the same item twice: the user deletes it.
    if (verb == "generate") {
      const std::string refusal = boxes.empty() ? std::string() : boxes.back().text;
      if (!refusal.empty() && refusal == lastRefusal_) DeleteItemNamedIn(refusal);
      lastRefusal_ = refusal;
    }
    if (failure.empty() && sameBoxSteps_ >= 4)
      failure = "the same box on each of the last 5 steps: " + boxes.back().text;
    return failure;
  }

  void Note(const std::string& text) { log_.push_back("# " + text); }

  static int FailedParts() {
    const ::testing::TestResult* result =
        ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
      failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
  }

  void Reactivate() {
    window->activateWindow();
    QApplication::processEvents();
    static_cast<void>(QTest::qWaitForWindowActive(window.get(), 1000));
  }

  std::string StartWith(const std::string& name) {
    parent_ = FindParent(name);
    if (parent_ == nullptr) return "no parent class " + name;
    ComponentDef def;
    testing::ScriptedUi quiet;
    NewComponentDef(def, name, name, UnitOfVclClass(name), ClassCategoryOf(name), FormDef{},
                    {"Copyright by Ann", folder}, quiet);
    def.MainInfo.TargetDir = folder;
    Open(def);
    unitPath_ = folder + LowerCase(def.MainInfo.UnitName.str()) + ".pas";
    lastUnit_.clear();
    return {};
  }

  // The tab, the events view and then the line, each clicked as a user does;
  // a click that a complaint takes back is noted, not failed.
  bool ShowPageView(const std::string& where) {
    const PageView* view = FindPageView(where);
    if (view == nullptr) return false;
    if (window->CurrentPage() != view->page) {
      QTabBar* bar = window->TabbedNotebook1->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(view->page).center());
      Reactivate();
    }
    if (view->page == kEventsPage && window->CurrentPage() == kEventsPage &&
        window->ShowNewEventsBtn->isChecked() != view->newEvents) {
      QTest::mouseClick(view->newEvents ? window->ShowNewEventsBtn : window->ShowInheritedEventsBtn,
                        Qt::LeftButton);
      Reactivate();
    }
    const bool shown =
        window->CurrentPage() == view->page &&
        (view->page != kEventsPage || window->ShowNewEventsBtn->isChecked() == view->newEvents);
    if (!shown) Note("the page did not change");
    return shown;
  }

  void SelectLine(const std::string& where, const std::string& line) {
    if (!ShowPageView(where)) return;
    SortedListBox* list = window->PageListBox(window->CurrentPage());
    const int index = list->IndexOf(line);
    if (index < 0) return Note("no such line");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(index)).center());
    if (list->ItemIndex() != index) Note("the line was not selected");
  }

  std::string AddItem(const std::string& where, const std::string& typed,
                      const std::string& extra) {
    if (!ShowPageView(where)) return {};
    const PageView& view = *FindPageView(where);
    const bool dropFirst = typed.rfind("X2", 0) == 0;
    addedType_ = extra;
    auto answered = std::make_shared<bool>(false);
    auto wanted = std::make_shared<bool>(true);
    WhenAsked(wanted, [answered, view, typed, extra, dropFirst] {
      *answered = true;
      TAskNameDlg* dialog = AskNameDlg;
      QTest::keyClick(dialog->NewItemName, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(dialog->NewItemName, Qt::Key_Backspace);
      QTest::keyClicks(dialog->NewItemName, QStringFromCp1252(typed));
      if (dropFirst) {
        QTest::keyClick(dialog->NewItemName, Qt::Key_Home);
        QTest::keyClick(dialog->NewItemName, Qt::Key_Delete);
      }
      if (view.page == kPropertiesPage || view.page == kVariablesPage) {
        QTest::keyClick(dialog->DataType, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog->DataType, Qt::Key_Backspace);
        QTest::keyClicks(dialog->DataType, QStringFromCp1252(extra));
      }
      if (view.page == kMethodsPage) PickRow(dialog->MethodKind, extra);
      QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(window->AddBtn, Qt::LeftButton);
    *wanted = false;
    if (!*answered) Note("the name dialog was not shown");
    return {};
  }

  // Runs Answer once the name dialog is the modal window, while Wanted.
  static void WhenAsked(std::shared_ptr<bool> wanted, std::function<void()> answer,
                        int triesLeft = 300) {
    QTimer::singleShot(10, [wanted, answer, triesLeft] {
      if (!*wanted) return;
      if (QApplication::activeModalWidget() != AskNameDlg) {
        if (triesLeft > 0) WhenAsked(wanted, answer, triesLeft - 1);
        return;
      }
      *wanted = false;
      answer();
    });
  }

  QWidget* NameField(int page) const {
    switch (page) {
      case kPropertiesPage:
        return window->PropName;
      case kMethodsPage:
        return window->MethodHeader;
      case kEventsPage:
        return window->EventName;
      default:
        return window->VariableName;
    }
  }

  // Retypes Field, then Tab.
  void TypeInto(QWidget* field, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
      editedField_ = field;
      textBefore_ = Text(edit->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
      editedField_ = field;
      textBefore_ = Text(combo->currentText());
    }
    const bool dropFirst = text.rfind("X2", 0) == 0;
    Retype(field, text);
    if (dropFirst) {
      QTest::keyClick(field, Qt::Key_Home);
      QTest::keyClick(field, Qt::Key_Delete);
    }
    Leave();
  }

  QAbstractButton* Box(const std::string& name) const {
    const std::pair<const char*, QAbstractButton*> boxes[] = {
        {"InheritedProp", window->InheritedProp},
        {"ReadOnly", window->ReadOnly},
        {"UseReadMethod", window->UseReadMethod},
        {"UseWriteMethod", window->UseWriteMethod},
        {"UnpublishProp", window->UnpublishProp},
        {"PublishCheckBox", window->PublishCheckBox},
        {"OverrideHandlerCheckBox", window->OverrideHandlerCheckBox},
        {"VariableIsObject", window->VariableIsObject},
        {"VariableIsSubComponent", window->VariableIsSubComponent}};
    for (const auto& [boxName, box] : boxes)
      if (name == boxName) return box;
    return nullptr;
  }

  void EditField(const std::string& verb, const std::string& value) {
    const int page = window->CurrentPage();
    if (verb == "name" || verb == "header") {
      lastWasRename_ = true;
      return TypeInto(NameField(page), value);
    }
    if (verb == "fix") {
      QWidget* focused = FocusedField();
      if (!IsTextField(focused)) return Note("no field to mend");
      lastWasRename_ = true;
      return TypeInto(focused, value);
    }
    if (verb == "type")
      return TypeInto(page == kPropertiesPage ? static_cast<QWidget*>(window->PropType)
                                              : static_cast<QWidget*>(window->VariableDataType),
                      value);
    if (verb == "default") {
      for (const char* name : kUndeclaredNames)
        if (TypesName(value, name)) typedUndeclared_.insert(UpperCase(name));
      QWidget* field = page == kPropertiesPage ? static_cast<QWidget*>(window->PropDefault)
                                               : static_cast<QWidget*>(window->VariableDefault);
      if (!field->isEnabled()) return Note("the default box is disabled");
      return TypeInto(field, value);
    }
    if (verb == "handler") return TypeInto(window->HandlerDecl, value);
    if (verb == "special" || verb == "kind" || verb == "override") {
      QComboBox* combo = verb == "special" ? static_cast<QComboBox*>(window->PropSpecialCombo)
                         : verb == "kind"  ? window->MethodKind
                                           : window->DoOverride;
      if (!combo->isEnabled() || combo->findText(QStringFromCp1252(value), Qt::MatchExactly) < 0)
        return Note("no such row, or the box is disabled");
      return PickRow(combo, value);
    }
    if (verb == "scope") {
      RadioGroup* group = page == kMethodsPage ? window->MethodScope : window->VariableScope;
      return ClickRadio(group, std::atoi(value.c_str()));
    }
    if (verb == "box") {
      QAbstractButton* box = Box(value);
      if (box == nullptr || !box->isEnabled() || !box->isVisible())
        return Note("the box is disabled");
      return testing::ClickBox(box);
    }
    ADD_FAILURE() << "no such step: " << verb;
  }

  std::string Generate(WalkFigures& figures) {
    std::filesystem::remove(unitPath_);
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : window.get(), Qt::Key_F9, Qt::ControlModifier);
    QApplication::processEvents();
    if (!std::filesystem::exists(unitPath_)) {
      Note("no unit written");
      return {};
    }
    const std::string unit = testing::ReadFileBytes(unitPath_);
    if (UnitBody(unit) == lastUnit_) return {};
    lastUnit_ = UnitBody(unit);
    if (!testing::FreePascalCompiler()) return {};
    ++figures.unitsCompiled;
    const DelphiVersion first = FirstVersionFor(unit);
    const std::string compiled = WithoutRegisterOnConstructors(unit);
    for (DelphiVersion version : parent_->versions) {
      if (version < first) continue;
      const testing::PascalCompileResult result =
          testing::CompilePascalUnit({compiled, {}}, version);
      if (result.compiled) continue;
      const std::vector<std::string> names = DevelopersNames(result.messages, typedUndeclared_);
      if (names.empty())
        return "the unit written does not compile for " + testing::DelphiVersionName(version) +
               ": " + CompilerComplaint(unit, result.messages);
      // As the developer's Delphi would, and as its developer would mend it.
      ++figures.developersNames;
      for (const std::string& name : names) {
        Note("the developer's name: Identifier not found \"" + name + "\"");
        ++figures.developersNameCounts[name];
        MendDefaultsNaming(name);
      }
      break;
    }
    if (first > parent_->versions.back()) Note("no version of the parent has this unit's syntax");
    return {};
  }

  // The steps that select and delete the item Text names first.
  void DeleteItemNamedIn(const std::string& text) {
    const ItemDef* named = nullptr;
    std::size_t first = std::string::npos;
    for (int i = 1; i <= CurrentDef->Count; ++i) {
      const ItemDef& item = CurrentDef->Item(i);
      const std::string name = ItemName(item);
      if (PageViewOf(item) == nullptr || name.empty()) continue;
      const std::size_t at = WordPosition(text, name);
      if (at < first) {
        first = at;
        named = &item;
      }
    }
    if (named == nullptr) return;
    mends_.push_back(Joined({"select", PageViewOf(*named), ListEntryText(*named)}));
    mends_.push_back("delete");
  }

  // The steps that clear each default naming Name.
  void MendDefaultsNaming(const std::string& name) {
    for (int i = 1; i <= CurrentDef->Count; ++i) {
      const ItemDef& item = CurrentDef->Item(i);
      const std::string value = item.Kind == ItemKind::Property   ? item.Prop.PropDefault.str()
                                : item.Kind == ItemKind::Variable ? item.Var.Default.str()
                                                                  : std::string();
      if (!NamesWord(value, name)) continue;
      mends_.push_back(Joined({"select", PageViewOf(item), ListEntryText(item)}));
      mends_.push_back(Joined({"default", ""}));
    }
  }

  // Watches for modal windows while a step runs: the link dialog that Add
  // may open is answered through its own controls; any other dialog that
  // stays up is a failure, and closed.
  class ModalWatch {
   public:
    explicit ModalWatch(RandomWalkTest& walk) : walk_(walk) {
      timer_.setInterval(20);
      QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
      timer_.start();
    }
    std::string Failure() const { return failure_; }

   private:
    void Look() {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != shown_) {
        shown_ = modal;
        since_.start();
      }
      if (modal == nullptr) return;
      if (modal == LinkPropertyDlg && !answeredLink_) {
        // A property every component has, of the new property's type.
        answeredLink_ = true;
        const std::string& type = walk_.addedType_;
        const char* linked = SameText(type, "Integer") || SameText(type, "Longint") ? "Tag"
                             : SameText(type, "String")                             ? "Name"
                                                                                    : nullptr;
        walk_.Note(std::string("the link dialog answered ") +
                   (linked != nullptr ? linked : "Cancel"));
        if (linked != nullptr) QTest::keyClicks(LinkPropertyDlg->SubcompProp, linked);
        QTest::mouseClick(linked != nullptr ? LinkPropertyDlg->OKBtn : LinkPropertyDlg->CancelBtn,
                          Qt::LeftButton);
        return;
      }
      if (since_.elapsed() < 3000) return;
      if (failure_.empty()) failure_ = "the dialog " + Text(modal->windowTitle()) + " stayed open";
      if (auto* form = dynamic_cast<ModalForm*>(modal))
        form->SetModalResult(mrCancel);
      else
        modal->close();
    }

    RandomWalkTest& walk_;
    QTimer timer_;
    QWidget* shown_ = nullptr;
    QElapsedTimer since_;
    bool answeredLink_ = false;
    std::string failure_;
  };

  // The names no unit declares that the walk typed as values, in capitals.
  std::set<std::string> typedUndeclared_;
  // What Ctrl+F9 refused last.
  std::string lastRefusal_;
  // Steps the walk takes next, to mend what the compiler or a refusal named.
  std::deque<std::string> mends_;
  std::mt19937 rng_;
  std::string name_;  // "walk of seed N", or "replay of" a file
  bool random_ = false;
  const Parent* parent_ = nullptr;
  std::vector<std::string> log_;  // the steps, and below each what it showed
  std::size_t given_ = 0;
  std::size_t performed_ = 0;
  std::string unitPath_;
  std::string lastUnit_;
  std::vector<testing::Box> stepBoxes_;  // those the last step showed
  int sameBoxSteps_ = 0;
  bool lastWasRename_ = false;
  int freshNames_ = 0;
  // The text field the last step typed into, and what it held before.
  QWidget* editedField_ = nullptr;
  // The handler an overridden event had before the walk named it as a method.
  std::string handlerToRestore_;
  std::string lastVerb_;
  std::string textBefore_;
  // The type the last Add gave its new item.
  std::string addedType_;
};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

void PrintFigures(const WalkFigures& figures) {
  std::printf(
      "walks: %d, edits: %d, units compiled: %d, failures: %zu, failed at the developer's "
      "names: %d\n",
      figures.walks, figures.edits, figures.unitsCompiled, figures.failures.size(),
      figures.developersNames);
  for (const auto& [name, count] : figures.developersNameCounts)
    std::printf("the developer's name: %s, %d times\n", name.c_str(), count);
  for (const std::string& failure : figures.failures)
    std::printf("failure: %s\n", failure.substr(0, failure.find('\n')).c_str());
}

// What the walks judge a unit by: the versions it is compiled for, and
// the failures that are its developer's.
TEST(WalkJudging, AUnitIsCompiledFromTheFirstVersionWithItsSyntax) {
  const std::pair<const char*, DelphiVersion> cases[] = {
      {"procedure Register;\nprocedure Ring(Times : Integer);", DelphiVersion::Delphi1},
      {"procedure Ring(Times : Integer); cdecl;", DelphiVersion::Delphi1},
      {"procedure Ring(Times : Integer); stdcall;", DelphiVersion::Delphi2},
      {"  procedure Ring;\n    register;", DelphiVersion::Delphi2},
      {"function Ring : Integer; safecall; stdcall;", DelphiVersion::Delphi3},
      {"procedure Ring(Times : Integer); overload;", DelphiVersion::Delphi4},
      {"procedure Ring; Reintroduce;", DelphiVersion::Delphi4},
      {"procedure Ring(Times : Integer = 2);", DelphiVersion::Delphi4},
      // Only code counts.
      {"{ Ring; overload; } procedure Ring; // ; stdcall", DelphiVersion::Delphi1},
      {"S := '; safecall'; (* ; reintroduce *)", DelphiVersion::Delphi1},
  };
  for (const auto& [unit, first] : cases)
    EXPECT_EQ(FirstVersionFor(unit), first) << unit;
}

TEST(WalkJudging, AFailureIsTheDevelopersOnlyAtNamesTypedThatNoUnitDeclares) {
  const std::set<std::string> typed = {"HELLO", "SOMECONST"};
  const std::string end =
      "/tmp/u/myunit.pas(16,1) Fatal: There were 2 errors compiling module, stopping\n"
      "Fatal: Compilation aborted\nError: /usr/bin/ppcx64 returned an error exitcode\n";
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"/tmp/u/myunit.pas(13,52) Error: Identifier not found \"Hello\"\n"
       "/tmp/u/myunit.pas(13,57) Error: The default value of a property must be constant\n" + end,
       {"Hello"}},
      {"/tmp/u/myunit.pas(13,5) Error: Identifier not found \"hello\"\n"
       "/tmp/u/myunit.pas(40,20) Error: Identifier not found \"SomeConst\"\n" + end,
       {"hello", "SomeConst"}},
      // A name the walk did not type, or that a unit declares, is Tarnholt's.
      {"/tmp/u/myunit.pas(13,5) Error: Identifier not found \"FButton\"\n" + end, {}},
      {"/tmp/u/myunit.pas(13,5) Error: Identifier not found \"Hello\"\n"
       "/tmp/u/myunit.pas(20,5) Error: Incompatible types: got \"Char\" expected "
       "\"Boolean\"\n" +
           end,
       {}},
      {"/tmp/u/myunit.pas(13,5) Error: Identifier not found \"Hello\"\n"
       "/tmp/u/myunit.pas(22,50) Fatal: Syntax error, \":\" expected but \")\" found\n"
       "Fatal: Compilation aborted\n",
       {}},
  };
  for (const auto& [messages, names] : cases)
    EXPECT_EQ(DevelopersNames(messages, typed), names) << messages;
}

class SuiteWalk : public RandomWalkTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SuiteWalk, EveryUnitWrittenCompiles) {
  TARNHOLT_SKIP_WITHOUT_FPC();
  WalkFigures figures;
  Walk(GetParam(), 40, figures);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SuiteWalk,
                         ::testing::Values(1u, 2u, 3u, 5u, 12u, 17u, 22u, 29u, 185u));

// The longer runs of scripts/random-walks.sh, and replays.
TEST_F(RandomWalkTest, FromTheEnvironment) {
  const std::string steps = Environment("TARNHOLT_WALK_STEPS");
  const std::string walks = Environment("TARNHOLT_WALKS");
  if (steps.empty() && walks.empty() && Environment("TARNHOLT_WALK_SEED").empty())
    GTEST_SKIP() << "set TARNHOLT_WALKS, TARNHOLT_WALK_SEED or TARNHOLT_WALK_STEPS";
  TARNHOLT_SKIP_WITHOUT_FPC();
  WalkFigures figures;
  if (!steps.empty()) {
    Replay(steps, figures);
  } else {
    const int count = walks.empty() ? 1 : std::atoi(walks.c_str());
    const std::string edits = Environment("TARNHOLT_WALK_EDITS");
    const std::string seed = Environment("TARNHOLT_WALK_SEED");
    const unsigned first =
        seed.empty() ? 1u : static_cast<unsigned>(std::strtoul(seed.c_str(), nullptr, 10));
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        window.reset();
        folder = testing::MakeTempFolder();
        window = std::make_unique<TComponentSetupDlg>();
        CreateForms(window.get(), ui, folder + "Tarnholt.ini");
      }
      Walk(first + static_cast<unsigned>(i), edits.empty() ? 40 : std::atoi(edits.c_str()),
           figures);
    }
  }
  PrintFigures(figures);
}

}  // namespace
}  // namespace tarnholt
