/*
 * Shows Qt's print dialog on a given printer and checks whether that printer has somewhere to
 * print to.
 */
#include "platform/qt/printer_setup.h"

#include <QPrintDialog>
#include <QPrinter>

namespace tarnholt {

bool RunPrinterSetup(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  dialog.setObjectName("PrinterSetupDialog1");
  dialog.setWindowTitle("Printer setup");
  return dialog.exec() == QDialog::Accepted;
}

bool HasPrintTarget(const QPrinter& printer) {
  // An output file name is enough, whatever the printer name or output format.
  if (!printer.outputFileName().isEmpty()) return true;
  return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

}  // namespace tarnholt
