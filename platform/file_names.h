#pragma once
// File-name pieces as the old run-time library gave them: the extension is
// the text from the last "." of the name after the last "/".

#include <string>
#include <string_view>

namespace tarnholt {

// ".pas" of "/a/unit1.pas"; empty when the name has no "." of its own.
std::string ExtractFileExt(std::string_view fileName);
// FileName with its extension replaced by Ext (which brings its own "."),
// or with Ext appended when it has none.
std::string ChangeFileExt(std::string_view fileName, std::string_view ext);
// The name the Delphi editor gives a file's backup: "~" and the first two
// letters of the extension in its place ("dials.pas" keeps "dials.~pa",
// "dials.html" "dials.~ht"); "name.~" for a name without one.
std::string EditorBackupName(std::string_view fileName);

}  // namespace tarnholt
