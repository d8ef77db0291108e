/*
 * Converts between Qt strings and the program's two byte encodings: Windows-1252 at one byte per
 * character, and file names in the encoding QFile uses for the file system. QStringFromMessage
 * joins a MessageText's parts, converting each by its own encoding.
 */
#include "platform/qt/cp1252.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include "platform/text.h"

namespace tarnholt {

QString QStringFromCp1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char byte : bytes) text.append(QChar(CharOfCp1252Byte(byte)));
  return text;
}

std::string Cp1252FromQString(const QString& text) {
  std::string bytes;
  // toUcs4 joins surrogate pairs, so a character beyond the BMP yields one byte, not two.
  const QList<uint> codePoints = text.toUcs4();
  bytes.reserve(static_cast<std::size_t>(codePoints.size()));
  for (uint c : codePoints) bytes += Cp1252ByteOf(static_cast<char32_t>(c));
  return bytes;
}

QString QStringFromPath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString QStringFromMessage(const MessageText& text) {
  QString shown;
  for (const MessageText::Part& part : text.Parts())
    shown += part.path ? QStringFromPath(part.bytes) : QStringFromCp1252(part.bytes);
  return shown;
}

}  // namespace tarnholt
