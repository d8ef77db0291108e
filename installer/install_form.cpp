/*
 * Drives the installer's window. The constructor places the controls at their design coordinates,
 * FormCreate presets the destination, the group and the IDE check boxes from what it finds
 * installed, and the Install button runs RunInstall inside ButtonInstallClick, which turns an
 * escaping exception into an error box. RunInstall checks the destination, calls ChooseRegistry
 * before anything is written, copies the file table, adds the menu group, writes the designer
 * settings, then registers the Tools entries and the file class. ChooseRegistry sets registry_,
 * registryPaths_, delphi1Paths_ and prefixFolder_, which Register and AddToToolsMenus read;
 * closingNote_ carries the Delphi 1 note to the closing question.
 */
#include "installer/install_form.h"

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "designer/form_resizer.h"
#include "installer/file_helpers.h"
#include "installer/registration.h"
#include "platform/cp1252_utf8.h"
#include "platform/line_writer.h"
#include "platform/qt/application.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/placed_control.h"
#include "platform/registry_store.h"
#include "platform/run_program.h"
#include "platform/save_file.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/user_folders.h"
#include "platform/windows_paths.h"
#include "platform/wine_registry.h"

namespace tarnholt {

namespace {

// Design size in pixels, used as both the first and the minimum size; every control is placed in
// these coordinates.
constexpr int kDesignWidth = 438;
constexpr int kDesignHeight = 341;
// Longer destinations are refused: cut, they would name another folder.
constexpr std::size_t kMaxDestinationLength = 255;

QComboBox* PlaceEditableCombo(QWidget* parent, const char* name, QRect bounds,
                              const QStringList& items) {
  auto* combo = Place<QComboBox>(parent, name, bounds);
  combo->setEditable(true);
  // NoInsert keeps typed text out of the list; the installer reads only currentText().
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems(items);
  return combo;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // False for a folder, a missing path or any error, since the error_code overload does not throw.
  return std::filesystem::is_regular_file(path, error);
}

std::string FolderOfFile(const std::string& path) { return ExtractDirNoSlash(path); }

// The Tools menus of the 32-bit IDEs, in the order they are registered.
struct IdeTools {
  // Pointer to the check-box member, so one table drives both the chosen-IDE test and the
  // registration loop; Delphi 1 is absent because it goes through Delphi.ini.
  QCheckBox* TInstallForm::*box;
  const char* key;
  const char* ideName;
};
constexpr IdeTools kIdeTools[] = {
    {&TInstallForm::Delphi2CheckBox, "software\\borland\\delphi\\2.0", "Delphi 2"},
    {&TInstallForm::Delphi3CheckBox, "software\\borland\\delphi\\3.0", "Delphi 3"},
    {&TInstallForm::Delphi4CheckBox, "software\\borland\\delphi\\4.0", "Delphi 4"},
    {&TInstallForm::CPPBuilderCheckBox, "software\\borland\\C++Builder\\1.0", "C++Builder 1"},
    {&TInstallForm::CPPBuilder3CheckBox, "software\\borland\\C++Builder\\3.0", "C++Builder 3"},
};

}  // namespace

std::string DefaultInstallFolder() { return HomeFolder() + "tarnholt"; }

TInstallForm::TInstallForm(InstallerSetup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)) {
  setObjectName("InstallForm");
  setWindowTitle("Install Tarnholt 4.0");
  QFont designFont(QStringLiteral("Arial"));
  // A pixel size, not a point size, so the text matches the pixel-placed controls.
  designFont.setPixelSize(13);
  designFont.setBold(true);
  setFont(designFont);
  resize(kDesignWidth, kDesignHeight);
  // Smaller, the resizer would cut the texts: they keep their size.
  setMinimumSize(kDesignWidth, kDesignHeight);

  ButtonInstall = Place<QPushButton>(this, "ButtonInstall", {121, 300, 89, 33}, "&Install");
  ButtonExit = Place<QPushButton>(this, "ButtonExit", {249, 300, 89, 33}, "E&xit");
  Label2 = PlaceLabel(this, "Label2", 24, 192, "Install to:");
  StatusLabel = Place<QLabel>(this, "StatusLabel", {64, 264, 297, 24});
  Label1 = PlaceLabel(this, "Label1", 24, 224, "Group name:");
  Panel1 = Place<QFrame>(this, "Panel1", {120, 8, 161, 161});
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Delphi1CheckBox = Place<QCheckBox>(Panel1, "Delphi1CheckBox", {32, 12, 97, 17}, "Delphi 1");
  Delphi2CheckBox = Place<QCheckBox>(Panel1, "Delphi2CheckBox", {32, 36, 97, 17}, "Delphi 2");
  Delphi3CheckBox = Place<QCheckBox>(Panel1, "Delphi3CheckBox", {32, 60, 97, 17}, "Delphi 3");
  Label3 = PlaceLabel(this, "Label3", 24, 40, "Install for:");
  CPPBuilderCheckBox =
      Place<QCheckBox>(Panel1, "CPPBuilderCheckBox", {32, 108, 113, 17}, "C++Builder 1");
  EditGroupName = PlaceEditableCombo(
      this, "EditGroupName", {120, 224, 305, 24},
      {"Borland Delphi 2.0", "Borland Delphi 3", "Borland Delphi 4", "Tarnholt", "Delphi"});
  CPPBuilder3CheckBox =
      Place<QCheckBox>(Panel1, "CPPBuilder3CheckBox", {32, 132, 113, 17}, "C++Builder 3");
  FormResizer1 = new TFormResizer(this);
  FormResizer1->setObjectName("FormResizer1");
  Delphi4CheckBox = Place<QCheckBox>(Panel1, "Delphi4CheckBox", {32, 84, 97, 17}, "Delphi 4");
  BitBtn1 = Place<QPushButton>(this, "BitBtn1", {336, 161, 91, 25}, "&Browse...");
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  EditInstallTo = PlaceEditableCombo(this, "EditInstallTo", {120, 192, 305, 24},
                                     {QStringFromPath(DefaultInstallFolder())});

  // Tab order is set explicitly because it differs from creation order: Delphi 1 to 3, both
  // C++Builder boxes, Delphi 4, then group, Install, Exit, Browse and the destination.
  setTabOrder(Delphi1CheckBox, Delphi2CheckBox);
  setTabOrder(Delphi2CheckBox, Delphi3CheckBox);
  setTabOrder(Delphi3CheckBox, CPPBuilderCheckBox);
  setTabOrder(CPPBuilderCheckBox, CPPBuilder3CheckBox);
  setTabOrder(CPPBuilder3CheckBox, Delphi4CheckBox);
  setTabOrder(Delphi4CheckBox, EditGroupName);
  setTabOrder(EditGroupName, ButtonInstall);
  setTabOrder(ButtonInstall, ButtonExit);
  setTabOrder(ButtonExit, BitBtn1);
  setTabOrder(BitBtn1, EditInstallTo);

  // All six boxes share CheckBoxesClick; clicked fires only on user action, so the setChecked
  // calls in FormCreate do not trigger it.
  for (QCheckBox* box : {Delphi1CheckBox, Delphi2CheckBox, Delphi3CheckBox, Delphi4CheckBox,
                         CPPBuilderCheckBox, CPPBuilder3CheckBox})
    connect(box, &QCheckBox::clicked, this, [this] { CheckBoxesClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(ButtonInstall, &QPushButton::clicked, this, [this] { ButtonInstallClick(); });
  connect(ButtonExit, &QPushButton::clicked, this, [this] { ButtonExitClick(); });
}

TInstallForm::~TInstallForm() {
  // Restores the cursor when the window is destroyed while a run left it busy.
  if (busy_) EndBusyCursor();
}

void TInstallForm::FormCreate() {
  FormResizer1->InitializeResizing();
  setWindowTitle(windowTitle() + " and Weftline");

  // A Tarnholt installed before keeps its folder: the home folder's stands
  // for "c:\Program Files\Tarnholt", the others are found under the Wine prefix.
  const auto installedIn = [](const char* windowsPath) -> std::optional<std::string> {
    // Only a regular file at the mapped path counts, and its folder is the result: a found
    // .../tarnholt/tarnholt gives .../tarnholt.
    const auto found = FindWindowsPath(windowsPath);
    if (found && FileExists(*found)) return FolderOfFile(*found);
    return std::nullopt;
  };
  std::string destination = DefaultInstallFolder();
  std::string group;
  // Earlier installs are looked for only when the home folder lacks the program; c:\tarnholt wins
  // over the Delphi folder, and only the Delphi folder sets the group to "Delphi" and checks
  // Delphi 1.
  if (!FileExists(destination + "/" + kProgramFileName)) {
    if (auto folder = installedIn("c:\\tarnholt\\tarnholt")) {
      destination = *folder;
    } else if (auto inDelphi = installedIn("c:\\Delphi\\Tarnholt\\tarnholt")) {
      destination = *inDelphi;
      group = "Delphi";
      Delphi1CheckBox->setChecked(true);
    }
  }
  if (group.empty()) group = "Tarnholt";

  auto installed = [](std::initializer_list<const char*> paths) {
    // Any one listed path found is enough; unlike installedIn, no file test follows.
    for (const char* path : paths)
      if (FindWindowsPath(path)) return true;
    return false;
  };
  // These tests only set boxes and never clear them, so a Delphi 1 box checked above stays
  // checked.
  if (installed({"c:\\delphi\\bin\\delphi.exe"})) Delphi1CheckBox->setChecked(true);
  if (installed({"c:\\Program Files\\Borland\\Delphi 2.0\\Bin\\Delphi32.exe"}))
    Delphi2CheckBox->setChecked(true);
  if (installed({"c:\\Program Files\\Borland\\Delphi 3.0\\Bin\\Delphi32.exe",
                 "c:\\Program Files\\Borland\\Delphi 3\\Bin\\Delphi32.exe"}))
    Delphi3CheckBox->setChecked(true);
  if (installed({"c:\\Program Files\\Borland\\Delphi 4.0\\Bin\\Delphi32.exe",
                 "c:\\Program Files\\Borland\\Delphi 4\\Bin\\Delphi32.exe"}))
    Delphi4CheckBox->setChecked(true);

  EditInstallTo->setCurrentText(QStringFromPath(destination));
  EditGroupName->setCurrentText(QStringFromCp1252(group));
}

void TInstallForm::FormResize() { FormResizer1->ResizeAll(); }

void TInstallForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TInstallForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centring happens on the first show only, so a window the user moved keeps its place when shown
  // again.
  if (placed_) return;
  placed_ = true;
  if (const QScreen* screen = this->screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TInstallForm::BitBtn1Click() {
  // The dialog starts at the typed folder; cancelling or an empty choice leaves the field
  // unchanged.
  RzSelDirDialog1.Directory = PathFromQString(EditInstallTo->currentText());
  // The folder keeps its case: on Linux another case is another folder.
  if (RzSelDirDialog1.Execute(*setup_.ui) && !RzSelDirDialog1.Directory.empty())
    EditInstallTo->setCurrentText(QStringFromPath(RzSelDirDialog1.Directory));
}

void TInstallForm::ButtonExitClick() { close(); }

void TInstallForm::ShowInfo(const MessageText& msg) {
  ShowMessage(MsgType::Information, mbOK, msg);
}

int TInstallForm::AskYesNo(const MessageText& msg) {
  return ShowMessage(MsgType::Confirmation, mbYes | mbNo, msg);
}

int TInstallForm::ShowMessage(MsgType type, unsigned buttons, const MessageText& msg) {
  MessageRequest request;
  request.type = type;
  // The caption is the window title, passed as given; the result is the button the UI reports,
  // which RunInstall compares with mrYes.
  request.caption = Cp1252FromQString(windowTitle());
  request.captionAsGiven = true;
  request.text = msg;
  request.buttons = buttons;
  return setup_.ui->Message(request);
}

void TInstallForm::BeginBusyCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  busy_ = true;
}

void TInstallForm::EndBusyCursor() {
  // busy_ makes this do nothing when no cursor is pending, so stop(), the catch handler, the Wine
  // busy callbacks and the destructor may all call it.
  if (!busy_) return;
  QApplication::restoreOverrideCursor();
  busy_ = false;
}

void TInstallForm::ClearStatus() {
  StatusLabel->clear();
  // repaint paints at once, so the status text shows during the copy loop, which never returns to
  // the event loop.
  StatusLabel->repaint();
}

void TInstallForm::ButtonInstallClick() {
  try {
    RunInstall();
  } catch (const std::exception& error) {
    // The error ends the run here, in the installer's error box: let out, it
    // would unwind the button's own event handling, which Qt builds without
    // exceptions. It must not leave the busy cursor behind either.
    EndBusyCursor();
    HandleApplicationException(error);
  }
}

void TInstallForm::RunInstall() {
  ClearStatus();
  // Cleared so that a note from an earlier run in the same window is not repeated.
  closingNote_ = MessageText();
  const std::string group = Cp1252FromQString(EditGroupName->currentText());
  // Files are copied from the folder of the program file that the setup names.
  const std::string source = ExtractDirNoSlash(setup_.programFile);
  std::string dest = PathFromQString(EditInstallTo->currentText());
  // Only one trailing "/" is removed; CanonicalPath drops the rest in the same-folder test.
  if (!dest.empty() && dest.back() == '/') dest.pop_back();
  // Written as typed, a relative folder would name another one wherever the
  // launchers and entries start from.
  if (!dest.empty() && dest.front() != '/') {
    dest = AbsolutePath(dest);
    EditInstallTo->setCurrentText(QStringFromPath(dest));
  }
  // The length test comes after the relative path is expanded, so a long current folder can push a
  // short typed name past 255.
  if (dest.size() > kMaxDestinationLength) {
    ShowInfo("The name of the destination directory is longer than " +
             std::to_string(kMaxDestinationLength) + " characters.");
    return;
  }
  installDir_ = dest;
  if (dest.empty()) {
    ShowInfo("You have not supplied the name of the destination directory.");
    return;
  }
  // Compared as typed and as the folders they name, so that another
  // spelling of the source (a link, "..", a trailing "/") is caught before
  // every file is copied onto itself.
  if (SameText(dest, source) || SameText(CanonicalPath(dest), CanonicalPath(source))) {
    ShowInfo("The destination directory should not be the same as the directory you are "
             "installing from.");
    return;
  }
  // Whether the prefix can take the entries is known before anything is
  // written: Wine's reg command would take them all and the prefix keep none.
  ChooseRegistry();
  if (registryPaths_ == EntryPaths::Wine) {
    if (const std::optional<std::string> problem = PrefixWriteProblem(prefixFolder_)) {
      ShowInfo("Nothing was installed: the Wine prefix in " + MessageText::Path(prefixFolder_) +
               " cannot be written (" + MessageText::Path(*problem) +
               "), so its Delphi could not get Tarnholt's entries.  Make the prefix writable, "
               "or start Tninst30 with WINEPREFIX naming another one, and install again.");
      return;
    }
  }
  if (!MakeInstallDir(dest)) {
    ShowInfo("Could not create directory " + MessageText::Path(dest) + ".");
    return;
  }
  BeginBusyCursor();
  // On false, stop() has already cleared the status, restored the cursor and told the user; files
  // copied before the failure stay.
  if (!CopyFiles(source, dest)) return;
  EndBusyCursor();

  const std::string exePath = dest + "/" + kProgramFileName;
  // An empty group name skips the menu group and its item.
  if (!group.empty()) ProgmanAddGroupItem(DdeClientConv1, group, "Tarnholt", exePath);
  WriteSettingsFile(dest);
  Register(dest);
  // Two spaces separate the note from the question, as in the other messages.
  const MessageText note = closingNote_.Empty() ? MessageText() : closingNote_ + "  ";
  if (AskYesNo("Installation is complete.  " + note + "Would you like to run Tarnholt now?") ==
      mrYes) {
    // The program starts with dest as its current directory; a failed chdir throws to
    // ButtonInstallClick, which reports it, and close() below is not reached.
    if (::chdir(dest.c_str()) != 0)
      throw MessageError("Could not make " + MessageText::Path(dest) + " the current directory");
    // Not waited for; a program that does not start is not reported.
    TRunProgram tarnholt;
    tarnholt.ExeFile = exePath;
    tarnholt.ShowHourglass = false;
    tarnholt.Execute();
  }
  close();
}

bool TInstallForm::CopyFiles(const std::string& source, const std::string& dest) {
  const std::vector<InstallFileEntry>& files = setup_.files;
  const std::string total = std::to_string(files.size());
  // Each failure path clears the status, restores the cursor, shows the message and returns false
  // for RunInstall to stop.
  auto stop = [this](const MessageText& message) {
    ClearStatus();
    EndBusyCursor();
    ShowInfo(message);
    return false;
  };
  std::string target;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const InstallFileEntry& entry = files[i];
    ClearStatus();
    StatusLabel->setText(QStringFromPath("Copying file " + std::to_string(i + 1) + " of " + total +
                                         " (" + entry.FileName + ")"));
    StatusLabel->repaint();
    const std::string from = source + "/" + entry.FileName;
    // Each source is checked just before its copy, so a missing file stops the run with the
    // earlier files already copied.
    if (!FileExists(from))
      return stop("Could not find file " + MessageText::Path(entry.FileName) + " in " +
                  MessageText::Path(source) + "/.  Make sure you are installing " +
                  "from a directory with the Tarnholt files.");
    // The target is worked out only when SubDir differs from the previous entry, which needs
    // entries sharing a subfolder to stand together: for SubDirs "", "", "lib", "lib" it is dest
    // at entry 0 and dest/lib, made once, at entry 2.
    if (i == 0 || entry.SubDir != files[i - 1].SubDir) {
      if (entry.SubDir.empty()) {
        target = dest;
      } else {
        target = dest + "/" + entry.SubDir;
        if (!MakeInstallDir(target))
          return stop("Could not create subdirectory " + MessageText::Path(target));
      }
    }
    // A FileReadError or WriteError from the copy is not caught here; ButtonInstallClick ends the
    // busy cursor and reports it.
    if (!CopyFileKeepDate(from, target + "/" + entry.FileName))
      return stop("Could not copy file " + MessageText::Path(entry.FileName) + " to " +
                  MessageText::Path(target) + "/.");
    ClearStatus();
  }
  return true;
}

void TInstallForm::WriteSettingsFile(const std::string& dest) {
  // One that exists in any letter case is the user's: it stays as it is.
  if (FindEntryIgnoringCase(dest + "/", kDesignerSettingsFileName)) return;
  StringLineWriter lines;
  lines.WriteLine("[Directories]");
  // Both folders point at the install folder; UsingDelphi16 is 0 when any 32-bit IDE box is
  // checked, otherwise 1, so Delphi 1 alone or no box at all gives 1.
  lines.WriteLine("Definitions=" + dest);
  lines.WriteLine("PascalCode=" + dest);
  lines.WriteLine("[Other]");
  lines.WriteLine(std::string("UsingDelphi16=") + (AnyThirtyTwoBitIdeChosen() ? "0" : "1"));
  WriteFileAtomically(dest + "/" + kDesignerSettingsFileName, lines.Text());
}

bool TInstallForm::AnyThirtyTwoBitIdeChosen() const {
  for (const IdeTools& ide : kIdeTools)
    if ((this->*ide.box)->isChecked()) return true;
  return false;
}

void TInstallForm::Register(const std::string& dest) {
  // MakeWineLink runs only when Delphi 1 uses Wine paths, and before EntriesCanName tests dest.
  if (delphi1Paths_ == EntryPaths::Wine) MakeWineLink(dest);
  // Every entry names the same folder: one they cannot name is said once.
  const bool registryNamesIt = EntriesCanName(dest, registryPaths_);
  // When both path kinds match, the registry's answer is reused so one folder that cannot be named
  // gives one message; otherwise Delphi 1 is tested only when its box is checked.
  const bool delphi1NamesIt = delphi1Paths_ == registryPaths_ ? registryNamesIt
                              : Delphi1CheckBox->isChecked() && EntriesCanName(dest, delphi1Paths_);
  AddToToolsMenus(dest, delphi1NamesIt, registryNamesIt);
  const std::string exePath = dest + "/" + kProgramFileName;
  // The file class goes to the registry when its entries can name dest, otherwise to the desktop's
  // MIME database, whose WriteError reaches ButtonInstallClick.
  if (registryNamesIt)
    RegisterDefinitionFileClass(exePath);
  else
    RegisterDefinitionMimeType(exePath);
}

bool TInstallForm::EntriesCanName(const std::string& dest, EntryPaths paths) {
  try {
    // The values are built only as a test and dropped; EntryPathError means the folder cannot be
    // named.
    EntryValuesFor(dest, paths);
    return true;
  } catch (const EntryPathError& error) {
    ShowInfo(MessageOf(error) +
             "  Its Tools menu entries and file class are not written: install into another "
             "folder to have them.");
    return false;
  }
}

void TInstallForm::ChooseRegistry() {
  const std::optional<std::string> prefix = FindWinePrefix();
  const std::optional<std::string> wine = FindWineCommand();
  prefixFolder_ = prefix.value_or("");
  // Delphi 1 uses Wine paths whenever a prefix exists, even without a wine command; the registry
  // uses Wine only when both exist, otherwise the own RegistryStore.
  delphi1Paths_ = prefix ? EntryPaths::Wine : EntryPaths::Linux;
  if (prefix && wine) {
    auto registry = std::make_unique<WineRegistry>(*wine);
    // WineRegistry's busy callback drives the form's cursor while wine runs.
    registry->ShowBusy = [this](bool busy) { busy ? BeginBusyCursor() : EndBusyCursor(); };
    registry_ = std::move(registry);
    registryPaths_ = EntryPaths::Wine;
    return;
  }
  registry_ = std::make_unique<RegistryStore>();
  registryPaths_ = EntryPaths::Linux;
}

void TInstallForm::AddToToolsMenus(const std::string& dest, bool delphi1NamesIt,
                                   bool registryNamesIt) {
  if (Delphi1CheckBox->isChecked() && delphi1NamesIt) AddToDelphi1Tools("Delphi.ini", dest);
  // The 32-bit IDEs of a prefix keep their lists in its registry, which
  // only Wine can change: without it they get nothing, said once.
  const bool prefixWithoutWine = !prefixFolder_.empty() && registryPaths_ == EntryPaths::Linux;
  std::vector<std::string> missed;
  for (const IdeTools& ide : kIdeTools) {
    if (!(this->*ide.box)->isChecked()) continue;
    if (prefixWithoutWine)
      missed.emplace_back(ide.ideName);
    else if (registryNamesIt)
      AddToIdeTools(dest, ide.key, ide.ideName);
  }
  if (!missed.empty()) {
    std::string ides;
    for (std::size_t i = 0; i < missed.size(); ++i)
      ides += (i == 0 ? "" : i + 1 == missed.size() ? " and " : ", ") + missed[i];
    ShowInfo("The wine command was not found, so Tarnholt could not be installed to the Tools "
             "menu of " + ides + " in the Wine prefix in " + MessageText::Path(prefixFolder_) +
             ".  Install Wine, or put the folder of its wine command on the program path "
             "(PATH), and install again.");
  }
  // With no prefix at all, the entries went to the own registry store; this says so once when a
  // 32-bit IDE was chosen.
  if (prefixFolder_.empty() && registryNamesIt && AnyThirtyTwoBitIdeChosen())
    ShowInfo("There is no Wine prefix in " + MessageText::Path(WinePrefixFolder()) +
             ": the Tools menus are those of Tarnholt's own registry store in " +
             MessageText::Path(RegistryStore::DefaultFolder()) +
             ", which no Delphi under Wine sees.");
}

void TInstallForm::AddToDelphi1Tools(const std::string& iniName, const std::string& dir) {
  try {
    WineShortPaths shortPaths;
    shortPaths.wineCommand = FindWineCommand().value_or("");
    shortPaths.showBusy = [this](bool busy) { busy ? BeginBusyCursor() : EndBusyCursor(); };
    const Delphi1Entry entry =
        tarnholt::AddToDelphi1Tools(PrivateProfilePath(iniName), dir, delphi1Paths_, shortPaths);
    // The note is kept only for Wine paths written in long form, and it says "in quotes" when the
    // working folder contains a space.
    if (entry.written && entry.longPath && delphi1Paths_ == EntryPaths::Wine)
      closingNote_ = "Wine gave no short (8.3) form of " + entry.workingDir +
                     ", so Delphi 1's Tools menu starts Tarnholt by its long path" +
                     (entry.workingDir.find(' ') != std::string::npos ? ", in quotes." : ".");
  } catch (const WriteError& error) {
    // A write failure is shown as a warning, and the install goes on with the other entries.
    MessageDlg(*setup_.ui, MessageOf(error), MsgType::Warning, mbOK);
  }
}

void TInstallForm::AddToIdeTools(const std::string& dir, const std::string& key,
                                 const std::string& ideName) {
  // RunInstall normally calls ChooseRegistry first; this covers a call made before that.
  if (!registry_) ChooseRegistry();
  tarnholt::AddToIdeTools(*registry_, *setup_.ui, dir, key, ideName, registryPaths_);
}

void TInstallForm::RegisterDefinitionFileClass(const std::string& exePath) {
  if (!registry_) ChooseRegistry();
  tarnholt::RegisterDefinitionFileClass(*registry_, exePath, registryPaths_);
}

}  // namespace tarnholt
