/*
 * Implements Ui with modal Qt dialogs. Each call builds its dialog on the stack, parents it to
 * Owner(), runs it with exec() and turns the outcome into a Ui result or std::nullopt. Text
 * crosses through the Windows-1252 converters and paths through the path converters. The Help
 * buttons of every dialog go through ShowHelp to the one handler set on the Ui. The file choosers
 * share lastFolder_: each chosen file moves it, and a request without its own folder opens there.
 */
#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "platform/qt/cp1252.h"
#include "platform/qt/file_dialog_columns.h"
#include "platform/qt/help_context.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/typed_text_guard.h"
#include "platform/qt/window_placement.h"

namespace tarnholt {

namespace {

// A message box whose every way out other than a button (Escape, the
// window's close button) answers Cancel, whatever buttons it shows.
class AnswerBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  // True once Escape or the window's close button ended the box, whichever button was clicked
  // before.
  bool ClosedWithoutAnswer() const { return closedWithoutAnswer_; }

 protected:
  // Only the Cancel key sequence is taken here; all other keys get the message box's own handling.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      closedWithoutAnswer_ = true;
      reject();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  // Closing by the title bar counts as no answer, so Message returns mrCancel even when the box
  // shows no Cancel button.
  void closeEvent(QCloseEvent* event) override {
    closedWithoutAnswer_ = true;
    QDialog::closeEvent(event);
  }

 private:
  // Set only by the two handlers above, never cleared, since each box is run once.
  bool closedWithoutAnswer_ = false;
};

// Ties one Ui button flag to the Qt standard button that shows it and to the result Message
// returns for it.
struct ButtonResult {
  MsgButtons flag;
  QMessageBox::StandardButton button;
  int result;
};

// Message walks this table both ways: flags to the buttons it adds, then the clicked button back
// to its result. mbHelp is absent, since Help never ends the box.
constexpr ButtonResult kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
};

// Custom, like any type not listed, gets no icon.
QMessageBox::Icon IconOf(MsgType type) {
  switch (type) {
    case MsgType::Warning:
      return QMessageBox::Warning;
    case MsgType::Error:
      return QMessageBox::Critical;
    case MsgType::Information:
      return QMessageBox::Information;
    case MsgType::Confirmation:
      return QMessageBox::Question;
    case MsgType::Custom:
      break;
  }
  return QMessageBox::NoIcon;
}

// A non-empty caption is always used; captionAsGiven also keeps an empty one. For example, an
// empty caption on an Error box gives "Error" without the flag and an empty title with it.
std::string TitleOf(const MessageRequest& request) {
  if (request.captionAsGiven || !request.caption.empty()) return request.caption;
  switch (request.type) {
    case MsgType::Warning:
      return "Warning";
    case MsgType::Error:
      return "Error";
    case MsgType::Information:
      return "Information";
    case MsgType::Confirmation:
      return "Confirm";
    case MsgType::Custom:
      break;
  }
  return {};
}

// "/home/u" becomes "/home/u/", "/home/u/" stays as it is, and an empty folder stays empty.
std::string WithTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// With auto-default off, a focused button does not take over Enter, which stays with the dialog's
// default button.
QPushButton* AddButton(QHBoxLayout* row, const char* objectName, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

// An edit holding Text under its caption.
QLineEdit* AddLabelledEdit(QVBoxLayout* layout, const char* caption, const char* objectName,
                           const std::string& text) {
  // The buddy lets a mnemonic in the caption move the focus to the edit.
  auto* label = new QLabel(QString::fromLatin1(caption));
  auto* edit = new QLineEdit(QStringFromCp1252(text));
  edit->setObjectName(QString::fromLatin1(objectName));
  label->setBuddy(edit);
  layout->addWidget(label);
  layout->addWidget(edit);
  return edit;
}

// The OK, Cancel and Help row at the foot of a dialog: Cancel rejects and
// Help runs ShowHelp; OK is the default button, left to the caller to connect.
QPushButton* AddButtonRow(QDialog& dialog, QVBoxLayout* layout, std::function<void()> showHelp) {
  // The stretch keeps the buttons together at the right of the row.
  auto* row = new QHBoxLayout;
  row->addStretch();
  QPushButton* ok = AddButton(row, "OKBtn", QStringLiteral("OK"));
  QPushButton* cancel = AddButton(row, "CancelBtn", QStringLiteral("Cancel"));
  QPushButton* help = AddButton(row, "HelpBtn", QStringLiteral("&Help"));
  // Default, so Enter presses OK wherever the focus is in the dialog.
  ok->setDefault(true);
  layout->addLayout(row);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // The dialog is the connection's context, so the help callback is dropped with the dialog.
  QObject::connect(help, &QPushButton::clicked, &dialog, std::move(showHelp));
  return ok;
}

}  // namespace

QString QtFileFilter(std::string_view filter) {
  QStringList entries;
  const QStringList parts = QStringFromCp1252(filter).split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString trimmed = pattern.trimmed();
      if (!trimmed.isEmpty()) patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    if (patterns.isEmpty()) continue;
    const QString description = parts[i].trimmed();
    const QString details = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    entries << (description.isEmpty() ? details : description + QLatin1Char(' ') + details);
  }
  return entries.join(QStringLiteral(";;"));
}

// A leading point in Ext is dropped first. For example, ("/home/u.d/unit", ".pas") gives
// "/home/u.d/unit.pas": the point is searched for only after the last slash, so the folder's point
// does not count. "unit.txt", a path ending in "/", an empty path and an empty Ext are returned
// unchanged, and so is any name with a point anywhere, ".profile" included.
std::string ApplyDefaultExtension(const std::string& path, const std::string& ext) {
  std::string_view extension = ext;
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  if (extension.empty() || path.empty() || path.back() == '/') return path;
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  if (path.find('.', nameStart) != std::string::npos) return path;
  return path + "." + std::string(extension);
}

QtUi::QtUi(QWidget* owner) : owner_(owner) {}

QtUi::~QtUi() = default;

// Without an owner the active window is used, which may itself be null; the dialog is then
// top-level.
QWidget* QtUi::Owner() const { return owner_ ? owner_ : QApplication::activeWindow(); }

// With no handler set, Help does nothing and the dialog stays open.
void QtUi::ShowHelp(int helpContext) const {
  if (help_) help_(helpContext);
}

// "/a/b.pas" remembers "/a/"; a path without a slash leaves the remembered folder as it was.
void QtUi::RememberFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos) lastFolder_ = path.substr(0, slash + 1);
}

// Returns the mr result of the button clicked, or mrCancel when the box was closed without a
// button or by a button missing from the table.
int QtUi::Message(const MessageRequest& request) {
  AnswerBox box(Owner());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.setIcon(IconOf(request.type));
  box.setWindowTitle(QStringFromCp1252(TitleOf(request)));
  // Plain text, so markup in the message is shown as written.
  box.setTextFormat(Qt::PlainText);
  box.setText(QStringFromMessage(request.text));

  // Bits other than the five known flags are ignored.
  unsigned buttons = request.buttons & (mbYes | mbNo | mbOK | mbCancel | mbHelp);
  // A box asking only for Help, or for nothing, still gets OK so that it can be answered; mbHelp
  // alone shows OK and Help.
  if ((buttons & ~static_cast<unsigned>(mbHelp)) == 0) buttons |= mbOK;
  for (const ButtonResult& entry : kButtons) {
    if ((buttons & entry.flag) == 0) continue;
    QPushButton* button = box.addButton(entry.button);
    // defaultButton is compared with single flags, so a value naming no shown button sets no
    // default here.
    if (request.defaultButton == entry.flag) box.setDefaultButton(button);
  }
  if (buttons & mbHelp) {
    // The box carries its topic as every window does, so that F1 in it
    // opens the page that Help opens, not that of the window behind it.
    SetHelpContext(&box, request.helpContext);
    QPushButton* help = box.addButton(QMessageBox::Help);
    // Help answers nothing: it must not close the box.
    QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
    const int context = request.helpContext;
    // The topic is copied by value; the lambda captures this, so the Ui must outlive the box, as
    // it does during exec().
    QObject::connect(help, &QAbstractButton::clicked, &box, [this, context] { ShowHelp(context); });
  }

  // The no-answer check comes first, because a button may have been clicked before Escape or
  // closing ended the box.
  box.exec();
  if (box.ClosedWithoutAnswer()) return mrCancel;
  const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  for (const ButtonResult& entry : kButtons)
    if (entry.button == clicked) return entry.result;
  return mrCancel;
}

// Returns nothing when the dialog is cancelled; otherwise the edited text, converted back to
// Windows-1252.
std::optional<std::string> QtUi::Input(const std::string& caption, const std::string& prompt,
                                       const std::string& value) {
  QInputDialog dialog(Owner());
  dialog.setObjectName(QStringLiteral("InputBox"));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(QStringFromCp1252(caption));
  dialog.setLabelText(QStringFromCp1252(prompt));
  dialog.setTextValue(QStringFromCp1252(value));
  WidenForCaption(dialog);
  GuardTypedText(&dialog, *this);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Cp1252FromQString(dialog.textValue());
}

// Shared by OpenFile and SaveFileAs. The result is the first selected file with the default
// extension applied, and its folder becomes the one used next time.
std::optional<std::string> QtUi::ChooseFile(const FileRequest& request, bool save) {
  QFileDialog dialog(Owner());
  dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
  if (request.helpContext != 0) SetHelpContext(&dialog, request.helpContext);
  dialog.setWindowTitle(!request.title.empty() ? QStringFromCp1252(request.title)
                        : save                 ? QStringLiteral("Save As")
                                               : QStringLiteral("Open"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // mustExist matters only when opening; a save dialog accepts any name.
  dialog.setFileMode(!save && request.mustExist ? QFileDialog::ExistingFile
                                                : QFileDialog::AnyFile);
  // The descriptions name their patterns themselves, as they always did.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // The overwrite question is Qt's default and is switched off only for a save request that does
  // not ask for it.
  if (save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QString filter = QtFileFilter(request.filter);
  if (!filter.isEmpty()) {
    dialog.setNameFilter(filter);
    const QStringList filters = dialog.nameFilters();
    // filterIndex counts from 0 over the filters that QtFileFilter kept; 0 and any index out of
    // range leave Qt's first filter chosen.
    if (request.filterIndex > 0 && request.filterIndex < filters.size())
      dialog.selectNameFilter(filters[request.filterIndex]);
  }
  // ".pas" and "pas" both become "pas". The same stripped extension goes to the dialog's default
  // suffix and to ApplyDefaultExtension on the returned path.
  std::string extension = request.defaultExt;
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  if (!extension.empty()) dialog.setDefaultSuffix(QStringFromCp1252(extension));
  // The request's own folder comes before the remembered one; with neither, the dialog opens where
  // Qt puts it.
  const std::string& folder = !request.initialDir.empty() ? request.initialDir : lastFolder_;
  if (!folder.empty()) dialog.setDirectory(QStringFromPath(folder));
  if (!request.fileName.empty()) dialog.selectFile(QStringFromPath(request.fileName));
  ShowDetailColumnsWhole(dialog);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  std::string path = ApplyDefaultExtension(PathFromQString(files.first()), extension);
  // Save and open both move lastFolder_; cancelling leaves it as it was.
  RememberFolderOf(path);
  return path;
}

std::optional<std::string> QtUi::OpenFile(const FileRequest& request) {
  return ChooseFile(request, false);
}

std::optional<std::string> QtUi::SaveFileAs(const FileRequest& request) {
  return ChooseFile(request, true);
}

// The result always ends with "/", so callers can append file names to it directly.
std::optional<std::string> QtUi::ChooseFolder(const std::string& caption,
                                              const std::string& start, int helpContext) {
  QFileDialog dialog(Owner());
  dialog.setObjectName(QStringLiteral("FolderDialog"));
  if (helpContext != 0) SetHelpContext(&dialog, helpContext);
  dialog.setWindowTitle(QStringFromCp1252(caption));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // A folder chooser keeps its own folder: without a start it opens on the
  // current folder, not where a file dialog was, and it moves no file dialog.
  dialog.setDirectory(start.empty() ? QDir::currentPath() : QStringFromPath(start));
  ShowDetailColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList folders = dialog.selectedFiles();
  if (folders.isEmpty()) return std::nullopt;
  return WithTrailingSlash(PathFromQString(folders.first()));
}

// Returns the chosen item's index, counted from 0 in request.items order.
std::optional<int> QtUi::ChooseFromList(const ListChoiceRequest& request) {
  QDialog dialog(Owner());
  dialog.setObjectName(QStringLiteral("ListChoiceDlg"));
  if (request.helpContext != 0) SetHelpContext(&dialog, request.helpContext);
  dialog.setWindowTitle(QStringFromCp1252(request.caption));
  auto* layout = new QVBoxLayout(&dialog);

  auto* label = new QLabel(QStringFromCp1252(request.label));
  label->setObjectName(QStringLiteral("Label1"));
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);

  auto* combo = new QComboBox;
  combo->setObjectName(QStringLiteral("ComboBox1"));
  combo->setEditable(false);
  for (const std::string& item : request.items) combo->addItem(QStringFromCp1252(item));
  // A selection out of range leaves the combo box on its own current item, the first one for a
  // non-empty list.
  if (request.selected >= 0 && request.selected < combo->count())
    combo->setCurrentIndex(request.selected);
  layout->addWidget(combo);

  const int context = request.helpContext;
  QPushButton* ok = AddButtonRow(dialog, layout, [this, context] { ShowHelp(context); });
  // OK simply accepts; a non-editable combo box always holds a valid choice once the list has
  // items.
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  WidenForCaption(dialog);

  // An empty list leaves currentIndex at -1, which gives nothing even after OK.
  if (dialog.exec() != QDialog::Accepted || combo->currentIndex() < 0) return std::nullopt;
  return combo->currentIndex();
}

// Returns the choice (0 data field, 1 calculated field, 2 not included), the name and the display
// label. Nothing is returned when the dialog is cancelled; OK closes it only once
// ImportFieldRefusal accepts the entries.
std::optional<ImportFieldAnswer> QtUi::ImportField(const ImportFieldRequest& request) {
  QDialog dialog(Owner());
  dialog.setObjectName(QStringLiteral("TImportFieldDlg"));
  if (request.helpContext != 0) SetHelpContext(&dialog, request.helpContext);
  dialog.setWindowTitle(QStringLiteral("Import fields"));
  auto* layout = new QVBoxLayout(&dialog);

  auto* fieldInfo = new QLabel(QStringFromCp1252(request.fieldInfo));
  fieldInfo->setObjectName(QStringLiteral("FieldInfoLabel"));
  fieldInfo->setTextFormat(Qt::PlainText);
  layout->addWidget(fieldInfo);

  auto* choices = new RadioGroup(QStringLiteral("How to handle it"),
                                 {QStringLiteral("Include this field as data field"),
                                  QStringLiteral("Include this field as calculated field"),
                                  QStringLiteral("Do not include in the component")});
  choices->setObjectName(QStringLiteral("RadioGroup1"));
  // The data-field choice is preselected, so ItemIndex is never -1 here unless the user could
  // clear it.
  choices->SetItemIndex(0);
  layout->addWidget(choices);

  QLineEdit* newName = AddLabelledEdit(layout, "Name in the component:", "NewName", request.name);
  QLineEdit* gridDisplayLabel = AddLabelledEdit(layout, "Display label for grids (if any):",
                                                "GridDisplayLabel", request.displayLabel);
  GuardTypedText(&dialog, *this);

  const int context = request.helpContext;
  QPushButton* ok = AddButtonRow(dialog, layout, [this, context] { ShowHelp(context); });
  // Reads the widgets as they stand now. It serves both the check on OK and the result after
  // exec(), so the two always agree.
  auto entered = [&] {
    ImportFieldAnswer answer;
    answer.choice = choices->ItemIndex();
    answer.name = Cp1252FromQString(newName->text());
    answer.displayLabel = Cp1252FromQString(gridDisplayLabel->text());
    return answer;
  };
  // A non-empty refusal is shown as an Information message and the dialog stays open for
  // correction; only an empty refusal accepts it.
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    const std::string refusal = ImportFieldRefusal(entered());
    if (refusal.empty()) {
      dialog.accept();
      return;
    }
    MessageRequest note;
    note.type = MsgType::Information;
    note.text = refusal;
    // The note is parented to Owner() like every message box, and its answer is not used.
    Message(note);
  });

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The widgets are children of the stack dialog and still alive here, so entered() reads the
  // accepted values.
  return entered();
}

}  // namespace tarnholt
