#pragma once
// The printer setup of the windows that print: Qt's print dialog on the
// window's printer, which also offers printing to a PDF file.

class QPrinter;
class QWidget;

namespace tarnholt {

// Shows the dialog titled "Printer setup" for Printer; false when cancelled.
bool RunPrinterSetup(QPrinter& printer, QWidget* owner);
// Whether Printer names a printer or a file to print to; without one the
// window shows the setup first.
bool HasPrintTarget(const QPrinter& printer);

}  // namespace tarnholt
