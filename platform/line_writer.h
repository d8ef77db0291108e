#pragma once
// Text output line by line with CR LF line ends. Every failed write throws
// WriteError, as the old run-time's I/O check did after each write.

#include <fstream>
#include <string>
#include <string_view>

#include "platform/message_text.h"

namespace tarnholt {

class WriteError : public MessageError {
 public:
  using MessageError::MessageError;
  // Text followed by the system's reason for Error ("...: No space left on
  // device"); Error 0 adds nothing.
  WriteError(const MessageText& text, int error);
  // The system's error number of the failure; 0 when none is known.
  int SystemError() const { return error_; }

 private:
  int error_ = 0;
};

class LineWriter {
 public:
  virtual ~LineWriter() = default;
  // Writes Text and a CR LF line end.
  void WriteLine(std::string_view text = {});
  // Writes Text without a line end.
  void Write(std::string_view text);

 protected:
  virtual void Put(std::string_view bytes) = 0;
};

// Collects the output in memory: tests and callers that want the text.
class StringLineWriter : public LineWriter {
 public:
  const std::string& Text() const { return text_; }

 protected:
  void Put(std::string_view bytes) override { text_.append(bytes); }

 private:
  std::string text_;
};

// Writes to a file, created or emptied when opened.
class FileLineWriter : public LineWriter {
 public:
  // Opens Path for writing; false when it cannot be created.
  bool Open(const std::string& path);
  // Flushes and closes; throws WriteError when the data did not reach the file.
  void Close();
  bool IsOpen() const { return out_.is_open(); }
  const std::string& Path() const { return path_; }
  ~FileLineWriter() override;

 protected:
  void Put(std::string_view bytes) override;

 private:
  std::ofstream out_;
  std::string path_;
};

}  // namespace tarnholt
