// Seeded random walks of edits through the main window, made as a user makes
// them: items of every kind added, renamed, retyped and deleted, defaults,
// special kinds, boxes, handlers, method kinds and headers changed, and
// Ctrl+F9 in between. Every box gets its default answer. Each unit Ctrl+F9
// writes must compile with Free Pascal for every Delphi version the parent
// class is meant for; an error box, an error the handlers let out, a dialog
// that stays open or a field that complains on every way out fails the walk
// too. A failed walk prints its seed and its steps, which replay as printed:
// TARNHOLT_WALK_STEPS names a file of them (scripts/random-walks.sh).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/new_definition.h"
#include "definition/pascal_text.h"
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
// published properties and virtual methods a descendant may take over.
struct Parent {
  const char* name;
  std::span<const DelphiVersion> versions;
  std::vector<const char*> events;
  std::vector<const char*> properties;
  std::vector<const char*> methods;
};

const std::vector<const char*> kControlEvents = {
    "OnClick", "OnDblClick", "OnDragDrop", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"};
const std::vector<const char*> kWinControlEvents = {
    "OnClick",  "OnDblClick", "OnDragDrop", "OnMouseDown", "OnMouseMove", "OnMouseUp",
    "OnResize", "OnEnter",    "OnExit",     "OnKeyDown",   "OnKeyPress",  "OnKeyUp"};
const std::vector<const char*> kControlProperties = {"Color",   "Font",   "Hint",    "Enabled",
                                                     "Visible", "Cursor", "ShowHint"};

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
      {"TGraphicControl",
       testing::kAllDelphiVersions,
       kControlEvents,
       kControlProperties,
       {"Paint", "Click"}},
      {"TCustomControl",
       testing::kAllDelphiVersions,
       kWinControlEvents,
       kControlProperties,
       {"Paint", "Click"}},
      {"TPanel",
       testing::kAllDelphiVersions,
       kWinControlEvents,
       kControlProperties,
       {"Paint", "Click"}},
      {"TEdit",
       testing::kAllDelphiVersions,
       {"OnClick", "OnDblClick", "OnDragDrop", "OnMouseDown", "OnMouseMove", "OnMouseUp",
        "OnResize", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnChange"},
       kControlProperties,
       {"Change", "Click"}},
      {"TButton", testing::kAllDelphiVersions, kWinControlEvents, kControlProperties, {"Click"}},
      {"TTimer", testing::kAllDelphiVersions, {}, {"Enabled", "Interval", "Tag"}, {"Loaded"}},
      // A 32-bit common control, whose Click takes the button pressed.
      {"TUpDown",
       testing::kDelphi32Versions,
       {"OnEnter", "OnExit", "OnMouseDown", "OnMouseUp"},
       {"Enabled", "Hint", "Visible"},
       {"Loaded"}},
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
// Whether Type is one the walks give: only the developer knows which values
// another type (the parent's TModalResult, say) takes.
bool IsWalkedType(const std::string& type) {
  return std::any_of(kTypes.begin(), kTypes.end(),
                     [&type](const char* walked) { return SameText(walked, type); });
}
const std::vector<const char*> kDefaults = {
    "0",     "3",    "-1",         "2.5",           "True",     "False", "Hello",
    "clRed", "It's", "The users'", "'Hi' she said", "'Don''t'", "",      "300",
    "Pi",    "A",    "VK_RETURN",  "MaxInt", "GetTickCount", "Width", "MaxListSize",
    "'abc' + 'def'", "Width div 2", "a'b'c"};
const std::vector<const char*> kArgumentLists = {"(Sender : TObject)",
                                                 "Sender : TObject; Level : Integer", "", "()",
                                                 "(Sender : TObject; var Allow : Boolean)"};
const std::vector<const char*> kArguments = {"", "(A : Integer)", "(const S : String; N : Integer)",
                                             "(var Done : Boolean)"};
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

const PageView* FindPageView(const std::string& word) {
  for (const PageView& view : kPageViews)
    if (word == view.word) return &view;
  return nullptr;
}

constexpr const char* kSeparator = " | ";

std::vector<std::string> Words(const std::string& step) {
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

// Whether every error of Messages stands on a line of Unit that sets or
// declares a default the walk typed as a name, a call or an expression
// (Hello, Pi, MaxInt, Width div 2): whether a unit declares it, and what it
// is, only the units say, so such a unit is the developer's to mend.
bool FailsOnlyAtTypedNames(const std::string& unit, const std::string& messages,
                           const std::vector<const char*>& typed) {
  const std::vector<std::string> lines = SplitLines(unit);
  bool any = false;
  for (const std::string& message : SplitLines(messages)) {
    if (message.find(" Error: ") == std::string::npos) continue;
    const std::size_t open = message.find(".pas(");
    if (open == std::string::npos) return false;
    const int number = std::atoi(message.c_str() + open + 5);
    if (number < 1 || number > static_cast<int>(lines.size())) return false;
    const std::string line = Trim(lines[static_cast<std::size_t>(number - 1)]);
    const bool atName = std::any_of(typed.begin(), typed.end(), [&line](const char* value) {
      const std::string name = value;
      const PascalExpression read = ReadExpression(name);
      return !name.empty() && read.Problem.empty() && read.Form == ValueForm::Other &&
             (line.ends_with(" := " + name + ";") || line.ends_with(" default " + name + ";") ||
              line == "default " + name + ";");
    });
    if (!atName) return false;
    any = true;
  }
  return any;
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
  int developers = 0;  // units that fail only at a name the walk typed
  std::vector<std::string> failures;  // the walk, its step and why
};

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
    std::string header = name + PickFrom(kArguments);
    // Now and then a result that the kind cannot have, or none where it needs one.
    const bool result = Chance(5) ? kind != "function" : kind == "function";
    return result
               ? header + " : " + PickFrom(std::vector<const char*>{"Integer", "Boolean", "String"})
               : header;
  }

  // A name typed into a filtered box: now and then one whose first letter
  // is deleted afterwards (X2D, Home, Delete).
  std::string TypedName(const std::string& name) { return Chance(3) ? "X2" + name : name; }

  std::string AddStep() {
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
        // Only an event the parent has is taken over.
        std::string name = view.newEvents || parent_->events.empty()
                               ? "On" + PickFrom(kNewEventNames)
                               : PickFrom(parent_->events);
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
      const char* view = item.Kind == ItemKind::Property        ? "Properties"
                         : item.Kind == ItemKind::Method        ? "Methods"
                         : item.Kind == ItemKind::ExistingEvent ? "Events inherited"
                         : item.Kind == ItemKind::NewEvent      ? "Events new"
                         : item.Kind == ItemKind::Variable      ? "Variables"
                                                                : nullptr;
      if (view != nullptr) lines.emplace_back(view, ListEntryText(item));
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
        if (roll < 45)
          return Joined({"type", item.Prop.IN && !ParentPropertyType(item.Prop.Name.str()).empty()
                                     ? ParentPropertyType(item.Prop.Name.str())
                                     : std::string(PickFrom(kTypes))});
        if (roll < 65 && window->PropDefault->isEnabled() && IsWalkedType(item.Prop.PropType.str()))
          return Joined({"default", PickFrom(kDefaults)});
        if (roll < 75 && window->PropSpecialCombo->isEnabled() &&
            window->PropSpecialCombo->count() > 0 && IsWalkedType(item.Prop.PropType.str()))
          return Joined({"special",
                         Text(window->PropSpecialCombo->itemText(static_cast<int>(
                             Pick(static_cast<std::size_t>(window->PropSpecialCombo->count())))))});
        const std::string box = PickFrom(kPropertyBoxes);
        // Only a property the parent has is taken over.
        const bool takesOver = box == "InheritedProp" && !window->InheritedProp->isChecked();
        bool parentHas = false;
        for (const char* name : parent_->properties)
          parentHas = parentHas || SameText(name, item.Prop.Name.str());
        if (takesOver && !parentHas) return Joined({"type", PickFrom(kTypes)});
        const std::string parentType = ParentPropertyType(item.Prop.Name.str());
        if (takesOver && !SameText(item.Prop.PropType.str(), parentType))
          return Joined({"type", parentType});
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
          std::string name = PickFrom(parent_->events);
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
        if (roll < 25) return Joined({"name", TypedName(PickFrom(kVariableNames))});
        if (roll < 50) return Joined({"type", PickFrom(kTypes)});
        if (roll < 70 && window->VariableDefault->isEnabled() && IsWalkedType(item.Var.DataType.str()))
          return Joined({"default", PickFrom(kDefaults)});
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
        return Joined({"type", PickFrom(kTypes)});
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
    for (DelphiVersion version : parent_->versions) {
      const testing::PascalCompileResult result = testing::CompilePascalUnit({unit, {}}, version);
      if (result.compiled) continue;
      if (FailsOnlyAtTypedNames(unit, result.messages, kDefaults)) {
        ++figures.developers;
        Note("the unit fails only at a name typed as a default, the developer's: " +
             CompilerComplaint(unit, result.messages));
        return {};
      }
      return "the unit written does not compile for " + testing::DelphiVersionName(version) +
             ": " + CompilerComplaint(unit, result.messages);
    }
    return {};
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
  std::printf("walks: %d, edits: %d, units compiled: %d, the developer's: %d, failures: %zu\n",
              figures.walks, figures.edits, figures.unitsCompiled, figures.developers,
              figures.failures.size());
  for (const std::string& failure : figures.failures)
    std::printf("failure: %s\n", failure.substr(0, failure.find('\n')).c_str());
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
