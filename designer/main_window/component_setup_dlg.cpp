/*
 * Builds the main window: a tab notebook with five pages of controls at fixed pixel positions,
 * four item buttons beside it, a resizer, length limits on the text fields, and the signal
 * connections. The constructor has to run before FormCreate. FormCreate hooks the window up to the
 * start-up data, puts it into the no-definition state, centres it unless another copy is running,
 * and replaces the palette names. It then loads the first command-line argument as a definition
 * file. When that load fails or throws, the window stays in the no-definition state. The window
 * also handles Enter for its default button and silences its children's signals when it is
 * destroyed.
 */
#include "designer/main_window/component_setup_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "definition/definition_reader.h"
#include "designer/commands/menu_actions.h"
#include "designer/designed_controls.h"
#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/form_resizer.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/win_message_names.h"
#include "platform/file_contents.h"
#include "platform/message_text.h"
#include "platform/qt/application.h"
#include "platform/qt/form_focus.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"
#include "platform/qt/typed_text_guard.h"
#include "platform/windows_paths.h"

// The main window's creation: its pages and controls as designed, and what
// it takes from the program around it at start-up.

namespace tarnholt {
namespace {

// Throws for a Windows path that names no file (File: the Linux path taken
// for it): named as given, with the Linux file it stands for. Taken as a
// Linux name, it would be reported as a file of that odd name in the
// current folder.
void RefuseMissingWindowsPath(const std::string& argument, const std::string& file) {
  // Arguments without a Windows drive letter are not checked here. symlink_status makes a link
  // whose target is missing still count as existing, and a failed status check counts as missing.
  const std::optional<char> drive = WindowsDriveOf(argument);
  std::error_code error;
  if (!drive || std::filesystem::exists(std::filesystem::symlink_status(file, error))) return;
  const MessageText opening = "Could not open " + MessageText::Path(argument);
  // When the Windows path maps to a Linux path, the message names both paths and gives the reason
  // the Linux file could not be opened.
  if (const std::optional<std::string> linuxPath = LinuxPathOfWindowsPath(argument))
    throw MessageError(opening + " (" + MessageText::Path(*linuxPath) + ")" +
                       OpenFailureReason(*linuxPath));
  // The drive letter and a colon, for example 'Q' becomes "Q:". If "Q:\" has no Linux path, the
  // prefix has no such drive.
  const std::string driveName{*drive, ':'};
  if (!LinuxPathOfWindowsPath(driveName + "\\"))
    throw MessageError(opening + ": no drive " + driveName + " in the Wine prefix in " +
                       MessageText::Path(WinePrefixFolder()));
  // The drive exists, but the path still gave no Linux path, so the failure is reported for the
  // argument as given.
  throw MessageError(opening + OpenFailureReason(argument));
}


// The designed size of the window's client area.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 430;

// The palette pages offered before start-up supplies its own names; SetPaletteNames replaces them.
const QStringList kBuiltInPalettePages = {"Additional", "Data Access", "Data Controls", "Dialogs",
                                          "Internet",   "Samples",     "Standard",      "System",
                                          "Win 3.1",    "Win32",       "Win95"};

// A combo that only picks from its list, with nothing chosen at first.
QComboBox* MakeDropDownList(QWidget* parent, const char* name, QRect bounds,
                            const QStringList& items) {
  auto* combo = Place<QComboBox>(parent, name, bounds);
  combo->addItems(items);
  combo->setCurrentIndex(-1);
  return combo;
}

// NoInsert keeps text the user types from being added to the list when Enter is pressed.
QComboBox* MakeEditableCombo(QWidget* parent, const char* name, QRect bounds) {
  auto* combo = Place<QComboBox>(parent, name, bounds);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

}  // namespace

TComponentSetupDlg::TComponentSetupDlg(QWidget* parent) : QMainWindow(parent) {
  setObjectName("ComponentSetupDlg");
  // The font is given a pixel size rather than a point size, so text keeps the same size against
  // the fixed pixel positions on any screen.
  QFont designFont = font();
  designFont.setPixelSize(12);
  setFont(designFont);

  clientArea_ = new QWidget(this);
  // The background has to be filled automatically, or the Window colour ShowDefinitionControls
  // puts into the palette would not be painted.
  clientArea_->setAutoFillBackground(true);
  setCentralWidget(clientArea_);
  BuildMenus();
  // The menu items' hints show in the status bar.
  statusBar()->setSizeGripEnabled(false);
  // The designed client area lies between the menu bar and the status bar.
  resize(kDesignWidth,
         kDesignHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

  // The notebook ends at x 528; the item buttons stand 10 pixels to its right, at x 538.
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
  // The buttons stay off until a definition is shown and EnableItemButtons sets them.
  for (QPushButton* button : {AddBtn, DeleteBtn, CodeBtn, HelpTextBtn}) button->setEnabled(false);
  AddBtn->setDefault(true);

  // The page-change handler is connected after the tabs exist: adding the first tab to a
  // QTabWidget emits currentChanged, which would otherwise call it while the window is still being
  // built.
  QObject::connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
                   [this](int page) { TabbedNotebook1PageChange(page); });

  FormResizer1 = new TFormResizer(this);
  FormResizer1->setObjectName("FormResizer1");
  FormResizer1->EnforceMinSize = true;
  // Run after all pages are built, since it reads the fields they create.
  LimitFieldsToTheirWidths();
  ConnectHandlers();
}

// Only editable combos have a lineEdit(); DefaultPalette and WinMessage are made editable by
// MakeEditableCombo.
void TComponentSetupDlg::LimitFieldsToTheirWidths() {
  // The fields store at most this much; a box that took more would show a
  // name the definition does not hold.
  const std::pair<QLineEdit*, std::size_t> widths[] = {
      {NewClassName, decltype(MainInfoDef::NewClassName)::kCapacity},
      {UnitName, kUnitNameWidth},
      {DefaultPalette->lineEdit(), decltype(MainInfoDef::DefaultPalette)::kCapacity},
      {PropName, decltype(PropertyDef::Name)::kCapacity},
      {PropType->lineEdit(), decltype(PropertyDef::PropType)::kCapacity},
      {PropDefault->lineEdit(), decltype(PropertyDef::PropDefault)::kCapacity},
      {MethodHeader, decltype(MethodDef::Header)::kCapacity},
      {WinMessage->lineEdit(), decltype(MethodDef::WinMessage)::kCapacity},
      {EventName, decltype(ExistingEventDef::Name)::kCapacity},
      {HandlerDecl, decltype(ExistingEventDef::HandlerDecl)::kCapacity},
      {VariableName, decltype(VariableDef::Name)::kCapacity},
      {VariableDataType->lineEdit(), decltype(VariableDef::DataType)::kCapacity},
      {VariableDefault->lineEdit(), decltype(VariableDef::Default)::kCapacity},
  };
  // Each capacity is a std::size_t, converted to the int that setMaxLength takes.
  for (const auto& [edit, width] : widths) edit->setMaxLength(static_cast<int>(width));
}

TComponentSetupDlg::~TComponentSetupDlg() {
  // QWidget's destructor closes the window, which takes the focus out of the
  // field being edited: by then this window's handlers are gone, so none may
  // run.
  delete focus_;
  // The pointer is cleared so that nothing can reach the deleted object through it afterwards.
  focus_ = nullptr;
  // Every descendant object's signals are blocked, not only the window's direct children.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

// The four labels kept in members are the ones ShowDefinitionControls hides with no definition.
// ParentClass and TargetDirLabel start empty and get their text and width from SetLabelText.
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
  // Adding items selects the first one, so the selection is cleared again to leave no palette
  // chosen.
  DefaultPalette->setCurrentIndex(-1);
  CopyrightLineLabel = PlaceLabel(page, "CopyrightLineLabel", 10, 278, "Copyright line:");
  CopyrightLine = Place<TCopyrightCombo>(page, "CopyrightLine", {132, 274, 372, 22});
  PlaceLabel(page, "TargetDirCaption", 10, 312, "Target directory:");
  TargetDirLabel = PlaceLabel(page, "TargetDirLabel", 132, 312, QString());
  TargetDirBtn = Place<QPushButton>(page, "TargetDirBtn", {392, 336, 112, 26}, "Ne&w target...");
  ComponentEditorBtn =
      Place<QPushButton>(page, "ComponentEditorBtn", {392, 132, 112, 26}, "Component editor...");
  // The component editor button is created but kept hidden.
  ComponentEditorBtn->setVisible(false);
}

void TComponentSetupDlg::BuildPropertiesPage(QWidget* page) {
  PropListBox = Place<SortedListBox>(page, "PropListBox", {8, 8, 160, 372});
  PlaceLabel(page, "PropNameLabel", 176, 12, "Name:");
  PropName = Place<QLineEdit>(page, "PropName", {268, 8, 240, 22});
  PlaceLabel(page, "PropTypeLabel", 176, 40, "Data type:");
  PropType = Place<TDataTypeCombo>(page, "PropType", {268, 36, 240, 22});
  PropType->SetIsProperty(true);
  PlaceLabel(page, "PropDefaultLabel", 176, 68, "Default value:");
  PropDefault = Place<TDataValueCombo>(page, "PropDefault", {268, 64, 240, 22});
  // The default-value combo is linked to the data type combo above it.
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

  // itemSelectionChanged also fires for selection changes made by code, not only for clicks.
  QObject::connect(PropListBox, &QListWidget::itemSelectionChanged, this,
                   [this] { PropListBoxClick(); });
}

void TComponentSetupDlg::BuildMethodsPage(QWidget* page) {
  MethodsListBox = Place<SortedListBox>(page, "MethodsListBox", {8, 8, 500, 150});
  MethodKind = MakeDropDownList(page, "MethodKind", {8, 168, 110, 22},
                                {"procedure", "function", "constructor", "destructor"});
  PlaceLabel(page, "MethodHeaderLabel", 128, 172, "Header:");
  MethodHeader = Place<QLineEdit>(page, "MethodHeader", {184, 168, 324, 22});
  PlaceLabel(page, "MethodDescriptionLabel", 8, 204, "Description:");
  MethodDescription = Place<QLineEdit>(page, "MethodDescription", {96, 200, 412, 22});
  // Starts with no choice; ClearPageControls returns it to that state.
  DoOverride = MakeDropDownList(page, "DoOverride", {8, 232, 330, 22},
                                {"Overrides an inherited method",
                                 "New method, can be overridden (max. speed)",
                                 "New method, can be overridden (min. size)",
                                 "New method, cannot be overridden"});
  // ClearPageControls returns this group to its first option, Public.
  MethodScope = Place<RadioGroup>(
      page, "MethodScope", {8, 264, 330, 100}, " Scope ",
      QStringList{"Public", "Protected (component and its descendants)", "Private (component only)"});
  PlaceLabel(page, "WinMessageLabel1", 350, 268, "Windows or VCL message");
  PlaceLabel(page, "WinMessageLabel2", 350, 284, "to handle (advanced):");
  WinMessage = MakeEditableCombo(page, "WinMessage", {350, 304, 158, 22});
  // Every name in WinMessageNames is offered, converted from Windows-1252 by Q, and none is chosen
  // at first.
  for (std::string_view name : WinMessageNames) WinMessage->addItem(Q(name));
  WinMessage->setCurrentIndex(-1);

  QObject::connect(MethodsListBox, &QListWidget::itemSelectionChanged, this,
                   [this] { MethodsListBoxClick(); });
}

void TComponentSetupDlg::BuildEventsPage(QWidget* page) {
  EventsListBox = Place<SortedListBox>(page, "EventsListBox", {8, 8, 160, 372});
  ShowInheritedEventsBtn =
      Place<QToolButton>(page, "ShowInheritedEventsBtn", {176, 8, 162, 26});
  ShowInheritedEventsBtn->setText("Show Inherited Events");
  ShowNewEventsBtn = Place<QToolButton>(page, "ShowNewEventsBtn", {346, 8, 162, 26});
  ShowNewEventsBtn->setText("Show New Events");
  // Auto-exclusive checkable buttons work as a pair of radio buttons, so exactly one of them stays
  // checked.
  for (QToolButton* button : {ShowInheritedEventsBtn, ShowNewEventsBtn}) {
    button->setCheckable(true);
    button->setAutoExclusive(true);
  }
  // Inherited events are shown first, matching the group box title and the branch FillPage takes
  // when ShowNewEventsBtn is not checked.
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
  // clicked is emitted only for clicks by the user, not when code calls setChecked, so changing
  // the toggle from code does not run these handlers.
  QObject::connect(ShowInheritedEventsBtn, &QToolButton::clicked, this,
                   [this] { ShowInheritedEventsBtnClick(); });
  QObject::connect(ShowNewEventsBtn, &QToolButton::clicked, this,
                   [this] { ShowNewEventsBtnClick(); });
}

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
  // Hidden at first; EnablePageControls hides it again on every call.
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

// ShowNoDefinition runs before any load, so a failed or refused load leaves the window with no
// definition. The typed-text guard and the file load both need start.ui.
void TComponentSetupDlg::FormCreate(const MainWindowStart& start) {
  ui_ = start.ui;
  if (ui_ != nullptr) GuardTypedText(this, *ui_);
  FormResizer1->InitializeResizing();
  ShowNoDefinition();
  // A missing isAnotherInstanceRunning callback counts as no other copy running.
  const bool anotherCopy = start.isAnotherInstanceRunning && start.isAnotherInstanceRunning();
  if (!anotherCopy) {
    // Another copy is left where the window manager puts new windows.
    if (QScreen* screen = this->screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  // Made visible here rather than in the constructor.
  Threadhelp1->setVisible(true);
  if (start.palettePageNames) {
    std::vector<std::string> names = start.palettePageNames();
    // An empty list of names keeps the built-in palette pages.
    if (!names.empty()) SetPaletteNames(std::move(names));
  }
  if (!start.arguments.empty() && start.ui != nullptr) {
    try {
      // Started by Wine, the file comes as a Windows path ("C:\comps\dials.cd").
      const std::string& argument = start.arguments.front();
      const std::string file = LinuxPathOfArgument(argument);
      RefuseMissingWindowsPath(argument, file);
      bool incomplete = false;
      if (LoadDefinitionFile(*CurrentDef, file, *start.ui, start.defaultTargetDir, &incomplete)) {
        EnableDefinitionCommands(true);
        ShowDefinition();
        // Set after ShowDefinition, so a definition that loaded only partly starts out marked as
        // Modified.
        Modified = incomplete;
      }
    } catch (const std::exception& error) {
      // The window is made all the same, in the no-definition state.
      HandleApplicationException(error);
    }
  }
}

// stable_sort keeps names that ListLineLess treats as equal in the order they were given.
void TComponentSetupDlg::SetPaletteNames(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(), ListLineLess);
  const QString text = DefaultPalette->currentText();
  DefaultPalette->clear();
  for (const std::string& name : names) DefaultPalette->addItem(Q(name));
  DefaultPalette->setCurrentIndex(-1);
  // Choosing no item and then restoring the text keeps what the box showed. For example, "Samples"
  // stays in the editable box even if the new list has no such page.
  DefaultPalette->setCurrentText(text);
}

void TComponentSetupDlg::resizeEvent(QResizeEvent* event) {
  // The base class handles the event first, then the resizer lays the controls out again for the
  // new size.
  QMainWindow::resizeEvent(event);
  FormResizer1->ResizeAll();
}

void TComponentSetupDlg::keyPressEvent(QKeyEvent* event) {
  // FormKeyDown gets the key first; when it returns true, nothing else handles the key.
  if (FormKeyDown(event)) return;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the keypad still counts, but Enter with Shift, Ctrl or Alt goes to the base class.
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // A main window has no default button of its own; the edits, lists and
  // combo boxes leave Enter to it.
  QPushButton* button = qobject_cast<QPushButton*>(focusWidget());
  // With no button focused, the default among Add and Code is used. On the Main page that is Code,
  // so Enter in a Main page field clicks Code when it is enabled.
  if (button == nullptr)
    for (QPushButton* candidate : {AddBtn, CodeBtn})
      if (candidate->isDefault()) button = candidate;
  // A hidden or disabled button is not clicked, and the key goes on to the base class.
  if (button != nullptr && button->isVisible() && button->isEnabled()) {
    button->click();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace tarnholt
