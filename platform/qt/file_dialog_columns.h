#pragma once
// The file dialogs' Detail view at the size of what it shows.

class QFileDialog;

namespace tarnholt {

// Makes Dialog open with the Name, Size, Type and Date Modified columns of
// its Detail view whole: each as wide as the texts it shows at the dialog's
// font (sizes and dates as the locale writes them, the kinds of file its
// filters list), the dialog wide enough for all of them beside its sidebar.
// Call it once the filters are set, before the dialog shows.
void ShowDetailColumnsWhole(QFileDialog& dialog);

}  // namespace tarnholt
