#pragma once
// A string field of fixed capacity: storing a longer value keeps its first N
// characters, as the definition's records always did.
//
// A field that the definition file keeps as an entry's value (SavedValue)
// also holds its value as the file gives it back, without leading and
// trailing blanks and control characters, so that what is generated from it
// before a save and after reopening is the same. The value is trimmed before
// it is cut, and again after, where the cut leaves a blank at its end.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace tarnholt {

enum class Trimming { AsSaved, None };

// For a field without a fixed limit.
inline constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

template <std::size_t N, Trimming T = Trimming::None>
class FixedString {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedString() = default;
  FixedString(std::string_view value) : value_(Stored(value)) {}
  FixedString(const char* value) : FixedString(std::string_view(value)) {}
  FixedString(const std::string& value) : FixedString(std::string_view(value)) {}
  template <std::size_t M, Trimming U>
  FixedString(const FixedString<M, U>& other) : FixedString(other.view()) {}

  FixedString& operator=(std::string_view value) {
    value_ = Stored(value);
    return *this;
  }
  FixedString& operator=(const char* value) { return *this = std::string_view(value); }
  FixedString& operator=(const std::string& value) { return *this = std::string_view(value); }
  template <std::size_t M, Trimming U>
  FixedString& operator=(const FixedString<M, U>& other) {
    return *this = other.view();
  }

  const std::string& str() const { return value_; }
  std::string_view view() const { return value_; }
  const char* c_str() const { return value_.c_str(); }
  operator const std::string&() const { return value_; }
  operator std::string_view() const { return value_; }
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }
  std::size_t length() const { return value_.size(); }
  char operator[](std::size_t i) const { return value_[i]; }
  void clear() { value_.clear(); }

  friend bool operator==(const FixedString& a, const FixedString& b) { return a.value_ == b.value_; }
  friend bool operator==(const FixedString& a, std::string_view b) { return a.value_ == b; }
  friend bool operator==(const FixedString& a, const char* b) { return a.value_ == b; }
  friend std::string operator+(const FixedString& a, std::string_view b) {
    return a.value_ + std::string(b);
  }
  friend std::string operator+(std::string_view a, const FixedString& b) {
    return std::string(a) + b.value_;
  }
  friend std::string operator+(const FixedString& a, const char* b) { return a.value_ + b; }
  friend std::string operator+(const char* a, const FixedString& b) { return a + b.value_; }
  friend std::string operator+(const FixedString& a, const std::string& b) { return a.value_ + b; }
  friend std::string operator+(const std::string& a, const FixedString& b) { return a + b.value_; }
  template <std::size_t M, Trimming U>
  friend std::string operator+(const FixedString& a, const FixedString<M, U>& b) {
    return a.value_ + b.str();
  }

 private:
  static std::string Stored(std::string_view value) {
    if constexpr (T == Trimming::None) {
      return std::string(value.substr(0, N));
    } else {
      std::string stored = Trim(value);
      if (stored.size() <= N) return stored;
      stored.resize(N);
      return TrimRight(stored);
    }
  }

  std::string value_;
};

template <std::size_t N>
using SavedValue = FixedString<N, Trimming::AsSaved>;

}  // namespace tarnholt
