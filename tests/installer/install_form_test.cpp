#include "installer/install_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "definition/custom_class_registry.h"
#include "installer/desktop_entries.h"
#include "designer/form_resizer.h"
#include "platform/cp1252_utf8.h"
#include "platform/ini_file.h"
#include "platform/qt/cp1252.h"
#include "platform/registry_store.h"
#include "platform/windows_paths.h"
#include "platform/wine_registry.h"
#include "tests/installer/install_environment.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"
#include "tests/support/read_only_files.h"
#include "tests/support/recording_wine.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/wine_prefix.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::InstallEnvironment;
using testing::ReadFileBytes;
using testing::ScriptedUi;
using testing::WriteFileBytes;

constexpr char kCaption[] = "Install Tarnholt 4.0 and Weftline";
constexpr char kComplete[] = "Installation is complete.  Would you like to run Tarnholt now?";

// The program of the small tables: a script that notes where and how it was
// started, so that a test sees the real start.
constexpr char kFakeProgram[] =
    "#!/bin/sh\n"
    "{ pwd; echo \"$#\"; } > \"$HOME/started.tmp\" && mv \"$HOME/started.tmp\" \"$HOME/started\"\n";

const std::vector<InstallFileEntry> kSmallTable = {
    {"tarnholt", ""},
    {"readme.txt", ""},
    {"index.html", "help"},
    {"led.cd", "samples/led"},
    {"led.pas", "samples/led"},
};

// Records the status line's text each time it is painted, and whether the
// busy cursor was up then.
class StatusPaints : public QObject {
 public:
  explicit StatusPaints(QLabel* label) { label->installEventFilter(this); }
  std::vector<std::string> texts;
  std::vector<bool> busy;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      texts.push_back(Cp1252FromQString(static_cast<QLabel*>(watched)->text()));
      const QCursor* cursor = QApplication::overrideCursor();
      busy.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    }
    return false;
  }
};

std::string Text(const QString& text) { return Cp1252FromQString(text); }

class InstallFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WidgetTestApp().ShowError = [this](const std::string&, const MessageText& text) {
      errors.push_back(text.Utf8());
    };
    workingFolder = fs::current_path();
  }
  void TearDown() override {
    form.reset();
    testing::WidgetTestApp().ShowError = nullptr;
    fs::current_path(workingFolder);
  }

  // The installer's folder with the files of Table, each dated a day
  // further in the past than the one before.
  void MakeSource(const std::vector<InstallFileEntry>& table) {
    fs::create_directories(source);
    auto date = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    for (const InstallFileEntry& entry : table) {
      const std::string path = source + "/" + entry.FileName;
      WriteFileBytes(path, entry.FileName == "tarnholt" ? std::string(kFakeProgram)
                                                         : "contents of " + entry.FileName + "\r\n");
      if (entry.FileName == "tarnholt") fs::permissions(path, fs::perms(0755));
      fs::last_write_time(path, date);
      date -= std::chrono::hours(24);
    }
  }

  void Open(std::vector<InstallFileEntry> table = kSmallTable) {
    InstallerSetup setup;
    setup.programFile = source + "/tninst30";
    setup.files = std::move(table);
    setup.ui = &ui;
    form = std::make_unique<TInstallForm>(std::move(setup));
    form->FormCreate();
    form->show();
    QCoreApplication::processEvents();
  }

  void OpenWithSource(const std::vector<InstallFileEntry>& table = kSmallTable) {
    MakeSource(table);
    Open(table);
  }

  // Replaces the destination box's text as typed keys do; a character
  // beyond ASCII comes as the key of a keyboard that has it.
  void TypeDestination(const std::string& text) {
    QLineEdit* edit = form->EditInstallTo->lineEdit();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : QStringFromPath(text)) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(edit, c.toLatin1());
      } else {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }
  void TypeGroup(const std::string& text) {
    QLineEdit* edit = form->EditGroupName->lineEdit();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QStringFromCp1252(text));
  }
  // A click on the box's indicator.
  static void Tick(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  void ClickInstall() { QTest::mouseClick(form->ButtonInstall, Qt::LeftButton); }

  // Every message box shown must carry the window's caption.
  void ExpectInformation(const MessageText& text) {
    ASSERT_FALSE(ui.Calls().empty());
    const testing::UiCall& call = ui.Calls().back();
    EXPECT_EQ(call.message.text, text);
    EXPECT_EQ(call.message.type, MsgType::Information);
    EXPECT_EQ(call.message.caption, kCaption);
    EXPECT_EQ(call.message.buttons, unsigned(mbOK));
  }
  // A run that stopped: the window open, the status line empty, the cursor back.
  void ExpectStopped() {
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->StatusLabel->text(), QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(errors.empty());
  }

  std::string Settings(const std::string& dest) const {
    return ReadFileBytes(dest + "/Tarnholt.ini");
  }

  // The note of an install whose Tools menus are in Tarnholt's own store.
  std::string StoreNote(const std::string& reason) const {
    return reason + ": the Tools menus are those of Tarnholt's own registry store in " +
           env.registry + ", which no Delphi under Wine sees.";
  }

  InstallEnvironment env;
  std::string source = env.root + "dist";
  std::string dest = env.root + "Install Here";
  ScriptedUi ui;
  std::unique_ptr<TInstallForm> form;
  std::vector<std::string> errors;  // the error boxes, in UTF-8 as they show
  fs::path workingFolder;
};

struct ControlCase {
  const char* name;
  QRect bounds;  // a label's width is its text's
  const char* text;
};

TEST_F(InstallFormTest, EveryControlAtItsDesignedBoundsWithItsText) {
  Open();
  EXPECT_EQ(form->windowTitle(), kCaption);
  EXPECT_EQ(form->size(), QSize(438, 341));
  EXPECT_EQ(form->minimumSize(), QSize(438, 341));
  EXPECT_EQ(form->font().family(), "Arial");
  EXPECT_TRUE(form->font().bold());
  EXPECT_EQ(form->font().pixelSize(), 13);
  const ControlCase controls[] = {
      {"Label3", {24, 40, 0, 16}, "Install for:"},
      {"Panel1", {120, 8, 161, 161}, ""},
      {"Delphi1CheckBox", {32, 12, 97, 17}, "Delphi 1"},
      {"Delphi2CheckBox", {32, 36, 97, 17}, "Delphi 2"},
      {"Delphi3CheckBox", {32, 60, 97, 17}, "Delphi 3"},
      {"Delphi4CheckBox", {32, 84, 97, 17}, "Delphi 4"},
      {"CPPBuilderCheckBox", {32, 108, 113, 17}, "C++Builder 1"},
      {"CPPBuilder3CheckBox", {32, 132, 113, 17}, "C++Builder 3"},
      {"BitBtn1", {336, 161, 91, 25}, "&Browse..."},
      {"Label2", {24, 192, 0, 16}, "Install to:"},
      {"EditInstallTo", {120, 192, 305, 24}, ""},
      {"Label1", {24, 224, 0, 16}, "Group name:"},
      {"EditGroupName", {120, 224, 305, 24}, ""},
      {"StatusLabel", {64, 264, 297, 24}, ""},
      {"ButtonInstall", {121, 300, 89, 33}, "&Install"},
      {"ButtonExit", {249, 300, 89, 33}, "E&xit"},
  };
  for (const ControlCase& c : controls) {
    SCOPED_TRACE(c.name);
    auto* control = form->findChild<QWidget*>(c.name);
    ASSERT_NE(control, nullptr);
    const QRect bounds = control->geometry();
    if (auto* label = qobject_cast<QLabel*>(control); label && std::string(c.name) != "StatusLabel") {
      EXPECT_EQ(bounds.topLeft(), c.bounds.topLeft());
      EXPECT_EQ(bounds.height(), c.bounds.height());
      // Wide enough for its whole text.
      EXPECT_GE(bounds.width(), label->fontMetrics().horizontalAdvance(label->text()));
      EXPECT_EQ(Text(label->text()), c.text);
    } else {
      EXPECT_EQ(bounds, c.bounds);
      if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        EXPECT_EQ(Text(button->text()), c.text);
      }
    }
  }
  for (QCheckBox* box : form->Panel1->findChildren<QCheckBox*>()) {
    EXPECT_EQ(box->parentWidget(), form->Panel1);
    // The whole text fits the designed width.
    EXPECT_LE(box->sizeHint().width(), box->width()) << Text(box->text());
  }
  EXPECT_FALSE(form->BitBtn1->icon().isNull());
  EXPECT_EQ(form->StatusLabel->text(), QString());
  EXPECT_EQ(form->findChild<TFormResizer*>("FormResizer1"), form->FormResizer1);
  EXPECT_EQ(form->RzSelDirDialog1.Caption, "Select a target directory");

  std::vector<std::string> groups;
  for (int i = 0; i < form->EditGroupName->count(); ++i)
    groups.push_back(Text(form->EditGroupName->itemText(i)));
  EXPECT_EQ(groups, (std::vector<std::string>{"Borland Delphi 2.0", "Borland Delphi 3",
                                              "Borland Delphi 4", "Tarnholt", "Delphi"}));
  ASSERT_EQ(form->EditInstallTo->count(), 1);
  EXPECT_EQ(PathFromQString(form->EditInstallTo->itemText(0)), env.home + "tarnholt");
}

TEST_F(InstallFormTest, TabGoesThroughTheControlsInTheirOrder) {
  Open();
  QApplication::setActiveWindow(form.get());
  form->Delphi1CheckBox->setFocus();
  std::vector<std::string> order;
  for (int i = 0; i < 12; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // An editable combo box takes the focus in its edit line.
    if (qobject_cast<QLineEdit*>(focus) && qobject_cast<QComboBox*>(focus->parentWidget()))
      focus = focus->parentWidget();
    order.push_back(focus->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, (std::vector<std::string>{
                       "Delphi1CheckBox", "Delphi2CheckBox", "Delphi3CheckBox",
                       "CPPBuilderCheckBox", "CPPBuilder3CheckBox", "Delphi4CheckBox",
                       "EditGroupName", "ButtonInstall", "ButtonExit", "BitBtn1",
                       "EditInstallTo", "Delphi1CheckBox"}));
}

TEST_F(InstallFormTest, TheResizerKeepsTheLayoutInProportion) {
  Open();
  form->resize(876, 682);
  EXPECT_EQ(form->ButtonInstall->geometry(), QRect(242, 600, 178, 66));
  EXPECT_EQ(form->Panel1->geometry(), QRect(240, 16, 322, 322));
  EXPECT_EQ(form->CPPBuilder3CheckBox->geometry(), QRect(64, 264, 226, 34));
  EXPECT_EQ(form->EditInstallTo->geometry(), QRect(240, 384, 610, 48));
  const int labelWidth = form->Label2->width();
  EXPECT_EQ(form->Label2->geometry(), QRect(48, 384, labelWidth, 32));
  form->resize(438, 341);
  EXPECT_EQ(form->ButtonInstall->geometry(), QRect(121, 300, 89, 33));
  EXPECT_EQ(form->CPPBuilder3CheckBox->geometry(), QRect(32, 132, 113, 17));
}

TEST_F(InstallFormTest, WithoutAWinePrefixNoBoxIsTickedAndTheHomeFolderIsTheDefault) {
  Open();
  EXPECT_EQ(PathFromQString(form->EditInstallTo->currentText()), env.home + "tarnholt");
  EXPECT_EQ(Text(form->EditGroupName->currentText()), "Tarnholt");
  for (QCheckBox* box : form->Panel1->findChildren<QCheckBox*>()) EXPECT_FALSE(box->isChecked());
}

TEST_F(InstallFormTest, InstalledIdesInTheWinePrefixTickTheirBoxes) {
  struct Case {
    const char* installed;
    QCheckBox* TInstallForm::*box;
  };
  const Case cases[] = {
      {"DELPHI/BIN/DELPHI.EXE", &TInstallForm::Delphi1CheckBox},
      {"Program Files/Borland/Delphi 2.0/Bin/Delphi32.exe", &TInstallForm::Delphi2CheckBox},
      {"Program Files/Borland/Delphi 3.0/Bin/Delphi32.exe", &TInstallForm::Delphi3CheckBox},
      {"program files/borland/delphi 3/bin/delphi32.exe", &TInstallForm::Delphi3CheckBox},
      {"Program Files/Borland/Delphi 4.0/Bin/Delphi32.exe", &TInstallForm::Delphi4CheckBox},
      {"Program Files/Borland/Delphi 4/Bin/Delphi32.exe", &TInstallForm::Delphi4CheckBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installed);
    InstallEnvironment wine;
    wine.InstallInWine(c.installed);
    Open();
    for (QCheckBox* box : form->Panel1->findChildren<QCheckBox*>())
      EXPECT_EQ(box->isChecked(), box == (*form).*c.box) << box->objectName().toStdString();
  }
}

TEST_F(InstallFormTest, AnEarlierInstallGivesTheDefaultDestination) {
  {
    env.InstallInWine("TARNHOLT/tarnholt");
    Open();
    EXPECT_EQ(PathFromQString(form->EditInstallTo->currentText()),
              env.winePrefix + "drive_c/TARNHOLT");
    EXPECT_EQ(Text(form->EditGroupName->currentText()), "Tarnholt");
  }
  {
    InstallEnvironment other;
    other.InstallInWine("Delphi/Tarnholt/tarnholt");
    Open();
    EXPECT_EQ(PathFromQString(form->EditInstallTo->currentText()),
              other.winePrefix + "drive_c/Delphi/Tarnholt");
    EXPECT_EQ(Text(form->EditGroupName->currentText()), "Delphi");
    EXPECT_TRUE(form->Delphi1CheckBox->isChecked());
    // One in the home folder comes first.
    fs::create_directories(other.home + "tarnholt");
    WriteFileBytes(other.home + "tarnholt/tarnholt", "");
    Open();
    EXPECT_EQ(PathFromQString(form->EditInstallTo->currentText()), other.home + "tarnholt");
    EXPECT_FALSE(form->Delphi1CheckBox->isChecked());
  }
}

TEST_F(InstallFormTest, BrowseChoosesTheDestinationAndKeepsItsCase) {
  Open();
  TypeDestination("/home/ann/Start Here");
  ui.AnswerFolder("/home/Ann/My Tarnholt/");
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  ASSERT_EQ(ui.Calls().size(), 1u);
  EXPECT_EQ(ui.Calls()[0].kind, testing::UiCall::Kind::ChooseFolder);
  EXPECT_EQ(ui.Calls()[0].caption, "Select a target directory");
  EXPECT_EQ(ui.Calls()[0].value, "/home/ann/Start Here");
  EXPECT_EQ(PathFromQString(form->EditInstallTo->currentText()), "/home/Ann/My Tarnholt");
  // Cancelled, the box keeps its text.
  ui.AnswerFolder(std::nullopt);
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(ui.Calls()[1].value, "/home/Ann/My Tarnholt");
  EXPECT_EQ(PathFromQString(form->EditInstallTo->currentText()), "/home/Ann/My Tarnholt");
}

TEST_F(InstallFormTest, ExitClosesTheWindow) {
  Open();
  QTest::mouseClick(form->ButtonExit, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(ui.Calls().empty());
}

// The whole run with every box ticked: the files with their dates, the status
// line, the settings file, the Tools lists, the desktop's files, the question
// and the start of the installed program in its folder.
TEST_F(InstallFormTest, AWholeInstall) {
  OpenWithSource();
  RegistryStore store = env.Registry();
  const char* kUser = "software\\borland\\";
  auto transfer = [&](const char* ide) { return std::string(kUser) + ide + "\\Transfer"; };
  WriteFileBytes(env.windows + "DELPHI.INI", "[Transfer]\r\nCount=5\r\nTitle4=Tarnholt 3.0\r\n");
  store.WriteString(RegistryRoot::CurrentUser, transfer("delphi\\2.0"), "Count", "3");
  store.WriteString(RegistryRoot::CurrentUser, transfer("delphi\\2.0"), "Title0", "Tarnholt 3.0");
  store.WriteString(RegistryRoot::CurrentUser, transfer("delphi\\2.0"), "Title2", "Tarnholt 3.0");
  store.WriteString(RegistryRoot::CurrentUser, transfer("delphi\\3.0"), "Count", "0");
  store.WriteString(RegistryRoot::CurrentUser, transfer("delphi\\4.0"), "Count", "abc");
  store.WriteString(RegistryRoot::CurrentUser, transfer("C++Builder\\1.0"), "Count", "-5");
  for (QCheckBox* box : form->Panel1->findChildren<QCheckBox*>()) Tick(box);
  TypeDestination(dest);
  TypeGroup("Borland Delphi 2.0");
  ui.AnswerMessage(mrOk);   // Delphi 4's list
  ui.AnswerMessage(mrOk);   // C++Builder 1's
  ui.AnswerMessage(mrOk);   // C++Builder 3's
  ui.AnswerMessage(mrOk);   // whose Tools menus they were
  ui.AnswerMessage(mrYes);  // run it now
  StatusPaints status(form->StatusLabel);
  ClickInstall();

  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form->InstallDir(), dest);

  std::vector<std::string> expectedStatus = {""};
  std::vector<bool> expectedBusy = {false};
  for (std::size_t i = 0; i < kSmallTable.size(); ++i) {
    expectedStatus.insert(expectedStatus.end(),
                          {"", "Copying file " + std::to_string(i + 1) + " of 5 (" +
                                   kSmallTable[i].FileName + ")",
                           ""});
    expectedBusy.insert(expectedBusy.end(), {true, true, true});
  }
  EXPECT_EQ(status.texts, expectedStatus);
  EXPECT_EQ(status.busy, expectedBusy);

  for (const InstallFileEntry& entry : kSmallTable) {
    SCOPED_TRACE(entry.FileName);
    const std::string from = source + "/" + entry.FileName;
    const std::string to =
        dest + (entry.SubDir.empty() ? "" : "/" + entry.SubDir) + "/" + entry.FileName;
    EXPECT_EQ(ReadFileBytes(to), ReadFileBytes(from));
    EXPECT_EQ(fs::last_write_time(to), fs::last_write_time(from));
  }
  EXPECT_EQ(Settings(dest), "[Directories]\r\nDefinitions=" + dest + "\r\nPascalCode=" + dest +
                                "\r\n[Other]\r\nUsingDelphi16=0\r\n");

  EXPECT_EQ(ReadFileBytes(env.windows + "DELPHI.INI"),
            "[Transfer]\r\nCount=5\r\nTitle4=Tarnholt 4.0\r\nPath4=\"\"" + dest +
                "/tarnholt\"\"\r\nWorkingDir4=" + dest + "\r\nParams4=\r\n");
  auto value = [&](const char* ide, const char* name) {
    return store.ReadString(RegistryRoot::CurrentUser, transfer(ide), name).value_or("(none)");
  };
  EXPECT_EQ(value("delphi\\2.0", "Count"), "3");
  EXPECT_EQ(value("delphi\\2.0", "Title0"), "Tarnholt 3.0");
  EXPECT_EQ(value("delphi\\2.0", "Title2"), "Tarnholt 4.0");
  EXPECT_EQ(value("delphi\\2.0", "Path2"), dest + "/tarnholt");
  EXPECT_EQ(value("delphi\\2.0", "WorkingDir2"), dest);
  EXPECT_EQ(value("delphi\\3.0", "Count"), "1");
  EXPECT_EQ(value("delphi\\3.0", "Title0"), "Tarnholt 4.0");
  EXPECT_EQ(value("delphi\\4.0", "Count"), "abc");
  EXPECT_EQ(value("delphi\\4.0", "Title0"), "(none)");
  EXPECT_EQ(value("C++Builder\\1.0", "Title0"), "(none)");
  EXPECT_EQ(value("C++Builder\\3.0", "Count"), "(none)");
  EXPECT_FALSE(store.KeyExists(RegistryRoot::CurrentUser, "software\\borland\\C++Builder\\3.0"));
  const std::vector<std::string> messages = ui.MessageTexts();
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[0],
            "Because the Windows Registry for Delphi 4 could not be read, Tarnholt could not be "
            "installed to the Delphi 4 Tools menu.");
  EXPECT_NE(messages[1].find("for C++Builder 1 could not be read"), std::string::npos);
  EXPECT_NE(messages[2].find("for C++Builder 3 could not be read"), std::string::npos);
  // Said once, whatever the number of IDEs.
  EXPECT_EQ(messages[3], StoreNote("There is no Wine prefix in " + env.winePrefix));
  EXPECT_EQ(ui.Calls()[3].message.type, MsgType::Information);
  EXPECT_EQ(ui.Calls()[3].message.caption, kCaption);
  EXPECT_EQ(messages[4], kComplete);
  EXPECT_EQ(ui.Calls()[4].message.type, MsgType::Confirmation);
  EXPECT_EQ(ui.Calls()[4].message.buttons, unsigned(mbYes | mbNo));
  EXPECT_EQ(ui.Calls()[4].message.caption, kCaption);

  const std::string exe = dest + "/tarnholt";
  EXPECT_EQ(store.ReadString(RegistryRoot::LocalMachine,
                             "SOFTWARE\\Classes\\Tarnholt\\Shell\\Open\\Command", ""),
            "\"" + exe + "\" \"%1\"");
  for (const std::string& desktopFile :
       {env.dataHome + "applications/tarnholt-Borland-Delphi-2.0-Tarnholt.desktop",
        env.dataHome + "desktop-directories/tarnholt-Borland-Delphi-2.0.directory",
        env.dataHome + "applications/tarnholt.desktop"})
    EXPECT_EQ(testing::DesktopFileProblems(desktopFile), "") << desktopFile;
  for (const std::string& xmlFile :
       {env.configHome + "menus/applications-merged/tarnholt-Borland-Delphi-2.0.menu",
        env.dataHome + "mime/packages/tarnholt.xml"})
    EXPECT_EQ(testing::XmlProblems(xmlFile), "") << xmlFile;
  EXPECT_NE(ReadFileBytes(env.dataHome + "applications/tarnholt.desktop")
                .find("Exec=\"" + exe + "\" %f\n"),
            std::string::npos);

  // Started in the destination folder, without arguments, and not waited for.
  EXPECT_EQ(fs::current_path(), fs::path(dest));
  for (int i = 0; i < 100 && !fs::exists(env.home + "started"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ReadFileBytes(env.home + "started"), dest + "\n0\n");
}

TEST_F(InstallFormTest, TheSettingsFileForEachCombinationOfBoxes) {
  const std::vector<InstallFileEntry> table = {{"tarnholt", ""}};
  MakeSource(table);
  // Without update-mime-database on the path, which the install then leaves
  // out: the 64 runs would spend most of their time in it.
  testing::ScopedEnv path("PATH", env.root);
  // Readable lists for every IDE, so that no warning comes.
  WriteFileBytes(env.windows + "Delphi.ini", "[Transfer]\r\nCount=0\r\n");
  RegistryStore store = env.Registry();
  for (const char* ide : {"delphi\\2.0", "delphi\\3.0", "delphi\\4.0", "C++Builder\\1.0",
                          "C++Builder\\3.0"})
    store.WriteString(RegistryRoot::CurrentUser, std::string("software\\borland\\") + ide + "\\Transfer",
                      "Count", "0");
  for (unsigned boxes = 0; boxes < 64; ++boxes) {
    Open(table);
    QCheckBox* order[] = {form->Delphi1CheckBox, form->Delphi2CheckBox, form->Delphi3CheckBox,
                          form->Delphi4CheckBox, form->CPPBuilderCheckBox, form->CPPBuilder3CheckBox};
    for (int b = 0; b < 6; ++b)
      if (boxes & (1u << b)) Tick(order[b]);
    const std::string folder = env.root + "combination " + std::to_string(boxes);
    TypeDestination(folder);
    // Any 32-bit IDE means the 32-bit resource compiler, and a note on
    // where its entry went.
    const bool only16 = (boxes & ~1u) == 0;
    if (!only16) ui.AnswerMessage(mrOk);
    ui.AnswerMessage(mrNo);
    ClickInstall();
    EXPECT_EQ(Settings(folder), "[Directories]\r\nDefinitions=" + folder + "\r\nPascalCode=" + folder +
                                    "\r\n[Other]\r\nUsingDelphi16=" + (only16 ? "1" : "0") + "\r\n")
        << "boxes " << boxes;
  }
  EXPECT_TRUE(ui.AllAnswersUsed());
  std::vector<std::string> expected;
  for (unsigned boxes = 0; boxes < 64; ++boxes) {
    if ((boxes & ~1u) != 0)
      expected.push_back(StoreNote("There is no Wine prefix in " + env.winePrefix));
    expected.push_back(kComplete);
  }
  EXPECT_EQ(ui.MessageTexts(), expected);
  EXPECT_FALSE(fs::exists(env.home + "started"));
}

// The name the settings file gets is the one the designer reads.
TEST_F(InstallFormTest, TheSettingsFileIsNamedAsTheDesignerReadsIt) {
  EXPECT_STREQ(kDesignerSettingsFileName, kSettingsFileName);
}

TEST_F(InstallFormTest, ASettingsFileInAnyLetterCaseIsKept) {
  OpenWithSource();
  fs::create_directories(dest);
  WriteFileBytes(dest + "/TARNHOLT.INI", "[Other]\r\nCopyright=mine\r\n");
  TypeDestination(dest);
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_EQ(ReadFileBytes(dest + "/TARNHOLT.INI"), "[Other]\r\nCopyright=mine\r\n");
  EXPECT_FALSE(fs::exists(dest + "/Tarnholt.ini"));
  EXPECT_TRUE(fs::exists(dest + "/samples/led/led.pas"));
}

TEST_F(InstallFormTest, TrailingSlashesOfTheDestination) {
  MakeSource(kSmallTable);
  struct Case {
    std::string typed;
    std::string held;
  };
  for (const Case& c : {Case{dest + "/", dest}, Case{dest + "//", dest + "/"}}) {
    SCOPED_TRACE(c.typed);
    fs::remove_all(dest);
    Open();
    TypeDestination(c.typed);
    ui.AnswerMessage(mrNo);
    ClickInstall();
    EXPECT_EQ(form->InstallDir(), c.held);
    EXPECT_EQ(Settings(dest), "[Directories]\r\nDefinitions=" + c.held + "\r\nPascalCode=" + c.held +
                                  "\r\n[Other]\r\nUsingDelphi16=1\r\n");
    EXPECT_TRUE(fs::exists(dest + "/samples/led/led.cd"));
  }
}

TEST_F(InstallFormTest, AnEmptyGroupMakesNoMenuEntry) {
  OpenWithSource();
  TypeDestination(dest);
  TypeGroup("");
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_FALSE(fs::exists(env.configHome + "menus"));
  EXPECT_FALSE(fs::exists(env.dataHome + "desktop-directories"));
  // The file class has its launcher all the same.
  EXPECT_TRUE(fs::exists(env.dataHome + "applications/tarnholt.desktop"));
  EXPECT_FALSE(form->isVisible());
}

TEST_F(InstallFormTest, NoDestinationStops) {
  OpenWithSource();
  TypeDestination("");
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("You have not supplied the name of the destination directory.");
  ExpectStopped();
  // "/" alone is no destination either: its one slash goes.
  TypeDestination("/");
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("You have not supplied the name of the destination directory.");
}

// Another spelling of the installer's folder is refused before a file is
// touched: copied onto itself, every file would be emptied.
TEST_F(InstallFormTest, TheSourceFolderUnderAnotherSpellingStops) {
  OpenWithSource();
  fs::create_directory_symlink(source, env.root + "link");
  fs::create_directory(source + "/sub");
  const std::string upper = env.root + "DIST";
  for (const std::string& typed : {source, upper, source + "/", env.root + "link",
                                   source + "/sub/..", env.root + "./dist"}) {
    SCOPED_TRACE(typed);
    TypeDestination(typed);
    ui.AnswerMessage(mrOk);
    ClickInstall();
    ExpectInformation("The destination directory should not be the same as the directory you are "
                      "installing from.");
    ExpectStopped();
  }
  EXPECT_EQ(ReadFileBytes(source + "/readme.txt"), "contents of readme.txt\r\n");
  EXPECT_FALSE(fs::exists(upper));
  EXPECT_FALSE(fs::exists(source + "/Tarnholt.ini"));
}

TEST_F(InstallFormTest, AFolderThatCannotBeMadeStops) {
  OpenWithSource();
  // Named as the file system has it, whatever the folder's characters.
  const std::string file =
      env.root + "a file f\xC3\xBCr \xD0\x9F\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80";
  WriteFileBytes(file, "");
  TypeDestination(file + "/Tarnholt");
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("Could not create directory " + MessageText::Path(file + "/Tarnholt") + ".");
  EXPECT_EQ(ui.MessageTexts().back(), "Could not create directory " + file + "/Tarnholt.");
  ExpectStopped();

  // A file where a subfolder must go.
  fs::create_directories(dest);
  WriteFileBytes(dest + "/samples", "");
  TypeDestination(dest);
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("Could not create subdirectory " + dest + "/samples/led");
  ExpectStopped();
  EXPECT_TRUE(fs::exists(dest + "/help/index.html"));
}

TEST_F(InstallFormTest, AMissingSourceFileStopsWithEveryFileBeforeItInPlace) {
  OpenWithSource();
  fs::remove(source + "/led.cd");
  TypeDestination(dest);
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("Could not find file led.cd in " + source +
                    "/.  Make sure you are installing from a directory with the Tarnholt files.");
  ExpectStopped();
  for (const char* copied : {"tarnholt", "readme.txt", "help/index.html"})
    EXPECT_TRUE(fs::exists(dest + "/" + copied)) << copied;
  EXPECT_FALSE(fs::exists(dest + "/samples/led"));
  EXPECT_FALSE(fs::exists(dest + "/Tarnholt.ini"));
  // Install may be pressed again once the file is back.
  WriteFileBytes(source + "/led.cd", "back");
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_EQ(ReadFileBytes(dest + "/samples/led/led.cd"), "back");
  EXPECT_FALSE(form->isVisible());
}

TEST_F(InstallFormTest, AFileThatCannotBeCopiedStops) {
  OpenWithSource();
  fs::create_directories(dest + "/readme.txt");
  WriteFileBytes(source + "/index.html", "");
  TypeDestination(dest);
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("Could not copy file readme.txt to " + dest + "/.");
  ExpectStopped();
  // An empty source counts as a failed copy.
  fs::remove(dest + "/readme.txt");
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("Could not copy file index.html to " + dest + "/help/.");
  ExpectStopped();
}

// A reinstall whose source cannot be read ends with the error, and the
// installed program stays whole.
TEST_F(InstallFormTest, AnUnreadableSourceLeavesTheInstalledCopyWhole) {
  OpenWithSource();
  TypeDestination(dest);
  ui.AnswerMessage(mrNo);
  ClickInstall();
  const std::string installed = ReadFileBytes(dest + "/tarnholt");
  ASSERT_EQ(installed, kFakeProgram);

  // A regular file whose first byte cannot be read, even by root.
  fs::remove(source + "/tarnholt");
  fs::create_symlink("/proc/self/mem", source + "/tarnholt");
  Open();
  TypeDestination(dest);
  ClickInstall();
  EXPECT_EQ(errors, std::vector<std::string>{"Could not read " + source + "/tarnholt."});
  EXPECT_EQ(ReadFileBytes(dest + "/tarnholt"), installed);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(InstallFormTest, ADestinationLongerThanTheFieldIsRefused) {
  OpenWithSource();
  const std::string longName = env.root + std::string(255, 'x');
  TypeDestination(longName);
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ExpectInformation("The name of the destination directory is longer than 255 characters.");
  ExpectStopped();
  EXPECT_FALSE(fs::exists(longName));
  EXPECT_FALSE(fs::exists(longName.substr(0, 255)));
}

constexpr char kEmptyToolsList[] = "[Transfer]\r\nCount=0\r\n";

// Delphi 1, its Tools list empty, and Delphi 3 installed in the prefix.
void InstallDelphi1And3(const testing::TestWinePrefix& prefix) {
  prefix.AddFile("DELPHI/BIN/DELPHI.EXE");
  prefix.AddFile("Program Files/Borland/Delphi 3/Bin/Delphi32.exe");
  prefix.AddFile("windows/DELPHI.INI", kEmptyToolsList);
}

// The reg add runs of an install whose Delphi 3 list in the prefix holds
// the IDE's own entry at 0, into the Windows folder Folder as Wine's
// command line names it.
std::vector<std::vector<std::string>> RegAddsOfAnInstall(const std::string& folder,
                                                         const std::string& count = "2",
                                                         int index = 1) {
  const std::string exe = folder + "\\Tarnholt.exe";
  const std::string transfer = "HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer";
  auto add = [](const std::string& key, const std::string& name, const std::string& data) {
    std::vector<std::string> run = {"reg", "add", key};
    if (name.empty())
      run.push_back("/ve");
    else
      run.insert(run.end(), {"/v", name});
    run.insert(run.end(), {"/t", "REG_SZ", "/d", data, "/f"});
    return run;
  };
  const std::string n = std::to_string(index);
  const std::string classes = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes";
  // Keys that the prefix has are not made again.
  return {
      add(transfer, "Title" + n, "Tarnholt 4.0"),
      add(transfer, "Path" + n, exe),
      add(transfer, "WorkingDir" + n, folder),
      add(transfer, "Params" + n, ""),
      add(transfer, "Count", count),
      add(classes + "\\.cd", "", "Tarnholt"),
      {"reg", "add", classes + "\\Tarnholt\\Shell\\Open", "/f"},
      add(classes + "\\Tarnholt\\Shell\\Open\\Command", "", "\"" + exe + "\" \"%1\""),
      add(classes + "\\Tarnholt", "", "Component Definition"),
      add(classes + "\\Tarnholt\\DefaultIcon", "", exe + ",0"),
  };
}

// The runs that were "reg add".
std::vector<std::vector<std::string>> RegAdds(const std::vector<std::vector<std::string>>& runs) {
  std::vector<std::vector<std::string>> adds;
  for (const auto& run : runs)
    if (run.size() > 1 && run[0] == "reg" && run[1] == "add") adds.push_back(run);
  return adds;
}

// The stand-in serving what the test prefix's registry holds of Delphi 3's
// Tools list and of the classes, as the server that Wine leaves running
// after a command does.
void ServeThePrefix(const testing::RecordingWine& wine) {
  wine.Serve("HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer",
             {"\"Count\"=\"1\"", "\"Title0\"=\"Image Editor\""});
  wine.Serve("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes", {});
}

// With a Delphi under Wine the entries go into the prefix, through Wine's
// reg command, and name the program as Wine starts it: the link
// "Tarnholt.exe" by its Windows path. A folder named beyond ASCII reaches
// Wine once converted (the reg command takes UTF-8, which Wine keeps as
// "\xfc"), also from an installer started under an ASCII locale, and
// Delphi 1's file in Windows-1252.
TEST_F(InstallFormTest, AnInstallIntoTheWinePrefix) {
  struct Case {
    const char* locale;  // of the installer: LANG, or none without
    std::string underDriveC;
    std::string onWinesCommandLine;
    std::string inDelphi1sFile;
    std::string shortForm;  // that winepath gives, for Delphi 1's file
  };
  const Case cases[] = {
      {"C.UTF-8", "Program Files/Tarnholt", "C:\\Program Files\\Tarnholt",
       "C:\\Program Files\\Tarnholt", "C:\\PROGRA~1\\Tarnholt"},
      {"C", "Komponenten f\xC3\xBCr Delphi", "C:\\Komponenten f\xC3\xBCr Delphi",
       "C:\\Komponenten f\xFCr Delphi", "C:\\KOMPON~1"},
      {nullptr, "Komponenten f\xC3\xBCr Delphi", "C:\\Komponenten f\xC3\xBCr Delphi",
       "C:\\Komponenten f\xFCr Delphi", "C:\\KOMPON~1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale ? c.locale : "no locale variables");
    testing::TestWinePrefix prefix;
    testing::ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
    InstallDelphi1And3(prefix);
    testing::RecordingWine wine;
    ServeThePrefix(wine);
    wine.AnswerWinepath(c.shortForm + "\n");
    const testing::LiveWineServer server(prefix.folder);
    OpenWithSource();
    EXPECT_TRUE(form->Delphi1CheckBox->isChecked());
    EXPECT_TRUE(form->Delphi3CheckBox->isChecked());
    const std::string into = prefix.driveC + c.underDriveC;
    TypeDestination(into);
    ui.AnswerMessage(mrNo);
    const std::size_t before = ui.Calls().size();
    {
      testing::ScopedEnv all("LC_ALL", std::nullopt);
      testing::ScopedEnv characterType("LC_CTYPE", std::nullopt);
      testing::ScopedEnv lang("LANG",
                              c.locale ? std::optional<std::string>(c.locale) : std::nullopt);
      ClickInstall();
    }

    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(ui.AllAnswersUsed());
    ASSERT_EQ(ui.Calls().size(), before + 1);
    EXPECT_EQ(ui.Calls().back().message.text, kComplete);
    EXPECT_EQ(fs::read_symlink(into + "/Tarnholt.exe"), "tarnholt");
    // The prefix's list holds the IDE's own entry at 0: Tarnholt's comes after it.
    const std::vector<std::vector<std::string>> runs = wine.Runs();
    EXPECT_EQ(RegAdds(runs), RegAddsOfAnInstall(c.onWinesCommandLine));
    EXPECT_EQ(wine.Charmaps(), std::vector<std::string>(runs.size(), "UTF-8"));
    // What Wine holds, as a Delphi under it reads it.
    const WineRegistry registry(wine.program);
    const char* transfer = "software\\borland\\delphi\\3.0\\Transfer";
    EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, transfer, "Path1"),
              c.inDelphi1sFile + "\\Tarnholt.exe");
    EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, transfer, "WorkingDir1"),
              c.inDelphi1sFile);
    EXPECT_EQ(registry.ReadString(RegistryRoot::LocalMachine,
                                  "SOFTWARE\\Classes\\Tarnholt\\DefaultIcon", ""),
              c.inDelphi1sFile + "\\Tarnholt.exe,0");
    // Delphi 1 reads the Delphi.ini of the prefix's Windows folder, and the
    // short form of the folder that Wine gave for it.
    EXPECT_EQ(ReadFileBytes(prefix.driveC + "windows/DELPHI.INI"),
              "[Transfer]\r\nCount=1\r\nTitle0=Tarnholt 4.0\r\nPath0=" + c.shortForm +
                  "\\Tarnholt.exe\r\nWorkingDir0=" + c.shortForm + "\r\nParams0=\r\n");
    EXPECT_EQ(std::count(runs.begin(), runs.end(),
                         std::vector<std::string>{"winepath", "-s", c.onWinesCommandLine}),
              1);
    // Nothing in Tarnholt's own store or Windows folder; the desktop starts
    // the program itself.
    EXPECT_FALSE(fs::exists(env.registry));
    EXPECT_FALSE(fs::exists(env.configHome + "tarnholt/windows"));
    EXPECT_NE(ReadFileBytes(env.dataHome + "applications/tarnholt.desktop")
                  .find("Exec=\"" + into + "/tarnholt\" %f\n"),
              std::string::npos);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_FALSE(fs::exists(env.home + ".wine"));

  // Another install replaces the link.
  testing::TestWinePrefix prefix;
  testing::RecordingWine wine;
  ServeThePrefix(wine);
  const testing::LiveWineServer server(prefix.folder);
  const std::string into = prefix.driveC + "Tarnholt";
  fs::create_directories(into);
  WriteFileBytes(into + "/Tarnholt.exe", "old");
  Open();
  TypeDestination(into);
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_EQ(fs::read_symlink(into + "/Tarnholt.exe"), "tarnholt");
  EXPECT_TRUE(errors.empty());
}

// A Wine that stores another text than the one given (a locale it reads
// otherwise, a server that drops it) fails the install at that value:
// the run ends in the error box, never in "Installation is complete". The
// box shows its texts, as every box here, in UTF-8.
TEST_F(InstallFormTest, AValueWineDoesNotKeepAsWrittenEndsTheRun) {
  testing::TestWinePrefix prefix;
  prefix.AddFile("Program Files/Borland/Delphi 3/Bin/Delphi32.exe");
  testing::RecordingWine wine;
  ServeThePrefix(wine);
  wine.ReadArgumentsAsAscii();
  const testing::LiveWineServer server(prefix.folder);
  OpenWithSource();
  const std::string into = prefix.driveC + "Komponenten f\xC3\xBCr Delphi";
  TypeDestination(into);
  ClickInstall();
  EXPECT_EQ(
      errors,
      std::vector<std::string>{
          "Could not write HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer, value "
          "Path1 through Wine's reg command: it reads back as \"C:\\Komponenten fC<r "
          "Delphi\\Tarnholt.exe\", not \"C:\\Komponenten f\xC3\xBCr Delphi\\Tarnholt.exe\"."});
  EXPECT_TRUE(ui.Calls().empty());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The Tools list does not count the entry that cannot start the program.
  EXPECT_EQ(WineRegistry(wine.program)
                .ReadString(RegistryRoot::CurrentUser, "software\\borland\\delphi\\3.0\\Transfer",
                            "Count"),
            "1");
}

// An IDE open under Wine keeps the registry in its wineserver, which saves
// it seconds later: the entry it has just added is read from the server
// and kept, and Tarnholt's goes after it.
TEST_F(InstallFormTest, AnEntryThatTheRunningServerHoldsIsKept) {
  testing::TestWinePrefix prefix;
  prefix.AddFile("Program Files/Borland/Delphi 3/Bin/Delphi32.exe");
  testing::RecordingWine wine;
  const std::string delphi3 = "HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0";
  wine.Serve(delphi3, {});
  wine.Serve(delphi3 + "\\Transfer", {"\"Count\"=\"2\"", "\"Title0\"=\"Image Editor\"",
                                      "\"Title1\"=\"Grep\"", "\"Path1\"=\"C:\\\\grep.exe\""});
  wine.Serve("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes", {});
  const testing::LiveWineServer server(prefix.folder);
  OpenWithSource();
  const std::string into = prefix.driveC + "Tarnholt";
  TypeDestination(into);
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{kComplete});
  const std::vector<std::vector<std::string>> runs = wine.Runs();
  EXPECT_EQ(RegAdds(runs), RegAddsOfAnInstall("C:\\Tarnholt", "3", 2));
  // What was about to be changed came from the server.
  EXPECT_NE(std::find_if(runs.begin(), runs.end(),
                         [&](const auto& run) {
                           return run.size() > 2 && run[1] == "export" &&
                                  run[2] == delphi3 + "\\Transfer";
                         }),
            runs.end());
}

// A prefix that cannot be written would take every entry through Wine's
// reg command and keep none: that is found out before anything is written.
TEST_F(InstallFormTest, APrefixThatCannotBeWrittenStopsBeforeAnything) {
  testing::TestWinePrefix prefix;
  prefix.AddFile("Program Files/Borland/Delphi 3/Bin/Delphi32.exe");
  testing::RecordingWine wine;
  OpenWithSource();
  TypeDestination(dest);
  const testing::ReadOnlyFiles readOnly({prefix.folder + "user.reg"});
  if (!readOnly.Held()) GTEST_SKIP() << "files cannot be made read-only here";
  ui.AnswerMessage(mrOk);
  ClickInstall();
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  const std::string message = ui.MessageTexts()[0];
  const std::string start = "Nothing was installed: the Wine prefix in " + prefix.folder +
                            " cannot be written (" + prefix.folder + "user.reg: ";
  const std::string end =
      "), so its Delphi could not get Tarnholt's entries.  Make the prefix writable, or start "
      "Tninst30 with WINEPREFIX naming another one, and install again.";
  EXPECT_TRUE(message.starts_with(start) && message.ends_with(end)) << message;
  EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Information);
  ExpectStopped();
  EXPECT_FALSE(fs::exists(dest));
  EXPECT_TRUE(wine.Runs().empty());
  EXPECT_FALSE(fs::exists(env.home + ".wine"));
}

// A prefix without Wine to write its registry: Delphi 1's file in the
// prefix still gets the entry as Wine starts it; the other IDEs keep their
// lists in the prefix's registry, which nothing else may change, and the
// install says once what happened and what to do. Tarnholt's own store
// gets no Tools entry.
TEST_F(InstallFormTest, APrefixWithoutWineSaysSoOnce) {
  testing::TestWinePrefix prefix;
  testing::ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
  testing::ScopedEnv path("PATH", env.root);
  prefix.AddFile("windows/delphi.ini", "[Transfer]\r\nCount=0\r\n");
  RegistryStore store = env.Registry();
  for (const char* ide : {"delphi\\2.0", "delphi\\4.0"})
    store.WriteString(RegistryRoot::CurrentUser,
                      std::string("software\\borland\\") + ide + "\\Transfer", "Count", "0");
  OpenWithSource();
  for (QCheckBox* box : {form->Delphi1CheckBox, form->Delphi2CheckBox, form->Delphi3CheckBox,
                         form->Delphi4CheckBox})
    Tick(box);
  TypeDestination(dest);
  ui.AnswerMessage(mrOk);
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "The wine command was not found, so Tarnholt could not be installed to the Tools "
                "menu of Delphi 2, Delphi 3 and Delphi 4 in the Wine prefix in " +
                    prefix.folder +
                    ".  Install Wine, or put the folder of its wine command on the program path "
                    "(PATH), and install again.",
                "Installation is complete.  Wine gave no short (8.3) form of " +
                    WindowsPathOf(dest) +
                    ", so Delphi 1's Tools menu starts Tarnholt by its long path, in quotes.  "
                    "Would you like to run Tarnholt now?"}));
  for (const char* ide : {"delphi\\2.0", "delphi\\3.0", "delphi\\4.0"})
    EXPECT_EQ(store.ReadString(RegistryRoot::CurrentUser,
                               std::string("software\\borland\\") + ide + "\\Transfer", "Title0"),
              std::nullopt);
  EXPECT_FALSE(store.KeyExists(RegistryRoot::CurrentUser, "software\\borland\\delphi\\3.0"));
  // Without Wine no short form: the long path, in quotes for its blank.
  EXPECT_EQ(IniFile(prefix.driveC + "windows/delphi.ini").ReadString("Transfer", "Path0", ""),
            "\"" + WindowsPathOf(dest) + "\\Tarnholt.exe\"");
  EXPECT_EQ(fs::read_symlink(dest + "/Tarnholt.exe"), "tarnholt");
}

// A folder that the Delphi under Wine cannot reach, or whose name it cannot
// hold, gets no entry: the install says so once, naming the folder as it
// is, and goes on.
TEST_F(InstallFormTest, AFolderTheEntriesCannotNameGetsNoEntry) {
  struct Case {
    const char* name;
    bool withoutDriveZ;
    std::string folder;  // under the test's root; with "C:" under drive C:
    std::string why;
  };
  const Case cases[] = {
      {"no drive leads there", true, "Tarnholt", ": no drive of the Wine prefix in %PREFIX% leads "
                                                 "to that folder."},
      {"a backslash in a name", false, "C:Tools\\2/Tarnholt",
       ": Windows does not allow the folder name \"Tools\\2\" (a name there may not hold \\ : * "
       "? \" < > |)."},
      {"a character Windows-1252 cannot hold", false, "C:Pawe\xC5\x82",
       ": Windows-1252, the character set of the Delphi's entries, cannot hold every character "
       "of that name."},
      {"a name in Cyrillic", false,
       "C:\xD0\x9A\xD0\xBE\xD0\xBC\xD0\xBF\xD0\xBE\xD0\xBD\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B",
       ": Windows-1252, the character set of the Delphi's entries, cannot hold every character "
       "of that name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWinePrefix prefix;
    testing::ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
    InstallDelphi1And3(prefix);
    if (c.withoutDriveZ) fs::remove(prefix.folder + "dosdevices/z:");
    testing::RecordingWine wine;
    OpenWithSource();
    const std::string into = c.folder.starts_with("C:") ? prefix.driveC + c.folder.substr(2)
                                                        : env.root + c.folder;
    TypeDestination(into);
    ui.AnswerMessage(mrOk);
    ui.AnswerMessage(mrNo);
    const std::size_t before = ui.Calls().size();
    ClickInstall();
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(ui.Calls().size(), before + 2);
    std::string why = c.why;
    if (const std::size_t at = why.find("%PREFIX%"); at != std::string::npos)
      why.replace(at, 8, prefix.folder);
    EXPECT_EQ(ui.Calls()[before].message.text,
              "A Delphi under Wine cannot start Tarnholt from " + MessageText::Path(into) + why +
                  "  Its Tools menu entries and file class are not written: install into "
                  "another folder to have them.");
    EXPECT_EQ(ui.Calls()[before].message.type, MsgType::Information);
    EXPECT_EQ(ui.Calls()[before + 1].message.text, kComplete);
    EXPECT_TRUE(wine.Runs().empty());
    EXPECT_EQ(ReadFileBytes(prefix.driveC + "windows/DELPHI.INI"), kEmptyToolsList);
    // The desktop starts the program itself, from anywhere.
    EXPECT_EQ(ReadFileBytes(env.dataHome + "applications/tarnholt.desktop"),
              FileClassLauncherText(into + "/tarnholt"));
  }
}

// An error of the run (a failing reg command, a link that cannot be made)
// ends in the installer's error box at the button's handler, with its
// text; the window stays open, the cursor back, and Install works again.
TEST_F(InstallFormTest, AnErrorOfTheRunEndsInTheErrorBoxAtTheHandler) {
  testing::TestWinePrefix prefix;
  prefix.AddFile("Program Files/Borland/Delphi 3/Bin/Delphi32.exe");
  testing::RecordingWine wine;
  OpenWithSource();
  TypeDestination(dest);
  wine.Fail(1, "reg: Unable to add the value");
  ClickInstall();
  const std::string regFailed =
      "Could not write HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer, value Title1 "
      "through Wine's reg command: exit code 1 (reg: Unable to add the value).";
  EXPECT_EQ(errors, std::vector<std::string>{regFailed});
  EXPECT_TRUE(ui.Calls().empty());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(form->ButtonInstall->isDown());
  // The handler itself lets nothing out.
  EXPECT_NO_THROW(form->ButtonInstallClick());
  EXPECT_EQ(errors, (std::vector<std::string>{regFailed, regFailed}));

  // Something that is no link where the link must go.
  fs::remove(wine.folder + "exit");
  fs::remove(dest + "/Tarnholt.exe");
  fs::create_directories(dest + "/Tarnholt.exe/in the way");
  ClickInstall();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_TRUE(
      errors[2].starts_with("Could not make the link " + dest + "/Tarnholt.exe to tarnholt: "))
      << errors[2];
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  fs::remove_all(dest + "/Tarnholt.exe");
  ServeThePrefix(wine);
  const testing::LiveWineServer server(prefix.folder);
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_FALSE(form->isVisible());
}

// Delphi 1's file that cannot be written is reported, not passed over; the
// rest of the install goes on.
TEST_F(InstallFormTest, ADelphi1FileThatCannotBeWrittenIsReported) {
  testing::TestWinePrefix prefix;
  testing::ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
  prefix.AddFile("DELPHI/BIN/DELPHI.EXE");
  const std::string ini = prefix.AddFile("windows/DELPHI.INI", "[Transfer]\r\nCount=0\r\n");
  testing::RecordingWine wine;
  ServeThePrefix(wine);
  const testing::LiveWineServer server(prefix.folder);
  OpenWithSource();
  TypeDestination(dest);
  const testing::ReadOnlyFiles readOnly({prefix.driveC + "windows"});
  if (!readOnly.Held()) GTEST_SKIP() << "folders cannot be made read-only here";
  ui.AnswerMessage(mrOk);
  ui.AnswerMessage(mrNo);
  ClickInstall();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"Because " + ini +
                                          " could not be written, Tarnholt could not be installed "
                                          "to the Delphi 1 Tools menu.",
                                      kComplete}));
  EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Warning);
  EXPECT_EQ(ReadFileBytes(ini), "[Transfer]\r\nCount=0\r\n");
}

// An IDE ticked that is not there: Delphi 1 without its file, Delphi 3
// without its key. Each is named, nothing is made for either, and the
// rest of the install goes on; so in the Wine prefix and in Tarnholt's own
// store.
TEST_F(InstallFormTest, AnIdeThatIsNotThereIsNamedAndGetsNothing) {
  const std::string delphi1 =
      "Because %WINDOWS%Delphi.ini does not exist, Tarnholt could not be installed to the "
      "Delphi 1 Tools menu.";
  const std::string delphi3 =
      "Because the Windows Registry for Delphi 3 could not be read, Tarnholt could not be "
      "installed to the Delphi 3 Tools menu.";
  const std::string delphi3Key = "software\\borland\\delphi\\3.0";
  for (const bool inThePrefix : {true, false}) {
    SCOPED_TRACE(inThePrefix ? "in the Wine prefix" : "in Tarnholt's own store");
    std::optional<testing::TestWinePrefix> prefix;
    std::optional<testing::ScopedEnv> windowsVariable;
    std::optional<testing::RecordingWine> wine;
    std::optional<testing::LiveWineServer> server;
    std::string windows = env.windows;
    if (inThePrefix) {
      prefix.emplace();
      windowsVariable.emplace("TARNHOLT_WINDOWS_DIR", std::nullopt);
      windows = prefix->driveC + "windows/";
      wine.emplace();
      wine->Serve("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes", {});
      server.emplace(prefix->folder);
    }
    OpenWithSource();
    for (QCheckBox* box : {form->Delphi1CheckBox, form->Delphi3CheckBox}) Tick(box);
    TypeDestination(dest);
    ui.AnswerMessage(mrOk);
    ui.AnswerMessage(mrOk);
    if (!inThePrefix) ui.AnswerMessage(mrOk);  // where the Tools menus are
    ui.AnswerMessage(mrNo);
    const std::size_t before = ui.Calls().size();
    ClickInstall();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(ui.AllAnswersUsed());
    ASSERT_EQ(ui.Calls().size(), before + (inThePrefix ? 3 : 4));
    std::string named1 = delphi1;
    named1.replace(named1.find("%WINDOWS%"), 9, windows);
    EXPECT_EQ(ui.Calls()[before].message.text, named1);
    EXPECT_EQ(ui.Calls()[before].message.type, MsgType::Warning);
    EXPECT_EQ(ui.Calls()[before + 1].message.text, delphi3);
    EXPECT_EQ(ui.Calls().back().message.text, kComplete);
    EXPECT_FALSE(FindEntryIgnoringCase(windows, "Delphi.ini"));
    if (inThePrefix) {
      for (const auto& run : RegAdds(wine->Runs()))
        EXPECT_EQ(run[2].find("delphi"), std::string::npos) << run[2];
      EXPECT_FALSE(WineRegistry(wine->program).KeyExists(RegistryRoot::CurrentUser, delphi3Key));
    } else {
      EXPECT_FALSE(env.Registry().KeyExists(RegistryRoot::CurrentUser, delphi3Key));
    }
    EXPECT_TRUE(fs::exists(dest + "/samples/led/led.pas"));
    fs::remove_all(dest);
  }
}

// A relative destination is taken from the installer's current folder
// before anything is written, and the box shows where it went.
TEST_F(InstallFormTest, ARelativeDestinationIsMadeAbsolute) {
  MakeSource(kSmallTable);
  fs::current_path(env.root);
  for (const char* typed : {"reltest", "./reltest/"}) {
    SCOPED_TRACE(typed);
    Open();
    TypeDestination(typed);
    ui.AnswerMessage(mrNo);
    ClickInstall();
    const std::string absolute = env.root + "reltest";
    EXPECT_EQ(PathFromQString(form->EditInstallTo->currentText()), absolute);
    EXPECT_EQ(form->InstallDir(), absolute);
    EXPECT_EQ(Settings(absolute), "[Directories]\r\nDefinitions=" + absolute + "\r\nPascalCode=" +
                                      absolute + "\r\n[Other]\r\nUsingDelphi16=1\r\n");
    EXPECT_NE(ReadFileBytes(env.dataHome + "applications/tarnholt.desktop")
                  .find("Exec=\"" + absolute + "/tarnholt\" %f\n"),
              std::string::npos);
    EXPECT_EQ(env.Registry().ReadString(RegistryRoot::LocalMachine,
                                        "SOFTWARE\\Classes\\Tarnholt\\Shell\\Open\\Command", ""),
              "\"" + absolute + "/tarnholt\" \"%1\"");
    fs::remove(absolute + "/Tarnholt.ini");
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tarnholt
