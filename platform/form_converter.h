#pragma once
// Turns a binary form file (a component resource: resource header, then the
// "TPF0" component stream) into the class library's text form, the text that
// the form readers and the file viewer work on.

#include <string>
#include <string_view>

#include "platform/message_text.h"

namespace tarnholt {

// A form file that cannot be read or converted; the message names the file.
class FormConvertError : public MessageError {
 public:
  using MessageError::MessageError;
};

// The text form of the component resource in Bytes, lines ending in CR LF.
// FileName only names the source in error messages.
std::string ConvertFormToText(std::string_view bytes, const std::string& fileName);

// Reads FormFile and converts it; throws FormConvertError when the file cannot
// be opened or is no component resource.
std::string ConvertFormFileToText(const std::string& formFile);

// The class library's FloatToStr: 15 significant digits, fixed or scientific
// notation, whichever it picks, with "." as decimal separator.
std::string FormatFloatGeneral(long double value);

}  // namespace tarnholt
