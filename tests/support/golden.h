#pragma once
// Whole-text comparison against golden files kept beside the tests.

#include <string>

namespace tarnholt::testing {

// Absolute path of a file below tests/.
std::string TestDataPath(const std::string& relative);
std::string ReadFileBytes(const std::string& path);
// Creates or replaces Path with Bytes; a failed write fails the test.
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Compares Actual with the golden file tests/<relative>, byte for byte. With
// TARNHOLT_UPDATE_GOLDEN=1 in the environment the golden file is rewritten.
void ExpectMatchesGolden(const std::string& actual, const std::string& relative);
// A fresh, empty folder for one test, ending with "/".
std::string MakeTempFolder();

}  // namespace tarnholt::testing
