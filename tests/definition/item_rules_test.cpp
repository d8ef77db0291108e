/*
 * Exercises the naming and bookkeeping rules for the items of a component definition: how a name
 * is taken from each kind of item, and how the clash checks compare a candidate name with every
 * item's own and derived names. It also covers adding, deleting and sorting items, and the text
 * derived for events and properties. Small builders wrap the Init*Item functions so each case sets
 * only what it needs. MakeDef fills a definition from index 1 upward, so expected indices are
 * 1-based. In the expected results 0 marks a name refused for everyone and -1 marks no clash.
 */
#include "definition/item_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnholt {
namespace {

// Builds a property item; inherited sets Prop.IN, and the checks below treat an inherited property
// as deriving no storage field or accessor names unless it is also hidden.
ItemDef Property(const std::string& name, bool inherited = false) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.IN = inherited;
  return item;
}

// Builds a method item from its whole header text; ItemName later cuts the method's name out of
// that header.
ItemDef Method(const std::string& header) {
  ItemDef item;
  InitMethodItem(item, header);
  return item;
}

// Builds a new event, which derives a storage variable "F" plus its name and a dispatch method
// named by EventDispatchName.
ItemDef NewEvent(const std::string& name) {
  ItemDef item;
  InitNewEventItem(item, name);
  return item;
}

// Builds an existing event; the handler name used in clash checks comes from decl, so "
// KeyPress(var Key : Char) " yields KeyPress.
ItemDef ExistingEvent(const std::string& name, const std::string& decl) {
  ItemDef item;
  InitExistingEventItem(item, name);
  item.Event.HandlerDecl = decl;
  return item;
}

// A variable gives the unit only its own name.
ItemDef Variable(const std::string& name) {
  ItemDef item;
  InitVariableItem(item, name);
  return item;
}

// Appends each item by raising Count first and then writing Item(Count), so {A, B} lands at
// Item(1) and Item(2). No name check runs here, so a test can start from a definition that already
// holds duplicates.
ComponentDef MakeDef(const std::vector<ItemDef>& items) {
  ComponentDef def;
  ResetComponentDef(def, "");
  for (const ItemDef& item : items) {
    ++def.Count;
    def.Item(def.Count) = item;
  }
  return def;
}

// For a property, event or variable ItemName returns the stored name. For a method it returns the
// leading identifier of the header, cut at "(", ":" or ";" whether or not a blank comes first.
TEST(ItemRulesTest, ItemNameByKind) {
  EXPECT_EQ(ItemName(Property("Color")), "Color");
  EXPECT_EQ(ItemName(Method("Execute : Boolean")), "Execute");
  EXPECT_EQ(ItemName(Method("Paint(Canvas : TCanvas)")), "Paint");
  EXPECT_EQ(ItemName(Method("Paint")), "Paint");
  // Delphi's own style: no blank before the colon, or a semicolon after.
  EXPECT_EQ(ItemName(Method("GetLevel: Integer")), "GetLevel");
  EXPECT_EQ(ItemName(Method("Find(S: String): Integer")), "Find");
  EXPECT_EQ(ItemName(Method("Execute;")), "Execute");
  // An empty header yields an empty name instead of an error.
  EXPECT_EQ(ItemName(Method("")), "");
  EXPECT_EQ(ItemName(NewEvent("OnAlarm")), "OnAlarm");
  EXPECT_EQ(ItemName(Variable("FList")), "FList");
  // The Main item carries no name of its own, so it yields "".
  ItemDef main;
  InitItem(main, ItemKind::Main);
  EXPECT_EQ(ItemName(main), "");
}

// CheckItemName compares names without regard to case. The rows show what each item derives. The
// new property Color gives FColor, GetColor and SetColor, while the inherited Font gives nothing.
// OnAlarm gives FOnAlarm and the dispatch name Alarm, but OnEnter gives DoEnter, so Enter stays
// free. The existing event gives its handler name from the declaration, and the variable Colour
// derives no FColour.
TEST(ItemRulesTest, CheckItemNameAppliesItsRulesInOrder) {
  // 1 Color (new), 2 Font (inherited), 3 OnAlarm, 4 OnEnter, 5 OnKeyPress,
  // 6 Paint, 7 Colour (a variable derives no names).
  const ComponentDef def = MakeDef({Property("Color"), Property("Font", true), NewEvent("OnAlarm"),
                                    NewEvent("OnEnter"),
                                    ExistingEvent("OnKeyPress", "  KeyPress(var Key : Char) "),
                                    Method("Paint"), Variable("Colour")});
  // index is -1 when nothing clashes, 0 for a name reserved for every unit, and otherwise the
  // 1-based item that clashes.
  struct Case {
    std::string name;
    int index;
    std::string msg;
  };
  const std::vector<Case> cases = {
      {"Width", -1, "Width not found in the component definition."},
      {"AutoInitialize", 0, "AutoInitialize is the name of an automatically generated method."},
      {"autodestroy", 0, "autodestroy is the name of an automatically generated method."},
      {"NOTIFICATION", 0, "NOTIFICATION is the name of an automatically generated method."},
      {"color", 1, "color is already in the component definition."},
      {"PAINT", 6, "PAINT is already in the component definition."},
      {"FColor", 1, "FColor is the name of the storage variable for property Color."},
      {"getcolor", 1, "getcolor is reserved for the read method for property Color."},
      {"SETCOLOR", 1, "SETCOLOR is reserved for the write method for property Color."},
      {"FFont", -1, "FFont not found in the component definition."},
      {"GetFont", -1, "GetFont not found in the component definition."},
      {"SetFont", -1, "SetFont not found in the component definition."},
      {"FOnAlarm", 3, "FOnAlarm is the name of the storage variable for event OnAlarm."},
      {"Alarm", 3, "Alarm is the name of the event handler for event OnAlarm."},
      {"DoEnter", 4, "DoEnter is the name of the event handler for event OnEnter."},
      {"Enter", -1, "Enter not found in the component definition."},
      {"keypress", 5, "keypress is the name of the handler for event OnKeyPress."},
      {"FColour", -1, "FColour not found in the component definition."},
  };
  // Each failure message carries the candidate name, so the failing row can be identified.
  for (const Case& c : cases) {
    const NameCheck check = CheckItemName(def, c.name);
    EXPECT_EQ(check.Index, c.index) << c.name;
    EXPECT_EQ(check.Msg, c.msg) << c.name;
  }
}

// "fcolor" matches item 2 exactly and is also derived by item 1. The result 2 shows that exact
// names are searched across all items before any derived name is tried, not item by item.
TEST(ItemRulesTest, ExactNameIsFoundBeforeADerivedName) {
  // FColor exists as a variable after Color: the exact match, item 2, decides.
  const ComponentDef def = MakeDef({Property("Color"), Variable("FColor")});
  const NameCheck check = CheckItemName(def, "fcolor");
  EXPECT_EQ(check.Index, 2);
  EXPECT_EQ(check.Msg, "fcolor is already in the component definition.");
}

// The third argument of CheckItemName is the index of the item being renamed. That item is left
// out of both the exact and the derived comparisons, while its duplicate still counts.
TEST(ItemRulesTest, ARenameLeavesTheRenamedItemOutOfTheCheck) {
  // 1 Color, 2 Colour, 3 Colour again (a clash the rename of 2 must see).
  const ComponentDef def = MakeDef({Property("Color"), Variable("Colour"), Variable("Colour")});
  struct Case {
    std::string name;
    int ignored;
    int index;
  };
  // Items 2 and 3 share a name, so leaving out either one still finds the other.
  const std::vector<Case> cases = {
      {"COLOR", 1, -1},          // its own name, in another case
      {"FColor", 1, -1},         // its own derived names
      {"Colour", 2, 3},          // another item of the same name, after it
      {"Colour", 3, 2},
      {"FColor", 2, 1},          // a name another item derives
      {"AutoDestroy", 1, 0},     // reserved for everyone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " for item " + std::to_string(c.ignored));
    EXPECT_EQ(CheckItemName(def, c.name, c.ignored).Index, c.index);
  }
  // A derived clash found during a rename names the property that derives the name, not the item
  // being renamed.
  EXPECT_EQ(CheckItemName(def, "FColor", 2).Msg,
            "FColor is the name of the storage variable for property Color.");
}

// Each name an item gives the unit is checked against every name the other
// items give it, so a pair is refused whichever of the two comes first.
TEST(ItemRulesTest, AnItemIsRefusedBesideAnotherInEitherOrder) {
  // The kind is set to function so that "GetLevel: Integer" stands as a function when it meets the
  // read method of Level.
  ItemDef function = Method("GetLevel: Integer");
  function.Method.MethodKind = mkFunction;
  // Each row is checked in both directions: second against a definition holding only first, then
  // the reverse, with the expected message for each direction.
  struct Case {
    ItemDef first, second;
    std::string secondRefused;  // when the second comes to the first
    std::string firstRefused;   // the other way round
  };
  // The message names the role of the item already present: an own name reads "already in", a
  // derived one names its property or event. In the OnGetX / X row both sides only derive GetX, so
  // each direction reports the existing item's derivation.
  const Case cases[] = {
      {Method("Toggle"), NewEvent("OnToggle"), "Toggle is already in the component definition.",
       "Toggle is the name of the event handler for event OnToggle."},
      {Method("DoEnter"), NewEvent("OnEnter"), "DoEnter is already in the component definition.",
       "DoEnter is the name of the event handler for event OnEnter."},
      {Variable("FZeta"), Property("Zeta"), "FZeta is already in the component definition.",
       "FZeta is the name of the storage variable for property Zeta."},
      {Variable("FOnAlarm"), NewEvent("OnAlarm"),
       "FOnAlarm is already in the component definition.",
       "FOnAlarm is the name of the storage variable for event OnAlarm."},
      {function, Property("Level"), "GetLevel is already in the component definition.",
       "GetLevel is reserved for the read method for property Level."},
      {Method("SetLevel(Value : Integer)"), Property("Level"),
       "SetLevel is already in the component definition.",
       "SetLevel is reserved for the write method for property Level."},
      {Method("KeyPress"), ExistingEvent("OnKeyPress", "KeyPress(var Key : Char)"),
       "KeyPress is already in the component definition.",
       "KeyPress is the name of the handler for event OnKeyPress."},
      // Two derived names: the dispatch method GetX and the read method GetX.
      {NewEvent("OnGetX"), Property("X"),
       "GetX is the name of the event handler for event OnGetX.",
       "GetX is reserved for the read method for property X."},
  };
  // With a single item in the definition, every refusal must point at index 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(ItemName(c.first) + " / " + ItemName(c.second));
    NameCheck check = CheckItemNames(MakeDef({c.first}), c.second);
    EXPECT_EQ(check.Index, 1);
    EXPECT_EQ(check.Msg, c.secondRefused);
    check = CheckItemNames(MakeDef({c.second}), c.first);
    EXPECT_EQ(check.Index, 1);
    EXPECT_EQ(check.Msg, c.firstRefused);
  }
  // An inherited property derives nothing unless it is hidden, which
  // declares its storage field anew; a rename leaves the item itself out.
  EXPECT_EQ(CheckItemNames(MakeDef({Variable("FZeta")}), Property("Zeta", true)).Index, -1);
  // Setting Hide on an inherited property makes it derive FZeta again, so it clashes with the
  // variable in either order.
  ItemDef hidden = Property("Zeta", true);
  hidden.Prop.Hide = true;
  EXPECT_EQ(CheckItemNames(MakeDef({Variable("FZeta")}), hidden).Msg,
            "FZeta is already in the component definition.");
  EXPECT_EQ(CheckItemNames(MakeDef({hidden}), Variable("FZeta")).Msg,
            "FZeta is the name of the storage variable for property Zeta.");
  // The hidden property clashes with the variable item, which is index 1.
  EXPECT_EQ(CheckItemNames(MakeDef({Variable("FZeta")}), hidden).Index, 1);
  // Ignoring item 1 lets a property be rechecked against its own earlier form without clashing
  // with itself.
  EXPECT_EQ(CheckItemNames(MakeDef({Property("Zeta")}), Property("Zeta"), 1).Index, -1);
  // Ignoring item 1 still lets the candidate's derived FZeta hit the variable at item 2.
  EXPECT_EQ(CheckItemNames(MakeDef({Property("Zeta"), Variable("FZeta")}), Property("Zeta"), 1).Msg,
            "FZeta is already in the component definition.");
}

// The reserved words of Delphi 1 to 4, and what is no identifier, are refused
// as names and as derived names; the directives, which are identifiers
// outside their places, are not.
TEST(ItemRulesTest, ReservedWordsAreRefusedAndDirectivesAllowed) {
  // The definition is empty, so every refusal here comes from word rules alone, and each one
  // reports index 0.
  const ComponentDef def = MakeDef({});
  // Shared tail of the invalid-identifier message; the refused name is quoted in front of it.
  const std::string kNoIdentifier =
      " is not a valid identifier: an identifier begins with a letter or an underscore, followed "
      "by letters, digits and underscores only.";
  struct Refused {
    ItemDef item;
    std::string msg;
  };
  // Reserved words match without regard to case, and the message repeats the name as written. For
  // Property("ile") the refused word is its derived storage field "F" + "ile".
  const Refused refused[] = {
      {Property("begin"), "begin is a reserved word of Object Pascal."},
      {Variable("END"), "END is a reserved word of Object Pascal."},
      {Method("Type(X : Integer)"), "Type is a reserved word of Object Pascal."},
      {Method("Out"), "Out is a reserved word of Object Pascal."},
      {Property("threadvar"), "threadvar is a reserved word of Object Pascal."},
      {Property("ResourceString"), "ResourceString is a reserved word of Object Pascal."},
      {Property("dispinterface"), "dispinterface is a reserved word of Object Pascal."},
      {Property("Finalization"), "Finalization is a reserved word of Object Pascal."},
      {Property("Inline"), "Inline is a reserved word of Object Pascal."},
      {Property("Object"), "Object is a reserved word of Object Pascal."},
      {Property("or"), "or is a reserved word of Object Pascal."},
      // The storage field File, the dispatch methods End and Do.
      {Property("ile"), "File is a reserved word of Object Pascal."},
      {NewEvent("OnEnd"), "End is a reserved word of Object Pascal."},
      {NewEvent("OnDo"), "Do is a reserved word of Object Pascal."},
      {ExistingEvent("OnRepeat", "Repeat"), "Repeat is a reserved word of Object Pascal."},
      // Directives elsewhere, but inside the class they open a section.
      {Property("Published"), "Published is a reserved word in a class declaration."},
      {Method("private : Boolean"), "private is a reserved word in a class declaration."},
      {Variable("AUTOMATED"), "AUTOMATED is a reserved word in a class declaration."},
      {ExistingEvent("OnClick", "Public(Sender : TObject)"),
       "Public is a reserved word in a class declaration."},
      {NewEvent("OnProtected"), "Protected is a reserved word in a class declaration."},
      // Edited into a name, a digit may come first, or a blank stand inside.
      {Property("2D"), "\"2D\"" + kNoIdentifier},
      {Variable("Two D"), "\"Two D\"" + kNoIdentifier},
      {ExistingEvent("OnClick", "My Click"), "\"My Click\"" + kNoIdentifier},
  };
  // Each item is run through CheckItemNames, which checks the derived names as well as the item's
  // own name.
  for (const Refused& r : refused) {
    SCOPED_TRACE(ItemName(r.item));
    const NameCheck check = CheckItemNames(def, r.item);
    EXPECT_EQ(check.Index, 0);
    EXPECT_EQ(check.Msg, r.msg);
  }
  // Every word in this all-lowercase list must be reported as reserved.
  const char* const kReserved[] = {
      "and", "array", "as", "asm", "begin", "case", "class", "const", "constructor",
      "destructor", "dispinterface", "div", "do", "downto", "else", "end", "except", "exports",
      "file", "finalization", "finally", "for", "function", "goto", "if", "implementation", "in",
      "inherited", "initialization", "inline", "interface", "is", "label", "library", "mod",
      "nil", "not", "object", "of", "or", "out", "packed", "procedure", "program", "property",
      "raise", "record", "repeat", "resourcestring", "set", "shl", "shr", "string", "then",
      "threadvar", "to", "try", "type", "unit", "until", "uses", "var", "while", "with", "xor"};
  for (const char* word : kReserved) EXPECT_TRUE(IsReservedWord(word)) << word;
  // Directives and common identifiers stay usable. Ending, Begins, Privates and Publisher only
  // start with a reserved or section word, which shows that matching is on whole words.
  const char* const kDirectives[] = {
      "read", "write", "default", "nodefault", "index", "message", "stored", "name",
      "override", "virtual",
      "dynamic", "abstract", "absolute", "assembler", "cdecl", "export", "external", "far",
      "near", "forward", "pascal", "register", "stdcall", "safecall", "resident", "on", "at",
      "implements", "reintroduce", "overload", "readonly", "writeonly", "dispid",
      "self", "result", "exit", "true", "false", "integer", "Enter", "Ending", "Begins",
      "Privates", "Publisher"};
  // IsReservedWord leaves out the class section words; CheckItemNames refuses those separately
  // with its own message.
  for (const char* word : {"private", "protected", "public", "published", "automated"})
    EXPECT_FALSE(IsReservedWord(word)) << word;  // a unit or class may carry them
  // Each directive is accepted both as a property name and as a method name that has a parameter
  // list.
  for (const char* word : kDirectives) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(IsReservedWord(word));
    EXPECT_EQ(CheckItemNames(def, Property(word)).Index, -1);
    EXPECT_EQ(CheckItemNames(def, Method(std::string(word) + "(X : Integer)")).Index, -1);
  }
}

// AddItem copies the whole item, including its Code list, into the next slot.
TEST(ItemRulesTest, AddItemCopiesAndRefusesTakenNames) {
  ComponentDef def = MakeDef({Method("Paint"), Variable("FX")});
  ItemDef prop = Property("X");
  // This line lands in Code, which the check below expects to find copied into Item(3).
  AddLine(prop.Code, "FX := Value;");
  EXPECT_EQ(AddItem(def, prop), aiAdded);  // derived names of the new item are not tested
  ASSERT_EQ(def.Count, 3);
  EXPECT_EQ(ItemName(def.Item(3)), "X");
  ASSERT_TRUE(def.Item(3).Code.has_value());
  EXPECT_EQ(*def.Item(3).Code, StringList{"FX := Value;"});

  // The names are compared, not the headers, so Paint with parameters clashes with the existing
  // Paint. "autoinitialize" is refused as reserved, and a refused add leaves Count unchanged.
  EXPECT_EQ(AddItem(def, Method("Paint(Canvas : TCanvas)")), aiNameTaken);
  EXPECT_EQ(AddItem(def, Method("autoinitialize")), aiNameTaken);
  EXPECT_EQ(def.Count, 3);
}

// The definition is filled to kMaxItems with distinct names. After that a fresh name and a taken
// name both get aiFull, so capacity is checked before the name.
TEST(ItemRulesTest, AddItemReportsFullBeforeTheName) {
  ComponentDef def;
  ResetComponentDef(def, "");
  for (int i = 1; i <= kMaxItems; ++i)
    ASSERT_EQ(AddItem(def, Variable("V" + std::to_string(i))), aiAdded);
  EXPECT_EQ(AddItem(def, Variable("Fresh")), aiFull);
  EXPECT_EQ(AddItem(def, Variable("V1")), aiFull);
  EXPECT_EQ(def.Count, kMaxItems);

  // Deleting the last slot frees room by lowering Count.
  DeleteItem(def, kMaxItems);
  EXPECT_EQ(def.Count, kMaxItems - 1);
}

// DeleteItem shifts the later items down one place, and each item's optional lists (Code,
// Prop.ReadCode, Help) move with it.
TEST(ItemRulesTest, DeleteItemMovesTheRestDown) {
  ItemDef a = Property("A");
  AddLine(a.Code, "a");
  ItemDef b = Property("B");
  AddLine(b.Code, "b");
  AddLine(b.Prop.ReadCode, "read b");
  ItemDef c = Method("C");
  AddLine(c.Help, "help c");
  ComponentDef def = MakeDef({a, b, c});

  DeleteItem(def, 1);
  ASSERT_EQ(def.Count, 2);
  EXPECT_EQ(ItemName(def.Item(1)), "B");
  EXPECT_EQ(*def.Item(1).Code, StringList{"b"});
  EXPECT_EQ(*def.Item(1).Prop.ReadCode, StringList{"read b"});
  EXPECT_EQ(ItemName(def.Item(2)), "C");
  EXPECT_EQ(*def.Item(2).Help, StringList{"help c"});
}

// Names are compared byte by byte, so "B" (0x42) comes before "a" (0x61), which comes before "b".
// The method is sorted by the name "a", not by its header. The result gives the old index for each
// new position: 2, 3, 1.
TEST(ItemRulesTest, SortItemsOrdersByteWise) {
  ItemDef lowerB = Variable("b");
  AddLine(lowerB.Code, "lower b");
  ComponentDef def = MakeDef({lowerB, Variable("B"), Method("a : Integer")});
  EXPECT_EQ(SortItems(def), (std::vector<int>{2, 3, 1}));
  ASSERT_EQ(def.Count, 3);
  EXPECT_EQ(ItemName(def.Item(1)), "B");
  EXPECT_EQ(ItemName(def.Item(2)), "a");
  EXPECT_EQ(ItemName(def.Item(3)), "b");
  EXPECT_EQ(*def.Item(3).Code, StringList{"lower b"});  // lists travel with the item
  // The item now at position 1 was old item 2, which had no Code.
  EXPECT_FALSE(def.Item(1).Code.has_value());
  // Sorted items stay.
  EXPECT_EQ(SortItems(def), (std::vector<int>{1, 2, 3}));
}

// EventDispatchName drops "On", except that Enter and Exit get "Do" in its place, matched
// regardless of case: "onexit" gives "Doexit". EventTypeName builds "T" + rest + "Event", but
// appends "Type" when the rest already ends in Event. IsNotifyArgList accepts blank text or a
// single Sender : TObject in any case. NormalizeArgList trims the text, supplies missing
// parentheses and turns blank text into "".
TEST(ItemRulesTest, EventDerivations) {
  EXPECT_EQ(EventDispatchName("OnClick"), "Click");
  EXPECT_EQ(EventDispatchName("OnEnter"), "DoEnter");
  EXPECT_EQ(EventDispatchName("OnExit"), "DoExit");
  EXPECT_EQ(EventDispatchName("onexit"), "Doexit");
  EXPECT_EQ(HandlerNameOf("KeyPress(var Key : Char)"), "KeyPress");
  EXPECT_EQ(HandlerNameOf(" DoExit \t"), "DoExit");
  EXPECT_EQ(EventTypeName("OnChange"), "TChangeEvent");
  EXPECT_EQ(EventTypeName("OnErrorEvent"), "TErrorEventType");
  EXPECT_EQ(EventTypeName("OnEvent"), "TEventType");
  EXPECT_EQ(EventTypeName("OnPrint"), "TPrintEvent");
  EXPECT_TRUE(IsNotifyArgList(""));
  EXPECT_TRUE(IsNotifyArgList("  "));
  EXPECT_TRUE(IsNotifyArgList("( sender : tobject )"));
  EXPECT_FALSE(IsNotifyArgList("(Sender : TObject; Key : Char)"));
  EXPECT_EQ(NormalizeArgList("Sender : TObject"), "(Sender : TObject)");
  EXPECT_EQ(NormalizeArgList("(Sender : TObject"), "(Sender : TObject)");
  EXPECT_EQ(NormalizeArgList(" (X : Integer) \r\n"), "(X : Integer)");
  EXPECT_EQ(NormalizeArgList("   "), "");
}

// The read header is "Get" + name + " : " + type, and the write header is "Set" + name + "(Value :
// " + type + ")". Indexed kinds put their index parameters first and in IndexParamText. Items
// keeps the type it was initialised with, which appears here as String.
TEST(ItemRulesTest, PropertyDerivations) {
  ItemDef color = Property("Color");
  color.Prop.PropType = "TColor";
  EXPECT_EQ(ReadMethodHeader(color), "GetColor : TColor");
  EXPECT_EQ(WriteMethodHeader(color), "SetColor(Value : TColor)");
  EXPECT_EQ(IndexParamText(color.Prop), "");

  ItemDef items = Property("Items");
  items.Prop.SP = psIndexedI;
  EXPECT_EQ(ReadMethodHeader(items), "GetItems(I : Longint) : String");
  EXPECT_EQ(WriteMethodHeader(items), "SetItems(I : Longint; Value : String)");
  EXPECT_EQ(IndexParamText(items.Prop), "[I : Longint]");
  items.Prop.SP = psIndexedIJ;
  EXPECT_EQ(ReadMethodHeader(items), "GetItems(I, J : Longint) : String");
  EXPECT_EQ(WriteMethodHeader(items), "SetItems(I, J : Longint; Value : String)");
  EXPECT_EQ(IndexParamText(items.Prop), "[I, J : Longint]");
  items.Prop.SP = psIndexedString;
  EXPECT_EQ(ReadMethodHeader(items), "GetItems(S : String) : String");
  EXPECT_EQ(WriteMethodHeader(items), "SetItems(S : String; Value : String)");
  EXPECT_EQ(IndexParamText(items.Prop), "[S : String]");
}

// Expected scope for each combination of special type, hidden, inherited and read-only, read row
// by row. A hidden new property is protected, but a hidden inherited one stays published.
TEST(ItemRulesTest, PropertyScopeAndStorage) {
  struct Case {
    PropSpecialType sp;
    bool hide, in, ro;
    std::uint8_t scope;
  };
  const std::vector<Case> cases = {
      {psIndexedI, true, false, false, scProtected},
      {psIndexedString, false, false, true, scPublic},
      {psNone, true, false, false, scProtected},
      {psNone, true, true, false, scPublished},  // hidden inherited: not protected
      {psLinkComponent, false, false, true, scPublic},
      {psLinkComponent, false, false, false, scPublished},
      {psObjectAutoCreate, false, false, false, scPublished},
      {psObjectManualCreate, false, false, false, scPublic},
      {psNone, false, false, false, scPublished},
  };
  for (const Case& c : cases) {
    // Starts from a default PropertyDef so only the four fields in the row vary.
    PropertyDef p;
    p.SP = c.sp;
    p.Hide = c.hide;
    p.IN = c.in;
    p.RO = c.ro;
    EXPECT_EQ(PropertyScope(p), c.scope) << int(c.sp) << c.hide << c.in << c.ro;
  }

  // A plain property needs a storage field. A Link, a two-index property or an inherited one does
  // not.
  PropertyDef p;
  EXPECT_TRUE(NeedsStorageField(p));
  p.Link = "Label1.Caption";
  EXPECT_FALSE(NeedsStorageField(p));
  p.Link = "";
  p.SP = psIndexedIJ;
  EXPECT_FALSE(NeedsStorageField(p));
  p.SP = psNone;
  p.IN = true;
  EXPECT_FALSE(NeedsStorageField(p));
}

// Kinds 0 to 3 map in order to procedure, function, constructor and destructor. Kind 4 leaves the
// text untouched, and each later call overwrites it.
TEST(ItemRulesTest, MethodKindKeywordLeavesUnknownKindsAlone) {
  std::string text = "unchanged";
  MethodKindKeyword(4, text);
  EXPECT_EQ(text, "unchanged");
  const std::vector<std::string> words = {"procedure", "function", "constructor", "destructor"};
  for (std::uint8_t kind = 0; kind < 4; ++kind) {
    MethodKindKeyword(kind, text);
    EXPECT_EQ(text, words[kind]);
  }
}

// The result turns true once any item's Var.IsSubComponent is set; item 2 is the variable Timer.
TEST(ItemRulesTest, SubComponentVariable) {
  ComponentDef def = MakeDef({Property("X"), Variable("Timer")});
  EXPECT_FALSE(HasSubComponentVariable(def));
  def.Item(2).Var.IsSubComponent = true;
  EXPECT_TRUE(HasSubComponentVariable(def));
}

// std::nullopt writes nothing. Every other line gets the given number of spaces and ends in CRLF,
// even an empty line.
TEST(ItemRulesTest, WriteLinesIndentedUsesCrLf) {
  StringLineWriter out;
  WriteLinesIndented(out, 2, std::nullopt);
  EXPECT_EQ(out.Text(), "");
  WriteLinesIndented(out, 2, StringList{"begin", "", "end;"});
  EXPECT_EQ(out.Text(), "  begin\r\n  \r\n  end;\r\n");

  // Writing to a file writer that was never opened raises WriteError instead of returning quietly.
  FileLineWriter closed;  // never opened: the first write fails
  EXPECT_THROW(WriteLinesIndented(closed, 0, StringList{"x"}), WriteError);
}

}  // namespace
}  // namespace tarnholt
