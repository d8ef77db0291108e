/*
 * Tests the dialog that adds a data link's items to the definition: its proposed names, the
 * warning for names other than the standard ones, the suffix for a second link, the three input
 * boxes of a read-write link, and the refusals for empty, duplicate, taken or malformed names. Run
 * shows the dialog modally and runs the given steps inside it. The scripted UI answers message
 * boxes and input boxes in the order they were queued, and its calls pile up across runs in one
 * test. RefusedOk clicks OK and expects the dialog to stay open, the sign that a name was refused.
 */
#include "designer/dialogs/add_data_link_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "definition/item_rules.h"
#include "tests/designer/dialogs/dialog_fixture.h"
#include "tests/designer/window_fixture.h"

namespace tarnholt {
namespace {

using testing::Shown;
using testing::Text;
using Lines = std::vector<std::string>;

// The warning is kWarningStart, then the field property's name, then kWarningEnd.
const char kWarningStart[] =
    "Because you are not using both \"DataSource\" and \"DataField\" as the property names, a "
    "drop-down list of fields will not appear for ";
const char kWarningEnd[] =
    " unless you generate a \"field names\" property editor for it.  \n\n"
    "Are you sure you want to use these names?";

class AddDataLinkDlgTest : public testing::DialogTest {
 protected:
  Lines ItemNames() const {
    Lines names;
    for (int i = 1; i <= CurrentDef->Count; ++i) names.push_back(ItemName(CurrentDef->Item(i)));
    return names;
  }
  // Clicks OK, which must keep the dialog open.
  void RefusedOk() {
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
  }

  // One dialog with no parent and the fixture's UI, reused by every Run in a test.
  TAddDataLinkDlg dialog{nullptr, ui};
};

TEST_F(AddDataLinkDlgTest, TheStandardNamesAddAReadOnlyLinkWithoutAWarning) {
  dialog.ReadOnlyLink = true;
  // mrOk dismisses the information box shown after the link is added.
  ui.AnswerMessage(mrOk);
  const int result = Run(dialog, [&] {
    EXPECT_EQ(Text(dialog.DataSourceName->text()), "DataSource");
    EXPECT_EQ(Text(dialog.DataFieldName->text()), "DataField");
    EXPECT_EQ(Text(dialog.FieldDataLinkName->text()), "FDataLink");
    EXPECT_EQ(Text(dialog.DataChangeName->text()), "DataChange");
    // Any case of letters will do.
    Retype(dialog.DataFieldName, "datafield");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(dialog.Caption(), "Add read-only data link");
  // The items are added as the source and field properties, then the DataChange handler, then the
  // link variable.
  EXPECT_EQ(ItemNames(), (Lines{"DataSource", "Datafield", "DataChange", "FDataLink"}));
  EXPECT_EQ(Boxes(), std::vector<Shown>{Information(
                         "Data link added.  You can add code in the DataChange method to respond "
                         "to data changes.",
                         "Add read-only data link")});
}

TEST_F(AddDataLinkDlgTest, OtherNamesAreWarnedAboutFirst) {
  dialog.ReadOnlyLink = true;
  // The first warning is answered No, which keeps the dialog open; the second is answered Cancel,
  // which closes it with mrCancel.
  ui.AnswerMessage(mrNo);      // stays open
  ui.AnswerMessage(mrCancel);  // ends the dialog, nothing added
  int result = Run(dialog, [&] {
    Retype(dialog.DataFieldName, "Column");
    RefusedOk();
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(CurrentDef->Count, 0);
  const Shown warning{MsgType::Confirmation, "Add read-only data link",
                      kWarningStart + std::string("Column") + kWarningEnd};
  EXPECT_EQ(Boxes(), (std::vector<Shown>{warning, warning}));
  // The warning offers Yes, No and Cancel.
  EXPECT_EQ(ui.Calls().back().message.buttons, unsigned{mbYes | mbNo | mbCancel});

  // Yes accepts the non-standard name and mrOk dismisses the added box, so both runs show the same
  // warning text.
  ui.AnswerMessage(mrYes);
  ui.AnswerMessage(mrOk);
  result = Run(dialog, [&] {
    Retype(dialog.DataSourceName, "Source");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(ItemNames(), (Lines{"Source", "DataField", "DataChange", "FDataLink"}));
}

TEST_F(AddDataLinkDlgTest, ASecondLinkProposesNamesEndingInTwoAndRefusesATakenName) {
  ItemDef item;
  InitPropertyItem(item, "datafield2");
  // An existing "datafield2" in lower case makes the proposed DataField2 taken, as names are
  // compared without case.
  testing::AppendItem(*CurrentDef, item);
  dialog.SecondLink = true;
  dialog.ReadOnlyLink = true;
  // The names with a 2 are not the standard ones, so each OK warns first: Yes, the taken-name box,
  // then Yes again and the added box.
  for (int answer : {mrYes, mrOk, mrYes, mrOk}) ui.AnswerMessage(answer);
  const int result = Run(dialog, [&] {
    EXPECT_EQ(Text(dialog.DataSourceName->text()), "DataSource2");
    EXPECT_EQ(Text(dialog.DataFieldName->text()), "DataField2");
    EXPECT_EQ(Text(dialog.FieldDataLinkName->text()), "FDataLink2");
    EXPECT_EQ(Text(dialog.DataChangeName->text()), "DataChange2");
    RefusedOk();
    Retype(dialog.DataFieldName, "DataField3");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  const std::vector<Shown> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  // boxes[1] is the refusal that came after the first warning.
  EXPECT_EQ(boxes[1], Information("DataField2 is already in the component definition.",
                                  "Add read-only data link"));
  // The new items come after the item that was already there.
  EXPECT_EQ(ItemNames(),
            (Lines{"datafield2", "DataSource2", "DataField3", "DataChange2", "FDataLink2"}));
}

TEST_F(AddDataLinkDlgTest, AReadWriteLinkAsksForThreeMoreHandlers) {
  dialog.ReadOnlyLink = false;
  ui.AnswerInput("UpdateData");
  // The second input box is cancelled, which ends the dialog with mrOk but adds nothing.
  ui.AnswerInput(std::nullopt);  // cancelled: nothing added, and the dialog ends
  int result = Run(dialog, [&] { Click(dialog.OKBtn); });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(dialog.Caption(), "Add read-write data link");
  EXPECT_EQ(CurrentDef->Count, 0);
  ASSERT_EQ(ui.Calls().size(), 2u);
  EXPECT_EQ(ui.Calls()[0].caption, "Add read-write data link");
  EXPECT_EQ(ui.Calls()[0].prompt, "New or existing OnUpdateData handler:");
  // Each input box proposes the handler's event name without its "On".
  EXPECT_EQ(ui.Calls()[0].value, "UpdateData");
  EXPECT_EQ(ui.Calls()[1].prompt, "New or existing OnEditingChange handler:");
  EXPECT_EQ(ui.Calls()[1].value, "EditingChange");

  for (const char* name : {"UpdateData", "EditingChange", "StateChange"}) ui.AnswerInput(name);
  ui.AnswerMessage(mrOk);
  result = Run(dialog, [&] { Click(dialog.OKBtn); });
  EXPECT_EQ(result, mrOk);
  // Calls are not reset between runs, so index 4 is the third input box of the second run.
  EXPECT_EQ(ui.Calls()[4].prompt, "New or existing OnActiveChange handler:");
  EXPECT_EQ(ui.Calls()[4].value, "ActiveChange");
  // The three handlers follow the four link items.
  EXPECT_EQ(ItemNames(), (Lines{"DataSource", "DataField", "DataChange", "FDataLink", "UpdateData",
                                "EditingChange", "StateChange"}));
  EXPECT_EQ(Boxes(), std::vector<Shown>{Information(
                         "Data link added.  See the code comments in the new methods to make the "
                         "component respond to changes in the data, and vice-versa.",
                         "Add read-write data link")});
}

// Items without a name or two items of one name would make a definition that
// cannot be saved: the dialog refuses them and adds nothing.
TEST_F(AddDataLinkDlgTest, EmptyOrEqualNamesAreRefused) {
  dialog.ReadOnlyLink = false;
  // Six mrOk answers dismiss the six refusals listed below.
  for (int i = 0; i < 6; ++i) ui.AnswerMessage(mrOk);
  // The first input box is answered with an empty name.
  ui.AnswerInput("");  // an unnamed handler
  const int result = Run(dialog, [&] {
    // Each name is blanked, refused and restored in turn, so only one is ever empty.
    for (auto [edit, missing] : {std::pair{dialog.DataSourceName, "DataSource"},
                                 {dialog.DataFieldName, "DataField"},
                                 {dialog.FieldDataLinkName, "FDataLink"},
                                 {dialog.DataChangeName, "DataChange"}}) {
      Retype(edit, "");
      RefusedOk();
      Retype(edit, missing);
    }
    // The filter turns this into "Datasource", which equals DataSource without case and names the
    // refusal.
    Retype(dialog.DataChangeName, "datasource");
    RefusedOk();
    Retype(dialog.DataChangeName, "DataChange");
    // All four names now pass, so the first input box appears, and its empty answer is refused.
    RefusedOk();  // the handler of the first input box is missing
    Click(dialog.CancelBtn);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(CurrentDef->Count, 0);
  EXPECT_EQ(Boxes(),
            (std::vector<Shown>{
                Information("You have not entered a name for the data source property."),
                Information("You have not entered a name for the data field name property."),
                Information("You have not entered a name for the data link variable."),
                Information("You have not entered a name for the OnDataChange handler."),
                Information("Datasource is entered for two of the new items.  Each needs a name "
                            "of its own.",
                            "Add read-write data link"),
                Information("You have not entered a name for the OnUpdateData handler."),
            }));
}

// The link's code calls its three further handlers by name: each is refused
// with its reason unless it is an identifier that no other new item has and
// that is free or names a handler the link can call.
TEST_F(AddDataLinkDlgTest, AReadWriteLinksHandlersAreRefusedWithTheirReasons) {
  ItemDef item;
  // Three existing items: a procedure Refresh, a function Changed and a property Active.
  InitMethodItem(item, "Refresh(Sender : TObject)");
  testing::AppendItem(*CurrentDef, item);
  InitMethodItem(item, "Changed : Boolean");
  item.Method.MethodKind = mkFunction;
  testing::AppendItem(*CurrentDef, item);
  InitPropertyItem(item, "Active");
  testing::AppendItem(*CurrentDef, item);
  // Every refused case must leave the count of items as it is here.
  const int itemsBefore = CurrentDef->Count;
  auto notAName = [](const std::string& name) {
    return "\"" + name +
           "\" is not a valid handler name: a handler name begins with a letter or an "
           "underscore, followed by letters, digits and underscores only.";
  };
  auto twice = [](const std::string& name) {
    return name + " is entered for two of the new items.  Each needs a name of its own.";
  };
  struct Case {
    Lines typed;  // into the input boxes, up to the refused one
    std::string refusal;
  };
  // Each case types into the input boxes until the refused one; Changed is refused because it is a
  // function, and SetActive because property Active exists.
  const Case cases[] = {
      {{"Update Data"}, notAName("Update Data")},
      {{"2Update"}, notAName("2Update")},
      {{"Update;"}, notAName("Update;")},
      {{"datasource"}, twice("datasource")},
      {{"DataChange"}, twice("DataChange")},
      {{"UpdateData", "EditingChange", "updatedata"}, twice("updatedata")},
      {{"Active"}, "Active is already in the component definition."},
      {{"UpdateData", "SetActive"},
       "SetActive is reserved for the write method for property Active."},
      {{"Changed"}, "Changed is already in the component definition."},
      {{"UpdateData", "EditingChange", "Notification"},
       "Notification is the name of an automatically generated method."},
  };
  dialog.ReadOnlyLink = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.back());
    // The typed names answer the input boxes in order, and mrOk dismisses the refusal, after which
    // the dialog is cancelled.
    for (const std::string& name : c.typed) ui.AnswerInput(name);
    ui.AnswerMessage(mrOk);
    const std::size_t boxesBefore = Boxes().size();
    EXPECT_EQ(Run(dialog, [&] {
                RefusedOk();
                Click(dialog.CancelBtn);
              }),
              mrCancel);
    EXPECT_EQ(Boxes().size(), boxesBefore + 1);
    EXPECT_EQ(Boxes().back(), Information(c.refusal, "Add read-write data link"));
    EXPECT_EQ(CurrentDef->Count, itemsBefore);
  }

  // A handler that is there already is called again, not added twice.
  for (const char* name : {"refresh", "EditingChange", "ActiveChange"}) ui.AnswerInput(name);
  ui.AnswerMessage(mrOk);
  EXPECT_EQ(Run(dialog, [&] { Click(dialog.OKBtn); }), mrOk);
  EXPECT_EQ(ItemNames(), (Lines{"Refresh", "Changed", "Active", "DataSource", "DataField",
                                "DataChange", "FDataLink", "EditingChange", "ActiveChange"}));
  // Every queued answer was used, so no case consumed more or fewer input boxes than expected.
  EXPECT_TRUE(ui.AllAnswersUsed());
}

// The filter lets a digit to the front when the letter before it goes.
TEST_F(AddDataLinkDlgTest, ANameWhoseDigitWasMovedToItsFrontIsRefused) {
  dialog.ReadOnlyLink = true;
  ui.AnswerMessage(mrOk);
  const int result = Run(dialog, [&] {
    // Deleting the leading X leaves "2Link", which the filter lets stand.
    Retype(dialog.FieldDataLinkName, "X2Link");
    QTest::keyClick(dialog.FieldDataLinkName, Qt::Key_Home);
    QTest::keyClick(dialog.FieldDataLinkName, Qt::Key_Delete);
    EXPECT_EQ(Text(dialog.FieldDataLinkName->text()), "2Link");
    RefusedOk();
    Click(dialog.CancelBtn);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(CurrentDef->Count, 0);
  // The link variable's refusal uses the identifier wording rather than the handler wording.
  EXPECT_EQ(Boxes(), std::vector<Shown>{Information(
                         "\"2Link\" is not a valid identifier: an identifier begins with a letter "
                         "or an underscore, followed by letters, digits and underscores only.",
                         "Add read-only data link")});
}

TEST_F(AddDataLinkDlgTest, TheNamesAreFilteredAsIdentifiersAndHelpIsAtHand) {
  const int result = Run(dialog, [&] {
    // The same filter applies to every name field: the space and "!" are removed and the first
    // letter is raised.
    for (QLineEdit* edit : {dialog.DataSourceName, dialog.DataFieldName, dialog.FieldDataLinkName,
                            dialog.DataChangeName}) {
      Retype(edit, "my field!");
      EXPECT_EQ(Text(edit->text()), "Myfield");
    }
    Click(dialog.HelpBtn);
    Click(dialog.CancelBtn);
  });
  EXPECT_EQ(result, mrCancel);
  // The help button asks for a numbered topic in the installed help file.
  EXPECT_EQ(help.requests, std::vector<testing::HelpRequest>{
                               testing::TopicRequest("/opt/tarnholt/Tarnholt.hlp", 343)});
}

}  // namespace
}  // namespace tarnholt
