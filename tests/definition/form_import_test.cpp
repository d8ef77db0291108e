/*
 * Tests the import of binary form files into a component definition. ImportContainer reads the
 * children of a chosen container component, asks through the UI whether some of their events
 * should be published, adds items for the children it reaches, and reports what it left out.
 * ImportBusinessFields and ReadDatasetFields ask, for each persistent field of a dataset, how it
 * is to be imported and under what name and label. Each test builds its form with FormBytes,
 * writes it through Fixture, and queues the answers a ScriptedUi gives in the order they are
 * asked. It then checks the messages shown, the items made (often against a golden dump), and that
 * the private TMPDIR folder stayed empty.
 */
#include "definition/form_import.h"

#include <gtest/gtest.h>

#include <memory>

#include "definition/item_rules.h"
#include "tests/definition/form_fixtures.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::FormBytes;
using testing::PrivateTempFolder;
using testing::ScriptedUi;

// A panel holding two buttons, a list box, a memo and a nested panel, then
// one more button that the import must not reach.
std::string ContainerForm() {
  FormBytes form;
  form.Header16("FORM1")
      .Object("TForm1", "Form1").Property("Caption").String("Import").End()
      .Object("TLabel", "Label0").Property("Caption").String("Before").End().End()
      .Object("TPanel", "Panel1")
      .Property("Left").Int8(4)
      .Property("Height").Int8(120)
      .Property("Width").Int16(300)
      .End()
      .Object("TButton", "Button1")
      .Property("Caption").String("Don't")
      .Property("Default").Byte(9)
      .Property("OnClick").Ident("Button1Click")
      .End().End()
      .Object("TSpeedButton", "SpeedButton1").Property("Flat").Byte(9).End().End()
      .Object("TListBox", "ListBox1")
      .Property("Items.Strings").Byte(1).String("One").String("Two").End()
      .Property("Sorted").Byte(9)
      .End().End()
      .Object("TMemo", "Memo1")
      .Property("Lines.Strings").Byte(1).String("Memo").End()
      .Property("ScrollBars").Ident("ssVertical")
      .End().End()
      .Object("TPanel", "Panel2").End()
      .Object("TButton", "Button3").End().End()
      .End()
      .Object("TButton", "Button4").End().End()
      .End()
      .End()
      .End();
  return form.Bytes();
}

// temp redirects TMPDIR for the whole test, so its Files() shows anything the import left in the
// temporary folder; the form is written into a separate folder, and its path is stored as the
// definition's FormFile, where ImportContainer and ImportBusinessFields read it.
struct Fixture {
  PrivateTempFolder temp;
  std::string folder = testing::MakeTempFolder();
  std::unique_ptr<ComponentDef> def = std::make_unique<ComponentDef>();

  explicit Fixture(const std::string& formBytes, const std::string& fileName = "Form1.dfm") {
    // The reset gives a definition with Count at zero, so every item counted afterwards comes from
    // the import.
    ResetComponentDef(*def, "/target/");
    def->MainInfo.Form.FormMode = 2;
    def->MainInfo.Form.FormFile = folder + fileName;
    testing::WriteFileBytes(def->MainInfo.Form.FormFile, formBytes);
  }
};

// Answers are consumed in order: list choice 0 takes the first offered container, three answers go
// to the three publishing questions, and mrOk closes the report of what was left out; ListBox1
// raises no question.
TEST(FormImportTest, ImportsAContainerUpToANestedPanelAndNamesWhatItLeftOut) {
  Fixture f(ContainerForm());
  ScriptedUi ui;
  ui.AnswerList(0);         // Panel1 of Panel1 and Panel2
  ui.AnswerMessage(mrYes);  // publish Button1's OnClick
  ui.AnswerMessage(mrNo);   // SpeedButton1's
  ui.AnswerMessage(mrYes);  // Memo1's OnChange
  ui.AnswerMessage(mrOk);   // what was left out
  ImportContainer(*f.def, ui);
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "Publish the OnClick event for Button1, to make it available in the Object "
                "Inspector?",
                "Publish the OnClick event for SpeedButton1, to make it available in the Object "
                "Inspector?",
                "Publish the OnChange event for Memo1, to make it available in the Object "
                "Inspector?",
                // Panel2 ends the import; it, its Button3 and Button4 after it are Panel1's.
                "Not all components of Panel1 were imported. These were not imported: Panel2, "
                "Button3, Button4"}));
  const std::vector<testing::UiCall>& calls = ui.Calls();
  // Every call between the first one, the list, and the last one, the report, must be a
  // Yes/No/Help confirmation with help context 511.
  for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
    EXPECT_EQ(calls[i].message.type, MsgType::Confirmation);
    EXPECT_EQ(calls[i].message.buttons, unsigned(mbYes | mbNo | mbHelp));
    EXPECT_EQ(calls[i].message.helpContext, 511);
  }
  EXPECT_EQ(calls.back().message.type, MsgType::Information);
  EXPECT_EQ(calls.back().message.buttons, unsigned(mbOK));
  testing::ExpectMatchesGolden(testing::DumpDefinition(*f.def),
                               "definition/forms/import_container.txt");
  // The import must not leave a temporary file behind in TMPDIR.
  EXPECT_TRUE(f.temp.Files().empty());
}

// GroupBox1 ends without children of its own, so the import takes the object after it, Label1, as
// its child: the first item's default is the container's Height of 50, and Label1 becomes a
// variable whose code sets its caption. Nothing at all is asked.
TEST(FormImportTest, AContainerWithoutChildrenTakesTheNextObject) {
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").End()
      .Object("TGroupBox", "GroupBox1").Property("Height").Int8(50).End().End()
      .Object("TLabel", "Label1").Property("Caption").String("Name:").End().End()
      .End().End();
  Fixture f(form.Bytes());
  ScriptedUi ui;
  ImportContainer(*f.def, ui);
  ASSERT_EQ(f.def->Count, 3);
  EXPECT_EQ(f.def->Item(1).Prop.PropDefault, "50");
  EXPECT_EQ(f.def->Item(2).Prop.PropDefault, "0");
  EXPECT_EQ(f.def->Item(3).Var.Name, "Label1");
  EXPECT_EQ(*f.def->Item(3).Code, (StringList{"begin", "Caption := 'Name:';", "end;"}));
  EXPECT_TRUE(ui.Calls().empty());
}

TEST(FormImportTest, EachChildIsTheObjectLineAfterTheOneBefore) {
  // Button1 ends at its nested Timer1, which is the next child; Timer1 ends
  // after reading Timer2's object line, which is still the child after it;
  // Timer2's end and Button1's look like the container's and end the import.
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").End()
      .Object("TPanel", "Panel1").End()
      .Object("TLabel", "Label1").End().End()
      .Object("TButton", "Button1").Property("Caption").String("A").End()
      .Object("TTimer", "Timer1").Property("Interval").Int16(500).End().End()
      .Object("TTimer", "Timer2").End().End()
      .End()
      .Object("TEdit", "Edit1").End().End()
      .End()
      .End().End();
  Fixture f(form.Bytes());
  ScriptedUi ui;
  // The first answer declines to publish Button1's OnClick, and the second closes the report that
  // names Edit1.
  ui.AnswerMessage(mrNo);
  ui.AnswerMessage(mrOk);
  ImportContainer(*f.def, ui);
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ui.MessageTexts().back(),
            "Not all components of Panel1 were imported. These were not imported: Edit1");
  std::vector<std::string> variables;
  for (int i = 1; i <= f.def->Count; ++i)
    if (f.def->Item(i).Kind == ItemKind::Variable)
      variables.push_back(f.def->Item(i).Var.Name.str());
  EXPECT_EQ(variables, (std::vector<std::string>{"Label1", "Button1", "Timer1", "Timer2"}));
  // Declining to publish still leaves the handler assignment in Button1's code, and Timer2, which
  // has no properties, gets a bare begin and end.
  EXPECT_EQ(*f.def->Item(4).Code,
            (StringList{"begin", "Caption := 'A';", "OnClick := DoButton1Click;", "end;"}));
  EXPECT_EQ(*f.def->Item(6).Code, (StringList{"begin", "Interval := 500;", "end;"}));
  EXPECT_EQ(*f.def->Item(7).Code, (StringList{"begin", "end;"}));
}

TEST(FormImportTest, AnUpDownChildsHandlerTakesTheButtonPressed) {
  // TUpDown's OnClick is a TUDClickEvent: (Sender: TObject; Button: TUDBtnType).
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").End()
      .Object("TPanel", "Panel1").End()
      .Object("TUpDown", "UpDown1").Property("Max").Int8(9).End().End()
      .End()
      .End().End();
  Fixture f(form.Bytes());
  ScriptedUi ui;
  ImportContainer(*f.def, ui);
  EXPECT_TRUE(ui.Calls().empty());  // not a button: no question
  ASSERT_EQ(f.def->Count, 4);
  EXPECT_EQ(*f.def->Item(3).Code,
            (StringList{"begin", "Max := 9;", "OnClick := DoUpDown1Click;", "end;"}));
  // The handler method's header carries the second parameter of the event type named in the
  // comment above.
  EXPECT_EQ(f.def->Item(4).Method.Header, "DoUpDown1Click(Sender : TObject; Button : TUDBtnType)");
}

// With no container in the form, an Information message names the file and nothing is added;
// cancelling the container list, answered with nullopt, also adds nothing.
TEST(FormImportTest, AFormWithoutContainerOrWithTheChoiceCancelled) {
  {
    FormBytes form;
    form.Header16("FORM1").Object("TForm1", "Form1").End()
        .Object("TButton", "Button1").End().End().End().End();
    Fixture f(form.Bytes());
    ScriptedUi ui;
    ui.AnswerMessage(mrOk);
    ImportContainer(*f.def, ui);
    EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{
                                     f.folder + "Form1.dfm has no container component to read."}));
    EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Information);
    EXPECT_EQ(f.def->Count, 0);
    EXPECT_TRUE(f.temp.Files().empty());
  }
  {
    Fixture f(ContainerForm());
    ScriptedUi ui;
    ui.AnswerList(std::nullopt);
    ImportContainer(*f.def, ui);
    EXPECT_EQ(f.def->Count, 0);
    EXPECT_TRUE(f.temp.Files().empty());
  }
}

// A dataset with five persistent fields.
std::string DatasetForm() {
  // Query1Name and Table12Amount carry prefixes other than Table1, so the suggested names do not
  // depend on the dataset's own name.
  FormBytes form;
  form.Header16("DATAMODULE1")
      .Object("TDataModule", "DataModule1").End()
      .Object("TTable", "Table1").Property("TableName").String("CUSTOMER.DB").End()
      .Object("TFloatField", "Table1CustNo").Property("FieldName").String("CustNo").End().End()
      .Object("TStringField", "Table1Company").End().End()
      .Object("TStringField", "Query1Name").End().End()
      .Object("TCurrencyField", "Table12Amount").End().End()
      .Object("TMemoField", "Table1Note").End().End()
      .End()
      .End()
      .End();
  return form.Bytes();
}

// Builds one scripted dialog answer from the choice, the field's name in the component and its
// display label.
ImportFieldAnswer Answer(int choice, const std::string& name, const std::string& label) {
  ImportFieldAnswer answer;
  answer.choice = choice;
  answer.name = name;
  answer.displayLabel = label;
  return answer;
}

// A property named Note exists before the import, so the last field's property cannot be added. An
// empty name for Company is refused with a message and the dialog is shown again, so six dialogs
// serve five fields.
TEST(FormImportTest, ImportsDatasetFields) {
  Fixture f(DatasetForm(), "Data.dfm");
  ItemDef taken;
  InitPropertyItem(taken, "Note");
  ASSERT_EQ(AddItem(*f.def, taken), aiAdded);
  ScriptedUi ui;
  ui.AnswerImportField(Answer(0, "Custno", "Cust's No"));
  ui.AnswerImportField(Answer(1, "", "Company"));  // refused: no name
  ui.AnswerMessage(mrOk);
  ui.AnswerImportField(Answer(1, "Company", ""));
  ui.AnswerImportField(Answer(2, "", ""));  // left out, no name needed
  ui.AnswerImportField(Answer(1, "Amount", "Amount"));
  ui.AnswerImportField(Answer(0, "Note", "Note"));  // its property is refused
  ImportBusinessFields(*f.def, ui);
  EXPECT_TRUE(ui.AllAnswersUsed());

  std::vector<ImportFieldRequest> asked;
  for (const auto& call : ui.Calls())
    if (call.kind == testing::UiCall::Kind::ImportField) asked.push_back(call.importField);
  ASSERT_EQ(asked.size(), 6u);
  // Each dialog shows the field's object name and class with a suggested name; the repeat for
  // Company shows the name as entered, empty, with the label that was kept.
  const std::pair<const char*, const char*> expected[] = {
      {"Table1CustNo : TFloatField", "Custno"}, {"Table1Company : TStringField", "Company"},
      {"Table1Company : TStringField", ""},     {"Query1Name : TStringField", "Name"},
      {"Table12Amount : TCurrencyField", "Amount"}, {"Table1Note : TMemoField", "Note"},
  };
  for (std::size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(asked[i].fieldInfo, expected[i].first);
    EXPECT_EQ(asked[i].name, expected[i].second);
    // F1 and Help open the business component's page.
    EXPECT_EQ(asked[i].helpContext, 514);
  }
  // The first suggestion fills the label as well as the name.
  EXPECT_EQ(asked[0].displayLabel, "Custno");
  EXPECT_EQ(asked[2].displayLabel, "Company");  // shown again as entered
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{
                "You have not entered a name for the field to be given in the component."}));
  testing::ExpectMatchesGolden(testing::DumpDefinition(*f.def),
                               "definition/forms/import_fields.txt");
  EXPECT_TRUE(f.temp.Files().empty());
}

// A name with a quote could not be a property; the label keeps its quote.
TEST(FormImportTest, ReadDatasetFieldsBuildsTheExpressionsOfIdentifiersOnly) {
  Fixture f(DatasetForm());
  ScriptedUi ui;
  ui.AnswerImportField(Answer(0, "O'Brien", "A"));
  ui.AnswerMessage(mrOk);
  ui.AnswerImportField(Answer(0, "OBrien", "O'Brien"));
  ui.AnswerImportField(Answer(1, "It's", "B"));
  ui.AnswerMessage(mrOk);
  ui.AnswerImportField(Answer(1, "Its", "B"));
  ui.AnswerImportField(Answer(1, "Name", ""));
  ui.AnswerImportField(Answer(2, "Amount", "D"));
  ui.AnswerImportField(Answer(1, "Note", "E"));
  // ReadDatasetFields returns four lists that run in step, one entry per field kept: choice 0
  // gives a CreateMainField expression, choice 1 gives a CreateMainCalcField one with the class
  // and a number, and choice 2 leaves the field out, as it does Amount here. Names with a quote
  // are refused and asked again, which brings two messages, while a label with a quote is kept.
  const DatasetFields fields = ReadDatasetFields(f.def->MainInfo.Form.FormFile, ui);
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ui.MessageTexts().size(), 2u);
  EXPECT_FALSE(fields.Cancelled);
  EXPECT_EQ(fields.Names, (StringList{"OBrien", "Its", "Name", "Note"}));
  EXPECT_EQ(fields.ClassNames,
            (StringList{"TFloatField", "TStringField", "TStringField", "TMemoField"}));
  EXPECT_EQ(fields.Labels, (StringList{"O'Brien", "B", "", "E"}));
  EXPECT_EQ(fields.Exprs,
            (StringList{"CreateMainField('OBrien') as TFloatField",
                        "CreateMainCalcField('Its', TStringField, 30) as TStringField",
                        "CreateMainCalcField('Name', TStringField, 30) as TStringField",
                        "CreateMainCalcField('Note', TMemoField, 0) as TMemoField"}));
  EXPECT_TRUE(f.temp.Files().empty());
}

// Cancelling the third dialog throws away the two answers given before it: only a message is shown
// and no item is added.
TEST(FormImportTest, CancelOnTheThirdFieldImportsNothing) {
  Fixture f(DatasetForm());
  ScriptedUi ui;
  ui.AnswerImportField(Answer(0, "Custno", "Custno"));
  ui.AnswerImportField(Answer(0, "Company", "Company"));
  ui.AnswerImportField(std::nullopt);
  ui.AnswerMessage(mrOk);
  ImportBusinessFields(*f.def, ui);
  EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>{"Importing of fields cancelled."}));
  EXPECT_EQ(f.def->Count, 0);
  EXPECT_TRUE(f.temp.Files().empty());
}

TEST(FormImportTest, NoFieldsAndAFullDefinition) {
  {
    // A form without dataset fields gets a message naming the file, and nothing is added.
    Fixture f(ContainerForm());
    ScriptedUi ui;
    ui.AnswerMessage(mrOk);
    ImportBusinessFields(*f.def, ui);
    EXPECT_EQ(ui.MessageTexts(),
              (std::vector<std::string>{f.folder + "Form1.dfm has no fields to read."}));
    EXPECT_EQ(f.def->Count, 0);
  }
  {
    Fixture f(DatasetForm());
    // kMaxItems - 1 variables fill every place but the last.
    for (int i = 1; i < kMaxItems; ++i) {
      ItemDef item;
      InitVariableItem(item, "V" + std::to_string(i));
      ASSERT_EQ(AddItem(*f.def, item), aiAdded);
    }
    ScriptedUi ui;
    for (int i = 0; i < 5; ++i) ui.AnswerImportField(Answer(0, "F" + std::to_string(i), "L"));
    ui.AnswerMessage(mrOk);
    // The first field takes the last place, so Count reaches kMaxItems with F0 as the last item,
    // and the storage-full error is shown.
    ImportBusinessFields(*f.def, ui);
    EXPECT_EQ(ui.MessageTexts(),
              (std::vector<std::string>{"Storage full -- cannot add more properties, events, "
                                        "methods, or variables to this component."}));
    EXPECT_EQ(ui.Calls().back().message.type, MsgType::Error);
    EXPECT_EQ(f.def->Count, kMaxItems);
    EXPECT_EQ(f.def->Item(kMaxItems).Prop.Name, "F0");
  }
}

// The suggestion must be an identifier: every digit of the dataset's number
// goes, wherever the number ends.
TEST(FormImportTest, SuggestedFieldNames) {
  // Per these cases, "Table12Amount" loses Table and both digits to give "Amount", and
  // "query10NAME" gives "Name", with the first letter raised and the rest lowered. A name without
  // digits, such as "CustomerName", is only recased, to "Customername". "Table12" leaves nothing,
  // and in "Tables2X" the "s" stands between Table and the 2, so "S2x" is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"Table1CustNo", "Custno"}, {"Table12Amount", "Amount"}, {"Query3City", "City"},
      {"query10NAME", "Name"},    {"CustomerName", "Customername"}, {"Table", "Table"},
      {"Table12", ""},            {"Tables2X", "S2x"},
  };
  for (const auto& [objectName, suggested] : cases)
    EXPECT_EQ(SuggestedFieldName(objectName), suggested) << objectName;
  // DropLeadingDigits removes only the run at the front: "12X3" keeps the 3 after the X, and an
  // empty string stays empty.
  EXPECT_EQ(DropLeadingDigits("12X3"), "X3");
  EXPECT_EQ(DropLeadingDigits(""), "");
}

// The dialog's rule also holds for an answer that comes from anywhere else.
TEST(FormImportTest, AskImportFieldShowsTheDialogAgainUntilTheNameIsAnIdentifier) {
  // Each refused answer brings a message built by ImportFieldRefusal from the name alone, as the
  // empty labels below show, and the same request is shown again. "2amount" begins with a digit
  // and "My field" holds a space; "My_field" is accepted and returned.
  ScriptedUi ui;
  ui.AnswerImportField(Answer(0, "2amount", "Amount"));
  ui.AnswerMessage(mrOk);
  ui.AnswerImportField(Answer(1, "My field", "Amount"));
  ui.AnswerMessage(mrOk);
  ui.AnswerImportField(Answer(1, "My_field", "Amount"));
  ImportFieldRequest request;
  request.fieldInfo = "Table12Amount : TCurrencyField";
  request.name = request.displayLabel = "Amount";
  const auto answer = AskImportField(ui, request);
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->name, "My_field");
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{ImportFieldRefusal(Answer(0, "2amount", "")),
                                      ImportFieldRefusal(Answer(0, "My field", ""))}));
  EXPECT_EQ(ui.MessageTexts()[0],
            "\"2amount\" cannot be the field's name in the component: a name begins with a "
            "letter or \"_\" and holds only letters, digits and \"_\".");
}

}  // namespace
}  // namespace tarnholt
