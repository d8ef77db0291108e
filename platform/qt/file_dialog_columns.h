#pragma once
// The file dialogs' Detail view at the size of what it shows.

class QFileDialog;

namespace tarnholt {

// Makes Dialog open with the Name, Size, Type and Date Modified columns of
// its Detail view whole: size, type and date as wide as the texts they show,
// the name in the room left, and the dialog wide enough for a name of the
// usual width beside sizes and dates as the locale writes them and the kinds
// of file its filters list. Call it once the filters are set, before the
// dialog shows.
void ShowDetailColumnsWhole(QFileDialog& dialog);

}  // namespace tarnholt
