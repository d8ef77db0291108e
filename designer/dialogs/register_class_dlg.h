#pragma once
// The registration of a custom or other maker's class: it holds the registry
// of such classes and asks for one class's standard ancestor and unit. The
// caller fills AncestorName's list when it has none, sets ClassToRegister,
// ChosenAncestor and ChosenUnit, and after mrOk reads ChosenAncestor (a
// catalogue class, or TComponent when the ancestor is unknown) and
// ChosenUnit (never empty); Register does all of it for the parent class
// dialog. The fields and the list stay between uses.

#include <optional>
#include <string>
#include <vector>

#include "definition/custom_class_registry.h"
#include "designer/dialogs/designer_dialog.h"
#include "designer/dialogs/sel_class_dlg3.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace tarnholt {

class EditableComboBox;

class TRegisterClassDlg : public DesignerDialog, public ClassRegistration {
 public:
  // SettingsFileName: the settings file that keeps the registry.
  TRegisterClassDlg(QWidget* parent, Ui& ui, std::string settingsFileName);

  // Loaded on first use, saved by the parent class dialog when it closes.
  CustomClassRegistry& Registry() override { return registry_; }
  bool HasAncestorItems() const override;
  void SetAncestorItems(const std::vector<std::string>& names) override;
  std::optional<RegistrationChoice> Register(const std::string& classToRegister,
                                             const std::string& ancestor,
                                             const std::string& unit) override;

  std::string ClassToRegister;
  std::string ChosenAncestor;
  std::string ChosenUnit;

  QLabel* ClassUnknownLabel = nullptr;
  QLabel* PromptLabel = nullptr;
  QFrame* AncestorPanel = nullptr;
  QLabel* AncestorLabel = nullptr;
  EditableComboBox* AncestorName = nullptr;
  QCheckBox* UnknownParentCheckBox = nullptr;
  QFrame* UnitPanel = nullptr;
  QLabel* UnitLabel = nullptr;
  QLineEdit* UnitName = nullptr;
  QPushButton* BrowseBtn = nullptr;

 protected:
  void FormActivate() override;

 private:
  void UnknownParentCheckBoxClick();
  void BrowseBtnClick();
  void OKBtnClick();

  CustomClassRegistry registry_;
};

}  // namespace tarnholt
