#pragma once
// The installer's file helpers. Paths are the file system's bytes, "/"
// between their parts.

#include <string>

#include "platform/message_text.h"

namespace tarnholt {

// A source file that cannot be read; the message names it.
class FileReadError : public MessageError {
 public:
  using MessageError::MessageError;
};

// Copies Source to Dest with Source's modification time and permissions.
// The copy goes to a temporary file beside Dest, which replaces Dest only
// once it is whole, so a failed copy leaves Dest as it was. False when the
// temporary file cannot be made or put in place, and for an empty Source.
// Throws FileReadError when Source cannot be read and WriteError when the
// copy cannot be written.
bool CopyFileKeepDate(const std::string& source, const std::string& dest);

// Makes Dir with every missing parent; whether Dir is a folder afterwards.
bool MakeInstallDir(const std::string& dir);

// Path up to its last "/", without it: empty for a name without "/" and for
// a file in the root folder.
std::string ExtractDirNoSlash(const std::string& path);

// Linux has no short names: the short-path stand-in's absolute form of an
// existing Path, without a trailing "/"; empty when Path does not exist.
std::string ShortPathOf(const std::string& path);

// Path with "." and ".." and symbolic links resolved as far as it exists, and
// without a trailing "/"; the root folder for an empty Path.
std::string CanonicalPath(const std::string& path);

// Path against the current folder when it is relative, otherwise as given;
// leading "./" parts go, nothing else is resolved.
std::string AbsolutePath(const std::string& path);

}  // namespace tarnholt
