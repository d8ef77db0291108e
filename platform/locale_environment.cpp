/*
 * Builds a copy of an environment in which the C library's locale has a UTF-8 character type,
 * working only on the vector of "NAME=value" strings. LocaleOf repeats the C library's choice
 * (LC_ALL, then the category's variable, then LANG), and newlocale tells whether the system has
 * the result. WithUtf8Locale first asks IsSettled. Only when that fails does it move LC_ALL to
 * LANG, drop variables naming absent locales and set LC_CTYPE.
 */
#include "platform/locale_environment.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace tarnholt {

namespace {

struct Category {
  const char* variable;
  int mask;
};

// The categories of the C library's locale, each named by its variable.
constexpr Category kCategories[] = {
    {"LC_CTYPE", LC_CTYPE_MASK},
    {"LC_NUMERIC", LC_NUMERIC_MASK},
    {"LC_TIME", LC_TIME_MASK},
    {"LC_COLLATE", LC_COLLATE_MASK},
    {"LC_MONETARY", LC_MONETARY_MASK},
    {"LC_MESSAGES", LC_MESSAGES_MASK},
    {"LC_PAPER", LC_PAPER_MASK},
    {"LC_NAME", LC_NAME_MASK},
    {"LC_ADDRESS", LC_ADDRESS_MASK},
    {"LC_TELEPHONE", LC_TELEPHONE_MASK},
    {"LC_MEASUREMENT", LC_MEASUREMENT_MASK},
    {"LC_IDENTIFICATION", LC_IDENTIFICATION_MASK},
};
// Relies on LC_CTYPE being the first entry of kCategories.
constexpr Category kCharacterType = kCategories[0];
constexpr char kAll[] = "LC_ALL";
constexpr char kLang[] = "LANG";
// LANG stands for every category that has no variable of its own.
constexpr Category kLanguage = {kLang, LC_ALL_MASK};
constexpr char kUtf8Fallback[] = "C.UTF-8";

using Environment = std::vector<std::string>;

bool Names(const std::string& entry, std::string_view name) {
  // The '=' must follow the name directly, so "LANG" does not match "LANGUAGE=en".
  return entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=';
}

// The variable's value; empty also when it is not set, as the C library
// takes an empty one so.
std::string ValueOf(const Environment& environment, std::string_view name) {
  const auto entry = std::find_if(environment.begin(), environment.end(),
                                  [&](const std::string& each) { return Names(each, name); });
  // The first matching entry wins.
  return entry == environment.end() ? std::string() : entry->substr(name.size() + 1);
}

void Unset(Environment& environment, std::string_view name) {
  std::erase_if(environment, [&](const std::string& entry) { return Names(entry, name); });
}

void Set(Environment& environment, std::string_view name, const std::string& value) {
  // Removing every entry of the name first leaves exactly one after the push.
  Unset(environment, name);
  environment.push_back(std::string(name) + "=" + value);
}

// The locale that decides Category: LC_ALL, the category's own variable,
// LANG, the first that is not empty; else the C library's own.
std::string LocaleOf(const Environment& environment, const Category& category) {
  for (const std::string_view name :
       {std::string_view(kAll), std::string_view(category.variable), std::string_view(kLang)})
    if (std::string value = ValueOf(environment, name); !value.empty()) return value;
  return "C";
}

bool SystemHas(int mask, const std::string& name) {
  // newlocale fails when the system has no locale of that name for the categories in Mask; the
  // object is built only for this test and freed at once.
  const locale_t locale = newlocale(mask, name.c_str(), locale_t(nullptr));
  if (locale == locale_t(nullptr)) return false;
  freelocale(locale);
  return true;
}

bool IsUtf8(const std::string& name) {
  const locale_t locale = newlocale(LC_CTYPE_MASK, name.c_str(), locale_t(nullptr));
  if (locale == locale_t(nullptr)) return false;
  // Only the exact codeset name "UTF-8" counts.
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

bool IsSettled(const Environment& environment) {
  for (const Category& category : kCategories)
    if (!SystemHas(category.mask, LocaleOf(environment, category))) return false;
  // Example: LANG=de_DE.UTF-8 alone, with that locale installed, passes every category and is
  // UTF-8, so the environment comes back unchanged.
  return IsUtf8(LocaleOf(environment, kCharacterType));
}

// "de_DE.UTF-8" for "de_DE.ISO-8859-1" or "de_DE@euro" where the system has
// it; else C.UTF-8.
std::string Utf8LocaleLike(const std::string& name) {
  const std::string language = name.substr(0, name.find_first_of(".@"));
  // A name that is already "C.UTF-8" gives the language "C" and so the fallback.
  if (language.empty() || language == "C" || language == "POSIX") return kUtf8Fallback;
  const std::string utf8 = language + ".UTF-8";
  return IsUtf8(utf8) ? utf8 : kUtf8Fallback;
}

}  // namespace

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> environment;
  // The null check also covers an environ that is not set at all.
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
    environment.emplace_back(*entry);
  return environment;
}

std::vector<std::string> WithUtf8Locale(std::vector<std::string> environment) {
  if (IsSettled(environment)) return environment;
  // Removing the category variables and moving LC_ALL to LANG keeps it deciding every category,
  // yet lets the LC_CTYPE set below take precedence; LC_ALL=fr_FR with LC_TIME=C becomes
  // LANG=fr_FR alone.
  if (const std::string all = ValueOf(environment, kAll); !all.empty()) {
    for (const Category& category : kCategories) Unset(environment, category.variable);
    Set(environment, kLang, all);
  }
  // Also drops an LC_ALL that is set but empty.
  Unset(environment, kAll);
  const auto dropLacking = [&](const Category& variable) {
    const std::string value = ValueOf(environment, variable.variable);
    if (!value.empty() && !SystemHas(variable.mask, value)) Unset(environment, variable.variable);
  };
  // A dropped variable lets the next one in LocaleOf's order decide, down to "C".
  dropLacking(kLanguage);
  for (const Category& category : kCategories) dropLacking(category);
  // After the drops every category resolves to a locale the system has, so only the character type
  // can still need a change.
  const std::string characterType = LocaleOf(environment, kCharacterType);
  if (!IsUtf8(characterType))
    Set(environment, kCharacterType.variable, Utf8LocaleLike(characterType));
  return environment;
}

}  // namespace tarnholt
