/*
 * Keeps a message as a list of parts, each a Windows-1252 text or a UTF-8 path. += merges
 * neighbours of the same kind. Lengths, cuts and the last character count bytes in text parts and
 * UTF-8 characters in path parts. Only Utf8 and Cp1252 convert everything into a single encoding.
 */
#include "platform/message_text.h"

#include <algorithm>
#include <utility>

#include "platform/cp1252_utf8.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CharacterCount(const MessageText::Part& part) {
  if (!part.path) return part.bytes.size();
  std::size_t count = 0;
  for (char byte : part.bytes)
    if (!IsContinuationByte(byte)) ++count;
  return count;
}

// The first Count characters of Part's bytes.
std::string FirstCharacters(const MessageText::Part& part, std::size_t count) {
  if (!part.path) return part.bytes.substr(0, count);
  std::size_t end = 0;
  for (std::size_t seen = 0; end < part.bytes.size(); ++end) {
    // Stops at the lead byte of the character after the first Count; bytes 'a', C3, A9 with Count
    // 1 stop at index 1, giving "a".
    if (!IsContinuationByte(part.bytes[end]) && seen++ == count) break;
  }
  return part.bytes.substr(0, end);
}

}  // namespace

MessageText::MessageText(std::string text) {
  // Empty text adds no part, so every part holds at least one byte, which LastCharacter relies on.
  if (!text.empty()) parts_.push_back({std::move(text), false});
}

MessageText::MessageText(const char* text) : MessageText(std::string(text)) {}

MessageText MessageText::Path(std::string_view path) {
  MessageText text;
  if (!path.empty()) text.parts_.push_back({std::string(path), true});
  return text;
}

MessageText& MessageText::operator+=(const MessageText& more) {
  for (const Part& part : more.parts_) {
    // Merging keeps the parts alternating between texts and paths.
    if (!parts_.empty() && parts_.back().path == part.path)
      parts_.back().bytes += part.bytes;
    else
      parts_.push_back(part);
  }
  return *this;
}

std::size_t MessageText::Length() const {
  std::size_t length = 0;
  for (const Part& part : parts_) length += CharacterCount(part);
  return length;
}

MessageText MessageText::Left(std::size_t count) const {
  MessageText left;
  for (const Part& part : parts_) {
    if (count == 0) break;
    const std::size_t length = CharacterCount(part);
    left.parts_.push_back({length <= count ? part.bytes : FirstCharacters(part, count), part.path});
    // Count drops to 0 once a part has been cut, which ends the loop on the next part.
    count -= std::min(count, length);
  }
  return left;
}

char32_t MessageText::LastCharacter() const {
  if (parts_.empty()) return 0;
  const Part& last = parts_.back();
  if (!last.path) return CharOfCp1252Byte(last.bytes.back());
  std::size_t start = last.bytes.size() - 1;
  while (start > 0 && IsContinuationByte(last.bytes[start])) --start;
  const auto lead = static_cast<unsigned char>(last.bytes[start]);
  if (lead < 0x80) return lead;
  char32_t character = lead >= 0xF0 ? lead & 0x07 : lead >= 0xE0 ? lead & 0x0F : lead & 0x1F;
  for (std::size_t i = start + 1; i < last.bytes.size(); ++i)
    character = character << 6 | (static_cast<unsigned char>(last.bytes[i]) & 0x3F);
  return character;
}

std::string MessageText::Utf8() const {
  std::string text;
  for (const Part& part : parts_) text += part.path ? part.bytes : Utf8FromCp1252(part.bytes);
  return text;
}

std::string MessageText::Cp1252() const {
  std::string text;
  for (const Part& part : parts_) text += part.path ? Cp1252FromUtf8(part.bytes) : part.bytes;
  return text;
}

MessageError::MessageError(const MessageText& message)
    : std::runtime_error(message.Cp1252()), message_(message) {}

MessageText MessageOf(const std::exception& error) {
  if (const auto* withMessage = dynamic_cast<const MessageError*>(&error))
    return withMessage->Message();
  // Any other exception's what() is taken as Windows-1252 text.
  return std::string(error.what());
}

}  // namespace tarnholt
