#pragma once
// The parent class dialog: where the developer chooses the class a new
// component descends from, for a new definition or as a new parent of the
// open one. Four pages offer the choice: an outline of the standard classes,
// a sorted list in which any name can be typed, an express choice of common
// parents and form-based kinds, and the developer's own registered classes.
// On OK it works out the class's standard ancestor, kind and unit and, for a
// new definition, may ask for a form to wrap or to import from.
//
// One instance lives from start-up to the end and keeps its pages and
// choices between uses. A caller sets ForNewDefinition (and, for a new
// parent, ShowClass and the first page), runs ShowModal and reads the
// Selected... fields only after mrOk.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/class_catalogue.h"
#include "definition/component_def.h"
#include "definition/custom_class_registry.h"
#include "definition/form_reader.h"
#include "designer/dialogs/designer_dialog.h"

class QComboBox;
class QPushButton;
class QShowEvent;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarnholt {

class RadioGroup;
class SortedListBox;
class Ui;

// The class registration window as this dialog uses it: the window holds the
// registry, and registers or edits one class at a time.
class ClassRegistration {
 public:
  virtual ~ClassRegistration() = default;
  virtual CustomClassRegistry& Registry() = 0;
  // The window's ancestor box, which the window never fills itself.
  virtual bool HasAncestorItems() const = 0;
  virtual void SetAncestorItems(const std::vector<std::string>& names) = 0;
  // Shows the window for ClassToRegister, starting with Ancestor and Unit;
  // the chosen ancestor and unit after OK, nothing after Cancel.
  virtual std::optional<RegistrationChoice> Register(const std::string& classToRegister,
                                                     const std::string& ancestor,
                                                     const std::string& unit) = 0;
};

inline constexpr char kSelClassCaption[] = "Select parent class";
inline constexpr int kSelClassHelpContext = 202;
inline constexpr char kAddCustomClassCaption[] = "Add custom or 3rd-party class";

// Pages of the notebook.
enum SelClassPage : int {
  kOutlinePage = 0,
  kListPage = 1,
  kExpressPage = 2,
  kCustomPage = 3,
};

// One outline node: its level (1 to 3) and text.
struct OutlineNode {
  int Level;
  std::string_view Text;
};
// The outline in its order, each node followed by its children.
extern const std::array<OutlineNode, 162> OutlineNodes;
// The express choices' classes; the last choice, the form wrapper, has none.
extern const std::array<std::string_view, 12> ExpressClassTable;
extern const std::array<std::string_view, 13> ExpressItems;
// The List view's names: every class of the outline once, and TSplitter, sorted.
std::vector<std::string> ListViewClassNames();

class TSelClassDlg3 : public DesignerDialog {
 public:
  // Creation lists the registered classes, which loads the registry of
  // Registration; an error doing so is shown and the list stays empty.
  TSelClassDlg3(QWidget* parent, Ui& ui, ClassRegistration& registration);
  ~TSelClassDlg3() override;

  // Set by the caller before each use.
  bool ForNewDefinition = true;
  bool ChangingParent() const { return !ForNewDefinition; }

  // Results, valid after mrOk.
  std::string SelectedClass;
  // The class itself for a catalogue class, else its registered ancestor.
  std::string SelectedAncestor;
  ClassCategory SelectedKind = ccNonVisual;
  // Empty for a form wrapper.
  std::string SelectedUnit;
  // FormMode 0 no form, 1 wrap it, 2 import from it.
  FormDef SelectedForm;

  // Selects the outline node named exactly ClassName (any case; the last
  // one wins) and expands the whole outline to show it; the List view's box
  // shows ClassName whether or not a node was found.
  void ShowClass(std::string_view className);

  std::string SelectedClassName(int page) const;
  bool ClassIsSelected(int page) const;
  bool CanAccept(int page) const;
  void UpdateButtons(int page);
  // The outline index (0 first) of the selected node; -1 when none.
  int SelectedNodeIndex() const;

  // Handlers.
  void OKBtnClick();
  void ClassHelpBtnClick();
  void ExpandBtnClick();
  void ShrinkBtnClick();
  void Outline1Click();
  void ComboBox1Change();
  void RadioGroup1Click();
  void CustomClassListClick();
  void AddBtnClick();
  void DeleteBtnClick();
  void EditBtnClick();
  void TabbedNotebook1PageChange(int newPage);
  // Registers Name through the registration window and adds it to the
  // custom list; false, the dialog kept open, when the window was cancelled.
  bool RegisterCustomClass(const std::string& name);

  // The form-file open dialog; the property editor chooser shows it too.
  FormFileDialog DFMOpenDlg;

  // The outline's last node, the form wrapper.
  int WrapperNodeIndex = -1;
  bool CustomClassesChanged = false;

  // OKBtn, CancelBtn and HelpBtn are the base's.
  QPushButton* ClassHelpBtn = nullptr;
  QTabWidget* TabbedNotebook1 = nullptr;
  QTreeWidget* Outline1 = nullptr;
  QPushButton* ExpandBtn = nullptr;
  QPushButton* ShrinkBtn = nullptr;
  QComboBox* ComboBox1 = nullptr;
  RadioGroup* RadioGroup1 = nullptr;
  SortedListBox* CustomClassList = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* EditBtn = nullptr;

 protected:
  void FormCreate();
  void FormShow();
  void FormActivate() override;
  void FormClose() override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildOutlinePage(QWidget* page);
  void BuildListPage(QWidget* page);
  void BuildExpressPage(QWidget* page);
  void BuildCustomPage(QWidget* page);
  int CurrentPage() const;
  QTreeWidgetItem* SelectedNode() const;
  void KeepSelectedNodeInView();
  // The form wrapper's file, or a form to import What from; false when the
  // choice failed.
  bool ChooseFormToWrap();
  bool ChooseFormToImport(const std::string& what);
  bool ChooseForm(const std::string& title, std::uint8_t formMode);
  // Refuses, naming it, a class name that is no Pascal identifier.
  bool AcceptableClassName(const std::string& name, const char* caption);
  // Name as the definition takes it: a class of the List view or of the
  // custom registry in its own spelling, whatever the case it came in.
  std::string OwnSpelling(const std::string& name);
  void FillAncestorItems();

  ClassRegistration& registration_;
  // The outline's nodes by index.
  std::vector<QTreeWidgetItem*> nodes_;
};

}  // namespace tarnholt
