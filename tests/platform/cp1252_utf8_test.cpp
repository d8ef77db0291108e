#include "platform/cp1252_utf8.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(Cp1252Utf8Test, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(all)), all);
  EXPECT_EQ(Utf8FromCp1252("a\x80\xe9\x81"), "a\xE2\x82\xAC\xC3\xA9\xC2\x81");  // €, é, unused 0x81
}

TEST(Cp1252Utf8Test, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
  const struct {
    std::string utf8, cp1252;
  } cases[] = {
      {"\xCE\xA9", "?"},                 // Omega
      {"x\xF0\x9F\x98\x80y", "x?y"},     // an emoji, four bytes
      {"\xC3", "?"},                     // cut short
      {"\xC3(", "?("},                   // not followed by a continuation byte
      {"\xA9z", "?z"},                   // a stray continuation byte
      {"\xE2\x80\x9C\xE2\x80\x9D", "\x93\x94"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp1252FromUtf8(c.utf8), c.cp1252);
}

// A path must stay the path it is: a character it cannot hold gives nothing.
TEST(Cp1252Utf8Test, AnExactConversionGivesNothingForWhatItCannotHold) {
  const struct {
    std::string utf8;
    std::optional<std::string> cp1252;
  } cases[] = {
      {"C:\\Komponenten f\xC3\xBCr Delphi", "C:\\Komponenten f\xFCr Delphi"},
      {"\xE2\x82\xAC \xC2\x81 ?", "\x80 \x81 ?"},  // the euro sign, an unused byte, a real '?'
      {"/home/pawe\xC5\x82", std::nullopt},            // l with a stroke
      {"f\xFCr", std::nullopt},                          // Windows-1252 bytes, not UTF-8
      {"\xC0\xAF", std::nullopt},                       // "/" in an overlong form
      {"x\xF0\x9F\x98\x80", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Cp1252FromUtf8Exactly(c.utf8), c.cp1252);
  }
}

}  // namespace
}  // namespace tarnholt
