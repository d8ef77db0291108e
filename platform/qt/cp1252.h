#pragma once
// Our texts are Windows-1252 bytes; Qt's are Unicode. Every widget converts
// at its boundary with these two (Latin-1 would be wrong for 0x80..0x9F).

#include <QString>
#include <string>
#include <string_view>

#include "platform/message_text.h"

namespace tarnholt {

// Each byte gives one character; the five bytes Windows-1252 leaves unused
// give the control characters of the same number, so every byte survives a
// round trip.
QString QStringFromCp1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string Cp1252FromQString(const QString& text);

// Paths are not texts: they hold the file system's own bytes, which Qt reads
// in the locale's encoding.
QString QStringFromPath(std::string_view path);
std::string PathFromQString(const QString& path);

// A message, each of its texts and paths converted as what it is.
QString QStringFromMessage(const MessageText& text);

}  // namespace tarnholt
