#pragma once
// The text of a message: the programs' own texts, Windows-1252 bytes, side
// by side with the names of files as the file system has them (UTF-8 here).
// Each part keeps its own encoding until the box shows it, so neither can
// be taken for the other and every character of a name shows as it is:
//   "Save " + MessageText::Path(fileName) + "?"
// A plain std::string or literal is a Windows-1252 text.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

class MessageText {
 public:
  struct Part {
    std::string bytes;
    bool path = false;  // the file system's name, else a Windows-1252 text
  };

  MessageText() = default;
  MessageText(std::string text);
  MessageText(const char* text);
  // A path of the file system, shown as it is named there.
  static MessageText Path(std::string_view path);
  // Characters in UTF-8, shown as they are: those Windows-1252 has no room for.
  static MessageText Unicode(std::string_view utf8) { return Path(utf8); }

  MessageText& operator+=(const MessageText& more);
  friend MessageText operator+(MessageText text, const MessageText& more) {
    text += more;
    return text;
  }

  const std::vector<Part>& Parts() const { return parts_; }
  bool Empty() const { return parts_.empty(); }
  // The characters it shows; a path's are those its UTF-8 holds.
  std::size_t Length() const;
  // Its first Count characters.
  MessageText Left(std::size_t count) const;
  // Its last character, as Unicode; 0 when it is empty.
  char32_t LastCharacter() const;

  // What the box shows, in UTF-8.
  std::string Utf8() const;
  // In Windows-1252, a path's characters that it cannot hold as '?': for
  // what must be a text of the programs.
  std::string Cp1252() const;

  // Texts are equal when they show the same.
  friend bool operator==(const MessageText& a, const MessageText& b) {
    return a.Utf8() == b.Utf8();
  }

 private:
  std::vector<Part> parts_;
};

// An error whose message may name files; what() gives it in Windows-1252.
class MessageError : public std::runtime_error {
 public:
  explicit MessageError(const MessageText& message);
  const MessageText& Message() const { return message_; }

 private:
  MessageText message_;
};

// The message of Error: a MessageError's own, else what() as a text.
MessageText MessageOf(const std::exception& error);

}  // namespace tarnholt
