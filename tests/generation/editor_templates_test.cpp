/*
 * Tests the property-editor templates. Each test builds a PropertyDef whose editor settings pick
 * one kind, writes its class declaration or implementation into a StringLineWriter, and compares
 * the split lines. Methods reduces a text to the comma-joined names of its routine headings, so
 * one table can check, for each kind, which methods are declared and implemented and in what
 * order. Other tests pin single lines by index: scope-line indents, string-list types, the form
 * comment and names copied as given. Kind zero and kinds past the table produce no text and no
 * base class.
 */
#include "generation/editor_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"

namespace tarnholt {
namespace {

// Every editor built here has the property name Value and DefEdit off. The kind is narrowed to
// std::uint8_t, so 255 is the largest kind reachable without wrapping. editorClass becomes the
// class name on the declaration's first line.
PropertyDef EditorProperty(int kind, std::string_view type, std::string_view editorClass = "TMyEditor") {
  PropertyDef prop;
  prop.Name = "Value";
  prop.PropType = type;
  prop.Editor.DefEdit = false;
  prop.Editor.EC = "MyEdits";
  prop.Editor.EU = editorClass;
  prop.Editor.EditorKind = static_cast<std::uint8_t>(kind);
  return prop;
}

// Kinds that use a form name this class in their FormInstance variable and its Create call, as the
// form-comment test checks.
FormDef EditorForm() {
  FormDef form;
  form.FormClass = "TValueForm";
  form.FormName = "ValueForm";
  form.FormUnit = "Valuefrm";
  return form;
}

// The declaration writer receives only prop.Editor, not the property's type, which the string-list
// test relies on.
std::vector<std::string> Declaration(const PropertyDef& prop) {
  StringLineWriter out;
  WritePropertyEditorDecl(out, prop.Editor);
  return SplitLines(out.Text());
}

// The implementation writer gets the whole property and the fixed form, so the property type can
// appear in its text.
std::vector<std::string> Implementation(const PropertyDef& prop) {
  StringLineWriter out;
  WritePropertyEditorImpl(out, prop, EditorForm());
  return SplitLines(out.Text());
}

// The method headings of a text: the lines that open a routine at the margin.
std::string Methods(const std::vector<std::string>& lines, std::string_view prefix) {
  std::string methods;
  for (const std::string& line : lines) {
    std::string_view text = line;
    // Leading spaces are skipped, so indented headings in a declaration count as well. A blank
    // line has no start and is passed over.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) continue;
    text.remove_prefix(start);
    if (text.starts_with("procedure ") || text.starts_with("function ")) {
      // Drops the keyword and the space after it; the check above guarantees that space exists, so
      // find cannot return npos here.
      text.remove_prefix(text.find(' ') + 1);
      // Strips the class qualifier: "TMyEditor.GetValues(Proc : TGetStrProc);" becomes
      // "GetValues(Proc : TGetStrProc);".
      if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
      // The name ends at the first space, semicolon or parenthesis, so "GetAttributes :
      // TPropertyAttributes; override;" yields GetAttributes. With none of these, substr given
      // npos keeps the whole rest.
      const std::size_t end = text.find_first_of(" ;(");
      if (!methods.empty()) methods += ",";
      methods += std::string(text.substr(0, end));
    }
  }
  return methods;
}

TEST(EditorTemplatesTest, EachKindWritesItsMethodsInOrderAndItsClosingLine) {
  struct Case {
    int kind;
    std::string_view base;
    std::string_view declared;
    std::string_view implemented;
    std::string_view lastLine;
  };
  // Kinds 11, 12 and 18 declare GetAttributes before GetValues but implement them in the other
  // order. Kinds 16 and 18 end with a blank line instead of "end;", and kind 17 has only
  // GetValues.
  const Case cases[] = {
      {1, "TOrdinalProperty", "Edit,GetAttributes,GetValue", "Edit,GetAttributes,GetValue", "end;"},
      {2, "TIntegerProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {3, "TIntegerProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {4, "TIntegerProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {5, "TFloatProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {6, "TFloatProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {7, "TFloatProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {8, "TStringProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {9, "TStringProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {10, "TStringProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {11, "TStringProperty", "GetAttributes,GetValues", "GetValues,GetAttributes", "end;"},
      {12, "TStringProperty", "GetAttributes,GetValues", "GetValues,GetAttributes", "end;"},
      {13, "TStringProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {14, "TStringProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {15, "TStringProperty", "Edit,GetAttributes,GetValue,SetValue",
       "Edit,GetAttributes,GetValue,SetValue", "end;"},
      {16, "TClassProperty", "Edit,GetAttributes", "Edit,GetAttributes", ""},
      {17, "TComponentProperty", "GetValues", "GetValues", "end;"},
      {18, "TStringProperty", "GetAttributes,GetValues", "GetValues,GetAttributes", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    const PropertyDef prop = EditorProperty(c.kind, "String");
    const auto decl = Declaration(prop);
    // ASSERT ends this kind before front and back are read on too short a result; three lines are
    // a heading, one method and the closing end.
    ASSERT_GE(decl.size(), 3u);
    EXPECT_EQ(decl.front(), "  TMyEditor = class(" + std::string(c.base) + ")");
    EXPECT_EQ(decl.back(), "  end;");
    EXPECT_EQ(Methods(decl, ""), c.declared);
    // The base class reported on its own must match the one written into the heading.
    EXPECT_EQ(EditorBaseClass(c.kind), c.base);

    const auto impl = Implementation(prop);
    ASSERT_FALSE(impl.empty());
    EXPECT_EQ(Methods(impl, "TMyEditor."), c.implemented);
    EXPECT_EQ(impl.back(), c.lastLine);
    // Each body ends before the next heading: no two routines run together.
    for (std::size_t i = 1; i < impl.size(); ++i) {
      // Unlike Methods, only headings at the very margin count here. Starting at index 1 leaves
      // the first line unchecked, and the message adds one to give a 1-based line.
      if (impl[i].starts_with("procedure ") || impl[i].starts_with("function ")) {
        EXPECT_EQ(impl[i - 1], "") << "line " << i + 1;
      }
    }
  }
}

TEST(EditorTemplatesTest, KindZeroAndUnknownKindsWriteNothing) {
  // 19 is one past the last kind in the table above, and 255 is the largest value the uint8_t kind
  // field holds.
  for (int kind : {0, 19, 255}) {
    const PropertyDef prop = EditorProperty(kind, "String");
    EXPECT_TRUE(Declaration(prop).empty()) << kind;
    EXPECT_TRUE(Implementation(prop).empty()) << kind;
    EXPECT_EQ(EditorBaseClass(kind), "") << kind;
  }
}

TEST(EditorTemplatesTest, CaptionsAreTheKindListInOrder) {
  const auto& captions = EditorKindCaptions();
  EXPECT_EQ(captions[0], "Do not generate this editor");
  EXPECT_EQ(captions[1], "Boolean property (message box)");
  EXPECT_EQ(captions[7], "Floating-point (edit and view in dialog only)");
  EXPECT_EQ(captions[15], "String property (directory name dialog)");
  EXPECT_EQ(captions[18], "String property (drop-down list of data field names)");
  // Checks every kind below kEditorKindCount: only 2 to 10 and 16 need a form.
  for (int kind = 0; kind < kEditorKindCount; ++kind)
    EXPECT_EQ(EditorKindNeedsForm(kind), (kind >= 2 && kind <= 10) || kind == 16) << kind;
}

TEST(EditorTemplatesTest, ScopeLineIndentDiffersForValueListKinds) {
  // The value-list kinds give exactly five lines, with the scope line indented four spaces and
  // methods six. Kind 17 below gives four lines with indents of three and four.
  for (int kind : {11, 12, 18}) {
    const auto decl = Declaration(EditorProperty(kind, "String"));
    ASSERT_EQ(decl.size(), 5u);
    EXPECT_EQ(decl[1], "    public");
    EXPECT_EQ(decl[2], "      function GetAttributes : TPropertyAttributes; override;");
  }
  const auto decl = Declaration(EditorProperty(17, "TButton"));
  EXPECT_EQ(decl, (std::vector<std::string>{"  TMyEditor = class(TComponentProperty)", "   public",
                                            "    procedure GetValues(Proc : TGetStrProc); override;",
                                            "  end;"}));
}

TEST(EditorTemplatesTest, StringListTypesBecomeTStringListInTheImplementationOnly) {
  // Matching ignores case and accepts both TStrings and TStringList. Each spelling becomes
  // TStringList in the variable, the Create call, the cast of GetOrdValue and the form comment.
  for (std::string_view type : {"TStrings", "TSTRINGS", "tstringlist", "TStringList"}) {
    SCOPED_TRACE(std::string(type));
    const PropertyDef prop = EditorProperty(16, type);
    const auto impl = Implementation(prop);
    ASSERT_GE(impl.size(), 7u);
    EXPECT_EQ(impl[2], "   Value : TStringList;");
    EXPECT_EQ(impl[5], "  Value := TStringList.Create;");
    EXPECT_EQ(impl[6], "  Value.Assign(TStringList(GetOrdValue));");
    EXPECT_EQ(impl[9], "    { Form must have a public field named Value of type TStringList");
    for (const std::string& line : Declaration(prop)) EXPECT_EQ(line.find("TString"), std::string::npos);
  }
  // Other names keep their spelling.
  const auto impl = Implementation(EditorProperty(16, "TStringsEx"));
  // TStringsEx starts like TStrings, so the match is on the whole name, not on its start.
  EXPECT_EQ(impl[2], "   Value : TStringsEx;");
}

TEST(EditorTemplatesTest, FormCommentJoinsTheTypeOnlyForStringKinds) {
  for (int kind : {2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const auto impl = Implementation(EditorProperty(kind, "TMyType"));
    ASSERT_GE(impl.size(), 9u);
    // Kinds 8 to 10 put the type straight after "of type" with no space; kinds 2 to 7 put one
    // space there.
    EXPECT_EQ(impl[8], kind >= 8 ? "    { Form must have a public field named Value of typeTMyType"
                                 : "    { Form must have a public field named Value of type TMyType")
        << kind;
    EXPECT_EQ(impl[3], "   FormInstance : TValueForm;");
    EXPECT_EQ(impl[6], "  FormInstance := TValueForm.Create(Application);");
  }
  // Float kinds read and write through GetFloatValue and SetFloatValue, and string kinds through
  // GetStrValue and SetStrValue. Integer kinds write through SetOrdValue after an Integer cast of
  // the form's value.
  EXPECT_EQ(Implementation(EditorProperty(5, "Double"))[5], "  Value := GetFloatValue;");
  EXPECT_EQ(Implementation(EditorProperty(6, "Double"))[15], "       SetFloatValue(FormInstance.Value);");
  EXPECT_EQ(Implementation(EditorProperty(9, "String"))[5], "  Value := GetStrValue;");
  EXPECT_EQ(Implementation(EditorProperty(10, "String"))[15], "       SetStrValue(FormInstance.Value);");
  EXPECT_EQ(Implementation(EditorProperty(3, "Integer"))[15],
            "       SetOrdValue(Integer(FormInstance.Value));");
}

TEST(EditorTemplatesTest, BooleanEditorNamesWhateverTypeTheProperty) {
  // Kind 1 declares Value with the property type as given, here Word; impl[22] is the branch taken
  // on a Yes answer.
  const auto impl = Implementation(EditorProperty(1, "Word"));
  EXPECT_EQ(impl[5], "   Value : Word;");
  EXPECT_EQ(impl[22], "        if BoxResult = idYes then ");
}

TEST(EditorTemplatesTest, DataFieldEditorHoldsTheComponentAsTPersistent) {
  const auto impl = Implementation(EditorProperty(18, "String"));
  ASSERT_GE(impl.size(), 14u);
  EXPECT_EQ(impl[7], "   Instance : TPersistent;");
  EXPECT_EQ(impl[13], "     Instance := GetComponent(0);");
}

TEST(EditorTemplatesTest, LongestNamesAreWrittenWhole) {
  // 2 spaces of indent, 32 name characters and 28 for " = class(TComponentProperty)" give 62, so
  // nothing is cut.
  const std::string name(32, 'E');
  const auto decl = Declaration(EditorProperty(17, "TButton", name));
  EXPECT_EQ(decl[0], "  " + name + " = class(TComponentProperty)");
  EXPECT_EQ(decl[0].size(), 62u);
  // A name that spells a placeholder is not filled in a second time.
  const auto impl = Implementation(EditorProperty(17, "%FORM%", "T%TYPE%"));
  EXPECT_EQ(impl[0], "procedure T%TYPE%.GetValues(Proc : TGetStrProc);");
  // Kind 17 writes the property type as the class tested with "is", here kept verbatim as %FORM%.
  EXPECT_EQ(impl[10], "    if (Component is %FORM%) ");
}

}  // namespace
}  // namespace tarnholt
