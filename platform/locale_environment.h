#pragma once
// The environment of a program that reads its arguments in the locale's
// character set, as Wine does: under an ASCII locale (LANG=C, POSIX, or no
// locale variables at all, as under many service managers and env -i) it
// would take every character beyond ASCII for another one and store that.

#include <string>
#include <vector>

namespace tarnholt {

// This process's environment, one "NAME=value" each.
std::vector<std::string> CurrentEnvironment();

// Environment with a UTF-8 character set wherever it lacks one, changing
// nothing else that a locale decides. An environment whose locales this
// system has, its character type among them in UTF-8, is given back as it
// is. Otherwise: LC_ALL, which overrides every category, gives its value to
// LANG instead; a variable naming a locale the system lacks goes (with it
// the C library would take none of them); and LC_CTYPE becomes the UTF-8
// locale of the language it had, or C.UTF-8 when the system lacks that.
std::vector<std::string> WithUtf8Locale(std::vector<std::string> environment);

// The environment for a Wine command started from here.
inline std::vector<std::string> Utf8LocaleEnvironment() {
  return WithUtf8Locale(CurrentEnvironment());
}

}  // namespace tarnholt
