/*
 * Tests the form reader, which turns a form file into names, container choices, sizes and
 * converted child properties. ReadFormNames and OpenFormFileAsText convert a binary form into a
 * temporary text file, and the other helpers read that text line by line through FormTextFile.
 * Every question or dialog goes through a ScriptedUi, so each test queues its answers in the order
 * the calls are made and checks the recorded calls afterwards. Several tests share one text form,
 * kChildren, and their counts and positions depend on its line order.
 */
#include "definition/form_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/form_converter.h"
#include "tests/definition/form_fixtures.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/time_limit.h"

namespace tarnholt {
namespace {

using testing::FormBytes;
using testing::PrivateTempFolder;
using testing::ScriptedUi;
using testing::TestDataPath;
using testing::UiCall;

// The shared text form read by the ChooseContainer, ReadContainerSize, FindObjectLine and
// ConvertChildProperties tests; it holds 13 object lines in all.
const std::string kChildren = TestDataPath("definition/forms/children.txt");

TEST(FormReaderTest, LineHelpers) {
  // The name is the text between the keyword and the colon, and the class is what follows the
  // colon; with no colon the name is empty and the rest is the class.
  EXPECT_EQ(ObjectLineName("object Button1: TButton"), "Button1");
  EXPECT_EQ(ObjectLineClass("object Button1: TButton"), "TButton");
  EXPECT_EQ(ObjectLineName("inherited Form2: TForm2"), "Form2");
  EXPECT_EQ(ObjectLineName("object TTimer"), "");
  EXPECT_EQ(ObjectLineClass("object TTimer"), "TTimer");
  EXPECT_EQ(ObjectLineClass("object X: "), "");
  // A child position after the class is not part of it.
  EXPECT_EQ(ObjectLineClass("object Button1: TButton [3]"), "TButton");
  EXPECT_EQ(ObjectLineName("object Button1: TButton [3]"), "Button1");

  // The keyword is matched in any letter case, but only at the start of the line and only as a
  // whole word, so an indented line or "objects" does not count.
  EXPECT_TRUE(IsObjectLine("Object Panel1: TPanel"));
  EXPECT_FALSE(IsObjectLine("  object Panel1: TPanel"));
  EXPECT_FALSE(IsObjectLine("objects = 1"));
  // "end>" closes a collection rather than an object, so it is not an end line even though it
  // starts with "end".
  EXPECT_TRUE(IsEndLine("End"));
  EXPECT_FALSE(IsEndLine("end>"));

  // Only the first " = " splits the line, so the value keeps any later equals signs; a line with
  // no " = " gives empty parts.
  EXPECT_EQ(PropertyLineName("Caption = 'a = b'"), "Caption");
  EXPECT_EQ(PropertyLineValue("Caption = 'a = b'"), "'a = b'");
  EXPECT_EQ(PropertyLineName("end"), "");
  EXPECT_EQ(PropertyLineValue("end"), "");

  // The directory is cut at '/', '\\' or a drive colon, and only the last extension is dropped, so
  // "a.b.dfm" keeps "a.b" and a dot in a folder name is ignored.
  EXPECT_EQ(UnitNameOfFile("/forms/MAINFORM.DFM"), "MAINFORM");
  EXPECT_EQ(UnitNameOfFile("/forms.v2/Main"), "Main");
  EXPECT_EQ(UnitNameOfFile("a.b.dfm"), "a.b");
  EXPECT_EQ(UnitNameOfFile("C:\\Forms\\MAINFORM.DFM"), "MAINFORM");
  EXPECT_EQ(UnitNameOfFile("C:MAIN.DFM"), "MAIN");
}

// Builds the bytes of a small binary form: root Form1 of class TForm1 with one string Caption of
// 'Main', as the converted text in ConvertedTextOpensAsText shows.
std::string MainForm() {
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").Property("Caption").String("Main").End()
      .End();
  return form.Bytes();
}

// The name and class come from the root object line, and the unit comes from the file name with
// only its first letter kept capital ("MAINFORM" gives "Mainform"). The form is read without any
// question, and the temporary text file is removed afterwards.
TEST(FormReaderTest, ReadFormNamesFromAFormFile) {
  PrivateTempFolder temp;
  const std::string folder = testing::MakeTempFolder();
  const std::string path = folder + "MAINFORM.DFM";
  testing::WriteFileBytes(path, MainForm());
  ScriptedUi ui;
  FormDef form;
  form.FormMode = 1;
  ReadFormNames(path, form, ui);
  EXPECT_EQ(form.FormName, "Form1");
  EXPECT_EQ(form.FormClass, "TForm1");
  EXPECT_EQ(form.FormUnit, "Mainform");
  EXPECT_EQ(form.FormFile, path);
  EXPECT_TRUE(ui.Calls().empty());
  EXPECT_TRUE(temp.Files().empty()) << "the temporary text stays behind";
}

TEST(FormReaderTest, ReadFormNamesWithoutAFormFile) {
  const std::string substitute =
      "You did not select a form (DFM) file.  Substitute names will be provided for the form "
      "name and class.";
  struct Case {
    int formMode;
    int answer;  // to "do you want to select another form file?"
    std::optional<std::string> picked;
    std::string warning;
  };
  // With FormMode 1 the warning carries the full substitute sentence, while modes 0 and 2 get only
  // its first sentence; a nullopt pick means the file dialog was cancelled.
  const Case cases[] = {
      {1, mrNo, std::nullopt, substitute},
      {0, mrYes, std::nullopt, "You did not select a form (DFM) file.  "},
      {2, mrYes, std::string("/forms/notes.txt"), "You did not select a form (DFM) file.  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formMode);
    ScriptedUi ui;
    ui.AnswerMessage(c.answer);
    // The file dialog appears only after a Yes, so its answer is queued only then, between the
    // question and the warning.
    if (c.answer == mrYes) ui.AnswerFile(c.picked);
    ui.AnswerMessage(mrOk);
    FormDef form;
    form.FormMode = static_cast<std::uint8_t>(c.formMode);
    ReadFormNames("/nowhere/MISSING.DFM", form, ui);
    const auto texts = ui.MessageTexts();
    // There are exactly two messages, so a picked file that cannot be read either is not asked
    // about again.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "Could not read /nowhere/MISSING.DFM.  Do you want to select another form file?");
    EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Confirmation);
    EXPECT_EQ(ui.Calls()[0].message.buttons, unsigned(mbYes | mbNo));
    EXPECT_EQ(texts[1], c.warning);
    EXPECT_EQ(ui.Calls().back().message.type, MsgType::Warning);
    // The fallback names come from the unit name of the path last used: "notes.txt" gives "Notes",
    // "MISSING.DFM" gives "Missing", and the class gets a "T" in front.
    const std::string unit = c.picked ? "Notes" : "Missing";
    EXPECT_EQ(form.FormName.str(), unit);
    EXPECT_EQ(form.FormClass.str(), "T" + unit);
    EXPECT_EQ(form.FormUnit.str(), unit);
    // FormFile keeps the picked path even though it could not be read.
    EXPECT_EQ(form.FormFile, c.picked.value_or("/nowhere/MISSING.DFM"));
    if (c.answer == mrYes) {
      const FileRequest& request = ui.Calls()[1].file;
      EXPECT_EQ(request.title, "Select form");
      EXPECT_EQ(request.filter, "Delphi forms (*.dfm)|*.dfm");
      EXPECT_EQ(request.defaultExt, "dfm");
      EXPECT_TRUE(request.mustExist);
      EXPECT_EQ(request.helpContext, 511);
    }
    // Fails if a queued answer was never asked for, which catches a skipped question or dialog.
    EXPECT_TRUE(ui.AllAnswersUsed());
  }
}

TEST(FormReaderTest, ADeviceOrAFifoIsNoFormFile) {
  // Reading /dev/zero would never end, and opening a FIFO waits for a writer.
  const testing::TimeLimit limit(20);
  const std::string fifo = testing::MakeTempFolder() + "pipe.dfm";
  // Creates a named pipe that only its owner can use; mkfifo returns 0 on success.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), fifo}) {
    SCOPED_TRACE(path);
    ScriptedUi ui;
    ui.AnswerMessage(mrNo);
    ui.AnswerMessage(mrOk);
    FormDef form;
    form.FormMode = 1;
    ReadFormNames(path, form, ui);
    ASSERT_EQ(ui.MessageTexts().size(), 2u);
    EXPECT_EQ(ui.MessageTexts()[0],
              "Could not read " + path + ".  Do you want to select another form file?");
    // Both paths take the unreadable route, and the unit still comes from the name: "pipe.dfm"
    // gives "Pipe" and "/dev/zero" gives "Zero".
    EXPECT_EQ(form.FormName.str(), path == fifo ? "Pipe" : "Zero");
    EXPECT_TRUE(ui.AllAnswersUsed());
  }
}

TEST(FormReaderTest, AWindowsFormPathGivesItsUnitName) {
  // As definition files written on Windows store it; no such file exists here.
  ScriptedUi ui;
  ui.AnswerMessage(mrNo);
  ui.AnswerMessage(mrOk);
  FormDef form;
  form.FormMode = 1;
  // The backslash path cannot be opened here, yet the directory and extension are still cut off,
  // giving the unit "Mainform".
  ReadFormNames("C:\\Forms\\MAINFORM.DFM", form, ui);
  EXPECT_EQ(form.FormUnit.str(), "Mainform");
  EXPECT_EQ(form.FormName.str(), "Mainform");
  EXPECT_EQ(form.FormClass.str(), "TMainform");
  EXPECT_TRUE(ui.AllAnswersUsed());
}

TEST(FormReaderTest, APickedFormFileIsRead) {
  const std::string folder = testing::MakeTempFolder();
  testing::WriteFileBytes(folder + "Other.dfm", MainForm());
  ScriptedUi ui;
  ui.AnswerMessage(mrYes);
  ui.AnswerFile(folder + "Other.dfm");
  FormDef form;
  // When the first path is unreadable and the user picks another file, the picked file is read,
  // and its unit "Other" replaces "Gone".
  ReadFormNames(folder + "Gone.dfm", form, ui);
  EXPECT_EQ(form.FormName, "Form1");
  EXPECT_EQ(form.FormUnit, "Other");
  EXPECT_EQ(form.FormFile, folder + "Other.dfm");
  EXPECT_TRUE(ui.AllAnswersUsed());
}

TEST(FormReaderTest, AFailedConversionLeavesNoTemporaryFile) {
  PrivateTempFolder temp;
  const std::string folder = testing::MakeTempFolder();
  // Cutting the binary form to 30 bytes makes it end partway through, so the conversion fails.
  const std::string damaged = MainForm().substr(0, 30);
  testing::WriteFileBytes(folder + "Damaged.dfm", damaged);
  ScriptedUi ui;
  FormDef form;
  // The conversion error reaches the caller instead of leading to a question; no answers are
  // queued, so any question would find none.
  EXPECT_THROW(ReadFormNames(folder + "Damaged.dfm", form, ui), FormConvertError);
  FormTextFile text;
  EXPECT_THROW(OpenFormFileAsText(text, folder + "Damaged.dfm"), FormConvertError);
  EXPECT_TRUE(temp.Files().empty());
}

TEST(FormReaderTest, TemporaryFilesAreNewAndNamedTn) {
  PrivateTempFolder temp;
  // Each call gives a new name and creates the file: both files are present afterwards, and both
  // start with "Tn" inside the private temp folder.
  const std::string first = NewTempFileName();
  const std::string second = NewTempFileName();
  EXPECT_NE(first, second);
  // An rfind at position 0 returns 0 only when the string starts with the prefix.
  EXPECT_EQ(first.rfind(temp.Path() + "Tn", 0), 0u) << first;
  EXPECT_EQ(temp.Files().size(), 2u);
}

TEST(FormReaderTest, ConvertedTextOpensAsText) {
  PrivateTempFolder temp;
  const std::string folder = testing::MakeTempFolder();
  testing::WriteFileBytes(folder + "Main.dfm", MainForm());
  FormTextFile text;
  // Returns the path of the converted text; the text is stored with CRLF line ends, while ReadLine
  // returns lines without them.
  const std::string textFile = OpenFormFileAsText(text, folder + "Main.dfm");
  EXPECT_EQ(text.ReadLine(), "object Form1: TForm1");
  EXPECT_EQ(text.ReadLine(), "  Caption = 'Main'");
  EXPECT_EQ(text.ReadLine(), "end");
  EXPECT_TRUE(text.Eof());
  EXPECT_EQ(testing::ReadFileBytes(textFile), "object Form1: TForm1\r\n  Caption = 'Main'\r\nend\r\n");
}

// Writes Text into a file of its own and opens it.
std::string TextFile(const std::string& text) {
  // Returns only the path, so callers open it themselves through FormTextFile or pass it to
  // FindObjectLine.
  const std::string path = testing::MakeTempFolder() + "form.txt";
  testing::WriteFileBytes(path, text);
  return path;
}

TEST(FormReaderTest, ChooseContainer) {
  {
    FormTextFile file;
    ASSERT_TRUE(file.Open(TextFile("object Form1: TForm1\r\n  object Button1: TButton\r\n"
                                   "  end\r\nend\r\n")));
    ScriptedUi ui;
    const ContainerChoice choice = ChooseContainer(file, ui);
    // A TButton inside a TForm is not a container, so nothing is found and the name is empty.
    EXPECT_FALSE(choice.Found);
    EXPECT_EQ(choice.Name, "");
  }
  {
    // The root counts when it is a container itself; one container is not asked for.
    FormTextFile file;
    ASSERT_TRUE(file.Open(TextFile("object Panel9: TPanel\r\nend\r\n")));
    ScriptedUi ui;
    const ContainerChoice choice = ChooseContainer(file, ui);
    EXPECT_TRUE(choice.Found);
    EXPECT_EQ(choice.Name, "Panel9");
    EXPECT_TRUE(ui.Calls().empty());
  }
  for (const std::optional<int> answer : {std::optional<int>(1), std::optional<int>()}) {
    FormTextFile file;
    ASSERT_TRUE(file.Open(kChildren));
    // The list is the same after a line has been read, so ChooseContainer starts again from the
    // top of the file.
    file.ReadLine();  // the list is read from the beginning, wherever F stands
    ScriptedUi ui;
    ui.AnswerList(answer);
    const ContainerChoice choice = ChooseContainer(file, ui);
    EXPECT_TRUE(choice.Found);
    // An answer of 1 picks the second item, "Panel1"; a cancelled list still reports Found, but
    // with an empty name.
    EXPECT_EQ(choice.Name, answer ? "Panel1" : "");
    ASSERT_EQ(ui.Calls().size(), 1u);
    const ListChoiceRequest& request = ui.Calls()[0].list;
    EXPECT_EQ(request.caption, "Generate container component");
    EXPECT_EQ(request.label, "Select the panel to import");
    EXPECT_EQ(request.helpContext, 511);
    EXPECT_EQ(request.selected, 0);
    EXPECT_EQ(request.items,
              (std::vector<std::string>{"GroupBox1", "Panel1", "Panel2", "scrollbox1"}));
  }
}

TEST(FormReaderTest, ReadContainerSize) {
  ScriptedUi ui;
  // Names are matched in any letter case. Height and Width come only from the container's own
  // property lines, and the field is 0 when a value is not given.
  const ContainerSize panel1 = ReadContainerSize(kChildren, "PANEL1", ui);
  EXPECT_EQ(panel1.Height, 120);
  EXPECT_EQ(panel1.Width, 300);
  EXPECT_EQ(panel1.ObjectCount, 2);
  // Panel2 gives no height of its own; its button's lines are not its own.
  const ContainerSize panel2 = ReadContainerSize(kChildren, "panel2", ui);
  EXPECT_EQ(panel2.Height, 0);
  EXPECT_EQ(panel2.Width, 10);
  EXPECT_EQ(panel2.ObjectCount, 9);
  const ContainerSize none = ReadContainerSize(kChildren, "Nothing", ui);
  // ObjectCount counts the object lines read up to and including the container's, so a name that
  // is not found gives the total of 13.
  EXPECT_EQ(none.ObjectCount, 13);
  EXPECT_EQ(none.Height, 0);
  EXPECT_TRUE(ui.Calls().empty());

  ui.AnswerMessage(mrOk);
  // An unreadable file gives a count of 0 and one warning that carries the file error number.
  const ContainerSize missing = ReadContainerSize("/nowhere/Tn1234", "Panel1", ui);
  EXPECT_EQ(missing.ObjectCount, 0);
  ASSERT_EQ(ui.MessageTexts().size(), 1u);
  EXPECT_EQ(ui.MessageTexts()[0], "Error reading form file /nowhere/Tn1234 (file error 2)");
  EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Warning);
}

// Only a line that opens an object names the container: not a property
// value that holds its name and a colon, even when it comes first.
TEST(FormReaderTest, ReadContainerSizeFindsTheContainerOnlyAtItsObjectLine) {
  const std::string text = testing::MakeTempFolder() + "Tn0001";
  testing::WriteFileBytes(text,
                          "object Form1: TForm1\r\n"
                          "  Hint = 'See SettingsPanel: Width = 10'\r\n"
                          "  object Label1: TLabel\r\n"
                          "    Caption = 'SettingsPanel: Height = 5'\r\n"
                          "  end\r\n"
                          "  object SettingsPanel: TPanel\r\n"
                          "    Height = 90\r\n"
                          "    Width = 240\r\n"
                          "    object Button1: TButton\r\n"
                          "    end\r\n"
                          "  end\r\n"
                          "  inherited Panel2: TPanel\r\n"
                          "    Width = 7\r\n"
                          "  end\r\n"
                          "  inline Frame1: TFrame1\r\n"
                          "    Height = 3\r\n"
                          "  end\r\n"
                          "end\r\n");
  ScriptedUi ui;
  // The hint and caption text mentioning SettingsPanel are indented property values, so they are
  // passed over. SettingsPanel is the third object line after Form1 and Label1, giving a count of
  // 3.
  const ContainerSize settings = ReadContainerSize(text, "SettingsPanel", ui);
  EXPECT_EQ(settings.Height, 90);
  EXPECT_EQ(settings.Width, 240);
  EXPECT_EQ(settings.ObjectCount, 3);
  // The inherited and inline forms name their objects too; only object
  // lines are counted.
  const ContainerSize inherited = ReadContainerSize(text, "Panel2", ui);
  EXPECT_EQ(inherited.Width, 7);
  EXPECT_EQ(inherited.ObjectCount, 4);
  const ContainerSize frame = ReadContainerSize(text, "frame1", ui);
  EXPECT_EQ(frame.Height, 3);
  EXPECT_EQ(frame.ObjectCount, 4);
  EXPECT_TRUE(ui.Calls().empty());
}

TEST(FormReaderTest, ObjectsInsideCountsTheNestingOfObjectsAndCollectionItems) {
  // Header1's sections end in "end" and "end>" lines of their own; the list
  // value's 'end' is text. Label9 follows the container, the root ends last.
  FormTextFile file;
  ASSERT_TRUE(file.Open(TextFile(
      "object Form1: TForm1\r\n"
      "  object Panel1: TPanel\r\n"
      "    Height = 120\r\n"
      "    object Header1: THeaderControl\r\n"
      "      Sections = <\r\n"
      "        item\r\n"
      "          Width = 40\r\n"
      "        end\r\n"
      "        item\r\n"
      "          Width = 60\r\n"
      "        end>\r\n"
      "    end\r\n"
      "    inherited Frame1: TFrame1\r\n"
      "      object Inner1: TPanel\r\n"
      "        Items.Strings = (\r\n"
      "          'end')\r\n"
      "      end\r\n"
      "    end\r\n"
      "    object Button2: TButton\r\n"
      "    end\r\n"
      "  end\r\n"
      "  object Label9: TLabel\r\n"
      "  end\r\n"
      "end\r\n")));
  // Names come in file order at every depth, including the inherited Frame1 and its child Inner1.
  // The depth count ignores "item" and "end>" lines and the quoted 'end', so it stops at Panel1's
  // own end, before Label9.
  EXPECT_EQ(ObjectsInside(file, "panel1"),
            (std::vector<std::string>{"Header1", "Frame1", "Inner1", "Button2"}));
  // A container with no children and a name that is absent both give an empty list.
  EXPECT_EQ(ObjectsInside(file, "Label9"), std::vector<std::string>{});
  EXPECT_EQ(ObjectsInside(file, "Missing"), std::vector<std::string>{});
}

TEST(FormReaderTest, FindObjectLine) {
  FormTextFile file;
  // Opens the file and stops just after the third object line, so the next ReadLine gives
  // Button1's first property. The 14th object line does not exist, because the file has 13.
  const ObjectLine button = FindObjectLine(kChildren, file, 3);
  EXPECT_TRUE(button.Found);
  EXPECT_EQ(button.Name, "Button1");
  EXPECT_EQ(button.ClassName, "TButton");
  EXPECT_EQ(file.ReadLine(), "      Caption = 'OK'");
  const ObjectLine past = FindObjectLine(kChildren, file, 14);
  EXPECT_FALSE(past.Found);
  EXPECT_EQ(past.Name, "");
}

// objectLine is the number of a child's object line in kChildren; lines is the expected converted
// statement list, and containerEnd says whether the container should end after it.
struct ChildCase {
  int objectLine;
  StringList lines;
  bool containerEnd;
};

TEST(FormReaderTest, ConvertChildProperties) {
  // Each "Name = value" property becomes "Name := value;" between "begin" and "end;". The trailing
  // "On... := Do<child><event>;" lines differ from child to child.
  const ChildCase cases[] = {
      // Quoted values keep their quotes; the form's handlers are dropped,
      // names beginning with "On" in other letters are not.
      {3,
       {"begin", "Caption := 'OK';", "Height := 25;", "ONCLICK := Button1Click;",
        "OnClick := DoButton1Click;", "end;"},
       false},
      // A multi-line value is not converted, and its lines are passed over.
      {4,
       {"begin", "{ Items.Strings not converted }", "Font.Style := [fsBold];",
        "Hint := 'a = b';", "{ Tag not converted }", "OnClick := DoListBox1Click;",
        "OnKeypress := DoListBox1Keypress;", "end;"},
       false},
      // A nested object that is no container ends the child.
      {5,
       {"begin", "Text := '';", "OnChange := DoEdit1Change;", "OnClick := DoEdit1Click;",
        "OnKeypress := DoEdit1Keypress;", "end;"},
       false},
      // A collection is not converted, and its items' lines are no properties.
      {7,
       {"begin", "{ Panels not converted }", "{ Columns not converted }",
        "SimplePanel := False;", "OnClick := DoStatusBar1Click;", "end;"},
       false},
      // The container's end right after the child's ends the container.
      {8,
       {"begin", "{ Lines.Strings not converted }", "OnChange := DoMemo1Change;",
        "OnClick := DoMemo1Click;", "OnKeypress := DoMemo1Keypress;", "end;"},
       true},
      // A nested container ends the import.
      {10, {"begin", "Left := 1;", "OnClick := DoButton2Click;", "end;"}, true},
  };
  for (const ChildCase& c : cases) {
    SCOPED_TRACE(c.objectLine);
    FormTextFile file;
    const ObjectLine child = FindObjectLine(kChildren, file, c.objectLine);
    ASSERT_TRUE(child.Found);
    // Reads on from where FindObjectLine left the file, so the two calls must be made in this
    // order on the same FormTextFile.
    const ChildProperties result = ConvertChildProperties(file, child.Name, child.ClassName);
    ASSERT_TRUE(result.Lines.has_value());
    EXPECT_EQ(*result.Lines, c.lines);
    EXPECT_EQ(result.ContainerEnd, c.containerEnd);
    // Each child here ends before the file does, so FileEnd stays false.
    EXPECT_FALSE(result.FileEnd);
  }
}

TEST(FormReaderTest, ConvertChildPropertiesAtTheFileEnd) {
  FormTextFile file;
  const std::string text = TextFile("object Form1: TForm1\r\n  object Button1: TButton\r\n");
  ASSERT_TRUE(FindObjectLine(text, file, 2).Found);
  // The file ends right after the child's object line, so there is no statement list at all.
  const ChildProperties atEnd = ConvertChildProperties(file, "Button1", "TButton");
  EXPECT_TRUE(atEnd.FileEnd);
  EXPECT_FALSE(atEnd.Lines.has_value());

  // A file that ends inside the child ends the container.
  const std::string cut = TextFile("object Panel1: TPanel\r\n  object Label1: TLabel\r\n"
                                   "    Caption = 'Name:'\r\n");
  ASSERT_TRUE(FindObjectLine(cut, file, 2).Found);
  const ChildProperties inside = ConvertChildProperties(file, "Label1", "TLabel");
  EXPECT_TRUE(inside.ContainerEnd);
  EXPECT_FALSE(inside.FileEnd);
  // The properties read before the file ends are still converted and wrapped in begin and end.
  EXPECT_EQ(*inside.Lines, (StringList{"begin", "Caption := 'Name:';", "end;"}));
}

TEST(FormReaderTest, BinaryDataOnOneLineIsNotConverted) {
  FormTextFile file;
  const std::string text = TextFile(
      "object Panel1: TPanel\r\n  object Image1: TImage\r\n    Picture.Data = {0A0B0C}\r\n"
      "    Left = 4\r\n  end\r\nend\r\n");
  ASSERT_TRUE(FindObjectLine(text, file, 2).Found);
  const ChildProperties result = ConvertChildProperties(file, "Image1", "TImage");
  ASSERT_TRUE(result.Lines.has_value());
  // A braced binary value on one line is marked as not converted, and the Left property after it
  // is still converted.
  EXPECT_EQ(*result.Lines,
            (StringList{"begin", "{ Picture.Data not converted }", "Left := 4;", "end;"}));
  // The container's end comes right after the child's end, so the container ends too.
  EXPECT_TRUE(result.ContainerEnd);
}

}  // namespace
}  // namespace tarnholt
