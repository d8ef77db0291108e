#pragma once
// A string field of fixed capacity: storing a longer value keeps its first N
// characters, as the definition's records always did.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnholt {

template <std::size_t N>
class FixedString {
 public:
  static constexpr std::size_t kCapacity = N;

  FixedString() = default;
  FixedString(std::string_view value) : value_(value.substr(0, N)) {}
  FixedString(const char* value) : FixedString(std::string_view(value)) {}
  FixedString(const std::string& value) : FixedString(std::string_view(value)) {}
  template <std::size_t M>
  FixedString(const FixedString<M>& other) : FixedString(other.view()) {}

  FixedString& operator=(std::string_view value) {
    value_.assign(value.substr(0, N));
    return *this;
  }
  FixedString& operator=(const char* value) { return *this = std::string_view(value); }
  FixedString& operator=(const std::string& value) { return *this = std::string_view(value); }
  template <std::size_t M>
  FixedString& operator=(const FixedString<M>& other) {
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
  template <std::size_t M>
  friend std::string operator+(const FixedString& a, const FixedString<M>& b) {
    return a.value_ + b.str();
  }

 private:
  std::string value_;
};

}  // namespace tarnholt
