#pragma once
// Form files for the form reader's and the import's tests, built byte by
// byte, and a private temporary folder that shows what conversions leave.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/definition/definition_dump.h"
#include "tests/platform/form_stream_builder.h"
#include "tests/support/golden.h"

namespace tarnholt::testing {

// Points TMPDIR at a fresh folder for the life of the object.
class PrivateTempFolder {
 public:
  PrivateTempFolder() : folder_(MakeTempFolder()) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", folder_.c_str(), 1);
  }
  ~PrivateTempFolder() {
    if (old_)
      ::setenv("TMPDIR", old_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  const std::string& Path() const { return folder_; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  std::string folder_;
  std::optional<std::string> old_;
};

}  // namespace tarnholt::testing
