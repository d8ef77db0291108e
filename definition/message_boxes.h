#pragma once
// The designer's modal questions and notes, each with a caption the caller
// chooses (its window's caption or the command's name). Results are the modal
// results of platform/ui.h: mrYes, mrNo, mrCancel (also for a box closed
// without an answer).

#include <cstddef>
#include <string>

#include "platform/ui.h"

namespace tarnholt {

// The two short questions show at most this many characters of their text.
constexpr std::size_t kShortMessageLength = 255;

// Yes, No, Cancel; the text is cut to its first 255 characters.
int ConfirmYesNoCancel(Ui& ui, const MessageText& msg, const std::string& caption);
// Yes, Cancel; the text is cut to its first 255 characters.
int ConfirmYesCancel(Ui& ui, const MessageText& msg, const std::string& caption);
// Yes, No, Cancel, with the whole text however long.
int ConfirmYesNoCancelLong(Ui& ui, const MessageText& msg, const std::string& caption);
// Yes, No, with the whole text however long.
int ConfirmYesNoLong(Ui& ui, const MessageText& msg, const std::string& caption);
// An information box with OK and the whole text.
void InformBox(Ui& ui, const MessageText& msg, const std::string& caption);

}  // namespace tarnholt
