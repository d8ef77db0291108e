#include "platform/locale_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnholt {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> environment) {
  std::sort(environment.begin(), environment.end());
  return environment;
}

// Every environment comes out with a UTF-8 character type that the C
// library takes, and keeps what the locale decides otherwise. These use
// only the locales every system has; "xx_NOWHERE" none has.
TEST(LocaleEnvironment, ACharacterTypeInUtf8AndNothingElseChanged) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"UTF-8 already", {"HOME=/h", "LANG=C.UTF-8"}, {"HOME=/h", "LANG=C.UTF-8"}},
      {"LANG=C", {"HOME=/h", "LANG=C"}, {"HOME=/h", "LANG=C", "LC_CTYPE=C.UTF-8"}},
      {"POSIX", {"LANG=POSIX"}, {"LANG=POSIX", "LC_CTYPE=C.UTF-8"}},
      {"no locale variables", {"PATH=/bin"}, {"LC_CTYPE=C.UTF-8", "PATH=/bin"}},
      {"LC_CTYPE of its own",
       {"LANG=C.UTF-8", "LC_CTYPE=C", "LC_TIME=POSIX"},
       {"LANG=C.UTF-8", "LC_CTYPE=C.UTF-8", "LC_TIME=POSIX"}},
      {"LC_ALL overrides the others",
       {"LANG=C.UTF-8", "LC_ALL=C", "LC_MESSAGES=C.UTF-8"},
       {"LANG=C", "LC_CTYPE=C.UTF-8"}},
      {"an empty LC_ALL counts for nothing", {"LANG=C", "LC_ALL="}, {"LANG=C", "LC_CTYPE=C.UTF-8"}},
      {"a locale the system lacks would undo all the others",
       {"LANG=xx_NOWHERE.UTF-8", "LC_TIME=C"},
       {"LC_CTYPE=C.UTF-8", "LC_TIME=C"}},
      {"a lacking one named in UTF-8 too",
       {"LANG=C.UTF-8", "LC_MESSAGES=xx_NOWHERE.UTF-8"},
       {"LANG=C.UTF-8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sorted(WithUtf8Locale(c.before)), Sorted(c.after));
  }
}

}  // namespace
}  // namespace tarnholt
