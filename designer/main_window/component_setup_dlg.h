#pragma once
// The designer's main window: the one open definition, CurrentDef, on a
// notebook of five pages (Main, Properties, Methods, Events, Variables). It
// fills the pages from the definition, ties each list line to its
// item by the line's text, shows the selected item in the page's controls
// and keeps the window's two states: a definition shown, or none.
//
// The one class is written in a file per concern: component_setup_dlg.cpp
// (creation and layout), component_setup_display.cpp (filling the pages,
// the item buttons, the display states), component_setup_item_view.cpp (list
// lines and the item shown), component_setup_events.cpp (which handler each
// control's events run), component_setup_fields.cpp and
// component_setup_property_fields.cpp (the fields' change, click, Enter and
// Exit handlers), component_setup_names.cpp (the name fields: what they
// refuse, whichever way they are left), component_setup_items.cpp (Add and
// Delete), component_setup_page_buttons.cpp (the pages' buttons and the boxes that
// ask before they change something), component_setup_dlg_code.cpp (the Code
// and Text commands), component_setup_menus.cpp (the menu bar),
// component_setup_commands.cpp (the menu commands and the window's close).

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"
#include "platform/folder_chooser.h"
#include "platform/ui.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace tarnholt {

class RadioGroup;
class SortedListBox;
class TCopyrightCombo;
class TDataTypeCombo;
class TDataValueCombo;
class TPropSpecialCombo;
class FormFocus;
class TFormResizer;
class ItemMoves;
class TMenuActions;
enum class SaveOutcome;
class Ui;

// Page numbers of the notebook.
enum PageNumber : int {
  kMainPage = 0,
  kPropertiesPage = 1,
  kMethodsPage = 2,
  kEventsPage = 3,
  kVariablesPage = 4,
};
constexpr int kPageCount = 5;
// The unit name box takes at most this many characters, 8 while limited.
constexpr int kUnitNameWidth = decltype(MainInfoDef::UnitName)::kCapacity;

// Per page, the selected list line and the index (1..Count) of the item
// shown; -1 when none. The Main page keeps -1.
extern std::array<int, kPageCount> PageListIndex;
extern std::array<int, kPageCount> PageItemIndex;
// Set while the window puts definition data into its own controls; the
// fields' change and click handlers do nothing while it is set.
extern bool Filling;

// The list line of an item: "Name : Type" for properties and variables, the
// header for a method, the name for an event; empty for a Main item.
std::string ListEntryText(const ItemDef& item);
// The first item (1..Count) of a kind searched on Page whose list line is
// Text exactly; -1 when none.
int FindItemByListEntry(const ComponentDef& def, std::string_view text, int page);
// "hidden" for an unpublished inherited property, else its scope keyword.
std::string PropertyVisibilityText(const PropertyDef& prop);

// The open dialog of definition files, as the window starts with it.
FileRequest DefinitionOpenDialog();

// What the window's creation needs from the program around it.
struct MainWindowStart {
  // The command-line arguments after the program's name.
  std::vector<std::string> arguments;
  std::function<bool()> isAnotherInstanceRunning;
  // The IDE's palette page names; empty keeps the built-in list.
  std::function<std::vector<std::string>()> palettePageNames;
  // The messages of a definition read, and of the window, go here.
  Ui* ui = nullptr;
  std::string defaultTargetDir;
};

class TComponentSetupDlg : public QMainWindow {
 public:
  explicit TComponentSetupDlg(QWidget* parent = nullptr);
  ~TComponentSetupDlg() override;

  // The creation handler: records the layout, takes the no-definition state,
  // places the window, takes the palette names and reads the definition
  // named as the first argument.
  void FormCreate(const MainWindowStart& start);

  // Window state.
  bool Modified = false;
  std::bitset<kPageCount> FilledPages;
  bool DefinitionOpen = false;
  bool ExitConfirmed = false;
  // 0 without a definition, 100 + the page number with one.
  int HelpContext = 0;

  void SetModified() { Modified = true; }
  // Whether the commands that write files or fill the pages again may run:
  // false, after the complaint, while the name field being edited holds a
  // name that leaving it would refuse; the focus stays there. A default or
  // type field being edited is first taken as when it is left.
  bool FieldsSettled();
  // The window's Enter and Exit events and its active control.
  FormFocus& Focus() const { return *focus_; }
  // Where the window's messages and questions go; given at creation.
  Ui& UserInterface() const;
  int CurrentPage() const;
  int CurrentListIndex() const;
  int CurrentItemIndex() const;

  void FillItemList(SortedListBox* listBox, std::initializer_list<ItemKind> kinds);
  void FillPage(int page);
  void RefillAllPages();
  void EnablePageControls(int page, bool enabled);
  void ClearPageControls(int page);
  // Shows the item of the list's selected line; Kind tells a new event from
  // an inherited one. Throws when no item of the page gives the line.
  void ShowSelectedItem(SortedListBox* listBox, ItemKind kind);
  void SelectItemInList(int page, const ItemDef& item);
  void RefreshCurrentListEntry(SortedListBox* listBox);
  void EnableItemButtons(int page);
  void UpdatePropertyLabels();

  void ShowDefinition();
  void ShowNoDefinition();
  void ShowDefinitionControls(bool show);
  void EnableDefinitionCommands(bool enable);
  // Replaces the Default palette box's list, sorted.
  void SetPaletteNames(std::vector<std::string> names);
  // The list page's list box; none for the Main page.
  SortedListBox* PageListBox(int page) const;

  // Handlers.
  void PropListBoxClick();
  void MethodsListBoxClick();
  void EventsListBoxClick();
  void VarListBoxClick();
  void ShowInheritedEventsBtnClick();
  void ShowNewEventsBtnClick();
  void TabbedNotebook1PageChange(int newPage);

  // Main page fields.
  void NewClassNameChange();
  void UnitNameChange();
  void DescriptionChange();
  void DefaultPaletteChange();
  void CopyrightLineChange();
  void NewClassNameExit();
  void UnitNameExit();
  void DefaultPaletteExit();
  void NewClassNameEnter();
  void UnitNameEnter();
  void DescriptionEnter();

  // Properties page fields.
  void PropNameChange();
  void PropTypeChange();
  void PropDefaultChange();
  void PropDescriptionChange();
  void InheritedPropClick();
  void ReadOnlyClick();
  void UseReadMethodClick();
  void UseWriteMethodClick();
  void UnpublishPropClick();
  void PropSpecialComboChange();
  void PropNameExit();
  void PropTypeExit();
  void PropDefaultExit();
  void PropNameEnter();
  void PropDescriptionEnter();

  // Methods page fields.
  void MethodKindChange();
  void MethodHeaderChange();
  void MethodDescriptionChange();
  void MethodScopeClick();
  void DoOverrideChange();
  void WinMessageChange();
  void WinMessageExit();
  void WinMessageKeyPress(char& key);
  void MethodHeaderExit();
  void MethodHeaderEnter();
  void MethodDescriptionEnter();

  // Events page fields.
  void EventNameChange();
  void EventDescriptionChange();
  void HandlerDeclChange();
  void PublishCheckBoxClick();
  void OverrideHandlerCheckBoxClick();
  void EventNameExit();
  void HandlerDeclExit();
  void EventNameEnter();
  void HandlerDeclEnter();
  void EventDescriptionEnter();

  // Variables page fields.
  void VariableNameChange();
  void VariableDescriptionChange();
  void VariableDataTypeChange();
  void VariableDefaultChange();
  void VariableScopeClick();
  void VariableIsObjectClick();
  void VariableIsSubComponentClick();
  void VariableNameExit();
  void VariableDataTypeExit();
  void VariableDefaultExit();
  void VariableNameEnter();
  void VariableDescriptionEnter();

  // Buttons and keys.
  void AddBtnClick();
  void DeleteBtnClick();
  void ChangeParentClassClick();
  void TargetDirBtnClick();
  void UnitListKeyDown(int key, Qt::KeyboardModifiers shift);
  void UnitNameLimitedClick();
  void PropEditorBtnClick();

  // The Code and Text commands, and the lists' double-clicks, which run Code.
  void CodeBtnClick();
  void HelpTextBtnClick();
  void PropListBoxDblClick();
  void MethodsListBoxDblClick();
  void EventsListBoxDblClick();
  void VarListBoxDblClick();

  // The caret after the edit's text, nothing selected; with a list box, its
  // line of the current item chosen again.
  void EnterItemEdit(QLineEdit* edit, SortedListBox* listBox);

  // Controls, each named as its object.
  QTabWidget* TabbedNotebook1 = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* CodeBtn = nullptr;
  QPushButton* HelpTextBtn = nullptr;

  // Main page.
  QLineEdit* NewClassName = nullptr;
  QLineEdit* UnitName = nullptr;
  QCheckBox* UnitNameLimited = nullptr;
  QLineEdit* Description = nullptr;
  QListWidget* UnitList = nullptr;
  QComboBox* DefaultPalette = nullptr;
  TCopyrightCombo* CopyrightLine = nullptr;
  QLabel* ParentClass = nullptr;
  QLabel* TargetDirLabel = nullptr;
  QPushButton* ChangeParentClass = nullptr;
  QPushButton* TargetDirBtn = nullptr;
  QPushButton* ComponentEditorBtn = nullptr;
  QLabel* NewClassNameLabel = nullptr;
  QLabel* UnitNameLabel = nullptr;
  QLabel* UnitListLabel = nullptr;
  QLabel* CopyrightLineLabel = nullptr;
  QLabel* DefaultPaletteLabel = nullptr;

  // Properties page.
  SortedListBox* PropListBox = nullptr;
  QLineEdit* PropName = nullptr;
  QLineEdit* PropDescription = nullptr;
  TDataTypeCombo* PropType = nullptr;
  TDataValueCombo* PropDefault = nullptr;
  TPropSpecialCombo* PropSpecialCombo = nullptr;
  QCheckBox* InheritedProp = nullptr;
  QCheckBox* ReadOnly = nullptr;
  QCheckBox* UseReadMethod = nullptr;
  QCheckBox* UseWriteMethod = nullptr;
  QCheckBox* UnpublishProp = nullptr;
  QLabel* VarOrLinkLabel = nullptr;
  QLabel* PropVarName = nullptr;
  QLabel* PropVisibilityLabel = nullptr;
  QPushButton* PropEditorBtn = nullptr;

  // Methods page.
  SortedListBox* MethodsListBox = nullptr;
  QComboBox* MethodKind = nullptr;
  QLineEdit* MethodHeader = nullptr;
  QLineEdit* MethodDescription = nullptr;
  QComboBox* DoOverride = nullptr;
  RadioGroup* MethodScope = nullptr;
  QComboBox* WinMessage = nullptr;

  // Events page.
  SortedListBox* EventsListBox = nullptr;
  QToolButton* ShowInheritedEventsBtn = nullptr;
  QToolButton* ShowNewEventsBtn = nullptr;
  QLineEdit* EventName = nullptr;
  QLineEdit* EventDescription = nullptr;
  QGroupBox* EventsGroupBox = nullptr;
  QLabel* HandlerArgumentLabel = nullptr;
  QLineEdit* HandlerDecl = nullptr;
  QCheckBox* PublishCheckBox = nullptr;
  QCheckBox* OverrideHandlerCheckBox = nullptr;

  // Variables page.
  SortedListBox* VarListBox = nullptr;
  QLineEdit* VariableName = nullptr;
  QLineEdit* VariableDescription = nullptr;
  TDataTypeCombo* VariableDataType = nullptr;
  TDataValueCombo* VariableDefault = nullptr;
  RadioGroup* VariableScope = nullptr;
  QCheckBox* VariableIsObject = nullptr;
  QCheckBox* VariableIsSubComponent = nullptr;
  QLabel* VarCreateFreeLabel = nullptr;

  TFormResizer* FormResizer1 = nullptr;

  // The menus and their items, each named as its object.
  QMenu* File1 = nullptr;
  QAction* Newcomponentdefinition1 = nullptr;
  QAction* Opencomponentdefinition1 = nullptr;
  QAction* Savecomponentdef1 = nullptr;
  QAction* SaveItem = nullptr;
  QAction* Printcomponentdefinition1 = nullptr;
  QAction* Printersetup1 = nullptr;
  QAction* ExitItem = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* Adddatalink1 = nullptr;
  QMenu* Page1 = nullptr;
  QAction* Main1 = nullptr;
  QAction* Properties1 = nullptr;
  QAction* Methods1 = nullptr;
  QAction* Events1 = nullptr;
  QAction* Variables1 = nullptr;
  QMenu* Generate1 = nullptr;
  QAction* Code1 = nullptr;
  QAction* Propertyeditors1 = nullptr;
  QAction* Palettebitmap1 = nullptr;
  QAction* Documentation1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction* Sourcedirectory1 = nullptr;
  QAction* Codepasdirectory1 = nullptr;
  QAction* Commentinglevel1 = nullptr;
  QAction* Resourcecompiler1 = nullptr;
  QAction* Delphiversion1 = nullptr;
  QAction* Otheroptions1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Helpindex1 = nullptr;
  QAction* Threadhelp1 = nullptr;
  QAction* Classhelp1 = nullptr;
  QAction* DelphiHelp = nullptr;
  QAction* Delphihelp1 = nullptr;
  QAction* About1 = nullptr;

  // The window's open dialog, kept between uses.
  FileRequest OpenDialog = DefinitionOpenDialog();
  // The New target button's folder chooser, which opens where it was left.
  FolderChooser RzSelDirDialog1{"Select new target directory", ""};

  // "Y", "N" or "C": whether to save the unsaved changes first; "N" without
  // a question when there are none.
  char AskSaveChanges(const std::string& caption);
  void NewDefinition();
  void OpenDefinition();
  // Sets the window's help context, which F1 opens where no control has one.
  void SetWindowHelpContext(int context);

  // Menu handlers.
  void Newcomponentdefinition1Click();
  void Opencomponentdefinition1Click();
  SaveOutcome Savecomponentdef1Click();
  SaveOutcome SaveItemClick();
  void Printcomponentdefinition1Click();
  void Printersetup1Click();
  void ExitItemClick();
  void Edit1Click();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void Adddatalink1Click();
  void Main1Click();
  void Properties1Click();
  void Methods1Click();
  void Events1Click();
  void Variables1Click();
  void Code1Click();
  void Propertyeditors1Click();
  void Palettebitmap1Click();
  void Documentation1Click();
  void Sourcedirectory1Click();
  void Definitions1Click();
  void Codepasdirectory1Click();
  void Pascalcode1Click();
  void Commentinglevel1Click();
  void Resourcecompiler1Click();
  void Delphiversion1Click();
  void Otheroptions1Click();
  void Helpindex1Click();
  void Threadhelp1Click();
  void Classhelp1Click();
  void DelphiHelpClick();
  void Delphihelp1Click();
  void About1Click();
  // F1 while no definition is shown opens the help contents; true when the
  // key was taken.
  bool FormKeyDown(QKeyEvent* event);

 protected:
  void resizeEvent(QResizeEvent* event) override;  // FormResize
  // Enter that no control took presses the focused push button, else the
  // window's default button, as in a dialog.
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // FormClose

 private:
  void BuildMenus();
  // The menu items that need a definition.
  void EnableDefinitionMenuItems(bool enable);
  // Ends the window's own share of a command that may drop unsaved changes:
  // true to go on, after the changes were saved or the user chose not to.
  bool ChangesSettled(const std::string& caption);
  // Whether the window may close now, after asking about unsaved changes.
  bool CloseQuery();
  // Takes every page's shown item through a sort of the items.
  void ItemsSorted(const ItemMoves& moves);
  // The command form, which tells this window where a sort moved the items.
  TMenuActions& Actions();
  void BuildMainPage(QWidget* page);
  void BuildPropertiesPage(QWidget* page);
  void BuildMethodsPage(QWidget* page);
  void BuildEventsPage(QWidget* page);
  void BuildVariablesPage(QWidget* page);
  void SetActivePage(int page);
  void SetCaption();
  void SetDescriptionLimits();
  void ShowProperty(const ItemDef& item);
  void ShowMethod(const ItemDef& item);
  void ShowEvent(const ItemDef& item, ItemKind kind);
  void ShowVariable(const ItemDef& item);
  void ConnectHandlers();
  void LimitFieldsToTheirWidths();

  // The item shown on Page, none when the page shows none.
  ItemDef* PageItem(int page) const;
  // The item a change or click handler of Page stores into, after
  // SetModified; none while the window fills its controls or without an item.
  ItemDef* ChangedItem(int page);
  // An Exit handler of Page acts only while its page is current and, on a
  // list page, shows an item.
  bool ExitActsOn(int page) const;
  void GiveFocusBack(QWidget* field);
  // "You have not entered a <What>.", and the focus back to Field.
  void ReportMissing(QWidget* field, std::string_view what);
  // Leaving a field of the item's list line: a missing entry is reported,
  // else the line shows the change.
  void LeaveListedField(int page, QWidget* field, bool missing, std::string_view what);
  // Shows Name in the name field Field, as the name it settles on until the
  // user changes it.
  void ShowName(QLineEdit* field, std::string_view name);
  // The page of a name field (the class and unit names, each list page's
  // item name or method header); -1 for any other control.
  int NameFieldPage(const QWidget* field) const;
  // How the name Field holds is refused; none when it may stand.
  std::function<void()> NameRefusal(QWidget* field);
  // False after the complaint about Field's name, with the focus given back
  // to it; BeforeComplaint runs first.
  bool NameAccepted(QWidget* field, const std::function<void()>& beforeComplaint = {});
  // The Exit of a name field.
  void NameFieldExit(QWidget* field);
  // A name field left: checked, then the list line (or the unit list's
  // warning) follows it.
  void LeaveNameField(QWidget* field, const std::function<void()>& beforeComplaint = {});
  // A method's header left and taken: what the check before generating
  // would refuse in it is warned of, and its classes bring their units.
  void LeaveMethodHeader();
  // The name field left when LeftPage gave way to the current page; on a
  // complaint LeftPage is shown again.
  void NameLeftWithPage(int leftPage);
  void FillUnitList();
  // The unit of an object property's or variable's class added to the uses
  // list, as Add does, and the list shown again.
  void AddUnitOfItemClass(const ItemDef& item);
  // The units of the catalogue's classes named in a method's header, an
  // inherited event's handler or a new event's argument list, added in the
  // same way.
  void AddUnitsOfHeaderClasses(const ItemDef& item);
  // A default that Type cannot take cleared, field and Value, and kept
  // aside; given back when a later type takes it again.
  void FollowTypeWithDefault(std::string_view type, SavedValue<128>& value, QComboBox* field);
  // The Exit of a property's default or a variable's initial value.
  void DefaultFieldExit(int page);
  // The value field of Page left: a string type's value made a literal; a
  // value the type cannot take cleared, after a message that says why.
  void LeaveDefaultField(int page);
  // The value field left when its page gave way, taken now that it has gone.
  void DefaultLeftWithPage();
  // The unit name box takes as many characters as "Limit to 8 chars" allows.
  void LimitUnitName();
  // Every page's item index moved down past a deleted item.
  void ItemDeleted(int index);
  // The item Add makes from the name dialog's answer for Page; false when
  // the dialog was cancelled.
  bool AskNewItem(int page, ItemDef& item, std::string& typedName);
  // False, after the complaint with Add's caption, when the new item's
  // header does not parse, or a name it gives the unit is a reserved word or
  // clashes with the names of the items there are.
  bool NewItemAccepted(const ItemDef& item);
  // False when the change Box made to the shown property gives the unit a
  // name (beside those in Before) that another item has or derives: Box is
  // put back and the message says so, ending with Kept.
  bool PropertyNamesFit(QCheckBox* box, const std::vector<std::string>& before,
                        const std::string& kept);
  // The boxes' own question of a variable's object and sub-component
  // boxes: true to go on, false when the answer put the box back.
  bool ConfirmBoxClick(QCheckBox* box, const std::string& question);
  // Code and Text: false when the page has no item to work on, or when the
  // field left for Button took the focus back.
  bool StartItemCommand(QPushButton* button);
  // The question whether to check an inherited event's override box before
  // editing; false on Cancel. After Yes the item's override is the box's,
  // once its own handler has run.
  bool AskToOverrideHandler(ItemDef& item, const char* beforeEditing);
  void EditGlobalDeclarations();
  // The code editor's caption, class help and templates for this definition.
  void PrepareCodeEditor(const std::string& caption);

  // The page that the last page change showed.
  int shownPage_ = kMainPage;
  // The name field whose page is going, until the page change checks it.
  QPointer<QWidget> nameLeftWithPage_;
  // By name field, the name it was given when its item was shown, or that
  // it was last left with; only a change from it is looked at.
  std::map<const QWidget*, std::string> settledNames_;
  // The page whose value field was left with the page, until the page
  // change takes the value; -1 for none.
  int defaultLeftWithPage_ = -1;
  // Set while a refused name takes its page back.
  bool pageGoingBack_ = false;
  QWidget* clientArea_ = nullptr;
  FormFocus* focus_ = nullptr;
  Ui* ui_ = nullptr;
  // The default a type being typed could not take, while the type field is
  // edited: a later text that takes it (Word on the way to WordBool) gets it
  // back.
  std::string setAsideDefault_;
  // The properties linked with the variable whose name is being typed, as
  // they were when its rename began, so that they follow it through names
  // another variable holds or an emptied field.
  struct FollowingLinks {
    int variable = -1;
    std::string name;  // the variable's name as last followed
    std::vector<int> properties;
  };
  FollowingLinks followingLinks_;
  void LinksFollowRename(int variable, const std::string& before, const std::string& after);
  // Asks whether deleting the variable Item takes the links that name it
  // with it; Cancel keeps the variable.
  bool ConfirmLinksOfDeletedVariable(const ItemDef& item);
};

}  // namespace tarnholt
