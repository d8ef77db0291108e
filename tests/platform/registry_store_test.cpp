/*
 * Checks the file-backed registry store: each root is one REGEDIT4 text file in the store's
 * folder, and keys and values are found without regard to case but keep the case they were first
 * written in. Hand-written files are read in the way regedit reads them, with quoted strings,
 * dword and continued values, and a rewrite keeps lines it cannot parse and leaves the bytes of
 * untouched values as they were. Writes that hold control characters, or that would replace a file
 * the store cannot read, throw WriteError and leave the file unchanged. The last test checks the
 * order in which the environment picks the default folder.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "platform/line_writer.h"

#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt {
namespace {

using testing::ExpectMatchesGolden;
using testing::MakeTempFolder;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Shorthands for the two roots most of these tests write to.
constexpr auto kUser = RegistryRoot::CurrentUser;
constexpr auto kMachine = RegistryRoot::LocalMachine;

// The folder "sub/registry" does not exist yet, so the first write must create it. The leading
// backslash of the machine key is dropped as in any other key path. A root that nothing was
// written to gets no file, which the last check shows for ClassesRoot.
TEST(RegistryStore, WritesOneRegedit4FilePerRoot) {
  RegistryStore store(MakeTempFolder() + "sub/registry");
  store.WriteString(kUser, "Software\\Borland\\Delphi\\3.0\\Transfer", "Count", "1");
  store.WriteString(kUser, "Software\\Borland\\Delphi\\3.0\\Transfer", "Path0",
                    "C:\\Tarnholt\\Tarnholt.exe");
  store.WriteString(kUser, "Software\\Borland\\Delphi\\3.0\\Transfer", "Title0",
                    "Say \"Tarnholt\"");
  store.WriteDWord(kUser, "Software\\Tarnholt", "Runs", 26);
  store.WriteString(kMachine, "\\SOFTWARE\\Classes\\.cd", "", "Tarnholt");
  ExpectMatchesGolden(ReadFileBytes(store.Folder() + "HKEY_CURRENT_USER.reg"),
                      "platform/registry/current_user.reg");
  ExpectMatchesGolden(ReadFileBytes(store.FilePath(kMachine)), "platform/registry/local_machine.reg");
  EXPECT_FALSE(std::filesystem::exists(store.FilePath(RegistryRoot::ClassesRoot)));
}

// The second write names the same key and value in other cases, so it replaces the data and adds
// nothing. The stored names keep the case of the first write: "Standard" and "Delphi".
TEST(RegistryStore, FindsKeysAndValuesWithoutRegardToCaseAndKeepsTheFirstCase) {
  RegistryStore store(MakeTempFolder());
  store.WriteString(kUser, "Software\\Borland\\Delphi\\3.0\\Palette", "Standard", "TButton");
  store.WriteString(kUser, "SOFTWARE\\borland\\DELPHI\\3.0\\palette", "STANDARD", "TEdit");
  // Lookups are case-blind and ignore leading, doubled and trailing backslashes; a key that only
  // holds subkeys still exists.
  EXPECT_TRUE(store.KeyExists(kUser, "software\\BORLAND\\delphi\\3.0"));
  EXPECT_TRUE(store.KeyExists(kUser, "\\Software\\\\Borland\\"));
  EXPECT_FALSE(store.KeyExists(kUser, "Software\\Borland\\Delphi\\2.0"));
  EXPECT_FALSE(store.KeyExists(kMachine, "Software"));
  const auto values = store.Values(kUser, "Software\\Borland\\Delphi\\3.0\\Palette");
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].name, "Standard");
  EXPECT_EQ(values[0].data, "TEdit");
  EXPECT_EQ(store.SubKeyNames(kUser, "software\\borland"), std::vector<std::string>{"Delphi"});
  EXPECT_EQ(store.ReadString(kUser, "Software\\Borland\\Delphi\\3.0\\Palette", "standard"), "TEdit");
  // A value that is not there reads as nullopt, not as an empty string.
  EXPECT_EQ(store.ReadString(kUser, "Software\\Borland\\Delphi\\3.0\\Palette", "Samples"),
            std::nullopt);
}

// Values come back in file order. The line that is no value is left out, so six remain: the
// default value "@", Standard, Empty, Path, Flags and Blob.
TEST(RegistryStore, ReadsAHandWrittenFileAndKeepsWhatItDoesNotUnderstand) {
  RegistryStore store(MakeTempFolder());
  WriteFileBytes(store.FilePath(kUser),
             "REGEDIT4\n"
             "\n"
             "[HKEY_CURRENT_USER\\Software\\Borland\\Delphi\\2.0\\cmplib32.dcl.Palette]\n"
             "@=\"default\"\n"
             "\"Standard\"=\"TMainMenu;TPopupMenu\"\n"
             "\"Empty\"=\"\"\n"
             "\"Path\"=\"C:\\\\Delphi 2.0\\\\Bin\"\n"
             "\"Flags\"=dword:0000001F\n"
             "\"Blob\"=hex:01,02,\\\n"
             "  03,04\n"
             "this line is no value\n");
  const std::string key = "Software\\Borland\\Delphi\\2.0\\cmplib32.dcl.Palette";
  const auto values = store.Values(kUser, key);
  ASSERT_EQ(values.size(), 6u);
  EXPECT_EQ(values[0].name, "");
  EXPECT_EQ(values[0].data, "default");
  EXPECT_EQ(values[2].data, "");
  // Doubled backslashes inside quotes decode to single ones.
  EXPECT_EQ(values[3].data, "C:\\Delphi 2.0\\Bin");
  EXPECT_EQ(values[4].type, RegistryValueType::DWord);
  // dword:0000001F is hexadecimal, and ReadString gives it in decimal: 0x1F = 31.
  EXPECT_EQ(store.ReadString(kUser, key, "Flags"), "31");
  // A hex value continued onto an indented line is kept, but typed Other.
  EXPECT_EQ(values[5].type, RegistryValueType::Other);

  // Adding one value rewrites the file; the golden copy shows whether the unparsed line and the
  // other values come back as they were read.
  store.WriteString(kUser, key, "Samples", "TGauge");
  ExpectMatchesGolden(ReadFileBytes(store.FilePath(kUser)), "platform/registry/rewritten.reg");
}

// The file uses CRLF line ends. A trailing backslash inside a string joins the next line with its
// indent dropped: "first part, " + "second part".
TEST(RegistryStore, AContinuedStringReadsTheSameAfterARewrite) {
  RegistryStore store(MakeTempFolder());
  const std::string written =
      "REGEDIT4\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Software\\Tarnholt]\r\n"
      "\"Long\"=\"first part, \\\r\n"
      "  second part\"\r\n"
      "\"After\"=\"kept\"\r\n"
      "\"Open\"=\"C:\\\\\r\n"
      "  Tools\"\r\n";
  WriteFileBytes(store.FilePath(kUser), written);
  auto values = [&] {
    std::vector<std::pair<std::string, std::string>> found;
    for (const RegistryValue& value : store.Values(kUser, "Software\\Tarnholt"))
      found.emplace_back(value.name, value.data);
    return found;
  };
  // The escaped backslash ends no line: "Open" breaks inside its quotes and
  // is no value, but stays in the file.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Long", "first part, second part"}, {"After", "kept"}};
  // Only the two parsed values are listed; "Open" is not among them.
  EXPECT_EQ(values(), expected);
  store.WriteString(kUser, "Software\\Tarnholt", "New", "1");
  // Adding a value keeps every earlier byte, including the broken "Open" lines, and appends the
  // new line with the file's own CRLF.
  EXPECT_EQ(ReadFileBytes(store.FilePath(kUser)), written + "\"New\"=\"1\"\r\n");
  // Replacing the continued value touches neither the value after it nor its reading.
  store.WriteString(kUser, "Software\\Tarnholt", "Long", "short");
  EXPECT_EQ(store.ReadString(kUser, "Software\\Tarnholt", "Long"), "short");
  EXPECT_EQ(store.ReadString(kUser, "Software\\Tarnholt", "After"), "kept");
}

// A continued value goes on past blank lines, as regedit reads it; blank
// lines that no indented line follows end it. A rewrite after an unrelated
// change keeps every value as it was read: no parts join into another.
TEST(RegistryStore, BlankLinesInsideAContinuedValueStayInsideIt) {
  // Data goes on through a blank line and a line of spaces and tabs because an indented line
  // follows them. Tail is followed by a blank line and then a value line, so it ends there with
  // its backslash. Last ends at the end of the file.
  RegistryStore store(MakeTempFolder());
  WriteFileBytes(store.FilePath(kUser),
                 "REGEDIT4\r\n"
                 "\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Tarnholt]\r\n"
                 "\"Data\"=hex:01,02,\\\r\n"
                 "\r\n"
                 "  \t \r\n"
                 "  03,04\r\n"
                 "\"Tail\"=hex:05,\\\r\n"
                 "\r\n"
                 "\"After\"=\"kept\"\r\n"
                 "\"Text\"=\"first, \\\r\n"
                 "\r\n"
                 "  second\"\r\n"
                 "\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                 "\"Last\"=hex:06,\\\r\n"
                 "\r\n");
  using Named = std::pair<std::string, std::string>;
  const auto values = [&](const char* key) {
    std::vector<Named> found;
    for (const RegistryValue& value : store.Values(kUser, key))
      found.emplace_back(value.name, value.data);
    return found;
  };
  const std::vector<Named> tarnholt = values("Software\\Tarnholt");
  const std::vector<Named> other = values("Software\\Other");
  // Data that is not a string keeps its raw text with the line breaks and blank lines inside it,
  // while the continued string Text is joined to "first, second" across its blank line.
  EXPECT_EQ(tarnholt, (std::vector<Named>{{"Data", "hex:01,02,\\\r\n\r\n  \t \r\n  03,04"},
                                          {"Tail", "hex:05,\\"},
                                          {"After", "kept"},
                                          {"Text", "first, second"}}));
  EXPECT_EQ(other, (std::vector<Named>{{"Last", "hex:06,\\"}}));

  // Two rewrites in a row, so that a file written by the store also reads back the same when
  // rewritten.
  for (int rewrite = 1; rewrite <= 2; ++rewrite) {
    SCOPED_TRACE(rewrite);
    store.WriteString(kUser, "Software\\Tarnholt", "Unrelated", std::to_string(rewrite));
    std::vector<Named> now = values("Software\\Tarnholt");
    // Four values as read plus Unrelated; no continued value has swallowed the one after it.
    ASSERT_EQ(now.size(), 5u);
    EXPECT_EQ(now.back(), Named("Unrelated", std::to_string(rewrite)));
    now.pop_back();
    EXPECT_EQ(now, tarnholt);
    EXPECT_EQ(values("Software\\Other"), other);
  }
}

// A CR/LF in data, a tab in a value name and a NUL in a key name are each refused with WriteError.
// The message shows the character as "#" and its code (tab as #9, NUL as #0), and the file keeps
// its earlier bytes.
TEST(RegistryStore, ControlCharactersAreRefusedBeforeTheFileChanges) {
  RegistryStore store(MakeTempFolder());
  store.WriteString(kUser, "Software\\Tarnholt", "Kept", "yes");
  const std::string before = ReadFileBytes(store.FilePath(kUser));
  const std::string file = store.FilePath(kUser);
  const std::string value = "The registry value ";
  struct Case {
    std::function<void()> write;
    std::string message;
  };
  const Case cases[] = {
      {[&] { store.WriteString(kUser, "Software\\Tarnholt", "Path", "C:\\A\r\nB"); },
       value + "Path of Software\\Tarnholt holds a control character and cannot be written to " +
           file},
      {[&] { store.WriteDWord(kUser, "Software\\Tarnholt", "Tab\tName", 1); },
       value + "Tab#9Name of Software\\Tarnholt holds a control character and cannot be "
               "written to " + file},
      {[&] { store.CreateKey(kUser, std::string("Software\\Nul\0Key", 16)); },
       "The registry key Software\\Nul#0Key holds a control character and cannot be written to " +
           file},
  };
  for (const Case& c : cases) {
    try {
      c.write();
      // Reached only if the write did not throw.
      ADD_FAILURE() << "written: " << c.message;
    } catch (const WriteError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(ReadFileBytes(store.FilePath(kUser)), before);
}

// A dword is one to eight hex digits in either case. ffffffff is the largest, 4294967295; "1f" is
// 31.
TEST(RegistryStore, ADWordIsEightHexadecimalDigitsAtMost) {
  RegistryStore store(MakeTempFolder());
  WriteFileBytes(store.FilePath(kUser),
             "REGEDIT4\n\n[HKEY_CURRENT_USER\\Numbers]\n"
             "\"Max\"=dword:ffffffff\n"
             "\"Short\"=dword:1f\n"
             "\"Negative\"=dword:-0000001\n"
             "\"Plus\"=dword:+1\n"
             "\"Prefixed\"=dword:0x1F\n"
             "\"Long\"=dword:100000000\n");
  EXPECT_EQ(store.ReadString(kUser, "Numbers", "Max"), "4294967295");
  EXPECT_EQ(store.ReadString(kUser, "Numbers", "Short"), "31");
  // What is no dword stays in the file as written but reads as no value.
  for (const char* name : {"Negative", "Plus", "Prefixed", "Long"})
    EXPECT_EQ(store.ReadValue(kUser, "Numbers", name), std::nullopt) << name;
}

// DeleteValue and DeleteKey report whether anything was removed, so the second call of each gives
// false.
TEST(RegistryStore, DeletesValuesAndKeysWithTheirSubkeys) {
  RegistryStore store(MakeTempFolder());
  store.WriteString(kMachine, "SOFTWARE\\Classes\\Tarnholt", "", "Component Definition");
  store.WriteString(kMachine, "SOFTWARE\\Classes\\Tarnholt\\DefaultIcon", "", "tarnholt,0");
  store.WriteString(kMachine, "SOFTWARE\\Classes\\.cd", "", "Tarnholt");
  EXPECT_TRUE(store.DeleteValue(kMachine, "software\\classes\\.CD", ""));
  EXPECT_FALSE(store.DeleteValue(kMachine, "software\\classes\\.CD", ""));
  // Deleting a key's only value leaves the key itself.
  EXPECT_TRUE(store.KeyExists(kMachine, "SOFTWARE\\Classes\\.cd"));
  // Deleting a key takes its subkeys with it: DefaultIcon goes along with Tarnholt.
  EXPECT_TRUE(store.DeleteKey(kMachine, "software\\classes\\tarnholt"));
  EXPECT_FALSE(store.KeyExists(kMachine, "SOFTWARE\\Classes\\Tarnholt\\DefaultIcon"));
  EXPECT_FALSE(store.DeleteKey(kMachine, "SOFTWARE\\Classes\\Tarnholt"));
  EXPECT_EQ(store.SubKeyNames(kMachine, "SOFTWARE\\Classes"), std::vector<std::string>{".cd"});
}

// With no permissions on the file the store cannot read it, so a write to another key must throw
// rather than write a new file over the unread one.
TEST(RegistryStore, AFileThatCannotBeReadIsNeverReplaced) {
  // Permissions do not stop root from reading, so the test would prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  RegistryStore store(MakeTempFolder());
  store.WriteString(kUser, "Software\\Tarnholt", "Kept", "yes");
  const std::string before = ReadFileBytes(store.FilePath(kUser));
  std::filesystem::permissions(store.FilePath(kUser), std::filesystem::perms::none);
  EXPECT_THROW(store.WriteString(kUser, "Software\\Other", "New", "1"), WriteError);
  // The unreadable file reads as no key at all.
  EXPECT_FALSE(store.KeyExists(kUser, "Software"));
  // Permissions are given back so that the bytes can be compared and the temporary folder cleaned
  // up.
  std::filesystem::permissions(store.FilePath(kUser), std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadFileBytes(store.FilePath(kUser)), before);
}

// TARNHOLT_REGISTRY_DIR is used as it is with a slash added. Without it, XDG_CONFIG_HOME gets
// "tarnholt/registry/", and without that, HOME gets ".config/tarnholt/registry/".
TEST(RegistryStore, DefaultFolderComesFromTheEnvironment) {
  {
    testing::ScopedEnv dir("TARNHOLT_REGISTRY_DIR", "/tmp/reg");
    EXPECT_EQ(RegistryStore::DefaultFolder(), "/tmp/reg/");
  }
  // A ScopedEnv of nullopt unsets the variable for the rest of the test, so the lower choices can
  // be seen.
  testing::ScopedEnv dir("TARNHOLT_REGISTRY_DIR", std::nullopt);
  {
    testing::ScopedEnv config("XDG_CONFIG_HOME", "/home/ann/.cfg");
    EXPECT_EQ(RegistryStore::DefaultFolder(), "/home/ann/.cfg/tarnholt/registry/");
  }
  testing::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  testing::ScopedEnv home("HOME", "/home/bob");
  EXPECT_EQ(RegistryStore::DefaultFolder(), "/home/bob/.config/tarnholt/registry/");
}

}  // namespace
}  // namespace tarnholt
