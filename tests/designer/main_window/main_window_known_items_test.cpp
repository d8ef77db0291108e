// What the main window knows of items beyond their names: an inherited
// event the parent cannot have is refused when added, an overridden
// standard event's handler is warned of when left unless it is the event's
// dispatch method, and the links of properties follow their sub-component
// variable's rename and are asked about when it is deleted.

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "definition/item_rules.h"
#include "generation/definition_check.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/designer/window_fixture.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::ClickBox;
using testing::Text;

class KnownItemsTest : public testing::MainWindowDriving {
 protected:
  void ShowInheritedEvents() {
    ClickTab(kEventsPage);
    QTest::mouseClick(window->ShowInheritedEventsBtn, Qt::LeftButton);
  }

  // The sample's FTimer with Linked and Enabled2 linked with it, and a
  // second timer FClock with Tick linked with it.
  static ComponentDef LinkedDefinition() {
    ComponentDef def = testing::SampleDefinition();
    ItemDef clock;
    InitVariableItem(clock, "FClock");
    clock.Var.DataType = "TTimer";
    clock.Var.IsObject = true;
    clock.Var.IsSubComponent = true;
    clock.Var.Sc = scPrivate;
    testing::AppendItem(def, clock);
    auto link = [&def](const std::string& name, const std::string& type, const std::string& to) {
      ItemDef prop;
      InitPropertyItem(prop, name);
      prop.Prop.PropType = type;
      prop.Prop.Link = to;
      prop.Prop.RM = true;
      prop.Prop.WM = true;
      testing::AppendItem(def, prop);
    };
    for (int i = 1; i <= def.Count; ++i)
      if (ItemName(def.Item(i)) == "Linked") def.Item(i).Prop.Link = "FTimer.Interval";
    link("Enabled2", "Boolean", "FTimer.Enabled");
    link("Tick", "Cardinal", "FClock.Interval");
    return def;
  }

  std::string LinkOf(const std::string& property) {
    for (int i = 1; i <= CurrentDef->Count; ++i)
      if (ItemName(Item(i)) == property) return Item(i).Prop.Link;
    ADD_FAILURE() << "no property " << property;
    return {};
  }
  bool HasItem(const std::string& name) {
    for (int i = 1; i <= CurrentDef->Count; ++i)
      if (ItemName(Item(i)) == name) return true;
    return false;
  }

  void DeleteVariable(const std::string& line, int deleteAnswer, int linksAnswer) {
    ClickLine(kVariablesPage, line);
    ui.AnswerMessage(deleteAnswer);
    if (deleteAnswer == mrYes) ui.AnswerMessage(linksAnswer);
    QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  }
};

// The focus and key events on a graphic control, also on a class registered
// with a graphic ancestor; a windowed control and a class the catalogue does
// not know take them.
TEST_F(KnownItemsTest, AnEventTheParentCannotHaveIsRefusedWhenAdded) {
  struct Case {
    const char* parent;
    const char* ancestor;
    const char* typed;  // after the dialog's "On"
    const char* refusal;
  };
  const Case cases[] = {
      {"TGraphicControl", "TGraphicControl", "Enter",
       "The inherited event OnEnter is not an event of TGraphicControl: it is a graphic control, "
       "which takes neither the focus nor keys, so it has none of OnEnter, OnExit, OnKeyDown, "
       "OnKeyPress and OnKeyUp."},
      {"TLedBase", "TSpeedButton", "keyPress",
       "The inherited event OnKeyPress is not an event of TLedBase: it is a graphic control, as "
       "its ancestor TSpeedButton is, which takes neither the focus nor keys, so it has none of "
       "OnEnter, OnExit, OnKeyDown, OnKeyPress and OnKeyUp."},
      {"TCustomControl", "TCustomControl", "Enter", nullptr},
      {"TMyControl", "TMyControl", "KeyDown", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent);
    ComponentDef def = testing::SampleDefinition();
    def.MainInfo.ParentClassName = c.parent;
    def.MainInfo.VCLAncestorName = c.ancestor;
    Open(def);
    ShowInheritedEvents();
    if (c.refusal != nullptr) ui.AnswerMessage(mrOk);
    Add(c.typed);
    if (c.refusal != nullptr) {
      EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform(c.refusal, "Add")});
      EXPECT_EQ(CurrentDef->Count, 13);
      EXPECT_FALSE(window->Modified);
    } else {
      EXPECT_TRUE(NewBoxes().empty());
      ASSERT_EQ(CurrentDef->Count, 14);
      EXPECT_EQ(LastItem().Event.Name.str(), std::string("On") + c.typed);
      EXPECT_TRUE(LastItem().Event.Ov);
    }
  }
}

// As with a handler that clashes, the warning lets the focus go and
// generating refuses what was left.
TEST_F(KnownItemsTest, AnOverriddenEventsHandlerThatIsNotItsDispatchMethodIsWarnedOf) {
  ComponentDef def = LinkedDefinition();
  def.MainInfo.ParentClassName = "TCustomControl";
  def.MainInfo.VCLAncestorName = "TCustomControl";
  Open(def);
  ShowInheritedEvents();
  Add("KeyDown");
  ClickLine(kEventsPage, "OnKeyDown");

  // Another spelling of the table's declaration is the same method.
  Retype(window->HandlerDecl, "keydown( var Key : Word;  Shift : TShiftState )");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(DefinitionProblem(*CurrentDef), "");

  // The default code of OnKeyDown names Key itself.
  const std::string renamed = "KeyDown(var Code : Word; Shift : TShiftState)";
  const std::string problem = "The handler " + renamed +
                              " of the inherited event OnKeyDown names its parameters otherwise "
                              "than its default code, which uses those of KeyDown(var Key: Word; "
                              "Shift: TShiftState).  Name them so, or write its code (Code on "
                              "the Events page).";
  ui.AnswerMessage(mrOk);
  Retype(window->HandlerDecl, renamed);
  Leave();
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("Warning: " + problem)});
  EXPECT_FALSE(IsActive(window->HandlerDecl));
  EXPECT_EQ(LastItem().Event.HandlerDecl.str(), renamed);
  EXPECT_EQ(DefinitionProblem(*CurrentDef), problem);

  // Not overridden, the handler is not declared.
  ClickBox(window->OverrideHandlerCheckBox);
  ASSERT_FALSE(LastItem().Event.Ov);
  Retype(window->HandlerDecl, "Pressed");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(DefinitionProblem(*CurrentDef), "");
}

// The name typed anew passes through an empty field and through the other
// timer's name; the links of FTimer follow it all the way, FClock's stay.
TEST_F(KnownItemsTest, LinksFollowTheirVariablesRename) {
  Open(LinkedDefinition());
  ClickLine(kPropertiesPage, "Linked : String");
  ClickLine(kVariablesPage, "FTimer : TTimer");
  Retype(window->VariableName, "FClock2");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(LinkOf("Linked"), "FClock2.Interval");
  EXPECT_EQ(LinkOf("Enabled2"), "FClock2.Enabled");
  EXPECT_EQ(LinkOf("Tick"), "FClock.Interval");
  EXPECT_EQ(DefinitionProblem(*CurrentDef), "");

  // The property shown shows its link as it is now.
  ClickTab(kPropertiesPage);
  EXPECT_EQ(Text(window->PropVarName->text()), "FClock2.Interval");

  // And back again, through FClock once more.
  ClickLine(kVariablesPage, "FClock2 : TTimer");
  ClickInto(window->VariableName);
  QTest::keyClick(window->VariableName, Qt::Key_End);
  QTest::keyClick(window->VariableName, Qt::Key_Backspace);
  QTest::keyClick(window->VariableName, Qt::Key_Backspace);
  QTest::keyClicks(window->VariableName, "Timer");
  Leave();
  EXPECT_EQ(Text(window->VariableName->text()), "FClocTimer");
  EXPECT_EQ(LinkOf("Linked"), "FClocTimer.Interval");
  EXPECT_EQ(LinkOf("Enabled2"), "FClocTimer.Enabled");
  EXPECT_EQ(LinkOf("Tick"), "FClock.Interval");
}

TEST_F(KnownItemsTest, DeletingALinkedVariableAsksWhetherItsLinksGoToo) {
  const Box deleteTimer{MsgType::Confirmation, "", "Delete FTimer?"};
  const Box aboutLinks{MsgType::Confirmation, "Delete",
                       "The properties Linked and Enabled2 link with FTimer.  Remove their "
                       "links, so that they become properties of their own?  (No keeps the "
                       "links, which then name no variable.)"};

  // Cancel keeps the variable and its links.
  Open(LinkedDefinition());
  DeleteVariable("FTimer : TTimer", mrYes, mrCancel);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{deleteTimer, aboutLinks}));
  EXPECT_TRUE(HasItem("FTimer"));
  EXPECT_EQ(LinkOf("Linked"), "FTimer.Interval");
  EXPECT_FALSE(window->Modified);

  // No deletes the variable and keeps the links, which generating refuses.
  DeleteVariable("FTimer : TTimer", mrYes, mrNo);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{deleteTimer, aboutLinks}));
  EXPECT_FALSE(HasItem("FTimer"));
  EXPECT_EQ(LinkOf("Linked"), "FTimer.Interval");
  EXPECT_EQ(LinkOf("Enabled2"), "FTimer.Enabled");
  EXPECT_TRUE(window->Modified);
  EXPECT_NE(DefinitionProblem(*CurrentDef)
                .find("The property Linked links with FTimer.Interval, but the definition has no "
                      "variable FTimer."),
            std::string::npos);

  // Yes takes the links away: the properties are the component's own, with
  // their storage fields, and their unedited bodies read and write them.
  Open(LinkedDefinition());
  ClickLine(kPropertiesPage, "Tick : Cardinal");
  DeleteVariable("FClock : TTimer", mrYes, mrYes);
  EXPECT_EQ(NewBoxes(),
            (std::vector<Box>{{MsgType::Confirmation, "", "Delete FClock?"},
                              {MsgType::Confirmation, "Delete",
                               "The property Tick links with FClock.  Remove its link, so that it "
                               "becomes a property of its own?  (No keeps the link, which then "
                               "names no variable.)"}}));
  EXPECT_FALSE(HasItem("FClock"));
  EXPECT_TRUE(HasItem("Tick"));
  EXPECT_EQ(LinkOf("Tick"), "");
  EXPECT_EQ(LinkOf("Linked"), "FTimer.Interval");
  ClickTab(kPropertiesPage);  // not as it was shown, linked
  EXPECT_NE(Text(window->PropVarName->text()), "FClock.Interval");
  ClickLine(kPropertiesPage, "Tick : Cardinal");
  EXPECT_EQ(Text(window->VarOrLinkLabel->text()), "Variable:");
  EXPECT_EQ(Text(window->PropVarName->text()), "FTick");
  EXPECT_TRUE(window->UseWriteMethod->isEnabled());

  // A variable no link names is deleted after the one question.
  ui.AnswerMessage(mrYes);
  ClickLine(kVariablesPage, "Count : Longint");
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Confirmation, "", "Delete Count?"}}));
  EXPECT_FALSE(HasItem("Count"));
}

}  // namespace
}  // namespace tarnholt
