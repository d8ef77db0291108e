/*
 * Fills the main window's pages from CurrentDef and switches the window between a shown definition
 * and none. Pages are filled on demand: FilledPages records which pages hold the current
 * definition, TabbedNotebook1PageChange fills a page the first time it is shown, and
 * RefillAllPages fills every page at once. Each fill runs inside a FillingScope, first resets the
 * page's selection in PageListIndex and PageItemIndex to -1, and disables and empties the item
 * controls. EnableItemButtons reads that selection to decide which of Add, Delete, Code and Text
 * can be used. ShowDefinition and ShowNoDefinition set up the whole window for each of the two
 * states.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <utility>

#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "platform/qt/form_focus.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"

// The main window's pages filled from the definition, the item buttons, and
// the two display states: a definition shown, or none.

namespace tarnholt {

// Row selected in each page's list, or -1 for none; FillPage resets a page's entry and
// EnableItemButtons enables Delete, Code and Text only when it is not -1.
std::array<int, kPageCount> PageListIndex = {-1, -1, -1, -1, -1};
// Definition item shown on each page, or -1 for none; reset with PageListIndex by FillPage and
// read through CurrentItemIndex.
std::array<int, kPageCount> PageItemIndex = {-1, -1, -1, -1, -1};
// True while a FillingScope is alive, including nested fills; false otherwise.
bool Filling = false;

namespace {

// Longest text each description edit accepts; SetDescriptionLimits applies it to all five
// description fields.
constexpr int kDescriptionLength = 65;

}  // namespace

// With no limit given and no parent widget, rightLimit stays -1 and the text is never shortened.
void SetLabelText(QLabel* label, const QString& text, int rightLimit) {
  if (rightLimit < 0 && label->parentWidget() != nullptr)
    rightLimit = label->parentWidget()->width() - 8;
  // For example, a parent 520 wide gives rightLimit 512; with the label at x 132 the room is 380,
  // so a 400-pixel text (needed 402) is shortened to 378 pixels and the label is made 380 wide.
  const int room = rightLimit - label->x();
  const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
  if (rightLimit >= 0 && needed > room) {
    // The 2 taken off mirrors the 2 added to needed, so the shortened text fits the way a whole
    // text would.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, room - 2));
    label->setToolTip(text);
    label->resize(room, label->height());
    return;
  }
  label->setText(text);
  // Clears a tooltip left by an earlier text that had to be shortened.
  label->setToolTip(QString());
  label->resize(label->sizeHint().width(), label->height());
}

// Qt returns -1 here when the notebook has no current tab, which the index lookups below turn into
// -1 as well.
int TComponentSetupDlg::CurrentPage() const { return TabbedNotebook1->currentIndex(); }

// Any page outside 0..kPageCount-1 reads as no selection (-1) instead of indexing past the array.
int TComponentSetupDlg::CurrentListIndex() const {
  const int page = CurrentPage();
  return page >= 0 && page < kPageCount ? PageListIndex[static_cast<std::size_t>(page)] : -1;
}

int TComponentSetupDlg::CurrentItemIndex() const {
  const int page = CurrentPage();
  return page >= 0 && page < kPageCount ? PageItemIndex[static_cast<std::size_t>(page)] : -1;
}

// The Main page and any other value have no item list and give nullptr.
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

// Items are numbered from 1 to Count. The break stops an item from being listed twice if its kind
// appears twice in kinds. The buttons are set for the page on show, not for the list just filled:
// during RefillAllPages that is the Main page.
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

// Pages outside the range are ignored. The page is marked filled before its controls are set.
void TComponentSetupDlg::FillPage(int page) {
  if (page < 0 || page >= kPageCount) return;
  FillingScope filling;
  PageListIndex[static_cast<std::size_t>(page)] = -1;
  PageItemIndex[static_cast<std::size_t>(page)] = -1;
  FilledPages.set(static_cast<std::size_t>(page));
  // With the selection reset, the item controls stay disabled and empty until an item is shown.
  EnablePageControls(page, false);
  ClearPageControls(page);
  const MainInfoDef& info = CurrentDef->MainInfo;
  switch (page) {
    case kMainPage:
      // A limited box would cut the name it is given: the limit is the last
      // definition's, and the box's own handler cuts only for a new limit.
      UnitName->setMaxLength(kUnitNameWidth);
      ShowName(UnitName, info.UnitName);
      UnitNameLimited->setChecked(info.LimitName);
      LimitUnitName();
      ShowName(NewClassName, info.NewClassName);
      // The parent class label stops 8 pixels short of its button: with the button at x 392 the
      // limit is 384, leaving 252 pixels from the label's x of 132.
      SetLabelText(ParentClass, Q(info.ParentClassName), ChangeParentClass->x() - 8);
      // No limit is passed, so the target directory label can reach the page's right margin.
      SetLabelText(TargetDirLabel, QStringFromPath(info.TargetDir));
      SetEditText(Description, CurrentDef->Global.Descr);
      SetComboText(DefaultPalette, info.DefaultPalette);
      FillUnitList();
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
      // The toggle buttons decide which kind of event is listed, and the group box, publish text
      // and argument label are switched with it.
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

// DefinitionOpen is false for as long as the pages are being filled, and every page ends up marked
// in FilledPages.
void TComponentSetupDlg::RefillAllPages() {
  DefinitionOpen = false;
  FilledPages.reset();
  for (int page = 0; page < kPageCount; ++page) FillPage(page);
  DefinitionOpen = true;
}

// The Main page and unknown pages have nothing to enable. On the Properties page the two labels
// are reset whether the controls are enabled or disabled.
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
      // The create-and-free note is hidden on every call, for enabling as well as for disabling.
      VarCreateFreeLabel->setVisible(false);
      break;
    default:
      break;
  }
}

// The Main page is not cleared here; FillPage writes each of its fields directly.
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
      // The special combo goes back to no choice and loses the data type it was showing for.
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
      // The first scope option, Public, is chosen rather than none.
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
      // As on the Methods page, the scope goes back to the first option, Public.
      VariableScope->SetItemIndex(0);
      break;
    default:
      break;
  }
}

// On the Main page Add and Delete are off and Code is the default button. On item pages Add is the
// default and always enabled, while Delete, Code and Text need a selected row. An out-of-range
// page counts as having no selection.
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

// Blocking the notebook's signals keeps TabbedNotebook1PageChange from running for this change.
void TComponentSetupDlg::SetActivePage(int page) {
  // The page-change handler is for the user's own changes of page.
  const QSignalBlocker blocker(TabbedNotebook1);
  TabbedNotebook1->setCurrentIndex(page);
}

// A definition without a file name is shown as Untitled.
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

// The Main page is made current before RefillAllPages, so each FillItemList there sets the buttons
// for the Main page. The controls are shown only after all pages are filled.
void TComponentSetupDlg::ShowDefinition() {
  DefinitionOpen = false;
  SetCaption();
  ExitConfirmed = false;
  SetActivePage(kMainPage);
  SetDescriptionLimits();
  RefillAllPages();
  SetWindowHelpContext(100);
  ShowDefinitionControls(true);
  // Typing goes into the Main page's first field.
  Focus().SetActiveControl(NewClassName);
}

// FilledPages is cleared but the page controls keep their old contents; they are only hidden.
// Modified is cleared because there is no definition left to save.
void TComponentSetupDlg::ShowNoDefinition() {
  DefinitionOpen = false;
  ExitConfirmed = false;
  setWindowTitle("Component Definition - (None)");
  Modified = false;
  SetActivePage(kMainPage);
  FilledPages.reset();
  SetDescriptionLimits();
  SetWindowHelpContext(0);
  EnableDefinitionCommands(false);
  ShowDefinitionControls(false);
}

// With no definition the client area is painted teal (0, 128, 128) and the notebook, the main
// labels and the four item buttons are hidden. With a definition it takes the application's window
// colour again.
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

// Disabling turns the four item buttons off. Enabling leaves them to EnableItemButtons, which
// knows the page and its selection.
void TComponentSetupDlg::EnableDefinitionCommands(bool enable) {
  if (!enable)
    for (QPushButton* button : {AddBtn, DeleteBtn, CodeBtn, HelpTextBtn}) button->setEnabled(false);
  EnableDefinitionMenuItems(enable);
}

void TComponentSetupDlg::PropListBoxClick() { ShowSelectedItem(PropListBox, ItemKind::Property); }

void TComponentSetupDlg::MethodsListBoxClick() { ShowSelectedItem(MethodsListBox, ItemKind::Method); }

// The kind follows the same toggle that FillPage used to fill this list.
void TComponentSetupDlg::EventsListBoxClick() {
  ShowSelectedItem(EventsListBox,
                   ShowNewEventsBtn->isChecked() ? ItemKind::NewEvent : ItemKind::ExistingEvent);
}

void TComponentSetupDlg::VarListBoxClick() { ShowSelectedItem(VarListBox, ItemKind::Variable); }

// Pages out of range, such as -1, are ignored. std::exchange records the new page and passes the
// page being left to NameLeftWithPage.
void TComponentSetupDlg::TabbedNotebook1PageChange(int newPage) {
  if (newPage < 0 || newPage >= kPageCount) return;
  NameLeftWithPage(std::exchange(shownPage_, newPage));
  DefaultLeftWithPage();
  // A refused name took its page back, whose own change has done the rest.
  if (CurrentPage() != newPage) return;
  SetWindowHelpContext(100 + newPage);
  // A page is filled only on its first visit since FilledPages was last reset, so any later visit
  // keeps its controls as they were.
  if (!FilledPages.test(static_cast<std::size_t>(newPage))) FillPage(newPage);
  EnableItemButtons(newPage);
}

}  // namespace tarnholt
