// Add and Delete in the main window, driven through the buttons and the
// name dialog; what the new item holds, what Add refuses and in which words,
// and the item indexes of the pages after a delete.

#include <gtest/gtest.h>

#include <QToolButton>

#include "definition/item_rules.h"
#include "definition/standard_items.h"
#include "designer/dialogs/add_data_link_dlg.h"
#include "designer/dialogs/link_property_dlg.h"
#include "designer/entries/data_value_combo.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/designer/window_fixture.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::ClickBox;
using testing::Text;

// Fixture for the Add and Delete tests; on top of the driver's helpers it answers the
// link-property dialog that appears after a Yes to the link question.
class MainWindowItemsTest : public testing::MainWindowDriving {
 protected:
  // Answers the link dialog with the sub-component and its property.
  void AnswerLinkDialog(const std::string& name, const std::string& subComponent,
                        const std::string& property, bool ok) {
    // The lambda runs later, when the dialog is shown and this method has long returned, so the
    // arguments are captured by value; references to the parameters would dangle by then.
    WhenShown(LinkPropertyDlg, [name, subComponent, property, ok] {
      TLinkPropertyDlg* dialog = LinkPropertyDlg;
      // The explanation names the property being added, so a wrong name shows up here rather than
      // in the saved link.
      EXPECT_EQ(Text(dialog->Explanation->text()), name + " links with");
      // An empty sub-component leaves the dialog's own choice as it is, which the Cancel case
      // relies on.
      if (!subComponent.empty()) PickRow(dialog->SubcompName, subComponent);
      QTest::keyClicks(dialog->SubcompProp, QStringFromCp1252(property));
      // The ok flag picks the button: OK makes the link; Cancel makes Add put in nothing.
      QTest::mouseClick(ok ? dialog->OKBtn : dialog->CancelBtn, Qt::LeftButton);
    });
  }
};

// Each case opens the name dialog from one page, checks how it is set up and how it filters
// typing, then cancels and checks that nothing changed.
TEST_F(MainWindowItemsTest, TheNameDialogAsksForTheItemOfEachPage) {
  Open(testing::EmptyDefinition(folder));
  // One expected dialog per case: dataType and methodKind say whether those boxes are visible, and
  // propertyTypes whether the type box offers a property's types.
  struct Case {
    int page;
    bool newEvents;
    const char* caption;
    const char* instructions;
    const char* startText;
    bool dataType, methodKind;
    bool propertyTypes;
  };
  // The events page has two rows because the inherited and new views each get their own caption,
  // though both start the name box at "On".
  const Case cases[] = {
      {kPropertiesPage, false, "Add property", "Enter the name of the property:", "", true, false,
       true},
      {kMethodsPage, false, "Add method", "Enter the header for the method:", "", false, true,
       false},
      {kEventsPage, false, "Add inherited event", "Enter the name of the event:", "On", false,
       false, false},
      {kEventsPage, true, "Add new event", "Enter the name of the event:", "On", false, false,
       false},
      {kVariablesPage, false, "Add variable", "Enter the name of the variable:", "", true, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ClickTab(c.page);
    // The view buttons choose a view rather than toggle it, so one is clicked only when the
    // current view differs from the case's.
    if (c.newEvents != window->ShowNewEventsBtn->isChecked())
      QTest::mouseClick(c.newEvents ? window->ShowNewEventsBtn : window->ShowInheritedEventsBtn,
                        Qt::LeftButton);
    // The checks run inside the dialog while it is modal; the case is copied into the lambda for
    // the same reason as the link dialog's arguments.
    WhenShown(AskNameDlg, [c] {
      TAskNameDlg* dialog = AskNameDlg;
      EXPECT_EQ(Text(dialog->windowTitle()), c.caption);
      EXPECT_EQ(Text(dialog->Instructions->text()), c.instructions);
      EXPECT_EQ(Text(dialog->NewItemName->text()), c.startText);
      // The cursor starts at the end, so whatever is typed follows the "On" prefix on the events
      // page.
      EXPECT_EQ(dialog->NewItemName->cursorPosition(), dialog->NewItemName->text().size());
      EXPECT_EQ(dialog->DataType->isVisible(), c.dataType);
      EXPECT_EQ(dialog->MethodKind->isVisible(), c.methodKind);
      EXPECT_EQ(dialog->DataType->IsProperty(), c.propertyTypes);
      // Filtered as an identifier, except a method's header.
      QTest::keyClicks(dialog->NewItemName, "a b");
      EXPECT_EQ(Text(dialog->NewItemName->text()),
                c.methodKind ? "a b" : std::string(c.startText) + "Ab");
      QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    // The click opens the dialog, and the handler set up above cancels it.
    QTest::mouseClick(window->AddBtn, Qt::LeftButton);
    // Focus goes back to the main window after the modal dialog, so the checks that follow see it
    // as the user would.
    testing::Reactivate(window.get());
    EXPECT_EQ(CurrentDef->Count, 0);  // Cancel adds nothing
    EXPECT_FALSE(window->Modified);
  }
  // The main page has no items, so Add is disabled there.
  ClickTab(kMainPage);
  EXPECT_FALSE(window->AddBtn->isEnabled());
}

// Adds one item of each kind to an empty definition and checks the defaults each gets, the boxes
// shown and the units its type brings in.
TEST_F(MainWindowItemsTest, ANewItemTakesItsKindsDefaultsAndItsTypesUnit) {
  Open(testing::EmptyDefinition(folder));
  // Held by reference, so each later check reads the uses list as the latest Add left it.
  const OptionalList& units = CurrentDef->MainInfo.Units;
  // The shown uses list, collected so it can be compared line by line with the stored one.
  auto unitLines = [this] {
    std::vector<std::string> lines;
    for (int i = 0; i < window->UnitList->count(); ++i)
      lines.push_back(Text(window->UnitList->item(i)->text()));
    return lines;
  };

  // A timer variable is a private sub-component, created and freed for the user.
  ClickTab(kVariablesPage);
  // The answer is queued before Add because the information box comes up during Add itself.
  ui.AnswerMessage(mrOk);
  Add("Timer1", "TTimer");
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("Timer1 will be created and freed by the generated "
                                                "code.   You do not need to create and free it.")});
  const VariableDef& timer = LastItem().Var;
  EXPECT_TRUE(timer.IsObject);
  EXPECT_TRUE(timer.IsSubComponent);
  EXPECT_EQ(timer.Sc, scPrivate);
  EXPECT_EQ(LastItem().DefaultCode, 17);
  // Adding TTimer appended Extctrls to the two units the empty definition starts with.
  EXPECT_EQ(*units, (StringList{"Classes", "Controls", "Extctrls"}));
  EXPECT_EQ(unitLines(), *units);
  EXPECT_TRUE(window->VariableIsObject->isChecked());
  // An object variable has no default value to edit, so the box is disabled.
  EXPECT_FALSE(window->VariableDefault->isEnabled());
  Add("Count", "Integer");
  EXPECT_FALSE(LastItem().Var.IsObject);
  // A plain, non-object variable is protected rather than private.
  EXPECT_EQ(LastItem().Var.Sc, scProtected);
  // The list is sorted, so Count sorts ahead of Timer1 though it was added after it.
  EXPECT_EQ(window->VarListBox->Lines(),
            (std::vector<std::string>{"Count : Integer", "Timer1 : TTimer"}));
  // The new item is selected at row 0, the row its sorted line landed on.
  EXPECT_EQ(window->VarListBox->ItemIndex(), 0);  // the new item is shown
  EXPECT_EQ(Text(window->VariableName->text()), "Count");

  // A property's type gives its kind, its unit and, for an owned object, the write method.
  ClickTab(kPropertiesPage);
  // One Ok is queued for the single box that Font's owned storage brings up.
  ui.AnswerMessage(mrOk);
  Add("Font", "TFont");
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("If Font is not an inherited property, its storage "
                                                "variable will be created and freed by the "
                                                "generated code.  You do not need to create and "
                                                "free it.")});
  // An owned object is created for the user and gets a write method but no read method.
  EXPECT_EQ(LastItem().Prop.SP, psObjectAutoCreate);
  EXPECT_TRUE(LastItem().Prop.WM);
  EXPECT_FALSE(LastItem().Prop.RM);
  // A component type is linked rather than owned, so it gets no write method.
  Add("Buddy", "TButton");
  EXPECT_EQ(LastItem().Prop.SP, psLinkComponent);
  EXPECT_FALSE(LastItem().Prop.WM);
  // A data field is created by hand and is read-only.
  Add("Total", "TIntegerField");
  EXPECT_EQ(LastItem().Prop.SP, psObjectManualCreate);
  EXPECT_TRUE(LastItem().Prop.RO);  // a data field is only read
  Add("Size", "Integer");
  EXPECT_EQ(LastItem().Prop.SP, psNone);
  EXPECT_EQ(LastItem().DefaultCode, 6);
  // Worked order: TFont brought Graphics, TButton Stdctrls and TIntegerField Dbtables, each
  // appended after Extctrls in the order the items were added.
  EXPECT_EQ(*units, (StringList{"Classes", "Controls", "Extctrls", "Graphics", "Stdctrls",
                                "Dbtables"}));
  EXPECT_EQ(unitLines(), *units);

  // An inherited event comes with its dispatch method; a new one with the
  // notification arguments.
  ClickTab(kEventsPage);
  // The name box already holds "On" and the filter capitalises, so typing "click" gives OnClick,
  // whose handler Click is found in the table.
  Add("click");
  EXPECT_EQ(LastItem().Event.Name, "OnClick");
  EXPECT_EQ(LastItem().Event.HandlerDecl, "Click");
  EXPECT_EQ(LastItem().DefaultCode, 7);
  EXPECT_TRUE(LastItem().Event.Ov && LastItem().Event.P);
  // Not in the table: nothing to override, and the user is told so.
  ui.AnswerMessage(mrOk);
  Add("Bell");
  EXPECT_EQ(NewBoxes(),
            std::vector<Box>{Inform("Tarnholt does not know the handler method of OnBell, so its "
                                    "handling is not overridden.  You may override the handling "
                                    "of this event after putting the header for its handler "
                                    "method in the \"Handler\" box on this page.")});
  EXPECT_EQ(LastItem().Event.HandlerDecl, "");
  EXPECT_EQ(LastItem().DefaultCode, 13);
  EXPECT_FALSE(LastItem().Event.Ov);
  EXPECT_TRUE(LastItem().Event.P);
  EXPECT_FALSE(window->OverrideHandlerCheckBox->isChecked());
  // In the new events view, Add makes a new event rather than an inherited one.
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  Add("Ring");
  EXPECT_EQ(LastItem().Kind, ItemKind::NewEvent);
  EXPECT_EQ(LastItem().DefaultCode, 14);

  ClickTab(kMethodsPage);
  // The method kind is chosen in the dialog; a destructor comes out static.
  Add("Start", "", "destructor");
  EXPECT_EQ(LastItem().Method.MethodKind, mkDestructor);
  EXPECT_EQ(LastItem().Method.Mode, mmStatic);
  // Worked count: 2 variables + 4 properties + 3 events + 1 method = 10.
  EXPECT_EQ(CurrentDef->Count, 10);
  EXPECT_TRUE(window->Modified);
  // Every box was already taken by the earlier checks, so no box is left over.
  EXPECT_TRUE(NewBoxes().empty());
}

// An up-down's Click takes the button that was pressed.
TEST_F(MainWindowItemsTest, AnUpDownsInheritedOnClickIsItsOwn) {
  // Only the ancestor marks the component as an up-down; the parent class name is the user's own.
  ComponentDef def = testing::EmptyDefinition(folder);
  def.MainInfo.ParentClassName = "TMyUpDown";
  def.MainInfo.VCLAncestorName = "TUpDown";
  Open(def);
  ClickTab(kEventsPage);
  Add("Click");  // after the "On" the name box starts with
  EXPECT_EQ(LastItem().Event.Name, "OnClick");
  // For an up-down the Click handler takes the button that was pressed, unlike the plain Click of
  // the table.
  EXPECT_EQ(LastItem().Event.HandlerDecl, "Click(Button: TUDBtnType)");
  EXPECT_EQ(LastItem().DefaultCode, 13);
  EXPECT_TRUE(LastItem().Event.Ov && LastItem().Event.P);
  Add("DblClick");  // the up-down's other events are the table's
  EXPECT_EQ(LastItem().Event.HandlerDecl, "DblClick");
  EXPECT_TRUE(NewBoxes().empty());
}

// Each case tries one refused name on the sample definition, which has 13 items, and expects
// exactly that refusal box and no new item.
TEST_F(MainWindowItemsTest, AddRefusesANameThatIsTakenReservedOrDerived) {
  Open(testing::SampleDefinition());
  // methodKind and newEvents default to an empty kind and the inherited view, so only the cases
  // that need them set them.
  struct Case {
    int page;
    const char* name;
    const char* type;
    Box box;
    const char* methodKind = "";
    bool newEvents = false;
  };
  // For example, a property Timer derives the storage variable FTimer, which the sample already
  // holds as a variable.
  const Case cases[] = {
      {kVariablesPage, "FZeta", "Integer",
       Inform("FZeta is the name of the storage variable for property Zeta.", "Add")},
      // The names a new item derives clash as well as its own.
      {kPropertiesPage, "Timer", "Integer",
       Inform("FTimer is already in the component definition.", "Add")},
      {kEventsPage, "Paint", "", Inform("Paint is already in the component definition.", "Add"), "",
       true},
      // Names no Delphi accepts: reserved words, also derived, and headers
      // that do not parse, in the header check's words.
      {kPropertiesPage, "begin", "Integer",
       Inform("Begin is a reserved word of Object Pascal.", "Add")},
      {kVariablesPage, "end", "Integer", Inform("End is a reserved word of Object Pascal.", "Add")},
      {kEventsPage, "End", "", Inform("End is a reserved word of Object Pascal.", "Add"), "", true},
      {kPropertiesPage, "published", "Integer",
       Inform("Published is a reserved word in a class declaration.", "Add")},
      {kMethodsPage, "Type(X : Integer)", "",
       Inform("Type is a reserved word of Object Pascal.", "Add")},
      {kMethodsPage, "Toggle Lamp", "",
       Inform("\"Toggle Lamp\" is not a valid method name.", "Add")},
      {kMethodsPage, "Reset(X : Integer", "",
       Inform("\"Reset(X : Integer\" is not a valid method header.", "Add")},
      {kMethodsPage, "Reset : Boolean", "",
       Inform("\"Reset : Boolean\" is not a valid procedure header.", "Add")},
      // A method's name ends at its colon.
      {kMethodsPage, "GetZeta: Integer", "",
       Inform("Identifier GetZeta: Integer is already in the component"), "function"},
      {kVariablesPage, "getalpha", "Integer",
       Inform("Getalpha is reserved for the read method for property Alpha.", "Add")},
      {kPropertiesPage, "Count", "Integer",
       Inform("Count is already in the component definition.", "Add")},
      {kMethodsPage, "AutoInitialize", "",
       Inform("AutoInitialize is the name of an automatically generated method.", "Add")},
      {kMethodsPage, "Change", "",
       Inform("Change is the name of the event handler for event OnChange.", "Add")},
      // The check looks at the whole header, adding at the method's name.
      {kMethodsPage, "Paint(Canvas : TCanvas)", "",
       Inform("Identifier Paint(Canvas : TCanvas) is already in the component")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTab(c.page);
    // On the events page each case picks its view explicitly, since the previous case may have
    // left the other one selected.
    if (c.page == kEventsPage)
      QTest::mouseClick(c.newEvents ? window->ShowNewEventsBtn : window->ShowInheritedEventsBtn,
                        Qt::LeftButton);
    // One Ok is queued for the single refusal box each case expects.
    ui.AnswerMessage(mrOk);
    Add(c.name, c.type, c.methodKind);
    EXPECT_EQ(NewBoxes(), std::vector<Box>{c.box});
    // The count stays at 13 after every case, so no refusal adds an item.
    EXPECT_EQ(CurrentDef->Count, 13);
  }
  // Refused adds leave the definition unmodified.
  EXPECT_FALSE(window->Modified);
}

// The directives of Object Pascal are identifiers outside the places they
// stand in: items may have their names.
TEST_F(MainWindowItemsTest, DirectivesAreNamesLikeAnyOther) {
  // Fifteen directive names become properties, then two become methods, with no refusal at all.
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  const char* const names[] = {"Read",     "Write",    "Default",  "Index",   "Message",
                               "Stored",   "Name",     "Override", "Virtual", "Dynamic",
                               "Abstract", "Register", "Absolute", "External", "Forward"};
  for (const char* name : names) Add(name, "Integer");
  EXPECT_TRUE(NewBoxes().empty());
  // The count matches the array, 15, so every directive was accepted.
  EXPECT_EQ(CurrentDef->Count, static_cast<int>(std::size(names)));
  ClickTab(kMethodsPage);
  Add("Stdcall(Sender : TObject)");
  // A function header's name ends at its colon, so this item is named Near.
  Add("Near : Boolean", "", "function");
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(ItemName(LastItem()), "Near");
}

// Two items whose names clash by a name one of them derives are refused
// whichever comes first, the second each time: the unit would declare the
// name twice.
TEST_F(MainWindowItemsTest, ItemsThatClashByADerivedNameAreRefusedInEitherOrder) {
  // Each pair is added in both orders on an empty definition, and the second item must be refused
  // in each, with the words that fit that order.
  Open(testing::EmptyDefinition(folder));
  // name is what is typed in the dialog and line is how the item then reads in its page's list,
  // which the delete step needs in order to find it.
  struct Adding {
    int page;
    const char* name;  // as typed
    const char* line;  // its list line
    const char* type = "";
    const char* methodKind = "";
  };
  // On the events page this always switches to the new events view, so Toggle becomes the new
  // event OnToggle.
  auto add = [this](const Adding& a) {
    ClickTab(a.page);
    if (a.page == kEventsPage) QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
    Add(a.name, a.type, a.methodKind);
  };
  // secondRefused is the message when the pair is added in its own order; firstRefused is the
  // message when it is swapped.
  struct Pair {
    Adding first, second;
    const char* secondRefused;
    const char* firstRefused;
  };
  // Example: method Toggle and new event OnToggle clash because the event's handler would also be
  // named Toggle.
  const Pair pairs[] = {
      {{kMethodsPage, "Toggle", "Toggle"}, {kEventsPage, "Toggle", "OnToggle"},
       "Toggle is already in the component definition.",
       "Toggle is the name of the event handler for event OnToggle."},
      {{kVariablesPage, "FZeta", "FZeta : Integer", "Integer"},
       {kPropertiesPage, "Zeta", "Zeta : Integer", "Integer"},
       "FZeta is already in the component definition.",
       "FZeta is the name of the storage variable for property Zeta."},
      {{kMethodsPage, "GetLevel: Integer", "GetLevel: Integer", "", "function"},
       {kPropertiesPage, "Level", "Level : Integer", "Integer"},
       "GetLevel is already in the component definition.",
       "Identifier GetLevel: Integer is already in the component"},
      {{kMethodsPage, "SetLevel(Value : Integer)", "SetLevel(Value : Integer)"},
       {kPropertiesPage, "Level", "Level : Integer", "Integer"},
       "SetLevel is already in the component definition.",
       "Identifier SetLevel(Value : Integer) is already in the component"},
  };
  for (const Pair& pair : pairs) {
    // Every pair runs twice, swapped the second time, so each side is tried as the one refused.
    for (bool swapped : {false, true}) {
      const Adding& first = swapped ? pair.second : pair.first;
      const Adding& second = swapped ? pair.first : pair.second;
      SCOPED_TRACE(std::string(first.name) + " then " + second.name);
      add(first);
      // The first item must go in, or the refusal that follows would not test the clash.
      ASSERT_EQ(CurrentDef->Count, 1);
      ui.AnswerMessage(mrOk);
      add(second);
      const std::string refused = swapped ? pair.firstRefused : pair.secondRefused;
      // The "Identifier" messages are built with Inform's one-argument form, the others with the
      // Add caption.
      EXPECT_EQ(NewBoxes(),
                std::vector<Box>{refused.starts_with("Identifier") ? Inform(refused)
                                                                   : Inform(refused, "Add")});
      EXPECT_EQ(CurrentDef->Count, 1);
      // Gone again for the next pair.
      ClickLine(first.page, first.line);
      ui.AnswerMessage(mrYes);
      QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
      // The delete confirmation is discarded so it is not counted by the next round's check.
      NewBoxes();
      // Stops here if the delete failed, since every later round expects to start from an empty
      // definition.
      ASSERT_EQ(CurrentDef->Count, 0);
    }
  }
}

// A definition filled to kMaxItems refuses Add with an error box, yet the type's unit is still
// added.
TEST_F(MainWindowItemsTest, AFullDefinitionTakesNoMoreItemsButKeepsTheUnitOfTheType) {
  ComponentDef def = testing::EmptyDefinition(folder);
  // Items are numbered from 1, so the count is raised before each slot is filled, ending at
  // kMaxItems.
  for (int i = 1; i <= kMaxItems; ++i) {
    ItemDef item;
    InitPropertyItem(item, "P" + std::to_string(i));
    def.Item(++def.Count) = item;
  }
  Open(def);
  ClickTab(kPropertiesPage);
  ui.AnswerMessage(mrOk);
  Add("Font", "TFont");
  EXPECT_EQ(NewBoxes(),
            (std::vector<Box>{{MsgType::Error, "",
                               "Storage full -- cannot add more properties, events, methods, or "
                               "variables to this component."}}));
  EXPECT_EQ(CurrentDef->Count, kMaxItems);
  EXPECT_EQ(window->PropListBox->count(), kMaxItems);
  // Graphics, the unit of TFont, was added although the item itself was refused.
  EXPECT_EQ(*CurrentDef->MainInfo.Units, (StringList{"Classes", "Controls", "Graphics"}));
}

// A parent that holds other controls makes Add ask whether the property links with a
// sub-component.
TEST_F(MainWindowItemsTest, APropertyOfAContainerMayLinkWithASubComponentsProperty) {
  ComponentDef def = testing::SampleDefinition();
  def.MainInfo.ParentClassName = "TPanel";
  def.MainInfo.VCLAncestorName = "TPanel";
  Open(def);
  ClickTab(kPropertiesPage);
  const Box question{MsgType::Confirmation, "Add property",
                     "Should Caption2 link with a sub-component property?"};

  // Cancel on the question adds nothing, so the count stays at 13.
  ui.AnswerMessage(mrCancel);
  Add("Caption2");
  EXPECT_EQ(NewBoxes(), std::vector<Box>{question});
  EXPECT_EQ(CurrentDef->Count, 13);

  // No adds a plain property with no link and no read method, raising the count to 14.
  ui.AnswerMessage(mrNo);
  Add("Caption2");
  EXPECT_EQ(NewBoxes(), std::vector<Box>{question});
  ASSERT_EQ(CurrentDef->Count, 14);
  EXPECT_TRUE(LastItem().Prop.Link.empty());
  EXPECT_FALSE(LastItem().Prop.RM);
}

// A Yes followed by a link chosen in the dialog gives the property both access methods.
TEST_F(MainWindowItemsTest, ALinkChosenInTheLinkDialogGivesBothAccessMethods) {
  ComponentDef def = testing::SampleDefinition();
  def.MainInfo.ParentClassName = "TGroupBox";
  Open(def);
  ClickTab(kPropertiesPage);

  ui.AnswerMessage(mrYes);
  // Cancelling the link dialog drops the whole add; only the question box was shown.
  AnswerLinkDialog("Text2", "", "Interval", false);
  Add("Text2");
  EXPECT_EQ(NewBoxes().size(), 1u);
  EXPECT_EQ(CurrentDef->Count, 13);

  ui.AnswerMessage(mrYes);
  // The chosen variable and the typed property are joined with a dot, giving FTimer.Interval.
  AnswerLinkDialog("Text2", "FTimer", "Interval", true);
  Add("Text2", "Integer");
  ASSERT_EQ(CurrentDef->Count, 14);
  const PropertyDef& prop = LastItem().Prop;
  EXPECT_EQ(prop.Link, "FTimer.Interval");
  EXPECT_TRUE(prop.RM);
  EXPECT_TRUE(prop.WM);
  // The page shows the link where a storage variable would go, and writing goes through the link,
  // so the write-method box is disabled.
  EXPECT_EQ(Text(window->VarOrLinkLabel->text()), "Links with:");
  EXPECT_EQ(Text(window->PropVarName->text()), "FTimer.Interval");
  EXPECT_FALSE(window->UseWriteMethod->isEnabled());
  // Again the question is the only box shown.
  EXPECT_EQ(NewBoxes().size(), 1u);
}


// Delete asks by name; No keeps the item and its selection, while Yes removes it and clears the
// page.
TEST_F(MainWindowItemsTest, DeleteAsksAndRemovesTheItemOnlyAfterYes) {
  Open(testing::SampleDefinition());
  ClickLine(kPropertiesPage, "Zeta : Integer");
  const Box question{MsgType::Confirmation, "", "Delete Zeta?"};
  ui.AnswerMessage(mrNo);
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  EXPECT_EQ(NewBoxes(), std::vector<Box>{question});
  EXPECT_EQ(CurrentDef->Count, 13);
  EXPECT_FALSE(window->Modified);
  // Zeta sorts after the other five lines, so it stands at row 5 and stays selected after the No.
  EXPECT_EQ(window->PropListBox->ItemIndex(), 5);

  ui.AnswerMessage(mrYes);
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  EXPECT_EQ(NewBoxes(), std::vector<Box>{question});
  EXPECT_EQ(CurrentDef->Count, 12);
  // Zeta was item 1, so Alpha moved into its place.
  EXPECT_EQ(Item(1).Prop.Name, "Alpha");  // the later items moved down
  EXPECT_TRUE(window->Modified);
  EXPECT_EQ(window->PropListBox->Lines(),
            (std::vector<std::string>{"Alpha : String", "Caption : TCaption", "Cells : String",
                                      "Linked : String", "secret : Integer"}));
  // With the item gone nothing is selected, and Delete and the name field are disabled until a new
  // line is chosen.
  EXPECT_EQ(window->PropListBox->ItemIndex(), -1);
  EXPECT_EQ(PageItemIndex[kPropertiesPage], -1);
  EXPECT_FALSE(window->DeleteBtn->isEnabled());
  EXPECT_FALSE(window->PropName->isEnabled());

  // A method is named by its header up to the parameters.
  ClickLine(kMethodsPage, "Value(Index : Integer) : Integer");
  ui.AnswerMessage(mrNo);
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Confirmation, "", "Delete Value?"}}));
}

TEST_F(MainWindowItemsTest, AfterADeleteTheOtherPagesEditTheirOwnItems) {
  Open(testing::SampleDefinition());
  ClickLine(kVariablesPage, "Count : Longint");  // item 13
  ClickLine(kMethodsPage, "Paint");              // item 7
  ClickLine(kEventsPage, "OnClick");             // item 10
  ClickLine(kPropertiesPage, "Zeta : Integer");  // item 1
  ui.AnswerMessage(mrYes);
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  // Worked indexes: deleting item 1 lowers every later one by one, so 13 becomes 12, 7 becomes 6
  // and 10 becomes 9.
  EXPECT_EQ(PageItemIndex[kVariablesPage], 12);
  EXPECT_EQ(PageItemIndex[kMethodsPage], 6);
  EXPECT_EQ(PageItemIndex[kEventsPage], 9);

  // Each page's edits still reach the item it shows, not its neighbour.
  ClickTab(kVariablesPage);
  // Each page gets an edit, so each must reach the index it was moved to.
  Retype(window->VariableName, "Total");
  ClickTab(kMethodsPage);
  Retype(window->MethodDescription, "Draws it");
  ClickTab(kEventsPage);
  ClickBox(window->PublishCheckBox);
  // The neighbours beside each edited item are checked too: item 11 keeps its name, item 7 its
  // empty description and item 10 its publish flag.
  EXPECT_EQ(Item(12).Var.Name, "Total");
  EXPECT_EQ(Item(11).Var.Name, "FTimer");
  EXPECT_EQ(Item(6).Descr, "Draws it");
  EXPECT_EQ(Item(7).Descr, "");
  EXPECT_FALSE(Item(9).Event.P);
  EXPECT_TRUE(Item(10).NewEvent.P);
}

// A rename is checked when its field is left; a refusal keeps the focus there until the name is
// mended.
TEST_F(MainWindowItemsTest, ARenameToANameAddWouldRefuseIsToldWhenTheNameIsLeft) {
  Open(testing::SampleDefinition());
  struct Case {
    int page;
    const char* line;
    QLineEdit* field;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {kPropertiesPage, "Alpha : String", window->PropName, "zeta",
       "Zeta is already in the component definition."},
      {kVariablesPage, "Count : Longint", window->VariableName, "FZeta",
       "FZeta is the name of the storage variable for property Zeta."},
      {kMethodsPage, "Odd", window->MethodHeader, "Paint(Canvas : TCanvas)",
       "Paint is already in the component definition."},
      {kMethodsPage, "Odd", window->MethodHeader, "AutoDestroy",
       "AutoDestroy is the name of an automatically generated method."},
      {kEventsPage, "OnClick", window->EventName, "change",
       "OnChange is already in the component definition."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ClickLine(c.page, c.line);
    // The field's text is saved so the item can be given its own name back before the next case.
    const std::string before = Text(c.field->text());
    ui.AnswerMessage(mrOk);
    // Clearing an event's name leaves the "On" prefix, so typing "change" gives OnChange.
    if (c.page == kEventsPage) {
      Retype(c.field, "");  // back to the prefix
      QTest::keyClicks(c.field, c.typed);
    } else {
      Retype(c.field, c.typed);
    }
    // Leaving the field is what triggers the check.
    Leave();
    EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform(c.message, "Add")});
    // After the refusal the focus stays in the field.
    EXPECT_TRUE(IsActive(c.field));
    // Mended to its own name again, in another case even, it may go.
    Retype(c.field, before);
    Leave();
    EXPECT_FALSE(IsActive(c.field));
  }
  // Its own name in another case is no clash: no box is shown and the list line stays as it was.
  ClickLine(kPropertiesPage, "Alpha : String");
  Retype(window->PropName, "alpha");
  Leave();
  EXPECT_EQ(window->PropListBox->Line(0), "Alpha : String");
  EXPECT_TRUE(NewBoxes().empty());
}

// The complaint about an empty name, raised when the field is left, ends the Add or Delete that
// caused it.
TEST_F(MainWindowItemsTest, AFieldThatComplainsWhenLeftForAddOrDeleteEndsTheCommand) {
  Open(testing::SampleDefinition());
  ClickLine(kPropertiesPage, "Zeta : Integer");
  Retype(window->PropName, "");
  // Enter presses Add, the default button, without moving the focus first.
  ui.AnswerMessage(mrOk);
  // The name dialog never opens, because the complaint ends the Add first.
  ExpectNoDialog([this] { QTest::keyClick(window->PropName, Qt::Key_Return); });
  const Box missing{MsgType::Information, "",
                    "You have not entered a name for the selected property."};
  EXPECT_EQ(NewBoxes(), std::vector<Box>{missing});
  EXPECT_TRUE(IsActive(window->PropName));
  // A click on Delete loses its click to the complaint.
  ui.AnswerMessage(mrOk);
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  // Focus comes back to the window after the complaint.
  testing::Reactivate(window.get());
  EXPECT_EQ(NewBoxes(), std::vector<Box>{missing});
  // Delete never ran: all 13 items remain.
  EXPECT_EQ(CurrentDef->Count, 13);
  EXPECT_TRUE(IsActive(window->PropName));
}

// A data link and an item named as one of its handlers: refused in either
// order, in the link's dialog or by Add.
TEST_F(MainWindowItemsTest, ADataLinkAndAnItemOfItsHandlersNameAreRefusedInEitherOrder) {
  // A data link's handler names clash with an item of the same name, whichever of the two comes
  // first.
  Open(testing::EmptyDefinition(folder));
  const Box question{MsgType::Confirmation, "Add data link",
                     "Should the new data link be a read-write data link?"};
  // Edit, Add data link, read-only, with the names the dialog proposes;
  // Cancel after a refusal.
  auto addDataLink = [this] {
    testing::WhenModal([](QWidget* modal) {
      auto& dialog = dynamic_cast<TAddDataLinkDlg&>(*modal);
      QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
      // A refusal leaves the dialog open, so it is closed with Cancel.
      if (dialog.isVisible()) QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    }, window.get());
    // Two answers are queued in the order the boxes come: No to the read-write question, then Ok
    // to any refusal.
    ui.AnswerMessage(mrNo);  // not read-write
    ui.AnswerMessage(mrOk);
    testing::ChooseMenuItem(window->menuBar(), window->Edit1, window->Adddatalink1);
    testing::Reactivate(window.get());
  };

  // First the variable, then the link, which must be refused.
  ClickTab(kVariablesPage);
  Add("DataChange", "Integer");
  addDataLink();
  // The question came first, then the refusal under the read-only link's caption.
  EXPECT_EQ(NewBoxes(),
            (std::vector<Box>{question, Inform("DataChange is already in the component definition.",
                                               "Add read-only data link")}));
  EXPECT_EQ(CurrentDef->Count, 1);

  ClickLine(kVariablesPage, "DataChange : Integer");
  ui.AnswerMessage(mrYes);
  QTest::mouseClick(window->DeleteBtn, Qt::LeftButton);
  NewBoxes();
  // Once the variable is gone the link goes in with all of its items.
  addDataLink();
  ASSERT_EQ(CurrentDef->Count, kReadOnlyDataLinkItems);
  // The read-write question from this add is discarded.
  NewBoxes();
  ClickTab(kVariablesPage);
  ui.AnswerMessage(mrOk);
  // Now the link holds DataChange, so the variable is refused by Add.
  Add("DataChange", "Integer");
  EXPECT_EQ(NewBoxes(),
            std::vector<Box>{Inform("DataChange is already in the component definition.", "Add")});
  ui.AnswerMessage(mrOk);
  // The link's items include a property DataSource, and its read method name is reserved.
  Add("GetDataSource", "Integer");
  EXPECT_EQ(NewBoxes(), std::vector<Box>{Inform("GetDataSource is reserved for the read method "
                                                "for property DataSource.",
                                                "Add")});
  // Neither refused add changed the count.
  EXPECT_EQ(CurrentDef->Count, kReadOnlyDataLinkItems);
}

}  // namespace
}  // namespace tarnholt
