#pragma once
// The file viewer: a read-only, highlighted view of one file (a generated
// unit or page, a Pascal source, a form file shown as text), from which a
// selection can be copied, the text printed or saved as RTF or HTML.
//
// Set ViewFileName, then ShowModal. A Pascal unit or project is shown with
// the Pascal scheme, a form file converted to its text form in memory with
// the same scheme, anything else word-wrapped as plain text.

#include <memory>
#include <string>

#include "designer/editors/menu_form.h"
#include "platform/ui.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QsciPrinter;

namespace tarnholt {

class SyntaxEdit;
enum class SaveFormat;

class TMemoFileViewDlg : public MenuForm {
 public:
  static constexpr int kClientWidth = 579;
  static constexpr int kClientHeight = 321;
  static constexpr int kHelpContext = 201;

  explicit TMemoFileViewDlg(Ui& ui, QWidget* parent = nullptr);
  ~TMemoFileViewDlg() override;

  // The file to show, set by the caller before ShowModal.
  std::string ViewFileName;

  // The printer that Print prints to, as Printer setup left it; made on
  // first use, since finding the system's printers takes a while.
  QsciPrinter& Printer();

  // Controls and menu items, each named as its object; made when the viewer
  // is first shown, or by EnsureControls (to hide CopyBtn before a view).
  SyntaxEdit* Memo1 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* CopyBtn = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* File1 = nullptr;
  QAction* SaveasRTF1 = nullptr;
  QAction* SaveasHTML1 = nullptr;
  QAction* Print1 = nullptr;
  QAction* Printersetup1 = nullptr;
  QAction* Exit1 = nullptr;
  FileRequest RTFSaveDialog;
  FileRequest HTMLSaveDialog;

  // Handlers.
  void CopyBtnClick();
  void HelpBtnClick();
  void SaveasRTF1Click();
  void SaveasHTML1Click();
  void Print1Click();
  void Printersetup1Click();
  void Exit1Click();
  void FormResize() override;

 protected:
  void CreateControls() override;
  void FormActivate() override;
  void FormClose() override;

 private:
  void SaveAs(const FileRequest& dialog, const char* extension, SaveFormat format);
  // Qt's print dialog on the printer, which also offers printing to a PDF
  // file; false when cancelled.
  bool PrinterSetupDialog1();

  Ui& ui_;
  std::unique_ptr<QsciPrinter> printer_;
};

}  // namespace tarnholt
