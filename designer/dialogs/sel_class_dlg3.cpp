/*
 * Lets the user pick the class a component derives from, on four pages: an outline of the
 * catalogue, a typed name with a list of catalogue names, a short express list, and the user's
 * custom classes. Every selection change runs UpdateButtons, which enables OK through CanAccept
 * and class help through ClassIsSelected. OKBtnClick turns the page's choice into SelectedClass,
 * SelectedAncestor, SelectedKind and SelectedUnit, or puts a form to wrap or import into
 * SelectedForm. Classes outside the catalogue go through the ClassRegistration given to the
 * constructor, whose registry is saved on close only when this dialog changed it.
 */
#include "designer/dialogs/sel_class_dlg3.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <exception>

#include "definition/message_boxes.h"
#include "designer/designed_controls.h"
#include "designer/help_commands.h"
#include "platform/qt/application.h"
#include "platform/qt/control_events.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"
#include "platform/text.h"

namespace tarnholt {

// Nodes are in outline order with a depth of 1 to 3; a node's children are the deeper nodes right
// after it. The class name is the text before the first blank, so bracketed notes drop out.
// TMediaPlayer appears twice, under two groups. The last node is the only level-1 node without
// children, and it stands for the form wrapper.
const std::array<OutlineNode, 162> OutlineNodes = {{
    {1, "Derived from Delphi visual component"},
    {2, "Bevel"},
    {3, "TBevel"},
    {2, "Buttons"},
    {3, "TBitBtn"},
    {3, "TButton"},
    {3, "TCustomUpDown (Delphi 2.0+)"},
    {3, "TSpeedButton"},
    {3, "TUpDown (Delphi 2.0+)"},
    {2, "Checkboxes"},
    {3, "TCheckBox"},
    {3, "TCheckListBox (Delphi 3.0+)"},
    {3, "TCustomCheckBox"},
    {3, "TDBCheckBox"},
    {2, "Comboboxes"},
    {3, "TComboBox"},
    {3, "TCustomComboBox"},
    {3, "TDBComboBox"},
    {3, "TDBLookupCombo"},
    {3, "TDBLookupComboBox (Delphi 2.0+)"},
    {3, "TDriveComboBox"},
    {3, "TFilterComboBox"},
    {2, "Edit boxes"},
    {3, "TCustomEdit"},
    {3, "TCustomMaskEdit"},
    {3, "TDBEdit"},
    {3, "TEdit"},
    {3, "TMaskEdit"},
    {2, "Grids"},
    {3, "TCustomDBGrid"},
    {3, "TCustomGrid"},
    {3, "TDBCtrlGrid (Delphi 2.0+)"},
    {3, "TDBGrid"},
    {3, "TDrawGrid"},
    {3, "TStringGrid"},
    {2, "Hotkeys"},
    {3, "THotkey (Delphi 2.0+)"},
    {2, "Images"},
    {3, "TAnimate (Delphi 3.0+)"},
    {3, "TDBImage"},
    {3, "TImage"},
    {3, "TShape"},
    {2, "Labels"},
    {3, "TCustomLabel"},
    {3, "TDBText"},
    {3, "THeader"},
    {3, "THeaderControl (Delphi 2.0+)"},
    {3, "TLabel"},
    {2, "Listboxes"},
    {3, "TCustomListBox"},
    {3, "TCustomListView (Delphi 2.0+)"},
    {3, "TDBListBox"},
    {3, "TDBLookupList"},
    {3, "TDBLookupListBox (Delphi 2.0+)"},
    {3, "TDirectoryListBox"},
    {3, "TFileListBox"},
    {3, "TListBox"},
    {3, "TListView (Delphi 2.0+)"},
    {2, "Media players"},
    {3, "TMediaPlayer"},
    {2, "Memo edit boxes"},
    {3, "TCustomMemo"},
    {3, "TCustomRichEdit (Delphi 2.0+)"},
    {3, "TDBMemo"},
    {3, "TDBRichEdit (Delphi 3.0+)"},
    {3, "TMemo"},
    {3, "TRichEdit (Delphi 2.0+)"},
    {2, "Notebooks"},
    {3, "TCustomTabControl (Delphi 2.0+)"},
    {3, "TNotebook"},
    {3, "TPageControl (Delphi 2.0+)"},
    {3, "TTabbedNotebook"},
    {3, "TTabControl (Delphi 2.0+)"},
    {3, "TTabSet"},
    {2, "Outlines"},
    {3, "TCustomOutline"},
    {3, "TCustomTreeView (Delphi 2.0+)"},
    {3, "TOutline"},
    {3, "TTreeView (Delphi 2.0+)"},
    {2, "Paint boxes"},
    {3, "TPaintBox"},
    {2, "Progress bars"},
    {3, "TProgressBar (Delphi 2.0+)"},
    {2, "Radio buttons"},
    {3, "TCustomRadioGroup"},
    {3, "TDBRadioGroup"},
    {3, "TRadioButton"},
    {3, "TRadioGroup"},
    {2, "Scrollbars"},
    {3, "TScrollBar"},
    {2, "Status bars"},
    {3, "TStatusBar (Delphi 2.0+)"},
    {2, "Toolbars"},
    {3, "TCoolBar (Delphi 3.0+)"},
    {3, "TDBNavigator"},
    {3, "TMediaPlayer"},
    {3, "TToolBar (Delphi 3.0+)"},
    {2, "Track bars"},
    {3, "TTrackBar (Delphi 2.0+)"},
    {1, "Container for multiple components"},
    {2, "TCustomGroupBox"},
    {2, "TGroupBox"},
    {2, "TCustomPanel"},
    {2, "TPanel (normal container component)"},
    {2, "TScrollBox (scrolling view of sub-components)"},
    {1, "Derived from Delphi dialog component"},
    {2, "TColorDialog"},
    {2, "TCommonDialog"},
    {2, "TFindDialog"},
    {2, "TFontDialog"},
    {2, "TOpenDialog"},
    {2, "TOpenPictureDialog (Delphi 3.0+)"},
    {2, "TPrintDialog"},
    {2, "TPrinterSetupDialog"},
    {2, "TReplaceDialog"},
    {2, "TSaveDialog"},
    {2, "TSavePictureDialog (Delphi 3.0+)"},
    {1, "Derived from Delphi non-visual component"},
    {2, "TBatchMove"},
    {2, "TCustomImageList (Delphi 2.0+)"},
    {2, "TDataBase"},
    {2, "TDataSource"},
    {2, "TDdeClientConv"},
    {2, "TDdeClientItem"},
    {2, "TDdeServerConv"},
    {2, "TDdeServerItem"},
    {2, "TImageList (Delphi 2.0+)"},
    {2, "TOleContainer"},
    {2, "TQuery"},
    {2, "TReport"},
    {2, "TStoredProc"},
    {2, "TTable"},
    {2, "TTimer"},
    {2, "TUpdateSQL (Delphi 2.0+)"},
    {1, "Derived from Delphi Internet component"},
    {2, "DB Web components"},
    {3, "TDataSetTableProducer (Delphi 3.0+)"},
    {3, "TDSTableProducer (Delphi 3.0+)"},
    {3, "TQueryTableProducer (Delphi 3.0+)"},
    {2, "HTML producers"},
    {3, "TCustomContentProducer (Delphi 3.0+)"},
    {3, "TCustomPageProducer (Delphi 3.0+)"},
    {3, "TPageProducer (Delphi 3.0+)"},
    {2, "Sockets"},
    {3, "TClientSocket (Delphi 3.0+)"},
    {3, "TCustomServerSocket (Delphi 3.0+)"},
    {3, "TCustomSocket (Delphi 3.0+)"},
    {3, "TServerSocket (Delphi 3.0+)"},
    {1, "New visual component"},
    {2, "Can receive input focus; drawn with Canvas or Win API"},
    {3, "TCustomControl"},
    {2, "Cannot receive input focus; drawn with Canvas only"},
    {3, "TGraphicControl"},
    {1, "New non-visual component"},
    {2, "TComponent"},
    {1, "Business rule component"},
    {2, "TRzBusinessComponent"},
    {1, "Thread component"},
    {2, "TWeftThread (Delphi 2.0+)"},
    {2, "TWeftSharer (Delphi 2.0+)"},
    {2, "TWeftFlag (Delphi 2.0+)"},
    {1, "Wrapper for Delphi form"},
}};

// The class of each express choice, by index; the container choice, 11, gives TPanel. The wrapper
// choice, 12, has no entry, which is why ExpressItems holds one item more.
const std::array<std::string_view, 12> ExpressClassTable = {
    "TComponent",  "TEdit",     "TDbEdit",     "TComboBox",   "TDbComboBox",  "TStringGrid",
    "TDbGrid",     "TMemo",     "TRadioGroup", "TOpenDialog", "TMediaPlayer", "TPanel",
};

const std::array<std::string_view, 13> ExpressItems = {
    "Non-visual component (TComponent)",
    "Edit box (TEdit)",
    "Data-aware edit box (TDbEdit)",
    "Combo box (TComboBox)",
    "Data-aware combo box (TDbComboBox)",
    "String grid (TStringGrid)",
    "Data-aware grid (TDBGrid)",
    "Memo (TMemo)",
    "Radio group (TRadioGroup)",
    "Open file dialog (TOpenDialog)",
    "Multimedia player (TMediaPlayer)",
    "Multiple-component container imported from a form",
    "Wrapper around a form",
};

namespace {

constexpr int kClientWidth = 579;
constexpr int kClientHeight = 330;
constexpr int kTabWidth = 118;
// Express indexes of the wrapper and container choices. CanAccept refuses both unless
// ForNewDefinition is set, and ClassIsSelected treats only the wrapper as having no class.
constexpr int kWrapperExpressIndex = 12;
constexpr int kContainerExpressIndex = 11;

// The outline node's index among all nodes, in outline order.
constexpr int kNodeIndexRole = Qt::UserRole;

QString Q(std::string_view bytes) { return QStringFromCp1252(bytes); }

// The class name a node's text gives: the text before its first blank.
std::string_view NodeClassName(std::string_view text) { return text.substr(0, text.find(' ')); }

// One row of tabs of one width, as the notebook was designed.
class FixedWidthTabBar : public QTabBar {
 public:
  explicit FixedWidthTabBar(int width) : width_(width) {}

 protected:
  // Every tab gets the fixed width whatever its text; only the height comes from the style.
  QSize tabSizeHint(int index) const override {
    return {width_, QTabBar::tabSizeHint(index).height()};
  }

 private:
  int width_;
};

class Notebook : public QTabWidget {
 public:
  explicit Notebook(QWidget* parent) : QTabWidget(parent) {
    // The tab widget takes ownership of the bar.
    setTabBar(new FixedWidthTabBar(kTabWidth));
  }
};

}  // namespace

// Builds the List view's names. It takes every leaf node below level 1, cut to its class name and
// kept once each, so the two TMediaPlayer nodes give one name. It adds TSplitter, which the
// outline lacks, and sorts the result with ListLineLess. Skipping level 1 drops the form wrapper.
std::vector<std::string> ListViewClassNames() {
  std::vector<std::string> names{"TSplitter"};
  for (std::size_t i = 0; i < OutlineNodes.size(); ++i) {
    const OutlineNode& node = OutlineNodes[i];
    // A node has children exactly when the next node is deeper; the last node has none.
    const bool hasChildren = i + 1 < OutlineNodes.size() && OutlineNodes[i + 1].Level > node.Level;
    if (node.Level == 1 || hasChildren) continue;
    const std::string name(NodeClassName(node.Text));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), ListLineLess);
  return names;
}

TSelClassDlg3::TSelClassDlg3(QWidget* parent, Ui& ui, ClassRegistration& registration)
    : DesignerDialog(parent, ui, "TSelClassDlg3", {kClientWidth, kClientHeight},
                     kSelClassHelpContext),
      registration_(registration) {
  SetCaption(kSelClassCaption);
  TabbedNotebook1 = Place<Notebook>(this, "TabbedNotebook1", {6, 6, 476, 318});
  const std::vector<QWidget*> pages =
      AddPages(TabbedNotebook1, {"Outline view", "List view", "Express view", "Custom"});
  BuildOutlinePage(pages[kOutlinePage]);
  BuildListPage(pages[kListPage]);
  BuildExpressPage(pages[kExpressPage]);
  BuildCustomPage(pages[kCustomPage]);

  PlaceOkButton({488, 28, 85, 28}, [this] { OKBtnClick(); });
  // The ampersand gives OK its access key, as the other buttons have.
  OKBtn->setText("&OK");
  PlaceCancelButton({488, 62, 85, 28});
  PlaceHelpButton({488, 96, 85, 28});
  ClassHelpBtn = Place<QPushButton>(this, "ClassHelpBtn", {488, 144, 85, 28}, "&Class help");
  OnButtonClick(ClassHelpBtn, [this] { ClassHelpBtnClick(); });
  // The default button is the Custom page's Add: Enter does nothing elsewhere.
  SetDefaultButton(AddBtn);

  QObject::connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
                   [this](int page) { TabbedNotebook1PageChange(page); });
  // Runs last because it needs nodes_ and CustomClassList, which the page builders make.
  FormCreate();
}

TSelClassDlg3::~TSelClassDlg3() = default;

void TSelClassDlg3::BuildOutlinePage(QWidget* page) {
  Outline1 = Place<QTreeWidget>(page, "Outline1", {8, 8, 456, 236});
  Outline1->setHeaderHidden(true);
  Outline1->setColumnCount(1);
  Outline1->setUniformRowHeights(true);
  // The last node of each level above the one being added.
  std::vector<QTreeWidgetItem*> parents;
  for (const OutlineNode& node : OutlineNodes) {
    // Cutting the chain to Level-1 entries leaves the node's parent last. For example, after
    // "Buttons" (2) and "TBitBtn" (3), "TButton" (3) cuts the chain to its first two nodes, so
    // "Buttons" becomes its parent. This relies on each node being at most one level deeper than
    // the one before, as the table is.
    parents.resize(static_cast<std::size_t>(node.Level - 1));
    auto* item = parents.empty() ? new QTreeWidgetItem(Outline1)
                                 : new QTreeWidgetItem(parents.back());
    item->setText(0, Q(node.Text));
    // The table index is stored so that SelectedNodeIndex can find the node's text in
    // OutlineNodes; nodes_ is filled in the same order.
    item->setData(0, kNodeIndexRole, static_cast<int>(nodes_.size()));
    nodes_.push_back(item);
    parents.push_back(item);
  }
  // Starts on the first node, a group, for which OK is disabled.
  Outline1->setCurrentItem(nodes_.front());
  ExpandBtn = Place<QPushButton>(page, "ExpandBtn", {8, 252, 120, 25}, "&Expand outline");
  ShrinkBtn = Place<QPushButton>(page, "ShrinkBtn", {136, 252, 120, 25}, "&Shrink outline");
  QObject::connect(ExpandBtn, &QPushButton::clicked, this, [this] { ExpandBtnClick(); });
  QObject::connect(ShrinkBtn, &QPushButton::clicked, this, [this] { ShrinkBtnClick(); });
  QObject::connect(Outline1, &QTreeWidget::currentItemChanged, this, [this] { Outline1Click(); });
  QObject::connect(Outline1, &QTreeWidget::itemCollapsed, this, [this] { KeepSelectedNodeInView(); });
}

void TSelClassDlg3::KeepSelectedNodeInView() {
  // A collapse hands the choice to the node that hid it, so that no hidden
  // class is taken by OK.
  QTreeWidgetItem* node = SelectedNode();
  QTreeWidgetItem* shown = node;
  // Walks up to the root and keeps the highest collapsed ancestor, so with nested groups collapsed
  // the choice goes to the topmost one.
  for (QTreeWidgetItem* up = node != nullptr ? node->parent() : nullptr; up != nullptr;
       up = up->parent())
    if (!up->isExpanded()) shown = up;
  if (shown != node) Outline1->setCurrentItem(shown);
}

void TSelClassDlg3::BuildListPage(QWidget* page) {
  // The name stays as typed: nothing is completed from the list.
  ComboBox1 = Place<EditableComboBox>(page, "ComboBox1", QRect{8, 8, 250, 22});
  ComboBox1->setMaxVisibleItems(10);
  // Only catalogue names from ListViewClassNames are listed; custom classes are not.
  SetComboItems(ComboBox1, ListViewClassNames(), true);
  // Starts with an empty text, so OK stays disabled on this page until two characters are typed.
  ComboBox1->setCurrentIndex(-1);
  OnChange(ComboBox1, [this] { ComboBox1Change(); });
}

void TSelClassDlg3::BuildExpressPage(QWidget* page) {
  QStringList items;
  for (std::string_view item : ExpressItems) items.push_back(Q(item));
  RadioGroup1 = Place<RadioGroup>(page, "RadioGroup1", {8, 2, 456, 284},
                                  "Your new component is a . . .", items);
  // Thirteen choices: their rows sit close to fit the page.
  RadioGroup1->layout()->setSpacing(0);
  // Starts on the first choice, TComponent, so this page can be accepted from the start.
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
}

void TSelClassDlg3::BuildCustomPage(QWidget* page) {
  CustomClassList = Place<SortedListBox>(page, "CustomClassList", {8, 8, 340, 270});
  AddBtn = Place<QPushButton>(page, "AddBtn", {360, 8, 100, 25}, "&Add");
  DeleteBtn = Place<QPushButton>(page, "DeleteBtn", {360, 40, 100, 25}, "&Delete");
  EditBtn = Place<QPushButton>(page, "EditBtn", {360, 72, 100, 25}, "&Edit...");
  QObject::connect(CustomClassList, &QListWidget::itemSelectionChanged, this,
                   [this] { CustomClassListClick(); });
  OnButtonClick(AddBtn, [this] { AddBtnClick(); });
  OnButtonClick(DeleteBtn, [this] { DeleteBtnClick(); });
  OnButtonClick(EditBtn, [this] { EditBtnClick(); });
}

void TSelClassDlg3::FormCreate() {
  std::vector<std::string> names;
  try {
    registration_.Registry().ListCustomClasses(&names);
  } catch (const std::exception& error) {
    // The dialog is made all the same, with what could be listed.
    HandleApplicationException(error);
  }
  CustomClassList->SetLines(std::move(names));
  // The wrapper is the last node, so its index is one less than the node count: 161 for 162 nodes.
  WrapperNodeIndex = static_cast<int>(nodes_.size()) - 1;
}

void TSelClassDlg3::showEvent(QShowEvent* event) {
  ModalForm::showEvent(event);
  // FormShow runs only for shows the application asks for, not for those the window system sends
  // when restoring the window.
  if (!event->spontaneous()) FormShow();
}

void TSelClassDlg3::FormShow() { UpdateButtons(CurrentPage()); }

// Each activation starts a new record of changes; FormClose saves the registry only if Add, Edit
// or Delete set the flag since then.
void TSelClassDlg3::FormActivate() {
  UpdateButtons(CurrentPage());
  CustomClassesChanged = false;
}

void TSelClassDlg3::FormClose() {
  if (CustomClassesChanged) registration_.Registry().SaveCustomClasses();
}

int TSelClassDlg3::CurrentPage() const { return TabbedNotebook1->currentIndex(); }

QTreeWidgetItem* TSelClassDlg3::SelectedNode() const { return Outline1->currentItem(); }

int TSelClassDlg3::SelectedNodeIndex() const {
  const QTreeWidgetItem* node = SelectedNode();
  // Returns -1 when no node is current.
  return node != nullptr ? node->data(0, kNodeIndexRole).toInt() : -1;
}

// Gives an empty name where the page has no class chosen. The List page gives its text as typed,
// even when it is shorter than two characters.
std::string TSelClassDlg3::SelectedClassName(int page) const {
  switch (page) {
    case kOutlinePage:
      if (!ClassIsSelected(page)) return {};
      // For example, the node "TUpDown (Delphi 2.0+)" gives "TUpDown".
      return std::string(NodeClassName(OutlineNodes[static_cast<std::size_t>(SelectedNodeIndex())].Text));
    case kListPage:
      return Cp1252FromQString(ComboBox1->currentText());
    case kExpressPage:
      if (!ClassIsSelected(page)) return {};
      return std::string(ExpressClassTable[static_cast<std::size_t>(RadioGroup1->ItemIndex())]);
    case kCustomPage:
      return CustomClassList->ItemIndex() >= 0 ? CustomClassList->Line(CustomClassList->ItemIndex())
                                               : std::string();
    default:
      return {};
  }
}

bool TSelClassDlg3::ClassIsSelected(int page) const {
  switch (page) {
    case kOutlinePage: {
      const QTreeWidgetItem* node = SelectedNode();
      // Only a leaf under a group names a class; the wrapper node, a leaf without a parent, does
      // not.
      return node != nullptr && node->childCount() == 0 && node->parent() != nullptr;
    }
    case kListPage:
      // The length is in QString characters, so a single letter is too short; the text need not be
      // in the list.
      return ComboBox1->currentText().size() >= 2;
    case kExpressPage:
      // Indexes 0 to 11 have a class in ExpressClassTable; the wrapper, 12, does not.
      return RadioGroup1->ItemIndex() >= 0 && RadioGroup1->ItemIndex() <= kContainerExpressIndex;
    case kCustomPage:
      return CustomClassList->ItemIndex() >= 0;
    default:
      return false;
  }
}

bool TSelClassDlg3::CanAccept(int page) const {
  switch (page) {
    case kOutlinePage: {
      const QTreeWidgetItem* node = SelectedNode();
      if (node == nullptr || node->childCount() != 0) return false;
      // The wrapper node can only be taken when the dialog is not choosing a new parent class.
      return !(ChangingParent() && SelectedNodeIndex() == WrapperNodeIndex);
    }
    case kListPage:
      return ComboBox1->currentText().size() >= 2;
    case kExpressPage:
      if (RadioGroup1->ItemIndex() < 0) return false;
      // The container and wrapper choices, 11 and 12, are accepted only for a new definition.
      return ForNewDefinition || RadioGroup1->ItemIndex() < kContainerExpressIndex;
    case kCustomPage:
      return CustomClassList->ItemIndex() >= 0;
    default:
      return false;
  }
}

void TSelClassDlg3::UpdateButtons(int page) {
  ClassHelpBtn->setEnabled(ClassIsSelected(page));
  OKBtn->setEnabled(CanAccept(page));
  // Delete and Edit are on the Custom page, so they are only updated while it is shown; on other
  // pages they keep their last state.
  if (page == kCustomPage) {
    DeleteBtn->setEnabled(ClassIsSelected(page));
    EditBtn->setEnabled(ClassIsSelected(page));
  }
}

// Moves the outline to the node whose whole text equals the name in any letter case, taking the
// last match if there are several. In every case it writes the name into the List view's box. A
// node with a bracketed note does not match a bare class name.
void TSelClassDlg3::ShowClass(std::string_view className) {
  QTreeWidgetItem* found = nullptr;
  for (std::size_t i = 0; i < OutlineNodes.size(); ++i)
    if (SameText(OutlineNodes[i].Text, className)) found = nodes_[i];
  if (found != nullptr) {
    // All groups are opened so that no collapsed parent hides the found node.
    Outline1->expandAll();
    Outline1->setCurrentItem(found);
    Outline1->scrollToItem(found, QAbstractItemView::PositionAtCenter);
  }
  ComboBox1->setEditText(Q(className));
}

bool TSelClassDlg3::AcceptableClassName(const std::string& name, const char* caption) {
  // Otherwise the naming rule is shown under the given caption and false is returned.
  if (IsIdentifier(name)) return true;
  InformBox(ui(),
            "\"" + name + "\" is not a valid class name: a class name begins with a letter or an "
            "underscore, followed by letters, digits and underscores only.",
            caption);
  return false;
}

// Gives the spelling a name is known by. MatchFixedString compares without regard to case, so
// "tedit" finds "TEdit" and the list's spelling is returned.
std::string TSelClassDlg3::OwnSpelling(const std::string& name) {
  // The List view holds the catalogue's classes as they are spelled.
  if (const int row = ComboBox1->findText(Q(name), Qt::MatchFixedString); row >= 0)
    return Cp1252FromQString(ComboBox1->itemText(row));
  // A registered custom class gives its stored name; an entry with an empty ancestor counts as not
  // found.
  if (const CustomClassEntry entry = registration_.Registry().FindCustomClass(name);
      !entry.Ancestor.empty())
    return entry.Name;
  // Any other name: "tmybutton" is taken as "TMybutton", the first two
  // letters in capitals.
  if (name.size() < 2) return name;
  return UpperCase(name.substr(0, 2)) + name.substr(2);
}

void TSelClassDlg3::OKBtnClick() {
  // Reset first, so that a form chosen on an earlier OK does not survive a choice that is no form.
  SelectedForm = FormDef{};
  const int page = CurrentPage();
  // The button is disabled then; the dialog must not end with stale results.
  if (!CanAccept(page)) {
    SetModalResult(mrNone);
    return;
  }

  // On the Outline page, a node that passes CanAccept but not ClassIsSelected can only be the
  // wrapper node, the one leaf without a parent.
  const bool formWrapper = (page == kOutlinePage && !ClassIsSelected(page)) ||
                           (page == kExpressPage && RadioGroup1->ItemIndex() == kWrapperExpressIndex);
  if (formWrapper) {
    if (ChooseFormToWrap()) {
      // A wrapped form gives a non-visual TComponent with no unit; the form itself is in
      // SelectedForm.
      SelectedClass = "TComponent";
      SelectedAncestor = "TComponent";
      SelectedKind = ccNonVisual;
      SelectedUnit.clear();
      SetModalResult(mrOk);
    } else {
      // Cancelling the form choice cancels the whole dialog, not just this step.
      SetModalResult(mrCancel);
    }
    return;
  }

  const std::string name = SelectedClassName(page);
  if (!AcceptableClassName(name, kSelClassCaption)) {
    SetModalResult(mrNone);
    return;
  }
  SelectedClass = OwnSpelling(name);
  // Classes outside the catalogue get ccNotInCatalogue and take their ancestor and unit from the
  // registry instead.
  SelectedKind = ClassCategoryOf(SelectedClass);

  if (SelectedKind != ccNotInCatalogue) {
    SelectedAncestor = SelectedClass;
    SelectedUnit = UnitOfVclClass(SelectedClass);
  } else {
    const CustomClassEntry entry = registration_.Registry().FindCustomClass(SelectedClass);
    SelectedAncestor = entry.Ancestor;
    SelectedUnit = entry.Unit;
    // A registered class takes its kind from its ancestor. An unregistered one is offered for
    // registration, which on success fills ancestor, unit and kind itself; any answer but Yes, or
    // a cancelled registration, keeps the dialog open.
    if (!SelectedAncestor.empty()) {
      SelectedKind = ClassCategoryOf(SelectedAncestor);
    } else if (ConfirmYesCancel(ui(),
                                SelectedClass +
                                    " is not in Tarnholt's list of standard VCL classes and is not "
                                    "in your list of custom and third-party classes.  Do you want "
                                    "to add it now?",
                                kSelClassCaption) != mrYes ||
               !RegisterCustomClass(SelectedClass)) {
      SetModalResult(mrNone);
      return;
    }
  }

  // Choosing a parent for an existing definition ends here with mrOk; only a new definition is
  // offered an import.
  if (!ForNewDefinition) return;
  // In both import cases, answering No keeps mrOk without an import, while a cancelled file choice
  // cancels the dialog. The business-component test uses UpperCase, so any letter case matches.
  if (IsContainerClass(SelectedAncestor)) {
    if (ConfirmYesNoLong(ui(), "Import the container layout from a container in a form (.DFM) file?",
                         "Create container component") == mrYes)
      SetModalResult(ChooseFormToImport("container") ? mrOk : mrCancel);
  } else if (UpperCase(SelectedAncestor) == "TRZBUSINESSCOMPONENT") {
    if (ConfirmYesNoLong(ui(), "Import the list of fields from a form (.DFM) file?",
                         "New component definition") == mrYes)
      SetModalResult(ChooseFormToImport("fields") ? mrOk : mrCancel);
  }
}

bool TSelClassDlg3::ChooseFormToWrap() {
  return ChooseForm("Select form for component to wrap", 1);
}

bool TSelClassDlg3::ChooseFormToImport(const std::string& what) {
  return ChooseForm("Select form with " + what + " to import", 2);
}

// FormMode records what the form is for: ChooseFormToWrap passes 1 and ChooseFormToImport passes
// 2.
bool TSelClassDlg3::ChooseForm(const std::string& title, std::uint8_t formMode) {
  try {
    // ChooseFormFile fills SelectedForm; FormMode is set only after a file was chosen.
    if (!ChooseFormFile(ui(), DFMOpenDlg, title, SelectedForm)) return false;
  } catch (const std::exception& error) {
    // A file that is no form: said, and the choice failed like any other.
    HandleApplicationException(error);
    return false;
  }
  SelectedForm.FormMode = formMode;
  return true;
}

// Uses the same name that OK would take; it is empty on a page with no class chosen, where the
// button is disabled.
void TSelClassDlg3::ClassHelpBtnClick() { ShowClassHelp(SelectedClassName(CurrentPage())); }

void TSelClassDlg3::ExpandBtnClick() { Outline1->expandAll(); }

void TSelClassDlg3::ShrinkBtnClick() {
  Outline1->collapseAll();
  // Collapsing everything would hide a chosen class, so the choice moves to its top group.
  KeepSelectedNodeInView();
}

void TSelClassDlg3::Outline1Click() { UpdateButtons(CurrentPage()); }

void TSelClassDlg3::ComboBox1Change() { UpdateButtons(CurrentPage()); }

void TSelClassDlg3::RadioGroup1Click() { UpdateButtons(CurrentPage()); }

void TSelClassDlg3::CustomClassListClick() { UpdateButtons(CurrentPage()); }

void TSelClassDlg3::TabbedNotebook1PageChange(int newPage) {
  UpdateButtons(newPage);
  // Typing goes on in the page's own class list or box.
  QWidget* const classControls[] = {Outline1, ComboBox1, RadioGroup1, CustomClassList};
  // The array follows the page order from kOutlinePage to kCustomPage; any other index, such as
  // -1, moves no focus.
  if (newPage >= 0 && newPage < static_cast<int>(std::size(classControls)))
    Focus().SetActiveControl(classControls[newPage]);
}

void TSelClassDlg3::FillAncestorItems() {
  // The ancestor list is filled only once, from the List view's catalogue names, and only while
  // the registration dialog has none.
  if (registration_.HasAncestorItems()) return;
  std::vector<std::string> names;
  for (int i = 0; i < ComboBox1->count(); ++i) names.push_back(Cp1252FromQString(ComboBox1->itemText(i)));
  registration_.SetAncestorItems(names);
}

bool TSelClassDlg3::RegisterCustomClass(const std::string& name) {
  FillAncestorItems();
  // A new class starts with no ancestor and no unit proposed.
  const std::optional<RegistrationChoice> choice = registration_.Register(name, "", "");
  if (!choice) {
    // mrNone keeps this dialog open after a cancelled registration, including when it was started
    // from OK.
    SetModalResult(mrNone);
    return false;
  }
  SelectedAncestor = choice->ChosenAncestor;
  // A class registered before without a unit is registered again in its row.
  bool listed = false;
  // A case-insensitive check, so a class already in the list is not added a second time.
  for (const std::string& line : CustomClassList->Lines()) listed = listed || SameText(line, name);
  if (!listed) CustomClassList->AddLine(name);
  SelectedUnit = choice->ChosenUnit;
  SelectedKind = ClassCategoryOf(SelectedAncestor);
  // The flag set here makes FormClose save the registry.
  registration_.Registry().SetCustomClass(name, choice->ChosenAncestor, choice->ChosenUnit);
  CustomClassesChanged = true;
  return true;
}

void TSelClassDlg3::AddBtnClick() {
  // A cancelled input gives no name and does nothing; an empty name is reported.
  const std::optional<std::string> name = ui().Input(kAddCustomClassCaption, "", "");
  if (!name) return;
  if (name->empty()) {
    InformBox(ui(), "You did not enter a class name.", kAddCustomClassCaption);
    return;
  }
  if (!AcceptableClassName(*name, kAddCustomClassCaption)) return;
  if (ClassCategoryOf(*name) != ccNotInCatalogue) {
    InformBox(ui(), *name + " cannot be added because it is a standard VCL component class.",
              kAddCustomClassCaption);
    return;
  }
  const CustomClassEntry entry = registration_.Registry().FindCustomClass(*name);
  // An entry that lacks its ancestor or its unit may be registered again.
  if (!entry.Ancestor.empty() && !entry.Unit.empty()) {
    InformBox(ui(), *name + " is already in the list of custom and 3rd-party component classes.",
              kAddCustomClassCaption);
    return;
  }
  RegisterCustomClass(*name);
}

void TSelClassDlg3::EditBtnClick() {
  const int row = CustomClassList->ItemIndex();
  if (row < 0) return;
  const std::string name = CustomClassList->Line(row);
  // The stored ancestor and unit are proposed for editing; the row keeps its name, since only
  // these two change.
  const CustomClassEntry entry = registration_.Registry().FindCustomClass(name);
  FillAncestorItems();
  const std::optional<RegistrationChoice> choice =
      registration_.Register(name, entry.Ancestor, entry.Unit);
  if (!choice) {
    SetModalResult(mrNone);
    return;
  }
  SelectedKind = ClassCategoryOf(choice->ChosenAncestor);
  registration_.Registry().SetCustomClass(name, choice->ChosenAncestor, choice->ChosenUnit);
  CustomClassesChanged = true;
}

void TSelClassDlg3::DeleteBtnClick() {
  const int row = CustomClassList->ItemIndex();
  if (row < 0) return;
  const std::string name = CustomClassList->Line(row);
  if (MessageDlg(ui(), "Delete " + name + "?", MsgType::Confirmation, mbYes | mbNo) != mrYes) return;
  registration_.Registry().DeleteCustomClass(name);
  // takeItem removes the row from the list and hands it over, so it is deleted here.
  delete CustomClassList->takeItem(row);
  // Clearing the selection lets UpdateButtons below disable Delete and Edit.
  CustomClassList->SetItemIndex(-1);
  CustomClassesChanged = true;
  UpdateButtons(CurrentPage());
}

}  // namespace tarnholt
