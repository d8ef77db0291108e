/*
 * Implements the writers: LineWriter builds each line from Put calls, and FileLineWriter turns
 * every stream failure in Put or Close into a WriteError naming the path.
 */
#include "platform/line_writer.h"

#include "platform/text.h"

namespace tarnholt {

WriteError::WriteError(const MessageText& text, int error)
    : MessageError(text + SystemReason(error)), error_(error) {}

void LineWriter::WriteLine(std::string_view text) {
  Put(text);
  Put("\r\n");
}

void LineWriter::Write(std::string_view text) { Put(text); }

bool FileLineWriter::Open(const std::string& path) {
  if (out_.is_open()) out_.close();
  path_ = path;
  // Clears the error flags left by an earlier file, which would otherwise make the first Put
  // throw.
  out_.clear();
  // Binary mode writes "\r\n" exactly as given.
  out_.open(path, std::ios::binary | std::ios::trunc);
  return out_.is_open();
}

void FileLineWriter::Put(std::string_view bytes) {
  if (!out_.is_open()) throw WriteError("File not open: " + MessageText::Path(path_));
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out_) throw WriteError("Could not write to " + MessageText::Path(path_));
}

void FileLineWriter::Close() {
  if (!out_.is_open()) return;
  out_.flush();
  // The state is read before close, and close's own failure is checked after it, so a failed flush
  // and a failed close both throw.
  const bool ok = static_cast<bool>(out_);
  out_.close();
  if (!ok || out_.fail()) throw WriteError("Could not write to " + MessageText::Path(path_));
}

// Closes without Close's checks, so destruction never throws.
FileLineWriter::~FileLineWriter() {
  if (out_.is_open()) out_.close();
}

}  // namespace tarnholt
