/*
 * Splits and rebuilds file-name extensions; all three functions rest on one search for the last
 * "." after the last "/".
 */
#include "platform/file_names.h"

#include <algorithm>

namespace tarnholt {

namespace {

// Where the extension begins; npos when there is none.
std::size_t ExtensionStart(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  // A dot in a folder part does not count, so "/a.b/c" has no extension, while ".bashrc" is all
  // extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string_view::npos;
  return dot;
}

}  // namespace

std::string ExtractFileExt(std::string_view fileName) {
  const std::size_t start = ExtensionStart(fileName);
  return start == std::string_view::npos ? std::string() : std::string(fileName.substr(start));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view ext) {
  // substr with npos keeps the whole name, so a name without an extension just gets Ext appended.
  return std::string(fileName.substr(0, ExtensionStart(fileName))) + std::string(ext);
}

std::string EditorBackupName(std::string_view fileName) {
  const std::string ext = ExtractFileExt(fileName);
  // Skips the "." and keeps at most two characters: "a.c" becomes "a.~c".
  return ChangeFileExt(fileName, ".~" + ext.substr(std::min<std::size_t>(ext.size(), 1), 2));
}

}  // namespace tarnholt
