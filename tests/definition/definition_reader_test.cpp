/*
 * Tests LoadDefinition, which reads a ".cd" definition file into a ComponentDef. The file is
 * INI-like text with CRLF line ends, and the reader reports problems through a ScriptedUi and,
 * when asked, through an incomplete flag. The cases cover a golden file that must save back byte
 * for byte; files that cannot be opened; empty, malformed, overlong, hand-edited and older-version
 * files; and files cut short at every byte, where a single message must name what the cut removed.
 * Most cases write a text into a fresh temporary folder, queue OK answers and load it into a
 * definition already filled with the sample, then check the messages, their types, the return
 * value and what is left in the definition. The last test drives ReadStringList, IsTrueText and
 * SectionItemIndex directly.
 */
#include "definition/definition_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "definition/class_catalogue.h"
#include "definition/definition_writer.h"
#include "definition/item_rules.h"
#include "tests/definition/definition_dump.h"
#include "tests/definition/deffiles/sample_definition.h"
#include "tests/support/golden.h"
#include "tests/support/time_limit.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::MakeTempFolder;
using testing::ReadFileBytes;
using testing::WriteFileBytes;
using testing::ScriptedUi;

// Searches by ItemName from item 1 upward and returns the first match, or null when no item
// matches.
const ItemDef* FindItem(const ComponentDef& def, std::string_view name) {
  for (int i = 1; i <= def.Count; ++i)
    if (ItemName(def.Item(i)) == name) return &def.Item(i);
  return nullptr;
}

// The smallest file the reader accepts without a word, with one property P.
const std::string kHeader = "[MAININFO$]\r\nTNVer=4.0\r\nCompatible40=1\r\nLang=Pasc\r\n";
const std::string kOnePropertyListed = kHeader + "[ITEMLIST$]\r\nP=Property\r\n";
// The item's own section is added because an item listed without one counts as lacking and draws
// the incomplete warning.
const std::string kOneProperty = kOnePropertyListed + "[P]\r\n";

// Texts with "%F" standing for the file's name.
std::vector<std::string> NamingTheFile(std::vector<std::string> texts, const std::string& name) {
  // Only the first "%F" in each text is replaced, and every message used here holds at most one.
  for (std::string& text : texts)
    if (const std::size_t at = text.find("%F"); at != std::string::npos) text.replace(at, 2, name);
  return texts;
}

// The golden file must load with no message, match MakeSampleDefinition item for item in name,
// kind and template, and then save back to identical bytes.
TEST(DefinitionReader, GoldenFileLoadsAndSavesToTheSameBytes) {
  const std::string golden = testing::TestDataPath("definition/deffiles/gauge2.cd");
  ComponentDef def;
  ScriptedUi ui;
  ASSERT_TRUE(LoadDefinition(def, golden, ui, "/default/"));
  EXPECT_TRUE(ui.Calls().empty());
  EXPECT_EQ(def.MainInfo.FileName.str(), golden);
  // The folder named in the file exists, so it is kept instead of the "/default/" folder passed
  // in.
  EXPECT_EQ(def.MainInfo.TargetDir.str(), "/tmp/");
  EXPECT_FALSE(def.MainInfo.LimitName);
  EXPECT_EQ(def.MainInfo.CopyrightLine, "Copyright (c) 1998 A=B Software");
  ASSERT_EQ(def.Count, 15);

  const ComponentDef sample = testing::MakeSampleDefinition();
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& read = def.Item(i);
    const ItemDef& made = sample.Item(i);
    EXPECT_EQ(ItemName(read), ItemName(made));
    EXPECT_EQ(read.Kind, made.Kind) << ItemName(made);
    EXPECT_EQ(read.DefaultCode, made.DefaultCode) << ItemName(made);
  }
  const ItemDef& caption = *FindItem(def, "Caption");
  EXPECT_EQ(caption.Prop.ReadCode, (OptionalList{{"begin", "     Result := FCaption;", "end;"}}));
  EXPECT_EQ(caption.Prop.Editor.EU.str(), "TCaptionProperty");
  EXPECT_FALSE(caption.Prop.Editor.DefEdit);
  EXPECT_TRUE(FindItem(def, "Color")->Prop.IN);
  EXPECT_FALSE(FindItem(def, "Color")->Prop.ReadCode.has_value());
  EXPECT_EQ(FindItem(def, "Items")->Prop.SP, psIndexedI);
  EXPECT_EQ(FindItem(def, "Items")->Help, (OptionalList{{"Indexed access.", "   Indented help =line", ""}}));
  EXPECT_EQ(FindItem(def, "Formula")->Prop.PropDefault.str(), "a=b");
  EXPECT_EQ(FindItem(def, "WMSize")->Method.Header.str(), "WMSize(var Message : TWMSize)");
  EXPECT_EQ(FindItem(def, "WMSize")->Method.Mode, mmDynamic);
  EXPECT_EQ(FindItem(def, "FName")->Var.Sc, scProtected);
  EXPECT_EQ(FindItem(def, "FCount")->Var.Sc, scPublic);
  EXPECT_EQ(FindItem(def, "FLevel")->Var.Sc, scPublished);
  // Code lines of blanks only come back empty: the sample's "   " line reads as "".
  EXPECT_EQ(FindItem(def, "OnClick")->Code,
            (OptionalList{{"begin", "     inherited Click;", "", "", "end;"}}));
  EXPECT_EQ(def.Global.Code, (OptionalList{{"const", "  MaxLevel = 100;"}}));
  EXPECT_EQ(def.ImpGlobal.Code, (OptionalList{{"var", "   Counter : Integer;"}}));
  // A list that the file does not hold stays absent after reading; it does not become an empty
  // list.
  EXPECT_FALSE(def.ImpGlobal.Help.has_value());

  const std::string folder = MakeTempFolder();
  // Saving what was read must reproduce the golden file exactly, which pins the order of keys, the
  // line ends and how values and lines are encoded.
  SaveDefinitionFile(def, folder + "again.cd");
  EXPECT_EQ(ReadFileBytes(folder + "again.cd"), ReadFileBytes(golden));
}

// The file's name and its target folder are taken as written, with mixed case and blanks kept. The
// folder is created first so that the reader keeps it rather than putting the default in its
// place.
TEST(DefinitionReader, NamesKeepTheirCase) {
  const std::string folder = MakeTempFolder();
  std::filesystem::create_directory(folder + "Out Dir");
  WriteFileBytes(folder + "Gauge.CD", kHeader + "TargetDir=" + folder +
                                          "Out Dir/\r\n[ITEMLIST$]\r\nP=Property\r\n[P]\r\n");
  ComponentDef def;
  ScriptedUi ui;
  ASSERT_TRUE(LoadDefinition(def, folder + "Gauge.CD", ui, "/default/"));
  EXPECT_EQ(def.MainInfo.FileName.str(), folder + "Gauge.CD");
  EXPECT_EQ(def.MainInfo.TargetDir.str(), folder + "Out Dir/");
}

// Each unopenable path throws DefinitionReadError, whose text is "Could not open", the path and a
// reason. The definition, which already holds the 15 sample items, is left as it was.
TEST(DefinitionReader, UnopenableFileThrowsWithTheReasonAndLeavesTheDefinition) {
  ComponentDef def = testing::MakeSampleDefinition();
  ScriptedUi ui;
  // Opening a FIFO would wait for a writer for ever.
  const testing::TimeLimit limit(20);
  const std::string folder = MakeTempFolder();
  const std::string fifo = folder + "fifo.cd";
  // mkfifo returns 0 on success; with mode 0600 only the owner can read or write the pipe.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent-folder/x.cd", ": No such file or directory"},
      {folder, ": Is a directory"},
      {fifo, ": Not a regular file"},
      {"/dev/zero", ": Not a regular file"},
  };
  for (const auto& [file, reason] : cases) {
    try {
      LoadDefinition(def, file, ui, "/d/");
      ADD_FAILURE() << file << " was read";
    } catch (const DefinitionReadError& error) {
      EXPECT_EQ(error.what(), "Could not open " + file + reason);
    }
    // Count is still 15 after each throw, so the error comes before the definition is cleared.
    EXPECT_EQ(def.Count, 15);
  }
}

// An empty file raises a Yes/No confirmation. Yes loads the ".bak" file beside it and records that
// file as the one loaded. No falls through to the usual refusal, shown as an error, and the
// original name is kept.
TEST(DefinitionReader, EmptyFileOffersItsBackup) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "x.cd", "");
  WriteFileBytes(folder + "x.bak", kOneProperty);
  const std::string question =
      folder + "x.cd is empty.  Load backup file " + folder + "x.bak instead?";
  {
    ComponentDef def;
    ScriptedUi ui;
    ui.AnswerMessage(mrYes);
    ASSERT_TRUE(LoadDefinition(def, folder + "x.cd", ui, "/d/"));
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].message.text, question);
    EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Confirmation);
    EXPECT_EQ(ui.Calls()[0].message.buttons, unsigned(mbYes | mbNo));
    EXPECT_EQ(def.MainInfo.FileName.str(), folder + "x.bak");
    EXPECT_EQ(def.Count, 1);
  }
  {
    ComponentDef def;
    ScriptedUi ui;
    ui.AnswerMessage(mrNo);
    ui.AnswerMessage(mrOk);
    // Declining leads to a second box, the error, which the queued OK answers.
    EXPECT_FALSE(LoadDefinition(def, folder + "x.cd", ui, "/d/"));
    EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{
                                     question, folder + "x.cd is not a component definition file."}));
    EXPECT_EQ(ui.Calls()[1].message.type, MsgType::Error);
    EXPECT_EQ(def.MainInfo.FileName.str(), folder + "x.cd");
  }
}

// Count variables, each with its section; Extra ends the item list.
std::string ManyItems(int count, const std::string& extra = "") {
  // The blank line right after the list header is skipped, so it neither ends the list nor counts
  // as an item.
  std::string text = kHeader + "[ITEMLIST$]\r\n\r\n";
  std::string sections;
  for (int i = 1; i <= count; ++i) {
    text += "V" + std::to_string(i) + "=Variable\r\n";
    sections += "[V" + std::to_string(i) + "]\r\n";
  }
  // A blank line and a line with another kind word: only the latter counts.
  return text + "\r\n" + extra + sections;
}

// Malformed and older files: each gives the rejection message, or loads with
// the state the check looks at.
struct FileCase {
  const char* what;
  std::string text;
  bool ok;
  std::vector<std::string> messages;  // "%F" stands for the file's name
  std::function<void(const ComponentDef&)> check;
};

const std::vector<FileCase>& FileCases() {
  // A function-local static builds the table, with its std::function checks, once on first use and
  // shares it across calls.
  static const std::vector<FileCase> cases = {
      {"empty file", "", false, {"%F is not a component definition file."}, nullptr},
      {"no MAININFO$ and no ITEMLIST$", "hello\r\nworld=1\r\n", false,
       {"%F is not a component definition file."}, nullptr},
      {"ITEMLIST$ with a trailing blank, no header", "[ITEMLIST$] \r\nP=Property\r\n", false,
       {"%F is not a component definition file."}, nullptr},
      {"ITEMLIST$ with a trailing blank after the header",
       kHeader + "[ITEMLIST$] \r\nP=Property\r\n", false, {"%F is not a component definition file."}, nullptr},
      {"ITEMLIST$ as the last line", kHeader + "[ITEMLIST$]", false,
       {"%F is not a component definition file."}, nullptr},
      {"ITEMLIST$ holding only blank lines", kHeader + "[ITEMLIST$]\r\n  \r\n\r\n[GLOBAL$]\r\n",
       false, {"%F is empty or is not a component definition file."}, nullptr},
      {"231 items", ManyItems(230, "X=Main\r\n"), false, {"%F contains too many items."}, nullptr},
      {"230 items", ManyItems(230), true, {},
       [](const ComponentDef& def) { EXPECT_EQ(def.Count, 230); }},
      // The writer leaves out the item list of a definition without items.
      {"a definition saved without items",
       kHeader + "UnitName=Empty\r\n[UNITS$]\r\nLines=0\r\n[GLOBAL$]\r\nDescr=Nothing yet\r\n"
                 "DefaultCode=1\r\nKeywords=\r\n[CODE$]\r\nLines=1\r\nL1=type\r\n[HELP$]\r\nLines=0\r\n",
       false, {"%F is not a component definition file."}, nullptr},
      {"truncated list at the end of the file, said",
       kOnePropertyListed + "[P]\r\nDescr=d\r\n[PCODE$]\r\nLines=5\r\nL1=a\r\nL2=~~b", true,
       {"%F is incomplete: it lacks all or part of the item P.  The definition holds default "
        "values for what is missing."},
       [](const ComponentDef& def) {
         // "~~b" comes back as "  b": the tildes keep leading blanks that the reader would
         // otherwise trim. The stated count of 5 is not met before the end of the file, which is
         // what draws the incomplete message.
         EXPECT_EQ(def.Item(1).Code, (OptionalList{{"a", "  b"}}));
         EXPECT_EQ(def.Item(1).Descr.str(), "d");
       }},
      {"a count larger than the lines takes no line of the next section",
       kOnePropertyListed + "[P]\r\n[PCODE$]\r\nLines=3\r\nL1=a\r\n[PHELP$]\r\nLines=1\r\nL1=h\r\n",
       true,
       {"In %F, the line count of the section [PCODE$] disagrees with the lines it holds.  The "
        "lines it holds have been read."},
       [](const ComponentDef& def) {
         // A count of 3 with one line held does not swallow the next header: [PHELP$] is still
         // read as its own section, so a list stops at the next header whatever its count says.
         EXPECT_EQ(def.Item(1).Code, (OptionalList{{"a"}}));
         EXPECT_EQ(def.Item(1).Help, (OptionalList{{"h"}}));
       }},
      {"lists without a count line, or with a count that is no number, keep their lines",
       kOnePropertyListed +
           "[P]\r\n[PCODE$]\r\nL1=a\r\n[PHELP$]\r\nLines=x\r\nL1=h\r\n[CODE$]\r\nLines=0\r\n",
       true,
       {"In %F, the line counts of the sections [PCODE$] and [PHELP$] disagree with the lines "
        "they hold.  The lines they hold have been read."},
       [](const ComponentDef& def) {
         // A missing count and a non-numeric count each count as a disagreement, and both sections
         // go into one message. A count of 0 gives no list at all.
         EXPECT_EQ(def.Item(1).Code, (OptionalList{{"a"}}));
         EXPECT_EQ(def.Item(1).Help, (OptionalList{{"h"}}));
         EXPECT_FALSE(def.Global.Code.has_value());
       }},
      {"bad and out-of-range numbers",
       kHeader + "FormMode=7\r\n[ITEMLIST$]\r\nP=Property\r\nQ=Property\r\nF=Property\r\n"
                 "M=Method\r\nN=Method\r\nV=Variable\r\nW=Variable\r\nX=Variable\r\n"
                 "E=ExistingEvent\r\n"
                 "[P]\r\nDefaultCode=x\r\nPropType=TLabel\r\nSP=9\r\n"
                 "[Q]\r\nSP=x\r\nPropType=TFont\r\nDefaultCode=30\r\n"
                 "[F]\r\nSP=6\r\nDefaultCode=300\r\n"
                 "[M]\r\nKind=7\r\nS=-1\r\nMode=x\r\nDefaultCode=-2\r\n"
                 "[N]\r\nKind=$3\r\nS=3\r\nMode=0\r\n"
                 "[V]\r\nSc=9\r\nDefaultCode=\r\n"
                 "[W]\r\nSc=99\r\n"
                 "[X]\r\nSc=x\r\n"
                 "[E]\r\nDefaultCode=99999999999\r\n",
       true, {},
       [](const ComponentDef& def) {
         // An out-of-range FormMode reads as 0.
         EXPECT_EQ(def.MainInfo.Form.FormMode, 0);
         // An invalid SP falls back to the kind implied by the property type read before it in the
         // same section. The order of keys matters: P's TLabel comes first, while Q's TFont comes
         // after its SP.
         const ItemDef& p = def.Item(1);
         EXPECT_EQ(p.Prop.SP, psLinkComponent);  // the type's kind, read so far
         // A non-numeric template keeps the default that the Init call gave the kind. 300 is cut
         // to 255, and -2 becomes 0 on M below.
         EXPECT_EQ(p.DefaultCode, 6);
         EXPECT_EQ(def.Item(2).Prop.SP, psNone);  // TFont not read yet when SP came
         EXPECT_EQ(def.Item(2).DefaultCode, 30);  // above 24: stands for template 0
         EXPECT_EQ(def.Item(3).Prop.SP, psIndexedString);
         EXPECT_EQ(def.Item(3).DefaultCode, 255);
         const MethodDef& m = def.Item(4).Method;
         // Kind=7, S=-1 and Mode=x are all invalid and leave the method's defaults in place.
         EXPECT_EQ(m.MethodKind, mkProcedure);
         EXPECT_EQ(m.S, scPublic);
         EXPECT_EQ(m.Mode, mmStatic);
         EXPECT_EQ(def.Item(4).DefaultCode, 0);
         const MethodDef& n = def.Item(5).Method;
         // A Kind written as "$3" is taken as a number rather than refused.
         EXPECT_EQ(n.MethodKind, mkDestructor);
         EXPECT_EQ(n.S, scPublished);
         EXPECT_EQ(n.Mode, mmVirtual);
         EXPECT_EQ(def.Item(6).Var.Sc, scProtected);
         EXPECT_EQ(def.Item(6).DefaultCode, 17);
         EXPECT_EQ(def.Item(7).Var.Sc, scPrivate);
         EXPECT_EQ(def.Item(8).Var.Sc, scPrivate);
         // A DefaultCode too large for an int keeps the existing-event default instead of
         // wrapping.
         EXPECT_EQ(def.Item(9).DefaultCode, 13);
       }},
      {"unknown keys, sections and kind words",
       kHeader + "Colour=red\r\n[ITEMLIST$]\r\nP=Property\r\nG=Main\r\nH=Handler\r\n"
                 "NoEquals\r\nI= Property\r\nJ =property\r\nK=PROPERTIES\r\n"
                 "[P]\r\nColour=1\r\nDescr=p\r\n[NOSUCH]\r\nDescr=lost\r\nLines=3\r\n"
                 "[NOSUCHCODE$]\r\nLines=1\r\nL1=lost\r\n[I]\r\n[J]\r\n[K]\r\n",
       true, {},
       [](const ComponentDef& def) {
         // Only the lines whose word after "=" is a property word are kept, blanks around the "="
         // trimmed and PROPERTIES accepted too. Main, Handler and a line without "=" are dropped
         // without a message, as are unknown keys.
         ASSERT_EQ(def.Count, 4);
         EXPECT_EQ(ItemName(def.Item(1)), "P");
         EXPECT_EQ(ItemName(def.Item(2)), "I");
         EXPECT_EQ(ItemName(def.Item(3)), "J");
         EXPECT_EQ(ItemName(def.Item(4)), "K");
         EXPECT_EQ(def.Item(1).Descr.str(), "p");
         // [NOSUCH] and [NOSUCHCODE$] match no item, and their keys land nowhere: the global
         // description and code stay empty.
         EXPECT_EQ(def.Global.Descr.str(), "");
         EXPECT_FALSE(def.Global.Code.has_value());
       }},
      {"two methods of one name, told apart only by their parameters",
       kHeader + "[ITEMLIST$]\r\nPaint=Method\r\nPaint(Canvas : TCanvas)=Method\r\n[Paint]\r\n",
       false,
       {"%F cannot be read: it lists the item Paint twice, the second time as "
        "Paint(Canvas : TCanvas)."},
       nullptr},
      {"items the naming rules refuse for new items are kept",
       kHeader + "[ITEMLIST$]\r\nColor=Property\r\nGetColor=Method\r\nAutoInitialize=Method\r\n"
                 "Alpha=Property\r\nFAlpha=Variable\r\n"
                 "[Color]\r\nIN=1\r\nDescr=inherited\r\n[GetColor]\r\nHeader=GetColor : TColor\r\n"
                 "Kind=1\r\nDescr=reader\r\n[AutoInitialize]\r\nDescr=own\r\n"
                 "[Alpha]\r\nPropType=Integer\r\n[FAlpha]\r\nDataType=Boolean\r\nDescr=field\r\n",
       true, {},
       [](const ComponentDef& def) {
         // The reader does not apply the rules that refuse new items, so Color, GetColor,
         // AutoInitialize, Alpha and FAlpha all keep their sections.
         ASSERT_EQ(def.Count, 5);
         EXPECT_EQ(def.Item(1).Descr.str(), "inherited");
         EXPECT_EQ(def.Item(2).Descr.str(), "reader");
         EXPECT_EQ(def.Item(2).Method.Header.str(), "GetColor : TColor");
         EXPECT_EQ(def.Item(3).Descr.str(), "own");
         EXPECT_EQ(def.Item(4).Prop.PropType.str(), "Integer");
         // Alpha's section holds no Descr. [FAlpha] goes to the variable of that exact name, not
         // to Alpha, whereas the next case sends [FCaption] to Caption because no item named
         // FCaption exists.
         EXPECT_EQ(def.Item(4).Descr.str(), "");
         EXPECT_EQ(def.Item(5).Var.DataType.str(), "Boolean");
         EXPECT_EQ(def.Item(5).Descr.str(), "field");
       }},
      {"a derived name's section goes to its item",
       kHeader + "[ITEMLIST$]\r\nCaption=Property\r\n[FCaption]\r\nDescr=from the field\r\n",
       true, {},
       [](const ComponentDef& def) { EXPECT_EQ(def.Item(1).Descr.str(), "from the field"); }},
      {"headers without bracket or name; trimmed values and lines",
       kOnePropertyListed + "[PP\r\nDescr=  via P  \r\n[]\r\nDescr=global\r\n"
                      "[CODE$]\r\nLines=3\r\nL1=\t  x  \r\nL2=~y\r\nNoEquals \r\n",
       true, {},
       [](const ComponentDef& def) {
         // The unclosed "[PP" header still leads to item P, and "[]" names the global section.
         // Values and code lines are trimmed at both ends, and a code line without "=" is kept
         // whole.
         EXPECT_EQ(def.Global.Descr.str(), "global");
         EXPECT_EQ(def.Item(1).Descr.str(), "via P");
         EXPECT_EQ(def.Global.Code, (OptionalList{{"x", " y", "NoEquals"}}));
       }},
      {"an empty method header keeps the item list's name",
       kHeader + "[ITEMLIST$]\r\nPaint=Method\r\n[Paint]\r\nHeader=\r\n", true, {},
       [](const ComponentDef& def) { EXPECT_EQ(def.Item(1).Method.Header.str(), "Paint"); }},
      {"a target folder that does not exist, and form mode 2",
       kHeader + "TargetDir=/nonexistent-folder/\r\nFormMode=2\r\nFormFile=x.dfm\r\n"
                 "[ITEMLIST$]\r\nP=Property\r\n[P]\r\n",
       true, {},
       [](const ComponentDef& def) {
         // A target folder that does not exist is replaced by the default passed to
         // LoadDefinition, and with FormMode 2 the FormFile is not kept.
         EXPECT_EQ(def.MainInfo.TargetDir.str(), "/default/");
         EXPECT_EQ(def.MainInfo.Form.FormMode, 2);
         EXPECT_EQ(def.MainInfo.Form.FormFile, "");
       }},
      {"warnings: later version and another language",
       "[MAININFO$]\r\nCompatible40=0\r\nLang=Cpp\r\n[ITEMLIST$]\r\nP=Property\r\n[P]\r\n", true,
       {"This component definition file is from a later version of Tarnholt.  Some information "
        "may be lost if the file is read into this version and then saved again.",
        "This component definition file is for a component written in a language other than "
        "Pascal.  This version of Tarnholt generates only Pascal code."},
       nullptr},
      {"no warning without the keys or for pascal",
       "[MAININFO$]\r\nLang=pascal\r\n[ITEMLIST$]\r\nP=Property\r\n[P]\r\n", true, {}, nullptr},
      {"version 1.0: old uses list, IMPGLOBAL$ list, variables and properties",
       "[MAININFO$]\r\nTNVer=1.0\r\nUNITS=Grids, DB,,Grids\r\n[UNITS$]\r\nLines=1\r\nL1=Dropped\r\n"
       "[ITEMLIST$]\r\nFTimer=Variable\r\nFont=Property\r\n"
       "[IMPGLOBAL$]\r\nLines=2\r\nL1=var\r\nL2=~~X : Integer;\r\n"
       "[FTimer]\r\nDataType=TTimer\r\nDefaultCode=3\r\n[Font]\r\nPropType=TFont\r\nSP=0\r\n",
       true, {},
       [](const ComponentDef& def) {
         // A 1.0 file takes its extra units from the comma-separated UNITS key and appends them to
         // a fixed list of standard units, dropping empty and repeated names. Its [UNITS$] section
         // is ignored.
         EXPECT_EQ(def.MainInfo.Units,
                   (OptionalList{{"WinTypes", "WinProcs", "Messages", "SysUtils", "Classes",
                                  "Controls", "Forms", "Graphics", "Grids", "DB"}}));
         EXPECT_EQ(def.ImpGlobal.Code, (OptionalList{{"var", "  X : Integer;"}}));
         // The 1.0 TTimer variable becomes an object and a subcomponent, and its template 3 is
         // replaced by the variable default.
         EXPECT_TRUE(def.Item(1).Var.IsObject);
         EXPECT_TRUE(def.Item(1).Var.IsSubComponent);
         EXPECT_EQ(def.Item(1).DefaultCode, 17);
         // SP=0 on a TFont property becomes psObjectAutoCreate in 1.0 and 2.x files, but not in a
         // 4.0 file (last case).
         EXPECT_EQ(def.Item(2).Prop.SP, psObjectAutoCreate);
       }},
      {"version 2.x converts properties only",
       "[MAININFO$]\r\nTNVer=2.1\r\nUNITS=Grids\r\n[ITEMLIST$]\r\nFTimer=Variable\r\nFont=Property\r\n"
       "[FTimer]\r\nDataType=TTimer\r\n[Font]\r\nPropType=TFont\r\nSP=0\r\n",
       true, {},
       [](const ComponentDef& def) {
         // A 2.x file leaves the UNITS key unread and its variables unconverted.
         EXPECT_FALSE(def.MainInfo.Units.has_value());
         EXPECT_FALSE(def.Item(1).Var.IsObject);
         EXPECT_EQ(def.Item(2).Prop.SP, psObjectAutoCreate);
       }},
      {"an item name longer than its field refuses the file, naming the item",
       kHeader + "[ITEMLIST$]\r\nP=Property\r\nAVeryLongPropertyNameOfFortyCharacters=Property\r\n"
                 "[AVeryLongPropertyNameOfFortyCharacters]\r\nPropType=Integer\r\n",
       false,
       {"%F cannot be read: the name of the item AVeryLongPropertyNameOfFortyCharacters is "
        "longer than 32 characters."},
       nullptr},
      {"a method header longer than its field refuses the file",
       kHeader + "[ITEMLIST$]\r\n" + std::string(256, 'M') + "=Method\r\n", false,
       {"%F cannot be read: the name of the item " + std::string(256, 'M') +
        " is longer than 255 characters."},
       nullptr},
      {"a target folder longer than its field refuses the file, naming the folder",
       kHeader + "TargetDir=/" + std::string(130, 'd') + "/\r\n[ITEMLIST$]\r\nP=Property\r\n",
       false,
       {"%F cannot be read: its target directory /" + std::string(130, 'd') +
        "/ is longer than 127 characters."},
       nullptr},
      {"a method listed with the colon of its header still finds its sections",
       kHeader + "[ITEMLIST$]\r\nGetLevel:=Method\r\n[GetLevel:]\r\nKind=1\r\n"
                 "Header=GetLevel: Integer\r\nDescr=level\r\n[GetLevel:CODE$]\r\nLines=1\r\n"
                 "L1=begin\r\n[GetLevel:HELP$]\r\nLines=1\r\nL1=help\r\n",
       true, {},
       [](const ComponentDef& def) {
         // The sections are found under the listed name, colon included, while ItemName gives
         // "GetLevel".
         ASSERT_EQ(def.Count, 1);
         EXPECT_EQ(ItemName(def.Item(1)), "GetLevel");
         EXPECT_EQ(def.Item(1).Method.Header.str(), "GetLevel: Integer");
         EXPECT_EQ(def.Item(1).Method.MethodKind, mkFunction);
         EXPECT_EQ(def.Item(1).Descr.str(), "level");
         EXPECT_EQ(def.Item(1).Code, (OptionalList{{"begin"}}));
         EXPECT_EQ(def.Item(1).Help, (OptionalList{{"help"}}));
       }},
      {"version 4.0 converts nothing",
       kOnePropertyListed + "[P]\r\nPropType=TFont\r\nSP=0\r\n", true, {},
       [](const ComponentDef& def) { EXPECT_EQ(def.Item(1).Prop.SP, psNone); }},
  };
  return cases;
}

// Each case starts from the sample definition, so a refused file shows Count dropping to 0 and
// FileName set to the case's file. One OK is queued per expected message, and every box shown must
// be a warning when the load succeeds and an error when it fails.
TEST(DefinitionReader, MalformedAndOlderFiles) {
  for (const FileCase& c : FileCases()) {
    SCOPED_TRACE(c.what);
    const std::string folder = MakeTempFolder();
    const std::string name = folder + "case.cd";
    WriteFileBytes(name, c.text);
    ComponentDef def = testing::MakeSampleDefinition();
    ScriptedUi ui;
    for (std::size_t i = 0; i < c.messages.size(); ++i) ui.AnswerMessage(mrOk);
    EXPECT_EQ(LoadDefinition(def, name, ui, "/default/"), c.ok);
    EXPECT_EQ(ui.MessageTexts(), NamingTheFile(c.messages, name));
    for (const auto& call : ui.Calls())
      EXPECT_EQ(call.message.type, c.ok ? MsgType::Warning : MsgType::Error);
    EXPECT_EQ(def.MainInfo.FileName.str(), name);
    if (!c.ok) {
      EXPECT_EQ(def.Count, 0);
    }
    if (c.check) c.check(def);
  }
}

// A saved definition cut short: what it holds is read, and one message
// names the items it lacks, the one whose code it ends in among them.
TEST(DefinitionReader, AFileCutShortNamesTheItemsItLacks) {
  const std::string file = testing::TestDataPath("definition/deffiles/gauge2_cut.cd");
  ComponentDef def;
  ScriptedUi ui;
  ui.AnswerMessage(mrOk);
  bool incomplete = false;
  // The optional last argument reports whether the file was incomplete, and it is set even though
  // the load succeeds.
  ASSERT_TRUE(LoadDefinition(def, file, ui, "/default/", &incomplete));
  EXPECT_TRUE(incomplete);
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{
                file + " is incomplete: it lacks all or part of the items OnClick, Paint, WMSize, "
                       "Create, FTimer, FName, FCount, FLevel, OnAlarm and OnPing.  The definition "
                       "holds default values for what is missing."});
  EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Warning);
  ASSERT_EQ(def.Count, 15);
  EXPECT_EQ(FindItem(def, "Caption")->Prop.ReadCode,
            (OptionalList{{"begin", "     Result := FCaption;", "end;"}}));
  EXPECT_EQ(FindItem(def, "GetColor")->Method.Header.str(), "GetColor : TColor");
  // OnClick's code ends mid-line where the file was cut, and the partial line is kept as read.
  EXPECT_EQ(FindItem(def, "OnClick")->Code, (OptionalList{{"begin", "     inheri"}}));
  // WMSize lost its section, so its header is only the name from the item list.
  EXPECT_EQ(FindItem(def, "WMSize")->Method.Header.str(), "WMSize");

  // The whole file: no message.
  ScriptedUi quiet;
  // Loading the whole file into the same definition clears the flag, so the flag is written on
  // every call, not only set.
  ASSERT_TRUE(LoadDefinition(def, testing::TestDataPath("definition/deffiles/gauge2.cd"), quiet,
                             "/default/", &incomplete));
  EXPECT_FALSE(incomplete);
  EXPECT_TRUE(quiet.Calls().empty());
}

// Joins the names with ", " and puts " and " before the last: {A, B, C} gives "A, B and C", and a
// single name gives itself.
std::string JoinedForMessage(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

// What the message says a file cut short lacks.
std::string Lacking(bool header, const std::vector<std::string>& items) {
  // With header true and items {Lit} this gives "it is cut short in its header and lacks all or
  // part of the item Lit"; with header true and no items only the first clause remains.
  std::string text = header ? "it is cut short in its header" : "";
  if (!items.empty())
    text += std::string(header ? " and" : "it") + " lacks all or part of the " +
            (items.size() == 1 ? "item " : "items ") + JoinedForMessage(items);
  return text;
}

std::string IncompleteMessage(const std::string& file, const std::string& lacking) {
  return file + " is incomplete: " + lacking +
         ".  The definition holds default values for what is missing.";
}

std::string SavedBytes(const ComponentDef& def, const std::string& file) {
  // Saves and reads the bytes back, so that two definitions can be compared by what they save to.
  SaveDefinition(def, file);
  return ReadFileBytes(file);
}

// A saved definition cut at every byte: a cut within the first line leaves no
// definition file; any other loads, changed, with one message that names the
// item the cut falls in and those after it, and says so when the cut falls
// before the items' sections. Only the whole file loads without a word.
TEST(DefinitionReader, EveryCutOfASavedFileIsSaid) {
  const std::string saved = testing::TestDataPath("definition/deffiles/gauge2.cd");
  const std::string whole = ReadFileBytes(saved);
  const std::string folder = MakeTempFolder();
  ComponentDef wholeDef;
  ScriptedUi quiet;
  ASSERT_TRUE(LoadDefinition(wholeDef, saved, quiet, "/default/"));
  // The whole file's definition saved again is the reference that a load of the uncut file must
  // match.
  const std::string wholeData = SavedBytes(wholeDef, folder + "whole.cd");

  // Where each item's sections begin.
  std::vector<std::size_t> itemStart;
  std::vector<std::string> itemNames;
  for (int i = 1; i <= wholeDef.Count; ++i) {
    itemNames.push_back(ItemName(wholeDef.Item(i)));
    // Each start is the offset of the "[" that opens the item's own section header; the +2 steps
    // over the CRLF found before it.
    itemStart.push_back(whole.find("\r\n[" + itemNames.back() + "]\r\n") + 2);
    ASSERT_LT(itemStart.back(), whole.size());
  }
  // A cut before the first CRLF leaves only part of the first line, which the reader does not take
  // for a definition file.
  const std::size_t firstLine = whole.find("\r\n");

  // The loop runs up to whole.size() inclusive, so its last round loads the uncut file.
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    // The trace shows up to 30 bytes before the cut, to place a failure in the file.
    SCOPED_TRACE("cut at byte " + std::to_string(cut) + " after \"" +
                 whole.substr(cut < 30 ? 0 : cut - 30, cut < 30 ? cut : 30) + "\"");
    // A new file each time: rewriting one would wait for the disk at each close.
    const std::string name = folder + "cut" + std::to_string(cut) + ".cd";
    WriteFileBytes(name, whole.substr(0, cut));
    ComponentDef def;
    ScriptedUi ui;
    ui.AnswerMessage(mrOk);
    bool incomplete = false;
    const bool loaded = LoadDefinition(def, name, ui, "/default/", &incomplete);
    if (cut == whole.size()) {
      EXPECT_TRUE(loaded);
      EXPECT_TRUE(ui.Calls().empty());
      EXPECT_FALSE(incomplete);
      EXPECT_EQ(SavedBytes(def, folder + "again.cd"), wholeData);
      continue;
    }
    if (cut < firstLine) {
      EXPECT_FALSE(loaded);
      EXPECT_EQ(ui.MessageTexts(),
                std::vector<std::string>{name + " is not a component definition file."});
      continue;
    }
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(incomplete);
    // upper_bound gives the first item that starts after the cut; the one before it is where the
    // cut falls. For example, a cut exactly at item 3's "[" gives item 4, so item 3 and those
    // after it are named, because item 3's header is gone.
    const auto after = std::upper_bound(itemStart.begin(), itemStart.end(), cut);
    // No item starts at or before the cut, so the cut lies in the header sections.
    const bool inHeader = after == itemStart.begin();
    std::vector<std::string> lacking;
    if (inHeader) {
      // Only the items listed before the cut are known, none with its sections.
      ASSERT_LE(def.Count, wholeDef.Count);
      lacking.assign(itemNames.begin(), itemNames.begin() + def.Count);
    } else {
      lacking.assign(itemNames.begin() + (after - itemStart.begin() - 1), itemNames.end());
    }
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<std::string>{IncompleteMessage(name, Lacking(inHeader, lacking))});
  }
}

// Cuts of a saved definition at points that once lost data without a word.
TEST(DefinitionReader, CutsThatLostDataUnsaidAreSaid) {
  ComponentDef saved;
  ResetComponentDef(saved, "/default/");
  saved.MainInfo.UnitName = "Lamps";
  ItemDef item;
  InitPropertyItem(item, "Lit");
  item.Prop.PropType = "Boolean";
  saved.Item(++saved.Count) = item;
  InitMethodItem(item, "Paint");
  item.Code = StringList{"begin", "end;"};
  saved.Item(++saved.Count) = item;
  InitNewEventItem(item, "OnAlarm");
  item.NewEvent.Arglist = "(Sender : TObject)";
  saved.Item(++saved.Count) = item;
  const std::string folder = MakeTempFolder();
  SaveDefinitionFile(saved, folder + "lamps.cd");
  const std::string whole = ReadFileBytes(folder + "lamps.cd");
  // Returns the text up to and including the marker's first occurrence, and fails the test when
  // the marker is missing.
  const auto through = [&](const std::string& marker) {
    const std::size_t at = whole.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return whole.substr(0, at + marker.size());
  };
  // Returns the text up to the marker's first occurrence, without the marker itself.
  const auto before = [&](const std::string& marker) {
    return whole.substr(0, whole.find(marker));
  };

  struct CutCase {
    const char* what;
    std::string text;
    std::string lacking;  // empty: no message
    std::function<void(const ComponentDef&)> check;
  };
  // Many of these cuts leave text that parses as whole lines or sections. The reader must tell the
  // file is incomplete from the items and lists it has not seen, not only from a broken last line.
  const CutCase cases[] = {
      {"within a key", through("PropTy"), Lacking(false, {"Lit", "Paint", "OnAlarm"}),
       [](const ComponentDef& def) { EXPECT_EQ(def.Item(1).Prop.PropType.str(), "String"); }},
      {"before a code list", before("[PaintCODE$]"), Lacking(false, {"Paint", "OnAlarm"}),
       [](const ComponentDef& def) { EXPECT_FALSE(def.Item(2).Code.has_value()); }},
      {"within a value", through("Arglist=(Sender : TObj"), Lacking(false, {"OnAlarm"}),
       [](const ComponentDef& def) {
         // The shortened value is kept as read; it is not replaced by the default.
         EXPECT_EQ(def.Item(3).NewEvent.Arglist.str(), "(Sender : TObj");
       }},
      {"before the last line end", whole.substr(0, whole.size() - 1), Lacking(false, {"OnAlarm"}),
       nullptr},
      {"within the header section", through("UnitName="), Lacking(true, {}),
       [](const ComponentDef& def) { EXPECT_EQ(def.Count, 0); }},
      {"within its first key", through("[MAININFO$]\r\nTNV"), Lacking(true, {}), nullptr},
      // A value the cut shortened gives no warning of another version or language.
      {"within the version flag", through("Compatible40="), Lacking(true, {}), nullptr},
      {"within the language", through("Lang=Pa"), Lacking(true, {}), nullptr},
      {"within the item list", through("Lit=Property\r\nPai"), Lacking(true, {"Lit"}),
       [](const ComponentDef& def) { EXPECT_EQ(def.Count, 1); }},
      {"right after the item list header", through("[ITEMLIST$]\r\n"), Lacking(true, {}),
       nullptr},
      {"before the global declarations", before("[GLOBAL$]"),
       Lacking(true, {"Lit", "Paint", "OnAlarm"}), nullptr},
      {"before the items' sections", before("[Lit]"), Lacking(false, {"Lit", "Paint", "OnAlarm"}),
       nullptr},
      // Older versions wrote other keys; their files are held to the lists
      // that each of their items has.
      {"an older version's file", [&] {
         std::string older = before("[OnAlarmCODE$]");
         // 9 is the length of "TNVer=4.0", which is replaced in place.
         older.replace(older.find("TNVer=4.0"), 9, "TNVer=3.0");
         return older;
       }(), Lacking(false, {"OnAlarm"}), nullptr},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's description becomes its file name, so each case gets its own file in the shared
    // folder.
    const std::string name = folder + c.what + ".cd";
    WriteFileBytes(name, c.text);
    ComponentDef def;
    ScriptedUi ui;
    ui.AnswerMessage(mrOk);
    bool incomplete = false;
    ASSERT_TRUE(LoadDefinition(def, name, ui, "/default/", &incomplete));
    // The incomplete flag must be set exactly when a message is expected.
    EXPECT_EQ(incomplete, !c.lacking.empty());
    EXPECT_EQ(ui.MessageTexts(),
              c.lacking.empty() ? std::vector<std::string>{}
                                : std::vector<std::string>{IncompleteMessage(name, c.lacking)});
    if (c.check) c.check(def);
  }
}

// Hand-edited item lists: a second item of one name refuses the file, naming
// it; a blank before "=" still finds the item's sections.
TEST(DefinitionReader, HandEditedItemLists) {
  {
    const std::string file = testing::TestDataPath("definition/deffiles/duplicate_items.cd");
    ComponentDef def = testing::MakeSampleDefinition();
    ScriptedUi ui;
    ui.AnswerMessage(mrOk);
    // The refusal comes from the item list, so nothing of the file is kept.
    EXPECT_FALSE(LoadDefinition(def, file, ui, "/default/"));
    EXPECT_EQ(ui.MessageTexts(),
              std::vector<std::string>{
                  file + " cannot be read: it lists the item Lit twice, the second time as lit."});
    EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Error);
    // A refused file empties the definition it was loaded into; here the definition held the
    // sample's items beforehand.
    EXPECT_EQ(def.Count, 0);
    EXPECT_EQ(def.MainInfo.FileName.str(), file);
  }
  {
    ComponentDef def;
    ScriptedUi ui;
    ASSERT_TRUE(LoadDefinition(def, testing::TestDataPath("definition/deffiles/blank_before_equals.cd"),
                               ui, "/default/"));
    EXPECT_TRUE(ui.Calls().empty());
    ASSERT_EQ(def.Count, 2);
    const ItemDef& lit = def.Item(1);
    EXPECT_EQ(ItemName(lit), "Lit");
    EXPECT_EQ(lit.Descr.str(), "Whether the lamp is lit");
    EXPECT_EQ(lit.Prop.PropType.str(), "Boolean");
    EXPECT_EQ(lit.Prop.PropDefault.str(), "True");
    EXPECT_TRUE(lit.Prop.WM);
    EXPECT_EQ(lit.Code, (OptionalList{{"begin", "  FLit := Value;", "  Invalidate;", "end;"}}));
    EXPECT_EQ(def.Item(2).Method.Header.str(), "Paint");
    EXPECT_TRUE(def.Item(2).Method.Ov);
    EXPECT_EQ(def.Item(2).Code, (OptionalList{{"begin end;"}}));
  }
}

// A sample's text, and the same with From replaced by To.
std::string SampleText(const std::string& sample) {
  // The samples sit beside the test data, one folder up.
  return ReadFileBytes(testing::TestDataPath("../samples/" + sample));
}

// Replaces only the first occurrence, and fails the test and returns the text unchanged when From
// is absent.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Text less the lines from the one that begins with From up to the next
// header.
std::string WithoutSection(std::string text, const std::string& from) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos) return text;
  // The erase ends just after the CRLF that comes before the next "[", so the next header stays.
  text.erase(at, text.find("\r\n[", at) + 2 - at);
  return text;
}

// A saved file as version 3.0 wrote it: the flag of this version missing.
std::string AsVersion30(std::string text) {
  // Each step goes through Replaced, so a sample that lacks one of these lines fails the test
  // instead of giving a different file unnoticed.
  text = Replaced(text, "TNVer=4.0\r\n", "TNVer=3.0\r\n");
  text = Replaced(text, "Compatible30=0\r\n", "Compatible30=1\r\n");
  return Replaced(text, "Compatible40=1\r\n", "");
}

// As version 2.1 wrote it: without the later versions' flags and the form
// entries, and with the implementation part's declarations as a list right
// under their header.
std::string AsVersion21(std::string text) {
  text = Replaced(text, "TNVer=4.0\r\n", "TNVer=2.1\r\n");
  text = Replaced(text, "Compatible21=0\r\n", "Compatible21=1\r\n");
  for (const char* gone : {"Compatible22=0\r\n", "Compatible25=0\r\n", "Compatible30=0\r\n",
                           "Compatible40=1\r\n", "FormMode=0\r\n", "FormFile=\r\n"})
    text = Replaced(text, gone, "");
  const std::size_t impGlobal = text.find("[IMPGLOBAL$]\r\n");
  const std::string codeHeader = "[IMPGLOBAL$CODE$]\r\n";
  // 14 is the length of "[IMPGLOBAL$]\r\n". Everything after that header up to and including
  // "[IMPGLOBAL$CODE$]\r\n" is removed, which leaves the code's count and lines right under
  // [IMPGLOBAL$].
  text.erase(impGlobal + 14, text.find(codeHeader) + codeHeader.size() - (impGlobal + 14));
  // The implementation part's help section is removed as well.
  return WithoutSection(text, "[IMPGLOBAL$HELP$]\r\n");
}

// Where each item's sections begin in a saved file.
std::vector<std::size_t> ItemStarts(const std::string& text, const ComponentDef& def) {
  std::vector<std::size_t> starts;
  for (int i = 1; i <= def.Count; ++i)
    starts.push_back(text.find("\r\n[" + ItemName(def.Item(i)) + "]\r\n") + 2);
  return starts;
}

// The definition that a sample's file holds.
ComponentDef SampleDefinition(const std::string& sample) {
  ComponentDef def;
  ScriptedUi quiet;
  EXPECT_TRUE(
      LoadDefinition(def, testing::TestDataPath("../samples/" + sample), quiet, "/default/"));
  // A sample must load with no message, since its definition is the expected result for the edits
  // made to its text.
  EXPECT_TRUE(quiet.Calls().empty());
  return def;
}

// Hand-edited and damaged files, each made from a sample: what is read is
// the whole definition (as the edit changed it), or the user is told which
// item or section, and why. A whole file is never called cut short, and a
// cut one never opens without a word.
TEST(DefinitionReader, HandEditedAndDamagedFiles) {
  const std::string led = SampleText("led/led.cd");
  const std::string gauge = SampleText("gauge/gauge2.cd");
  const ComponentDef ledDef = SampleDefinition("led/led.cd");
  const ComponentDef gaugeDef = SampleDefinition("gauge/gauge2.cd");
  const std::string folder = MakeTempFolder();
  using Messages = std::vector<std::string>;

  struct EditCase {
    std::string what;
    std::string text;
    // What the user is told ("%F" stands for the file's name), which may
    // hang on the items read.
    std::function<Messages(const ComponentDef&)> messages;
    // By default a case loads whole and silently; refusals set ok to false, and cut files set both
    // flags.
    bool ok = true;
    bool incomplete = false;
    // The definition read, when it is whole: the sample's, as the edit
    // changed it.
    const ComponentDef* whole = nullptr;
    std::function<void(ComponentDef&)> edit = nullptr;
  };
  // Wraps fixed messages in a function that ignores the definition read.
  const auto says = [](Messages messages) {
    return [messages](const ComponentDef&) { return messages; };
  };
  // Builds the count-disagreement message, in the plural when the text holds " and ":
  // "[LevelCODE$] and [PaintCODE$]" takes the plural form.
  const auto disagrees = [](const std::string& sections) {
    const bool one = sections.find(" and ") == std::string::npos;
    return "In %F, the line " +
           std::string(one ? "count of the section " : "counts of the sections ") + sections +
           (one ? " disagrees with the lines it holds.  The lines it holds have been read."
                : " disagree with the lines they hold.  The lines they hold have been read.");
  };
  // The UTF-8 byte order mark; after it the text is read as UTF-8 and brought into Windows-1252,
  // so "\xC3\xA4" becomes the single byte "\xE4".
  const std::string bom = "\xEF\xBB\xBF";
  std::vector<EditCase> cases = {
      {"a byte order mark", bom + led, says({}), true, false, &ledDef},
      {"a byte order mark and a character Windows-1252 has",
       bom + Replaced(led, "Descr=A light that is on or off", "Descr=Ein L\xC3\xA4mpchen"),
       says({}), true, false, &ledDef,
       [](ComponentDef& def) { def.Global.Descr = "Ein L\xE4mpchen"; }},
      {"a byte order mark and characters Windows-1252 has not",
       bom + Replaced(led, "Descr=A light that is on or off",
                      "Descr=\xCE\xA9 \xE2\x86\x92 on \xE2\x86\x92 off"),
       says({"%F cannot be read: it is UTF-8 text, and Windows-1252, the character set of "
             "Tarnholt's texts, has no characters \xCE\xA9 (U+03A9) and \xE2\x86\x92 (U+2192)."}),
       false},
      {"a byte order mark before bytes that are no UTF-8",
       bom + Replaced(led, "Descr=A light that is on or off", "Descr=Ein L\xE4mpchen"),
       says({"%F cannot be read: it begins with the byte order mark of UTF-8 text but holds "
             "bytes that are no UTF-8."}),
       false},
      {"a blank after an item list's \"=\"", Replaced(led, "Lit=Property", "Lit= Property"),
       says({}), true, false, &ledDef},
      {"blanks around an item list's \"=\"", Replaced(led, "Paint=Method", "Paint  =  Method"),
       says({}), true, false, &ledDef},
      {"a count lower than the uses list's lines",
       Replaced(led, "[UNITS$]\r\nLines=8", "[UNITS$]\r\nLines=7"),
       says({disagrees("[UNITS$]")}), true, false, &ledDef},
      {"counts lower and higher than the lines of code",
       Replaced(Replaced(gauge, "[PaintCODE$]\r\nLines=11", "[PaintCODE$]\r\nLines=1"),
                "[LevelCODE$]\r\nLines=15", "[LevelCODE$]\r\nLines=40"),
       says({disagrees("[LevelCODE$] and [PaintCODE$]")}), true, false, &gaugeDef},
      {"a count higher than the lines of the last list, which the end of the file cut",
       Replaced(led, "[ShowHintHELP$]\r\nLines=0", "[ShowHintHELP$]\r\nLines=2"),
       says({IncompleteMessage("%F", Lacking(false, {"ShowHint"}))}), true, true},
      {"a section given twice",
       Replaced(led, "[Color]\r\n", "[Lit]\r\nPropType=Integer\r\n[Color]\r\n"),
       says({"%F cannot be read: it holds the section [Lit] twice."}), false},
      {"a section given twice in another case",
       Replaced(gauge, "[CODE$]\r\n", "[code$]\r\nLines=0\r\n[CODE$]\r\n"),
       says({"%F cannot be read: it holds the section [code$] twice, the second time as "
             "[CODE$]."}),
       false},
      {"a Ctrl+Z after the last line end", led + "\x1A", says({}), true, false, &ledDef},
      {"an item added by hand with fewer entries than a save writes",
       Replaced(Replaced(led, "Lit=Property\r\n", "Lit=Property\r\nBlink=Property\r\n"),
                "[Color]\r\n", "[Blink]\r\nDescr=Blinks\r\nPropType=Boolean\r\n[Color]\r\n"),
       says({}), true, false, &ledDef,
       [](ComponentDef& def) {
         // Blink follows Lit in the item list, so it takes slot 13, and every item from there
         // moves up one slot, last first so that none is overwritten.
         for (int i = def.Count; i >= 13; --i) def.Item(i + 1) = def.Item(i);
         ++def.Count;
         ItemDef blink;
         InitPropertyItem(blink, "Blink");
         blink.Descr = "Blinks";
         blink.Prop.PropType = "Boolean";
         def.Item(13) = blink;
       }},
      {"an item listed without a section",
       Replaced(led, "Lit=Property\r\n", "Lit=Property\r\nBlink=Property\r\n"),
       says({IncompleteMessage("%F", Lacking(false, {"Blink"}))}), true, true},
      // This version writes no item list for a definition without items.
      {"a definition saved without items",
       led.substr(0, led.find("[ITEMLIST$]")) +
           led.substr(led.find("[GLOBAL$]"), led.find("[Create]") - led.find("[GLOBAL$]")),
       says({}), true, false, &ledDef, [](ComponentDef& def) { def.Count = 0; }},
      {"an item list without its header", Replaced(led, "[ITEMLIST$]\r\n", ""),
       says({"%F is not a component definition file."}), false},
      {"version 3.0", AsVersion30(led), says({}), true, false, &ledDef},
      {"version 2.1", AsVersion21(gauge), says({}), true, false, &gaugeDef},
  };
  // Older versions' files cut at every 7th byte: refused while the item list
  // has not begun, else said, naming the item the cut falls in and those
  // after it, or that the header is cut short and the items it lists. Cut
  // before its version shows, a file is taken for one of this version.
  const struct {
    std::string what;
    std::string text;
    const ComponentDef& def;
  } older[] = {{"version 3.0", AsVersion30(led), ledDef},
               {"version 2.1", AsVersion21(gauge), gaugeDef}};
  for (const auto& version : older) {
    const std::vector<std::size_t> starts = ItemStarts(version.text, version.def);
    std::vector<std::string> names;
    for (int i = 1; i <= version.def.Count; ++i) names.push_back(ItemName(version.def.Item(i)));
    // 13 is the length of "[ITEMLIST$]\r\n", so listStart is the first byte of the list's entries.
    const std::size_t listStart = version.text.find("[ITEMLIST$]\r\n") + 13;
    // Cuts step by 7 bytes from 0; the uncut text is not among them.
    for (std::size_t cut = 0; cut < version.text.size(); cut += 7) {
      // By default a cut is refused as no definition file; the branches below turn it into an
      // incomplete load.
      EditCase c{version.what + " cut at byte " + std::to_string(cut), version.text.substr(0, cut),
                 says({"%F is not a component definition file."}), false};
      const std::size_t firstLine = version.text.find("\r\n");
      // From just after the first line to the end of "TNVer=", the version is not yet known, so
      // the file is taken for one of this version and reported as cut in its header with no items.
      if (cut > firstLine && cut <= version.text.find("TNVer=") + 6) {
        c.messages = says({IncompleteMessage("%F", Lacking(true, {}))});
        c.ok = c.incomplete = true;
      } else if (cut > listStart) {
        const auto after = std::upper_bound(starts.begin(), starts.end(), cut);
        const bool inHeader = after == starts.begin();
        const std::ptrdiff_t from = inHeader ? 0 : after - starts.begin() - 1;
        // The expected message depends on how many items the reader took from the list, so it is
        // computed from the definition that was read.
        c.messages = [=](const ComponentDef& read) {
          // Cut in its header, only the items listed before the cut are known.
          const std::ptrdiff_t to = inHeader ? read.Count : std::ssize(names);
          return Messages{IncompleteMessage(
              "%F", Lacking(inHeader, Messages(names.begin() + from, names.begin() + to)))};
        };
        c.ok = c.incomplete = true;
      }
      // Each cut is added as a case of its own, so it is checked like the hand-made edits.
      cases.push_back(c);
    }
  }

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const EditCase& c = cases[i];
    SCOPED_TRACE(c.what);
    // A new file each time: rewriting one would wait for the disk at each close.
    const std::string name = folder + "edited" + std::to_string(i) + ".cd";
    WriteFileBytes(name, c.text);
    ComponentDef def;
    ScriptedUi ui;
    // Three OK answers are queued; the comparison of texts below still requires exactly the
    // expected messages.
    for (int i = 0; i < 3; ++i) ui.AnswerMessage(mrOk);
    bool incomplete = false;
    EXPECT_EQ(LoadDefinition(def, name, ui, "/default/", &incomplete), c.ok);
    EXPECT_EQ(ui.MessageTexts(), NamingTheFile(c.messages(def), name));
    for (const auto& call : ui.Calls())
      EXPECT_EQ(call.message.type, c.ok ? MsgType::Warning : MsgType::Error);
    EXPECT_EQ(incomplete, c.incomplete);
    EXPECT_EQ(def.MainInfo.FileName.str(), name);
    if (!c.ok) {
      EXPECT_EQ(def.Count, 0);
    }
    // For a whole load, the expected definition is the sample's, edited as the case says, with the
    // file name set to this file. It must match both as a dump, which shows where they differ, and
    // as saved bytes.
    if (c.whole != nullptr) {
      ComponentDef wanted = *c.whole;
      if (c.edit) c.edit(wanted);
      wanted.MainInfo.FileName = name;
      EXPECT_EQ(testing::DumpDefinition(def), testing::DumpDefinition(wanted));
      EXPECT_EQ(SavedBytes(def, folder + "read.cd"), SavedBytes(wanted, folder + "wanted.cd"));
    }
  }
}

// A name the naming rules would refuse, read from a file (here a control
// byte in a method's name), keeps its item whole through a save and a
// reading again.
TEST(DefinitionReader, AMethodNameWithAControlByteKeepsItsItemThroughSaveAndReload) {
  const std::string folder = MakeTempFolder();
  // The "\x01" sits in the method's name, its header and its code section's name. The literal is
  // split after it so that the "C" of CODE$ is not read as part of the hex escape.
  WriteFileBytes(folder + "run.cd",
                 kHeader + "[ITEMLIST$]\r\nRun\x01=Method\r\nStop=Method\r\n"
                           "[Run\x01]\r\nDescr=Runs\r\nKind=1\r\nHeader=Run\x01 : Boolean\r\n"
                           "S=1\r\n[Run\x01" "CODE$]\r\nLines=2\r\nL1=begin\r\nL2=end;\r\n"
                           "[Stop]\r\nDescr=Stops\r\n");
  auto expectWhole = [](const ComponentDef& def) {
    ASSERT_EQ(def.Count, 2);
    const ItemDef& run = def.Item(1);
    EXPECT_EQ(run.Kind, ItemKind::Method);
    EXPECT_EQ(run.Method.Header.str(), "Run\x01 : Boolean");
    EXPECT_EQ(run.Method.MethodKind, mkFunction);
    EXPECT_EQ(run.Method.S, 1);
    EXPECT_EQ(run.Descr.str(), "Runs");
    EXPECT_EQ(run.Code, (OptionalList{{"begin", "end;"}}));
    EXPECT_EQ(def.Item(2).Descr.str(), "Stops");
  };
  ComponentDef def;
  ScriptedUi ui;
  ASSERT_TRUE(LoadDefinition(def, folder + "run.cd", ui, "/default/"));
  expectWhole(def);
  // Two rounds of saving and reloading: each must give back the same items, and no round may show
  // a message.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SaveDefinitionFile(def, folder + "saved.cd");
    def = ComponentDef();
    ASSERT_TRUE(LoadDefinition(def, folder + "saved.cd", ui, "/default/"));
    expectWhole(def);
  }
  EXPECT_TRUE(ui.Calls().empty());
}

TEST(DefinitionReader, OverlongPathIsRefused) {
  std::string folder = MakeTempFolder();
  // Deepens the folder until its path alone reaches 130 characters, so the file's path is over the
  // 127-character limit.
  while (folder.size() < 130) {
    folder += "deeper-folder-name/";
    std::filesystem::create_directory(folder);
  }
  WriteFileBytes(folder + "x.cd", kOneProperty);
  ComponentDef def;
  ScriptedUi ui;
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(LoadDefinition(def, folder + "x.cd", ui, "/d/"));
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"The path of " + folder + "x.cd is longer than 127 characters."});
  // The refusal comes before the file is read, so the definition keeps no file name, unlike the
  // refusals above.
  EXPECT_EQ(def.MainInfo.FileName.str(), "");
  EXPECT_EQ(def.Count, 0);
}

TEST(DefinitionReader, FormFilesThatCannotBeReadStillLoad) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "mainform.dfm", "this is no form resource");
  const std::string warning =
      "You did not select a form (DFM) file.  Substitute names will be provided for the form "
      "name and class.";
  // The header holds no version or language keys, which draws no warning, so every message comes
  // from the form file.
  auto load = [&](const std::string& formFile, ScriptedUi& ui, ComponentDef& def) {
    WriteFileBytes(folder + "x.cd", "[MAININFO$]\r\nFormMode=1\r\nFormFile=" + formFile +
                                    "\r\n[ITEMLIST$]\r\nP=Property\r\n[P]\r\n");
    return LoadDefinition(def, folder + "x.cd", ui, "/d/");
  };
  {  // A file that opens but does not convert.
    ComponentDef def;
    ScriptedUi ui;
    ui.AnswerMessage(mrOk);
    ASSERT_TRUE(load(folder + "mainform.dfm", ui, def));
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{warning});
    EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Warning);
    EXPECT_EQ(def.Count, 1);
    const FormDef& form = def.MainInfo.Form;
    EXPECT_EQ(form.FormMode, 1);
    // Nothing could be read from the form, so the names are made from the file's name:
    // "mainform.dfm" gives "Mainform", the class "TMainform" and the unit "Mainform".
    EXPECT_EQ(form.FormName.str(), "Mainform");
    EXPECT_EQ(form.FormClass.str(), "TMainform");
    EXPECT_EQ(form.FormUnit.str(), "Mainform");
    EXPECT_EQ(form.FormFile, folder + "mainform.dfm");
  }
  {  // A file that is gone: the user declines to pick another.
    ComponentDef def;
    ScriptedUi ui;
    // The first box is about the missing file, and No declines to pick another; the OK answers the
    // same warning as in the first block.
    ui.AnswerMessage(mrNo);
    ui.AnswerMessage(mrOk);
    ASSERT_TRUE(load(folder + "gone.dfm", ui, def));
    ASSERT_EQ(ui.MessageTexts().size(), 2u);
    EXPECT_EQ(ui.MessageTexts()[1], warning);
    EXPECT_EQ(def.MainInfo.Form.FormClass.str(), "TGone");
    EXPECT_EQ(def.Count, 1);
  }
}

TEST(DefinitionReader, StringListsAndSectionIndexes) {
  // A list is the lines its section holds, whatever its count says.
  struct ListCase {
    std::vector<std::string> lines;
    bool lastLineCut;
    OptionalList list;
    bool cutShort;
    bool countDisagrees;
  };
  const ListCase lists[] = {
      {{"Lines=2", "L1=~~a", "   ", "[Next]"}, false, StringList{"  a", ""}, false, false},
      // Blank lines beyond the count part sections.
      {{"LINES=1", "x=~", "", "  ", "[Next]"}, false, StringList{""}, false, false},
      {{"Lines=1", "L1=a", "L2=b", "[Next]"}, false, StringList{"a", "b"}, false, true},
      {{"Lines=3", "L1=a", "[Next]"}, false, StringList{"a"}, false, true},
      {{"L1=a", "[Next]"}, false, StringList{"a"}, false, true},
      {{"Lines=x", "L1=a"}, false, StringList{"a"}, false, true},
      {{"Lines=0", "[Next]"}, false, std::nullopt, false, false},
      {{"[Next]"}, false, std::nullopt, false, false},
      // The end of the file.
      {{}, false, std::nullopt, true, false},
      {{"Lines=3", "L1=a"}, false, StringList{"a"}, true, false},
      {{"Lines=1", "L1=a", "L2=b"}, false, StringList{"a", "b"}, false, true},
      {{"Lines=2", "L1=a", "L2=b"}, true, StringList{"a", "b"}, true, false},
      {{"Lines=2", "L1=a", "L2"}, true, StringList{"a"}, true, false},
      {{"Lin"}, true, std::nullopt, true, false},
      {{"Lines="}, true, std::nullopt, true, false},
  };
  for (const ListCase& c : lists) {
    SCOPED_TRACE(c.lines.empty() ? "(none)"
                                 : c.lines.front() + " (" + std::to_string(c.lines.size()) +
                                       " lines)");
    // The file is built from lines, and the flag marks that the last line has no line end, as
    // happens at a cut.
    DefinitionTextFile file(c.lines, c.lastLineCut);
    ListReading reading;
    // Within the count, a blank line is a list line and any key before "=" is accepted. A list
    // that reaches the end of the file short of its count, or whose last line is cut, is CutShort
    // rather than disagreeing; a cut line without "=" is dropped. "Lines=0", or no lines at all,
    // gives no list.
    EXPECT_EQ(ReadStringList(file, &reading), c.list);
    EXPECT_EQ(reading.CutShort, c.cutShort);
    EXPECT_EQ(reading.CountDisagrees, c.countDisagrees);
    // The next section's header is left to be read.
    EXPECT_EQ(file.ReadLine(), c.lines.empty() || c.lines.back() != "[Next]" ? "" : "[Next]");
  }

  // Only the exact text "1" is true: neither a word nor a padded digit counts.
  EXPECT_TRUE(IsTrueText("1"));
  EXPECT_FALSE(IsTrueText("True"));
  EXPECT_FALSE(IsTrueText(" 1"));

  ComponentDef def;
  ResetComponentDef(def, "/d/");
  ItemDef item;
  InitPropertyItem(item, "Caption");
  def.Item(++def.Count) = item;
  InitMethodItem(item, "AutoDestroy");
  def.Item(++def.Count) = item;
  // Names are matched in upper case. The global, uses and empty names give -1, as does an unknown
  // name. An item's own or derived name, such as SETCAPTION, gives its index. AUTOINITIALIZE gives
  // 0, which is distinct from both.
  EXPECT_EQ(SectionItemIndex(def, "GLOBAL$"), -1);
  EXPECT_EQ(SectionItemIndex(def, "UNITS$"), -1);
  EXPECT_EQ(SectionItemIndex(def, ""), -1);
  EXPECT_EQ(SectionItemIndex(def, "CAPTION"), 1);
  EXPECT_EQ(SectionItemIndex(def, "SETCAPTION"), 1);
  EXPECT_EQ(SectionItemIndex(def, "AUTODESTROY"), 2);
  EXPECT_EQ(SectionItemIndex(def, "AUTOINITIALIZE"), 0);
  EXPECT_EQ(SectionItemIndex(def, "OTHER"), -1);
}

}  // namespace
}  // namespace tarnholt
