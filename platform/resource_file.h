#pragma once
// The two layouts of a compiled resource file (".res", ".dcr"): that of the
// 32-bit resource compilers and the -31 layout of Windows 3.1, and the test
// whether a file written by an outside compiler is one.

#include <string_view>

namespace tarnholt {

enum class ResFormat {
  Win32,
  Win16,  // the -31 format of Windows 3.1
};

// Whether Bytes is a whole resource file of Format holding at least one
// resource: every entry lies inside the file and nothing but the padding of
// the last follows it. A 32-bit file begins with its empty entry (type 0,
// name 0); a 16-bit one has no such mark, and its entries' types and names
// are numbers or non-empty names.
bool IsResourceFile(std::string_view bytes, ResFormat format);

}  // namespace tarnholt
