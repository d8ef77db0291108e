/*
 * Builds and runs the designer's main window, which shows a component definition on five
 * fixed-layout tab pages: Main, Properties, Methods, Events and Variables. Pages are filled from
 * CurrentDef lazily, each on its first showing after a refill, and FilledPages records which ones
 * are already filled. On the four item pages, selecting a list line finds the item by its line
 * text and copies its fields into the page's controls. PageListIndex and PageItemIndex hold each
 * page's selection, and the Add, Delete, Code and Text buttons follow them. FormCreate runs after
 * construction: it shows the empty state first, then the definition named by the first argument,
 * if there is one.
 */
#include "designer/component_setup_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

#include "definition/definition_reader.h"
#include "definition/item_rules.h"
#include "designer/copyright_combo.h"
#include "designer/data_type_combo.h"
#include "designer/data_value_combo.h"
#include "designer/designed_controls.h"
#include "designer/form_resizer.h"
#include "designer/prop_special_combo.h"
#include "designer/win_message_names.h"
#include "generation/class_declaration.h"
#include "platform/qt/application.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"

namespace tarnholt {

// Per page, the selected list line, or -1 for none. PageItemIndex holds the matching 1-based item
// index in CurrentDef, or -1. FillPage and ShowSelectedItem reset both; EnableItemButtons reads
// PageListIndex.
std::array<int, kPageCount> PageListIndex = {-1, -1, -1, -1, -1};
std::array<int, kPageCount> PageItemIndex = {-1, -1, -1, -1, -1};
// True while controls are being filled from the definition; FillingScope sets and restores it.
bool Filling = false;

namespace {

// Property and variable list lines are cut to this many characters. FindItemByListEntry compares
// against the cut text, so it finds the first item whose cut line matches.
constexpr std::size_t kMaxListLineLength = 67;
// Applied by SetDescriptionLimits as the maximum length of each of the five description edits.
constexpr int kDescriptionLength = 65;

// The designed size of the window's client area.
constexpr int kDesignWidth = 640;
// The constructor resizes the window to this design size; all child geometry below is in pixels
// against it.
constexpr int kDesignHeight = 430;

// The palette choices offered until SetPaletteNames replaces them with names supplied at start.
const QStringList kBuiltInPalettePages = {"Additional", "Data Access", "Data Controls", "Dialogs",
                                          "Internet",   "Samples",     "Standard",      "System",
                                          "Win 3.1",    "Win32",       "Win95"};

// Definition text is held as Windows-1252 bytes, and every string shown in a control passes
// through this conversion.
QString Q(std::string_view bytes) { return QStringFromCp1252(bytes); }

// Keeps Filling set for the length of a fill, also when it ends in an error;
// a fill within a fill leaves it set for the outer one.
class FillingScope {
 public:
  // Saves the value Filling had on entry and restores it on destruction. For example, an inner
  // fill inside an outer one saves true and restores true, so the outer fill stays marked until it
  // ends too.
  FillingScope() : outer_(Filling) { Filling = true; }
  ~FillingScope() { Filling = outer_; }
  FillingScope(const FillingScope&) = delete;
  FillingScope& operator=(const FillingScope&) = delete;

 private:
  // The value of Filling on entry, written back by the destructor.
  bool outer_;
};

// Decides which item kinds a page's lookup in FindItemByListEntry accepts. The Events page accepts
// both inherited and new events; a page number outside the five matches nothing.
bool PageSearches(int page, ItemKind kind) {
  switch (page) {
    case kMainPage:
      return kind == ItemKind::Main;
    case kPropertiesPage:
      return kind == ItemKind::Property;
    case kMethodsPage:
      return kind == ItemKind::Method;
    case kEventsPage:
      return kind == ItemKind::ExistingEvent || kind == ItemKind::NewEvent;
    case kVariablesPage:
      return kind == ItemKind::Variable;
    default:
      return false;
  }
}

// A caption label as wide as its text, like an auto-sized label.
QLabel* PlaceLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
  // The height is fixed at 16 pixels, and the width comes from the text's size hint.
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(left, top, label->sizeHint().width(), 16);
  return label;
}

// Sets a label's text and makes it as wide as its text, up to RightLimit
// (the parent's right margin by default); a longer text is shortened in the
// middle and shown whole in the tooltip.
void SetLabelText(QLabel* label, const QString& text, int rightLimit = -1) {
  // With no limit given, the right limit is the parent's width less 8. Without a parent it stays
  // negative and the text is set whole. For example, a parent 520 wide and a label at x 132 give a
  // limit of 512 and 380 pixels of room; a text needing 400 is elided to 378 pixels, and its
  // tooltip carries the whole text.
  if (rightLimit < 0 && label->parentWidget() != nullptr)
    rightLimit = label->parentWidget()->width() - 8;
  const int room = rightLimit - label->x();
  const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
  if (rightLimit >= 0 && needed > room) {
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, room - 2));
    label->setToolTip(text);
    label->resize(room, label->height());
    return;
  }
  label->setText(text);
  label->setToolTip(QString());
  label->resize(label->sizeHint().width(), label->height());
}

void SetEditText(QLineEdit* edit, std::string_view text) { edit->setText(Q(text)); }

void SetComboText(QComboBox* combo, std::string_view text) { combo->setCurrentText(Q(text)); }

// Builds a non-editable combo filled with the given items, starting with no entry selected.
QComboBox* MakeDropDownList(QWidget* parent, const char* name, QRect bounds,
                            const QStringList& items) {
  auto* combo = Place<QComboBox>(parent, name, bounds);
  combo->addItems(items);
  combo->setCurrentIndex(-1);
  return combo;
}

// Builds an editable combo. NoInsert keeps typed text out of the drop-down list, so the list keeps
// only the entries added here.
QComboBox* MakeEditableCombo(QWidget* parent, const char* name, QRect bounds) {
  auto* combo = Place<QComboBox>(parent, name, bounds);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

}  // namespace

// Builds the text of an item's line in its page list. A property gives "Name : Type"; for example,
// "Caption" of type "string" gives "Caption : string". A method gives its header, events give
// their names, and a Main item gives an empty line. The length cut applies only to properties and
// variables.
std::string ListEntryText(const ItemDef& item) {
  std::string line;
  switch (item.Kind) {
    case ItemKind::Property:
      line = item.Prop.Name + " : " + item.Prop.PropType;
      break;
    case ItemKind::ExistingEvent:
      line = item.Event.Name.str();
      break;
    case ItemKind::Method:
      line = item.Method.Header.str();
      break;
    case ItemKind::Variable:
      line = item.Var.Name + " : " + item.Var.DataType;
      break;
    case ItemKind::NewEvent:
      line = item.NewEvent.Name.str();
      break;
    case ItemKind::Main:
      break;
  }
  if ((item.Kind == ItemKind::Property || item.Kind == ItemKind::Variable) &&
      line.size() > kMaxListLineLength)
    line.resize(kMaxListLineLength);
  return line;
}

// Scans the items in order from 1 to Count, which are 1-based. It returns the index of the first
// item of a kind the page accepts whose list text equals the text given, or -1 when none matches.
int FindItemByListEntry(const ComponentDef& def, std::string_view text, int page) {
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (PageSearches(page, item.Kind) && ListEntryText(item) == text) return i;
  }
  return -1;
}

// Gives "hidden" only when the property is both hidden and inherited. Otherwise ScopeName writes
// the name of the property's scope.
std::string PropertyVisibilityText(const PropertyDef& prop) {
  if (prop.Hide && prop.IN) return "hidden";
  std::string text;
  ScopeName(PropertyScope(prop), text);
  return text;
}

// The font is set to 12 pixels so that text fits the fixed pixel geometry below. The pages vector
// is indexed by the k...Page constants, so their values must follow the order of the page names
// passed to AddPages.
TComponentSetupDlg::TComponentSetupDlg(QWidget* parent) : QMainWindow(parent) {
  setObjectName("ComponentSetupDlg");
  QFont designFont = font();
  designFont.setPixelSize(12);
  setFont(designFont);

  clientArea_ = new QWidget(this);
  // Without auto-fill the client area would not paint the Window colour that
  // ShowDefinitionControls sets for the empty state.
  clientArea_->setAutoFillBackground(true);
  setCentralWidget(clientArea_);
  resize(kDesignWidth, kDesignHeight);

  TabbedNotebook1 = Place<QTabWidget>(clientArea_, "TabbedNotebook1", {8, 8, 520, 414});
  const std::vector<QWidget*> pages =
      AddPages(TabbedNotebook1, {"Main", "Properties", "Methods", "Events", "Variables"});
  BuildMainPage(pages[kMainPage]);
  BuildPropertiesPage(pages[kPropertiesPage]);
  BuildMethodsPage(pages[kMethodsPage]);
  BuildEventsPage(pages[kEventsPage]);
  BuildVariablesPage(pages[kVariablesPage]);

  AddBtn = Place<QPushButton>(clientArea_, "AddBtn", {538, 38, 94, 26}, "&Add");
  DeleteBtn = Place<QPushButton>(clientArea_, "DeleteBtn", {538, 72, 94, 26}, "&Delete");
  CodeBtn = Place<QPushButton>(clientArea_, "CodeBtn", {538, 106, 94, 26}, "&Code...");
  HelpTextBtn = Place<QPushButton>(clientArea_, "HelpTextBtn", {538, 140, 94, 26}, "&Text...");
  // No button acts until a definition is shown and EnableItemButtons decides per page.
  for (QPushButton* button : {AddBtn, DeleteBtn, CodeBtn, HelpTextBtn}) button->setEnabled(false);
  AddBtn->setDefault(true);

  // SetActivePage blocks this signal, so only the user's own page changes reach
  // TabbedNotebook1PageChange.
  QObject::connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
                   [this](int page) { TabbedNotebook1PageChange(page); });

  // The resizer is made after all the controls. With EnforceMinSize set, it is given the
  // minimum-size rule.
  FormResizer1 = new TFormResizer(this);
  FormResizer1->setObjectName("FormResizer1");
  FormResizer1->EnforceMinSize = true;
}

TComponentSetupDlg::~TComponentSetupDlg() = default;

// ParentClass and TargetDirLabel start empty; FillPage sets their text through SetLabelText so
// that long names are elided. The component editor button starts hidden.
void TComponentSetupDlg::BuildMainPage(QWidget* page) {
  NewClassNameLabel = PlaceLabel(page, "NewClassNameLabel", 10, 14, "New class name:");
  NewClassName = Place<QLineEdit>(page, "NewClassName", {132, 10, 230, 22});
  UnitNameLabel = PlaceLabel(page, "UnitNameLabel", 10, 44, "New unit name:");
  UnitName = Place<QLineEdit>(page, "UnitName", {132, 40, 130, 22});
  UnitNameLimited = Place<QCheckBox>(page, "UnitNameLimited", {274, 41, 150, 20}, "Limit to 8 chars");
  PlaceLabel(page, "ParentClassCaption", 10, 74, "Parent class name:");
  ParentClass = PlaceLabel(page, "ParentClass", 132, 74, QString());
  ChangeParentClass =
      Place<QPushButton>(page, "ChangeParentClass", {392, 68, 112, 26}, "&New parent...");
  PlaceLabel(page, "DescriptionLabel", 10, 104, "Description:");
  Description = Place<QLineEdit>(page, "Description", {132, 100, 372, 22});
  UnitListLabel = PlaceLabel(page, "UnitListLabel", 10, 134, "Include units:");
  PlaceLabel(page, "UnitListNote", 10, 152, "(INS/DEL to edit)");
  UnitList = Place<QListWidget>(page, "UnitList", {132, 132, 230, 100});
  DefaultPaletteLabel = PlaceLabel(page, "DefaultPaletteLabel", 10, 248, "Default palette:");
  DefaultPalette = MakeEditableCombo(page, "DefaultPalette", {132, 244, 230, 22});
  DefaultPalette->addItems(kBuiltInPalettePages);
  DefaultPalette->setCurrentIndex(-1);
  CopyrightLineLabel = PlaceLabel(page, "CopyrightLineLabel", 10, 278, "Copyright line:");
  CopyrightLine = Place<TCopyrightCombo>(page, "CopyrightLine", {132, 274, 372, 22});
  PlaceLabel(page, "TargetDirCaption", 10, 312, "Target directory:");
  TargetDirLabel = PlaceLabel(page, "TargetDirLabel", 132, 312, QString());
  TargetDirBtn = Place<QPushButton>(page, "TargetDirBtn", {392, 336, 112, 26}, "Ne&w target...");
  ComponentEditorBtn =
      Place<QPushButton>(page, "ComponentEditorBtn", {392, 132, 112, 26}, "Component editor...");
  ComponentEditorBtn->setVisible(false);
}

// PropDefault is tied to PropType through TypeCombo, the same way VariableDefault is tied to
// VariableDataType.
void TComponentSetupDlg::BuildPropertiesPage(QWidget* page) {
  PropListBox = Place<SortedListBox>(page, "PropListBox", {8, 8, 160, 372});
  PlaceLabel(page, "PropNameLabel", 176, 12, "Name:");
  PropName = Place<QLineEdit>(page, "PropName", {268, 8, 240, 22});
  PlaceLabel(page, "PropTypeLabel", 176, 40, "Data type:");
  PropType = Place<TDataTypeCombo>(page, "PropType", {268, 36, 240, 22});
  PropType->SetIsProperty(true);
  PlaceLabel(page, "PropDefaultLabel", 176, 68, "Default value:");
  PropDefault = Place<TDataValueCombo>(page, "PropDefault", {268, 64, 240, 22});
  PropDefault->TypeCombo = PropType;
  PlaceLabel(page, "PropSpecialLabel", 176, 96, "Special:");
  PropSpecialCombo = Place<TPropSpecialCombo>(page, "PropSpecialCombo", {268, 92, 240, 22});
  VarOrLinkLabel = PlaceLabel(page, "VarOrLinkLabel", 176, 126, "Variable:");
  PropVarName = PlaceLabel(page, "PropVarName", 268, 126, QString());
  PlaceLabel(page, "PropScopeLabel", 176, 146, "Scope:");
  PropVisibilityLabel = PlaceLabel(page, "PropVisibilityLabel", 268, 146, QString());
  InheritedProp = Place<QCheckBox>(page, "InheritedProp", {176, 172, 200, 20}, "Inherited property");
  ReadOnly = Place<QCheckBox>(page, "ReadOnly", {176, 196, 200, 20}, "Read-only property");
  UseReadMethod = Place<QCheckBox>(page, "UseReadMethod", {176, 220, 200, 20}, "Use read method");
  UseWriteMethod = Place<QCheckBox>(page, "UseWriteMethod", {176, 244, 200, 20}, "Use write method");
  UnpublishProp = Place<QCheckBox>(page, "UnpublishProp", {176, 268, 200, 20}, "Unpublish");
  PropEditorBtn = Place<QPushButton>(page, "PropEditorBtn", {420, 170, 88, 26}, ">>>...");
  PropEditorBtn->setToolTip("Property editor options");
  PlaceLabel(page, "PropDescriptionLabel", 176, 302, "Description:");
  PropDescription = Place<QLineEdit>(page, "PropDescription", {176, 320, 332, 22});

  QObject::connect(PropListBox, &QListWidget::itemSelectionChanged, this,
                   [this] { PropListBoxClick(); });
}

// The order of the MethodKind entries matches the MethodKind values that ShowMethod uses as
// indexes.
void TComponentSetupDlg::BuildMethodsPage(QWidget* page) {
  MethodsListBox = Place<SortedListBox>(page, "MethodsListBox", {8, 8, 500, 150});
  MethodKind = MakeDropDownList(page, "MethodKind", {8, 168, 110, 22},
                                {"procedure", "function", "constructor", "destructor"});
  PlaceLabel(page, "MethodHeaderLabel", 128, 172, "Header:");
  MethodHeader = Place<QLineEdit>(page, "MethodHeader", {184, 168, 324, 22});
  PlaceLabel(page, "MethodDescriptionLabel", 8, 204, "Description:");
  MethodDescription = Place<QLineEdit>(page, "MethodDescription", {96, 200, 412, 22});
  DoOverride = MakeDropDownList(page, "DoOverride", {8, 232, 330, 22},
                                {"Overrides an inherited method",
                                 "New method, can be overridden (max. speed)",
                                 "New method, can be overridden (min. size)",
                                 "New method, cannot be overridden"});
  MethodScope = Place<RadioGroup>(
      page, "MethodScope", {8, 264, 330, 100}, " Scope ",
      QStringList{"Public", "Protected (component and its descendants)", "Private (component only)"});
  PlaceLabel(page, "WinMessageLabel1", 350, 268, "Windows or VCL message");
  PlaceLabel(page, "WinMessageLabel2", 350, 284, "to handle (advanced):");
  WinMessage = MakeEditableCombo(page, "WinMessage", {350, 304, 158, 22});
  // Offers every name in WinMessageNames, with no entry selected at start.
  for (std::string_view name : WinMessageNames) WinMessage->addItem(Q(name));
  WinMessage->setCurrentIndex(-1);

  QObject::connect(MethodsListBox, &QListWidget::itemSelectionChanged, this,
                   [this] { MethodsListBoxClick(); });
}

// The two auto-exclusive toggle buttons choose which events the list shows, inherited ones by
// default. Each click refills the page, and FillPage changes the group box captions to match.
void TComponentSetupDlg::BuildEventsPage(QWidget* page) {
  EventsListBox = Place<SortedListBox>(page, "EventsListBox", {8, 8, 160, 372});
  ShowInheritedEventsBtn =
      Place<QToolButton>(page, "ShowInheritedEventsBtn", {176, 8, 162, 26});
  ShowInheritedEventsBtn->setText("Show Inherited Events");
  ShowNewEventsBtn = Place<QToolButton>(page, "ShowNewEventsBtn", {346, 8, 162, 26});
  ShowNewEventsBtn->setText("Show New Events");
  for (QToolButton* button : {ShowInheritedEventsBtn, ShowNewEventsBtn}) {
    button->setCheckable(true);
    button->setAutoExclusive(true);
  }
  ShowInheritedEventsBtn->setChecked(true);
  PlaceLabel(page, "EventNameLabel", 176, 50, "Event name:");
  EventName = Place<QLineEdit>(page, "EventName", {268, 46, 240, 22});
  PlaceLabel(page, "EventDescriptionLabel", 176, 80, "Description:");
  EventDescription = Place<QLineEdit>(page, "EventDescription", {268, 76, 240, 22});
  EventsGroupBox = Place<QGroupBox>(page, "EventsGroupBox", {176, 112, 332, 134},
                                    " For inherited events ");
  HandlerArgumentLabel = PlaceLabel(EventsGroupBox, "HandlerArgumentLabel", 10, 24, "Handler:");
  HandlerDecl = Place<QLineEdit>(EventsGroupBox, "HandlerDecl", {10, 42, 312, 22});
  PublishCheckBox = Place<QCheckBox>(EventsGroupBox, "PublishCheckBox", {10, 74, 312, 20},
                                     "Publish event, if not already published");
  OverrideHandlerCheckBox = Place<QCheckBox>(EventsGroupBox, "OverrideHandlerCheckBox",
                                             {10, 100, 312, 20}, "Override handler in parent class");

  QObject::connect(EventsListBox, &QListWidget::itemSelectionChanged, this,
                   [this] { EventsListBoxClick(); });
  QObject::connect(ShowInheritedEventsBtn, &QToolButton::clicked, this,
                   [this] { ShowInheritedEventsBtnClick(); });
  QObject::connect(ShowNewEventsBtn, &QToolButton::clicked, this,
                   [this] { ShowNewEventsBtnClick(); });
}

// VarCreateFreeLabel stays hidden until ShowVariable shows an object variable.
void TComponentSetupDlg::BuildVariablesPage(QWidget* page) {
  VarListBox = Place<SortedListBox>(page, "VarListBox", {8, 8, 160, 372});
  PlaceLabel(page, "VariableNameLabel", 176, 12, "Name:");
  VariableName = Place<QLineEdit>(page, "VariableName", {268, 8, 240, 22});
  PlaceLabel(page, "VariableDataTypeLabel", 176, 40, "Data type:");
  VariableDataType = Place<TDataTypeCombo>(page, "VariableDataType", {268, 36, 240, 22});
  PlaceLabel(page, "VariableDefaultLabel", 176, 68, "Initial value:");
  VariableDefault = Place<TDataValueCombo>(page, "VariableDefault", {268, 64, 240, 22});
  VariableDefault->TypeCombo = VariableDataType;
  VarCreateFreeLabel =
      PlaceLabel(page, "VarCreateFreeLabel", 268, 92, "(Create and Free calls generated)");
  VarCreateFreeLabel->setVisible(false);
  VariableScope = Place<RadioGroup>(page, "VariableScope", {176, 118, 160, 92}, " Scope ",
                                    QStringList{"Public", "Protected", "Private"});
  VariableIsObject = Place<QCheckBox>(page, "VariableIsObject", {348, 128, 160, 20}, "Is object");
  VariableIsSubComponent =
      Place<QCheckBox>(page, "VariableIsSubComponent", {348, 154, 160, 20}, "Is subcomponent");
  PlaceLabel(page, "VariableDescriptionLabel", 176, 224, "Description:");
  VariableDescription = Place<QLineEdit>(page, "VariableDescription", {176, 242, 332, 22});

  QObject::connect(VarListBox, &QListWidget::itemSelectionChanged, this,
                   [this] { VarListBoxClick(); });
}

// Shows the empty state first, so the window is complete even if no definition loads. Both start
// callbacks are optional and are called only when set.
void TComponentSetupDlg::FormCreate(const MainWindowStart& start) {
  FormResizer1->InitializeResizing();
  ShowNoDefinition();
  // An empty callback counts as no other copy running, and the window is then centred on its
  // screen.
  const bool anotherCopy = start.isAnotherInstanceRunning && start.isAnotherInstanceRunning();
  if (!anotherCopy) {
    // Another copy is left where the window manager puts new windows.
    if (QScreen* screen = this->screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  if (start.palettePageNames) {
    std::vector<std::string> names = start.palettePageNames();
    // An empty list leaves the built-in palette names in place.
    if (!names.empty()) SetPaletteNames(std::move(names));
  }
  if (!start.arguments.empty() && start.ui != nullptr) {
    try {
      // Only the first argument is read. Modified is cleared after ShowDefinition, so the fill
      // does not count as an edit.
      if (LoadDefinition(*CurrentDef, start.arguments.front(), *start.ui, start.defaultTargetDir)) {
        EnableDefinitionCommands(true);
        ShowDefinition();
        Modified = false;
      }
    } catch (const std::exception& error) {
      // The window is made all the same, in the no-definition state.
      HandleApplicationException(error);
    }
  }
}

// The tab index, which the k...Page constants address.
int TComponentSetupDlg::CurrentPage() const { return TabbedNotebook1->currentIndex(); }

// Gives -1 for a page index outside the five, for example -1 when no tab is current.
int TComponentSetupDlg::CurrentListIndex() const {
  const int page = CurrentPage();
  return page >= 0 && page < kPageCount ? PageListIndex[static_cast<std::size_t>(page)] : -1;
}

int TComponentSetupDlg::CurrentItemIndex() const {
  const int page = CurrentPage();
  return page >= 0 && page < kPageCount ? PageItemIndex[static_cast<std::size_t>(page)] : -1;
}

// The Main page has no item list, so it and any page outside the five give null.
SortedListBox* TComponentSetupDlg::PageListBox(int page) const {
  switch (page) {
    case kPropertiesPage:
      return PropListBox;
    case kMethodsPage:
      return MethodsListBox;
    case kEventsPage:
      return EventsListBox;
    case kVariablesPage:
      return VarListBox;
    default:
      return nullptr;
  }
}

// Collects the list text of every item whose kind is among the kinds given, in item order, and
// hands it to the list box. The buttons are then set for the current page, which need not be the
// page just filled.
void TComponentSetupDlg::FillItemList(SortedListBox* listBox, std::initializer_list<ItemKind> kinds) {
  std::vector<std::string> lines;
  for (int i = 1; i <= CurrentDef->Count; ++i) {
    const ItemDef& item = CurrentDef->Item(i);
    for (ItemKind kind : kinds) {
      if (item.Kind == kind) {
        lines.push_back(ListEntryText(item));
        break;
      }
    }
  }
  listBox->SetLines(std::move(lines));
  EnableItemButtons(CurrentPage());
}

// Ignores pages outside the five. It clears the page's selection and marks the page filled before
// filling, then disables and clears its controls, so that nothing shows or edits an item until a
// line is selected.
void TComponentSetupDlg::FillPage(int page) {
  if (page < 0 || page >= kPageCount) return;
  FillingScope filling;
  PageListIndex[static_cast<std::size_t>(page)] = -1;
  PageItemIndex[static_cast<std::size_t>(page)] = -1;
  FilledPages.set(static_cast<std::size_t>(page));
  EnablePageControls(page, false);
  ClearPageControls(page);
  const MainInfoDef& info = CurrentDef->MainInfo;
  switch (page) {
    case kMainPage:
      SetEditText(UnitName, info.UnitName);
      UnitNameLimited->setChecked(info.LimitName);
      SetEditText(NewClassName, info.NewClassName);
      // The parent class name is limited to 8 pixels short of the New parent button, so it never
      // runs beneath it.
      SetLabelText(ParentClass, Q(info.ParentClassName), ChangeParentClass->x() - 8);
      SetLabelText(TargetDirLabel, QStringFromPath(info.TargetDir));
      SetEditText(Description, CurrentDef->Global.Descr);
      SetComboText(DefaultPalette, info.DefaultPalette);
      UnitList->clear();
      if (info.Units)
        for (const std::string& unit : *info.Units) UnitList->addItem(Q(unit));
      SetComboText(CopyrightLine, info.CopyrightLine);
      CopyrightLine->KeepLine(info.CopyrightLine);
      break;
    case kPropertiesPage:
      FillItemList(PropListBox, {ItemKind::Property});
      break;
    case kMethodsPage:
      FillItemList(MethodsListBox, {ItemKind::Method});
      break;
    case kEventsPage:
      // The toggle buttons decide which events are listed and how the group box and its controls
      // are labelled.
      if (ShowNewEventsBtn->isChecked()) {
        EventsGroupBox->setTitle(" For new events ");
        PublishCheckBox->setText("Publish event");
        SetLabelText(HandlerArgumentLabel, "Arguments:");
        OverrideHandlerCheckBox->setVisible(false);
        FillItemList(EventsListBox, {ItemKind::NewEvent});
      } else {
        EventsGroupBox->setTitle(" For inherited events ");
        PublishCheckBox->setText("Publish event, if not already published");
        SetLabelText(HandlerArgumentLabel, "Handler:");
        OverrideHandlerCheckBox->setVisible(true);
        FillItemList(EventsListBox, {ItemKind::ExistingEvent});
      }
      break;
    case kVariablesPage:
      FillItemList(VarListBox, {ItemKind::Variable});
      break;
  }
}

// Fills all five pages, with DefinitionOpen false for the duration. Because every page is then
// marked filled, later page changes do not refill them.
void TComponentSetupDlg::RefillAllPages() {
  DefinitionOpen = false;
  FilledPages.reset();
  for (int page = 0; page < kPageCount; ++page) FillPage(page);
  DefinitionOpen = true;
}

// The Main page has no case, because its controls stay enabled. On the Properties page, the
// visibility label is also cleared and the link label reset to "Variable:".
void TComponentSetupDlg::EnablePageControls(int page, bool enabled) {
  switch (page) {
    case kPropertiesPage:
      for (QWidget* control :
           std::initializer_list<QWidget*>{InheritedProp, ReadOnly, PropName, PropType, PropDefault,
                                           PropSpecialCombo, PropEditorBtn, UseReadMethod,
                                           UseWriteMethod, UnpublishProp, PropDescription})
        control->setEnabled(enabled);
      SetLabelText(PropVisibilityLabel, QString());
      SetLabelText(VarOrLinkLabel, "Variable:");
      break;
    case kMethodsPage:
      for (QWidget* control : std::initializer_list<QWidget*>{
               MethodKind, MethodHeader, MethodScope, DoOverride, WinMessage, MethodDescription})
        control->setEnabled(enabled);
      break;
    case kEventsPage:
      for (QWidget* control : std::initializer_list<QWidget*>{
               EventName, EventDescription, OverrideHandlerCheckBox, PublishCheckBox, HandlerDecl})
        control->setEnabled(enabled);
      break;
    case kVariablesPage:
      for (QWidget* control : std::initializer_list<QWidget*>{
               VariableDataType, VariableDefault, VariableName, VariableScope,
               VariableDescription, VariableIsObject, VariableIsSubComponent})
        control->setEnabled(enabled);
      VarCreateFreeLabel->setVisible(false);
      break;
    default:
      break;
  }
}

// Empties the page's item controls so that no values from a previously shown item remain. The
// scope radio groups go back to their first entry.
void TComponentSetupDlg::ClearPageControls(int page) {
  switch (page) {
    case kPropertiesPage:
      // The boxes stay as EnablePageControls left them: enabled boxes without
      // an item would write into no item.
      for (QCheckBox* box : {InheritedProp, ReadOnly, UseReadMethod, UseWriteMethod, UnpublishProp})
        box->setChecked(false);
      PropName->clear();
      PropType->setCurrentText(QString());
      PropDefault->setCurrentText(QString());
      PropDescription->clear();
      PropSpecialCombo->SetSelection(psNone);
      PropSpecialCombo->SetDataType("");
      SetLabelText(PropVisibilityLabel, QString());
      SetLabelText(PropVarName, QString());
      break;
    case kMethodsPage:
      MethodKind->setCurrentIndex(-1);
      MethodHeader->clear();
      WinMessage->setCurrentIndex(-1);
      WinMessage->setCurrentText(QString());
      MethodDescription->clear();
      MethodScope->SetItemIndex(0);
      DoOverride->setCurrentIndex(-1);
      break;
    case kEventsPage:
      EventName->clear();
      EventDescription->clear();
      HandlerDecl->clear();
      OverrideHandlerCheckBox->setChecked(false);
      PublishCheckBox->setChecked(false);
      break;
    case kVariablesPage:
      VariableDataType->setCurrentText(QString());
      VariableDefault->setCurrentText(QString());
      VariableName->clear();
      VariableDescription->clear();
      VariableScope->SetItemIndex(0);
      break;
    default:
      break;
  }
}

// Copies the selected line's item into the page's controls. Modified is saved first and restored
// at the end, so showing an item does not mark the definition changed. The selection is stored in
// the current page's slot, so the list box must belong to the current page.
void TComponentSetupDlg::ShowSelectedItem(SortedListBox* listBox, ItemKind kind) {
  const int page = CurrentPage();
  const auto slot = static_cast<std::size_t>(page);
  const bool keptModified = Modified;
  FillingScope filling;
  const int line = listBox->ItemIndex();
  if (line < 0) {
    // Without a selected line there is no item: Delete, Code and Text would
    // act on the one shown before.
    EnablePageControls(page, false);
    PageListIndex[slot] = -1;
    PageItemIndex[slot] = -1;
    EnableItemButtons(page);
    return;
  }
  const std::string text = listBox->Line(line);
  const int index = FindItemByListEntry(*CurrentDef, text, page);
  // A selected line that matches no item means the list and the definition disagree, so filling
  // stops here.
  if (index < 0)
    throw std::runtime_error("Item \"" + text + "\" could not be found after listbox click on tab " +
                             std::to_string(page));
  // Add is already on for item pages; the other three need a selected item, which now exists.
  for (QPushButton* button : {DeleteBtn, CodeBtn, HelpTextBtn}) button->setEnabled(true);
  PageItemIndex[slot] = index;
  PageListIndex[slot] = line;
  // All of the page's controls are enabled first; the Show methods then disable those that do not
  // apply to this item.
  EnablePageControls(page, true);
  const ItemDef& item = CurrentDef->Item(index);
  switch (page) {
    case kPropertiesPage:
      ShowProperty(item);
      break;
    case kMethodsPage:
      ShowMethod(item);
      break;
    case kEventsPage:
      ShowEvent(item, kind);
      break;
    case kVariablesPage:
      ShowVariable(item);
      break;
    default:
      break;
  }
  Modified = keptModified;
}

// The order of the steps matters, because later steps override earlier ones. Indexed and linked
// properties lose the read and write method boxes, and a linked object property also loses
// ReadOnly. An inherited property ends with both method boxes unchecked and disabled, and its
// special combo's data type cleared.
void TComponentSetupDlg::ShowProperty(const ItemDef& item) {
  const PropertyDef& prop = item.Prop;
  InheritedProp->setChecked(prop.IN);
  ReadOnly->setChecked(prop.RO);
  SetEditText(PropName, prop.Name);
  SetComboText(PropType, prop.PropType);
  if (IsIndexedKind(prop.SP)) {
    UseReadMethod->setEnabled(false);
    UseWriteMethod->setEnabled(false);
  }
  if (!prop.Link.empty()) {
    UseReadMethod->setEnabled(false);
    UseWriteMethod->setEnabled(false);
    InheritedProp->setEnabled(false);
    if (IsObjectKind(prop.SP)) ReadOnly->setEnabled(false);
    PropSpecialCombo->setEnabled(false);
    SetLabelText(VarOrLinkLabel, "Links with:");
  } else {
    SetLabelText(VarOrLinkLabel, "Variable:");
  }
  // A new object property has no default value, so its default box is emptied and disabled.
  if (IsObjectKind(prop.SP) && !prop.IN) {
    PropDefault->setCurrentText(QString());
    PropDefault->setEnabled(false);
  } else {
    SetComboText(PropDefault, prop.PropDefault);
  }
  SetLabelText(PropVisibilityLabel, Q(PropertyVisibilityText(prop)));
  PropSpecialCombo->SetDataType(prop.PropType);
  PropSpecialCombo->SetSelection(prop.SP);
  UseReadMethod->setChecked(prop.RM);
  UnpublishProp->setChecked(prop.Hide);
  PropEditorBtn->setEnabled(!prop.RO);
  if (prop.IN) {
    UseReadMethod->setChecked(false);
    UseReadMethod->setEnabled(false);
    UseWriteMethod->setChecked(false);
    UseWriteMethod->setEnabled(false);
    PropSpecialCombo->SetDataType("");
  } else if (prop.RO) {
    UseWriteMethod->setChecked(false);
    UseWriteMethod->setEnabled(false);
  } else {
    // Only a property that is neither linked nor indexed can use a write method.
    UseWriteMethod->setEnabled(prop.Link.empty() && !IsIndexedKind(prop.SP));
    UseWriteMethod->setChecked(prop.WM);
  }
  SetEditText(PropDescription, item.Descr);
  UpdatePropertyLabels();
}

void TComponentSetupDlg::ShowMethod(const ItemDef& item) {
  const MethodDef& method = item.Method;
  // A kind beyond the combo's entries shows no selection.
  MethodKind->setCurrentIndex(method.MethodKind < MethodKind->count() ? method.MethodKind : -1);
  SetEditText(MethodHeader, method.Header);
  MethodScope->SetItemIndex(method.S);
  if (method.Ov)
    DoOverride->setCurrentIndex(0);
  else if (method.Mode <= mmStatic)
    DoOverride->setCurrentIndex(method.Mode + 1);
  SetComboText(WinMessage, method.WinMessage);
  SetEditText(MethodDescription, item.Descr);
}

// A new event has no parent handler to override, so that box is unchecked and disabled, while
// Publish and the argument edit stay usable. An inherited event keeps the enabled states that
// EnablePageControls set.
void TComponentSetupDlg::ShowEvent(const ItemDef& item, ItemKind kind) {
  SetEditText(EventDescription, item.Descr);
  if (kind == ItemKind::NewEvent) {
    SetEditText(EventName, item.NewEvent.Name);
    OverrideHandlerCheckBox->setChecked(false);
    OverrideHandlerCheckBox->setEnabled(false);
    PublishCheckBox->setEnabled(true);
    PublishCheckBox->setChecked(item.NewEvent.P);
    HandlerDecl->setEnabled(true);
    SetEditText(HandlerDecl, item.NewEvent.Arglist);
  } else {
    SetEditText(EventName, item.Event.Name);
    OverrideHandlerCheckBox->setChecked(item.Event.Ov);
    PublishCheckBox->setChecked(item.Event.P);
    SetEditText(HandlerDecl, item.Event.HandlerDecl);
  }
}

// An object variable takes no initial value: its default box is disabled, and the label noting the
// generated Create and Free calls is shown.
void TComponentSetupDlg::ShowVariable(const ItemDef& item) {
  const VariableDef& var = item.Var;
  SetComboText(VariableDataType, var.DataType);
  if (var.IsObject) {
    VariableDefault->setCurrentText(QString());
    VariableDefault->setEnabled(false);
    VarCreateFreeLabel->setVisible(true);
  } else {
    SetComboText(VariableDefault, var.Default);
    VarCreateFreeLabel->setVisible(false);
  }
  SetEditText(VariableName, var.Name);
  VariableScope->SetItemIndex(var.Sc);
  SetEditText(VariableDescription, item.Descr);
  VariableIsObject->setChecked(var.IsObject);
  VariableIsSubComponent->setChecked(var.IsSubComponent);
}

// Reads the name and Inherited box from the controls, not from the stored item, so the labels
// follow edits in progress. For example, the name "Color" shows "FColor". A linked property shows
// its link instead. The label is empty for an inherited or indexed property, or when the name is
// empty. An index outside 1..Count changes nothing.
void TComponentSetupDlg::UpdatePropertyLabels() {
  const int index = PageItemIndex[kPropertiesPage];
  if (index < 1 || index > CurrentDef->Count) return;
  const PropertyDef& prop = CurrentDef->Item(index).Prop;
  QString varName;
  if (!PropName->text().isEmpty() && !InheritedProp->isChecked() && !IsIndexedKind(prop.SP))
    varName = !prop.Link.empty() ? Q(prop.Link) : "F" + PropName->text();
  SetLabelText(PropVarName, varName);
  SetLabelText(PropVisibilityLabel, Q(PropertyVisibilityText(prop)));
}

// Finds the item's line by its list text, gives the list focus, selects the line and shows the
// item. ShowSelectedItem reads the selection back from the list.
void TComponentSetupDlg::SelectItemInList(int page, const ItemDef& item) {
  SortedListBox* listBox = PageListBox(page);
  if (listBox == nullptr) return;
  const int line = listBox->IndexOf(ListEntryText(item));
  listBox->setFocus();
  listBox->SetItemIndex(line);
  ShowSelectedItem(listBox, item.Kind);
}

// Rewrites the selected line after the item's fields have changed, then selects it again. Nothing
// happens without a selected line or a valid item index.
void TComponentSetupDlg::RefreshCurrentListEntry(SortedListBox* listBox) {
  const int line = CurrentListIndex();
  const int index = CurrentItemIndex();
  if (line < 0 || index < 1 || index > CurrentDef->Count) return;
  listBox->SetLine(line, ListEntryText(CurrentDef->Item(index)));
  listBox->SetItemIndex(line);
}

// On the Main page, Code and Text act on the whole definition: Add and Delete are off, and Code is
// the default button. On item pages, Add is on and is the default, while the other three need a
// selected line. keyPressEvent uses the default flag to decide what Enter clicks.
void TComponentSetupDlg::EnableItemButtons(int page) {
  if (page == kMainPage) {
    AddBtn->setEnabled(false);
    DeleteBtn->setEnabled(false);
    CodeBtn->setEnabled(true);
    HelpTextBtn->setEnabled(true);
    AddBtn->setDefault(false);
    CodeBtn->setDefault(true);
    return;
  }
  CodeBtn->setDefault(false);
  AddBtn->setDefault(true);
  const bool selected = page >= 0 && page < kPageCount &&
                        PageListIndex[static_cast<std::size_t>(page)] != -1;
  AddBtn->setEnabled(true);
  DeleteBtn->setEnabled(selected);
  CodeBtn->setEnabled(selected);
  HelpTextBtn->setEnabled(selected);
}

// Setting the page this way skips the fill-on-change and the help context update.
void TComponentSetupDlg::SetActivePage(int page) {
  // The page-change handler is for the user's own changes of page.
  const QSignalBlocker blocker(TabbedNotebook1);
  TabbedNotebook1->setCurrentIndex(page);
}

// An untitled definition shows "(Untitled)"; otherwise the caption shows the file name.
void TComponentSetupDlg::SetCaption() {
  const std::string& fileName = CurrentDef->MainInfo.FileName;
  setWindowTitle(fileName.empty()
                     ? QString("Component Definition - (Untitled)")
                     : "Component Definition - " + QStringFromPath(fileName));
}

void TComponentSetupDlg::SetDescriptionLimits() {
  for (QLineEdit* edit :
       {Description, PropDescription, MethodDescription, EventDescription, VariableDescription})
    edit->setMaxLength(kDescriptionLength);
}

// DefinitionOpen stays false until RefillAllPages sets it at the end. The help context 100 belongs
// to the Main page, which is made current before the refill.
void TComponentSetupDlg::ShowDefinition() {
  DefinitionOpen = false;
  SetCaption();
  ExitConfirmed = false;
  SetActivePage(kMainPage);
  SetDescriptionLimits();
  RefillAllPages();
  HelpContext = 100;
  ShowDefinitionControls(true);
}

// Clearing FilledPages makes every page fill again once a definition is shown. The help context 0
// belongs to the empty state.
void TComponentSetupDlg::ShowNoDefinition() {
  DefinitionOpen = false;
  ExitConfirmed = false;
  setWindowTitle("Component Definition - (None)");
  Modified = false;
  SetActivePage(kMainPage);
  FilledPages.reset();
  SetDescriptionLimits();
  HelpContext = 0;
  EnableDefinitionCommands(false);
  ShowDefinitionControls(false);
}

// In the empty state the client area turns teal, and the notebook, the main labels and the item
// buttons are hidden.
void TComponentSetupDlg::ShowDefinitionControls(bool show) {
  QPalette palette = clientArea_->palette();
  palette.setColor(QPalette::Window,
                   show ? QApplication::palette().color(QPalette::Window) : QColor(0, 128, 128));
  clientArea_->setPalette(palette);
  for (QWidget* control : std::initializer_list<QWidget*>{
           TabbedNotebook1, NewClassNameLabel, UnitNameLabel, UnitListLabel, CopyrightLineLabel,
           DefaultPaletteLabel, AddBtn, DeleteBtn, CodeBtn, HelpTextBtn})
    control->setVisible(show);
}

// Only disables the item buttons; enabling is left to EnableItemButtons, page by page.
void TComponentSetupDlg::EnableDefinitionCommands(bool enable) {
  if (!enable)
    for (QPushButton* button : {AddBtn, DeleteBtn, CodeBtn, HelpTextBtn}) button->setEnabled(false);
}

// Sorts the names with ListLineLess. The text already in the box is kept across the clear and
// restored afterwards, with no list entry selected.
void TComponentSetupDlg::SetPaletteNames(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(), ListLineLess);
  const QString text = DefaultPalette->currentText();
  DefaultPalette->clear();
  for (const std::string& name : names) DefaultPalette->addItem(Q(name));
  DefaultPalette->setCurrentIndex(-1);
  DefaultPalette->setCurrentText(text);
}

void TComponentSetupDlg::PropListBoxClick() { ShowSelectedItem(PropListBox, ItemKind::Property); }

void TComponentSetupDlg::MethodsListBoxClick() { ShowSelectedItem(MethodsListBox, ItemKind::Method); }

// The toggle state decides which event kind the selected line is shown as.
void TComponentSetupDlg::EventsListBoxClick() {
  ShowSelectedItem(EventsListBox,
                   ShowNewEventsBtn->isChecked() ? ItemKind::NewEvent : ItemKind::ExistingEvent);
}

void TComponentSetupDlg::VarListBoxClick() { ShowSelectedItem(VarListBox, ItemKind::Variable); }

// Switching between inherited and new events refills the Events page with the other list.
void TComponentSetupDlg::ShowInheritedEventsBtnClick() { FillPage(CurrentPage()); }

void TComponentSetupDlg::ShowNewEventsBtnClick() { FillPage(CurrentPage()); }

// The help context is 100 plus the page index; for example, the Events page gets 103. A page is
// filled only if it is not yet filled since the last refill.
void TComponentSetupDlg::TabbedNotebook1PageChange(int newPage) {
  if (newPage < 0 || newPage >= kPageCount) return;
  HelpContext = 100 + newPage;
  if (!FilledPages.test(static_cast<std::size_t>(newPage))) FillPage(newPage);
  EnableItemButtons(newPage);
}

// After the base resize, the resizer rescales the controls to the new size.
void TComponentSetupDlg::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResizer1->ResizeAll();
}

// Only Enter or keypad Enter with no other modifier is handled here. A focused push button is
// clicked first; otherwise whichever of Add or Code is the default is clicked. For example, Enter
// in PropName clicks Add. A hidden or disabled button passes the key on.
void TComponentSetupDlg::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // A main window has no default button of its own; the edits, lists and
  // combo boxes leave Enter to it.
  QPushButton* button = qobject_cast<QPushButton*>(focusWidget());
  if (button == nullptr)
    for (QPushButton* candidate : {AddBtn, CodeBtn})
      if (candidate->isDefault()) button = candidate;
  if (button != nullptr && button->isVisible() && button->isEnabled()) {
    button->click();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace tarnholt
