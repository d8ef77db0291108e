/*
 * Helpers for golden-file tests: paths under TARNHOLT_TEST_DATA_DIR, whole-file reads and writes,
 * and temporary folders. ExpectMatchesGolden rewrites the golden file from the actual text when
 * TARNHOLT_UPDATE_GOLDEN is exactly "1", and otherwise compares byte for byte, naming the first
 * differing line. Each folder from MakeTempFolder goes into one process-wide list, which a single
 * atexit handler deletes.
 */
#include "tests/support/golden.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tarnholt::testing {

std::string TestDataPath(const std::string& relative) {
  return std::string(TARNHOLT_TEST_DATA_DIR) + "/" + relative;
}

std::string ReadFileBytes(const std::string& path) {
  // An unreadable file gives an empty string, not a failure.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing flushes first, so a failed flush also shows in the check below.
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

namespace {
// Shows the first line where two texts part, which a byte dump would bury.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  // Line and start follow expected; up to the first difference both texts agree, so start is a
  // line start in actual too.
  std::size_t line = 1, start = 0;
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (expected[i] != actual[i]) {
      auto endOf = [&](const std::string& s) {
        auto e = s.find('\n', start);
        return s.substr(start, e == std::string::npos ? std::string::npos : e - start);
      };
      return "line " + std::to_string(line) + "\n  expected: [" + endOf(expected) +
             "]\n  actual:   [" + endOf(actual) + "]";
    }
    if (expected[i] == '\n') {
      ++line;
      start = i + 1;
    }
  }
  // Reached when no byte differs within the length of the shorter text.
  return "one text is a prefix of the other (expected " + std::to_string(expected.size()) +
         " bytes, actual " + std::to_string(actual.size()) + ")";
}
}  // namespace

void ExpectMatchesGolden(const std::string& actual, const std::string& relative) {
  const std::string path = TestDataPath(relative);
  const char* update = std::getenv("TARNHOLT_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    WriteFileBytes(path, actual);
    return;
  }
  // A missing file returns from here at once, so nothing is compared against empty text.
  ASSERT_TRUE(std::ifstream(path, std::ios::binary).good()) << "missing golden file " << path;
  const std::string expected = ReadFileBytes(path);
  EXPECT_TRUE(expected == actual) << relative << " differs at " << FirstDifference(expected, actual);
}

namespace {
// Folders made for this test program, removed when it ends so that test runs
// leave nothing behind in /tmp.
std::vector<std::string>& MadeFolders() {
  static std::vector<std::string> folders;
  return folders;
}

void RemoveMadeFolders() {
  std::error_code ignored;
  for (const auto& folder : MadeFolders()) std::filesystem::remove_all(folder, ignored);
}
}  // namespace

std::string MakeTempFolder() {
  std::string pattern = "/tmp/tarnholt-test-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so it needs this writable, terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = ::mkdtemp(buffer.data());
  if (!made) {
    ADD_FAILURE() << "cannot create a temporary folder";
    return "/tmp/";
  }
  // The first folder registers the cleanup, so it runs only once.
  if (MadeFolders().empty()) std::atexit(RemoveMadeFolders);
  MadeFolders().push_back(made);
  return std::string(made) + "/";
}

}  // namespace tarnholt::testing
