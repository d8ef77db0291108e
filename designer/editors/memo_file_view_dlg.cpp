/*
 * Shows one file read-only in a syntax editor; the caller sets ViewFileName before ShowModal.
 * Activation picks line wrapping and highlighting by the extension. It then loads the file, or the
 * text form of a form file, and reports any failure while staying open empty. The Copy button
 * copies the selection and closes with mrOk. The File menu saves the text as RTF or HTML next to
 * the viewed name, and prints through a printer that is made on first use and kept. Closing
 * empties the text.
 */
#include "designer/editors/memo_file_view_dlg.h"

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <stdexcept>

#include "designer/designed_controls.h"
#include "designer/help_commands.h"
#include "platform/file_contents.h"
#include "platform/file_names.h"
#include "platform/form_converter.h"
#include "platform/qt/application.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/font_roles.h"
#include "platform/qt/help_context.h"
#include "platform/qt/printer_setup.h"
#include "platform/qt/syntax_edit.h"
#include "platform/text.h"

namespace tarnholt {

TMemoFileViewDlg::TMemoFileViewDlg(Ui& ui, QWidget* parent)
    : MenuForm(parent, "MainMenu1", {kClientWidth, kClientHeight}, 11), ui_(ui) {
  setObjectName("MemoFileViewDlg");
  SetHelpContext(this, kHelpContext);
  MainMenu1 = MenuBar();
  RTFSaveDialog = SaveDialogRequest("Name of RTF file to save",
                                    "Rich Text Format files (*.rtf)|*.rtf|All files (*.*)|*.*",
                                    "rtf", true);
  HTMLSaveDialog = SaveDialogRequest("Name of HTML file to save",
                                     "HTML files (*.htm, *.html)|*.htm;*.html|All files (*.*)|*.*",
                                     "htm", true);
}

TMemoFileViewDlg::~TMemoFileViewDlg() = default;

void TMemoFileViewDlg::CreateControls() {
  Memo1 = Place<SyntaxEdit>(ClientArea, "Memo1", {0, 0, kClientWidth, 262});
  Memo1->SetReadOnly(true);
  Memo1->SetEditorFont(FontRole::Monospaced, 13);
  Memo1->SetTabWidth(4);
  OKBtn = Place<QPushButton>(ClientArea, "OKBtn", {8, 282, 80, 25}, "&OK");
  // This button copies and closes in one step.
  CopyBtn = Place<QPushButton>(ClientArea, "CopyBtn", {96, 282, 240, 25},
                               "&Copy selection to clipboard + exit");
  HelpBtn = Place<QPushButton>(ClientArea, "HelpBtn", {491, 282, 80, 25}, "&Help");
  for (QPushButton* button : {OKBtn, CopyBtn, HelpBtn}) button->setAutoDefault(false);
  // OK runs no handler of its own.
  OnButtonClick(OKBtn, nullptr, mrOk);
  OnButtonClick(CopyBtn, [this] { CopyBtnClick(); });
  OnButtonClick(HelpBtn, [this] { HelpBtnClick(); });

  File1 = MainMenu1->addMenu("&File");
  File1->setObjectName("File1");
  auto addItem = [this](const char* name, const char* caption, void (TMemoFileViewDlg::*handler)()) {
    QAction* action = File1->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
  };
  SaveasRTF1 = addItem("SaveasRTF1", "Save as &RTF...", &TMemoFileViewDlg::SaveasRTF1Click);
  SaveasHTML1 = addItem("SaveasHTML1", "Save as &HTML...", &TMemoFileViewDlg::SaveasHTML1Click);
  File1->addSeparator()->setObjectName("N1");
  Print1 = addItem("Print1", "&Print", &TMemoFileViewDlg::Print1Click);
  Printersetup1 = addItem("Printersetup1", "P&rinter setup...", &TMemoFileViewDlg::Printersetup1Click);
  Exit1 = addItem("Exit1", "E&xit", &TMemoFileViewDlg::Exit1Click);
  // Alt+F4 goes to Exit, which closes with mrCancel.
  Exit1->setShortcut(QKeySequence("Alt+F4"));
}

void TMemoFileViewDlg::FormActivate() {
  setWindowTitle("View " + QStringFromPath(ViewFileName));
  // Emptying the text first means a failed load never leaves the previous file's text showing.
  Memo1->Clear();
  // The extension is compared in upper case, so "Unit1.pas" and "UNIT1.PAS" both give ".PAS".
  const std::string extension = UpperCase(ExtractFileExt(ViewFileName));
  const bool formFile = extension == ".DFM";
  // Pascal units, project files and form files are shown unwrapped with Pascal highlighting; any
  // other file wraps as plain text.
  if (extension == ".PAS" || extension == ".DPR" || formFile) {
    Memo1->SetWordWrap(false);
    Memo1->SetScheme(SyntaxScheme::Pascal);
  } else {
    Memo1->SetWordWrap(true);
    Memo1->SetScheme(SyntaxScheme::PlainText);
  }
  FormResize();
  try {
    // A form file is shown in its text form, made in memory: nothing is
    // left behind, whether the conversion works or not.
    if (formFile)
      Memo1->SetText(ConvertFormFileToText(ViewFileName));
    else if (!Memo1->LoadFromFile(ViewFileName))
      throw MessageError("Cannot open file " + MessageText::Path(ViewFileName) +
                         OpenFailureReason(ViewFileName));
  } catch (const std::exception& error) {
    // The viewer stays open, empty.
    HandleApplicationException(error);
  }
  Focus().SetActiveControl(Memo1);
  // The caret starts at the top of the text.
  Memo1->SetSelStart(0);
}

// Emptying the text on close releases the file's text until the next activation.
void TMemoFileViewDlg::FormClose() { Memo1->Clear(); }

void TMemoFileViewDlg::FormResize() {
  // The text fills the width, as a control aligned to the top.
  Memo1->resize(ClientArea->width(), Memo1->height());
  const int height = OuterHeight();
  // At a height of 400, for example, the buttons move to 315 and the text becomes 295 high.
  if (height >= 200) {
    OKBtn->move(OKBtn->x(), height - 85);
    CopyBtn->move(CopyBtn->x(), OKBtn->y());
    HelpBtn->move(HelpBtn->x(), OKBtn->y());
    Memo1->resize(Memo1->width(), OKBtn->y() - 20);
  }
}

void TMemoFileViewDlg::CopyBtnClick() {
  // Without a selection, the viewer says so and stays open.
  if (Memo1->SelLength() > 0) {
    Memo1->Copy();
    SetModalResult(mrOk);
    return;
  }
  MessageDlg(ui_, "No text is selected", MsgType::Information, mbOK);
}

void TMemoFileViewDlg::HelpBtnClick() { ShowContextHelp(kHelpContext); }

void TMemoFileViewDlg::SaveAs(const FileRequest& dialog, const char* extension, SaveFormat format) {
  FileRequest request = dialog;
  // The suggested name is the viewed file with the new extension, so "Unit1.pas" becomes
  // "Unit1.rtf". Nothing is saved when the dialog is cancelled.
  request.fileName = ChangeFileExt(ViewFileName, extension);
  const std::optional<std::string> fileName = ui_.SaveFileAs(request);
  if (fileName) Memo1->SaveToFile(*fileName, format);
}

void TMemoFileViewDlg::SaveasRTF1Click() { SaveAs(RTFSaveDialog, ".rtf", SaveFormat::Rtf); }

void TMemoFileViewDlg::SaveasHTML1Click() { SaveAs(HTMLSaveDialog, ".htm", SaveFormat::Html); }

QsciPrinter& TMemoFileViewDlg::Printer() {
  // The printer is made on first use and kept, so Printer setup's choices also apply to later
  // prints.
  if (!printer_) printer_ = std::make_unique<QsciPrinter>();
  return *printer_;
}

bool TMemoFileViewDlg::PrinterSetupDialog1() { return RunPrinterSetup(Printer(), this); }

void TMemoFileViewDlg::Print1Click() {
  // Without a printer the user chooses where to print (a PDF file) first.
  if (!HasPrintTarget(Printer()) && !PrinterSetupDialog1()) return;
  // Only the Pascal scheme is swapped for its printing variant; plain text prints as shown.
  const bool onScreenScheme = Memo1->Scheme() == SyntaxScheme::Pascal;
  if (onScreenScheme) Memo1->SetScheme(SyntaxScheme::PascalPrinting);
  const bool printed = Memo1->Print(Printer());
  // The screen scheme comes back whether or not the print worked.
  if (onScreenScheme) Memo1->SetScheme(SyntaxScheme::Pascal);
  if (!printed) MessageDlg(ui_, "The text could not be printed.", MsgType::Error, mbOK);
}

void TMemoFileViewDlg::Printersetup1Click() { PrinterSetupDialog1(); }

// Exit closes with mrCancel, unlike OK and Copy, which close with mrOk.
void TMemoFileViewDlg::Exit1Click() { SetModalResult(mrCancel); }

}  // namespace tarnholt
