#pragma once
// Tninst30's one window: the destination folder, the menu group and the IDEs
// to register with are chosen here, and Install copies Tarnholt's files from
// the installer's own folder, writes the designer's settings file when there
// is none, registers Tarnholt and offers to start it.

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "installer/desktop_entries.h"
#include "installer/install_file_table.h"
#include "installer/registration.h"
#include "platform/folder_chooser.h"
#include "platform/ui.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace tarnholt {

class Registry;
class TFormResizer;

// What the window works with besides its controls.
struct InstallerSetup {
  // The installer's own program file: the files are copied from its folder.
  std::string programFile;
  std::vector<InstallFileEntry> files = InstallFileTable();
  Ui* ui = nullptr;
};

class TInstallForm : public QWidget {
 public:
  explicit TInstallForm(InstallerSetup setup, QWidget* parent = nullptr);
  ~TInstallForm() override;

  // The handlers of the window and its controls.
  void FormCreate();
  void FormResize();
  void BitBtn1Click();
  void ButtonInstallClick();
  void ButtonExitClick();
  void CheckBoxesClick() {}

  void ShowInfo(const MessageText& msg);
  int AskYesNo(const MessageText& msg);
  void BeginBusyCursor();
  void EndBusyCursor();
  void ClearStatus();
  // The destination folder of the last run, as the run holds it.
  const std::string& InstallDir() const { return installDir_; }

  void AddToDelphi1Tools(const std::string& iniName, const std::string& dir);
  void AddToIdeTools(const std::string& dir, const std::string& key, const std::string& ideName);
  void RegisterDefinitionFileClass(const std::string& exePath);

  // Controls and components, named as their fields.
  QPushButton* ButtonInstall;
  QPushButton* ButtonExit;
  QLabel* Label2;
  ProgmanClient DdeClientConv1;
  QLabel* StatusLabel;
  QLabel* Label1;
  QFrame* Panel1;
  QCheckBox* Delphi1CheckBox;
  QCheckBox* Delphi2CheckBox;
  QCheckBox* Delphi3CheckBox;
  QLabel* Label3;
  QCheckBox* CPPBuilderCheckBox;
  QComboBox* EditGroupName;
  QCheckBox* CPPBuilder3CheckBox;
  TFormResizer* FormResizer1;
  QCheckBox* Delphi4CheckBox;
  FolderChooser RzSelDirDialog1{"Select a target directory", ""};
  QPushButton* BitBtn1;
  QComboBox* EditInstallTo;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A standard message box with the window's caption; the button chosen.
  int ShowMessage(MsgType type, unsigned buttons, const MessageText& msg);
  void RunInstall();
  // False when the copy stopped with a message.
  bool CopyFiles(const std::string& source, const std::string& dest);
  void WriteSettingsFile(const std::string& dest);
  // The Tools menus and the file class, in the Wine prefix's registry
  // where a Delphi under Wine can see them, else in Tarnholt's own store.
  void Register(const std::string& dest);
  void ChooseRegistry();
  // Whether entries of Paths can name the program in Dest; why not is shown.
  bool EntriesCanName(const std::string& dest, EntryPaths paths);
  void AddToToolsMenus(const std::string& dest, bool delphi1NamesIt, bool registryNamesIt);
  bool AnyThirtyTwoBitIdeChosen() const;

  InstallerSetup setup_;
  // Where a run registers, and how its entries name the program: the
  // registry's and the Delphi 1 file's, which the prefix decides alone.
  std::unique_ptr<Registry> registry_;
  EntryPaths registryPaths_ = EntryPaths::Linux;
  EntryPaths delphi1Paths_ = EntryPaths::Linux;
  // The Wine prefix's folder; empty when there is none.
  std::string prefixFolder_;
  std::string installDir_;
  // What the closing question says first: that Delphi 1's entry under Wine
  // names the folder by its long path; empty when there is nothing to say.
  MessageText closingNote_;
  bool busy_ = false;
  bool placed_ = false;
};

// The default destination: the folder "tarnholt" in the user's home.
std::string DefaultInstallFolder();

}  // namespace tarnholt
