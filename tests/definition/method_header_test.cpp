/*
 * Checks pure string analysis of Object Pascal method headers: finding keywords, turning a
 * declaration into a call, splitting off directives, building the implementation heading, checking
 * message methods, collecting type names and validating whole headers and message constants. Many
 * rows are malformed text that must still produce a result. The rows also show that nested
 * parentheses and quoted characters inside a default value neither close a parameter list nor
 * start a result type.
 */
#include "definition/method_header.h"

#include <gtest/gtest.h>

#include "definition/component_def.h"

namespace tarnholt {
namespace {

// The result is the 1-based position of "var" as a separate word, in any case, or 0. In
// "KeyPress(var Key : Char)" the prefix "KeyPress(" has 9 characters, so var is at 10.
TEST(MethodHeaderTest, FindVarAndConstKeyword) {
  EXPECT_EQ(FindVarKeyword("KeyPress(var Key : Char)"), 10u);
  // F, (, A, :, blank, Integer, ; and blank take positions 1 to 14, so VAR is at 15.
  EXPECT_EQ(FindVarKeyword("F(A: Integer; VAR B: Word)"), 15u);
  EXPECT_EQ(FindVarKeyword("var X"), 0u);          // at position 1
  EXPECT_EQ(FindVarKeyword("F(Avar X)"), 0u);      // inside a word
  EXPECT_EQ(FindVarKeyword("Fvar (var X)"), 0u);   // only the first is examined
  EXPECT_EQ(FindConstKeyword("Find(const S: String)"), 6u);
  EXPECT_EQ(FindConstKeyword("Find(S: String)"), 0u);
}

// DeclarationToCall keeps only the method name and the parameter names joined by ", ". It drops
// types, var and const, default values and trailing directives.
TEST(MethodHeaderTest, DeclarationToCall) {
  struct Case {
    const char* declaration;
    const char* call;
  };
  const Case cases[] = {
      {"Click", "Click"},
      {"KeyPress(var Key : Char)", "KeyPress(Key)"},
      {"MouseDown(Button: TMouseButton; Shift: TShiftState; X, Y: Integer)",
       "MouseDown(Button, Shift, X, Y)"},
      {"DragDrop(DragObject: TObject; X, Y: Integer)", "DragDrop(DragObject, X, Y)"},
      {"DrawDataCell(const ARect: TRect; AField: TField; AState: TGridDrawState)",
       "DrawDataCell(ARect, AField, AState)"},
      {"KeyUp(var Key: Word; Shift: TShiftState)", "KeyUp(Key, Shift)"},
      {"Click(Button: TMPBtnType; var DoDefault : Boolean)", "Click(Button, DoDefault)"},
      // Untyped parameter before a typed one.
      {"Read(var Buffer; Count: Longint)", "Read(Buffer, Count)"},
      // Malformed texts: each must still end.
      {"Draw(X: Integer): Boolean", "Draw(X)"},
      {"Value: Integer", "Value"},
      {"F(A: Integer; B: Word", "F(A, B"},
      {"F(A; B: Integer", "F(A, B"},
      {":", ""},
      {"::;;))", ",;))"},
      {"A: B: C", "A"},
      {"F(): X", "F()"},
      // Default values, quoted parentheses and directives are no arguments.
      {"Foo(A : Integer; B : Integer = High(Integer))", "Foo(A, B)"},
      {"Bar(S : String = ')'; T : Char = ';')", "Bar(S, T)"},
      {"Ring(Times : Integer); overload", "Ring(Times)"},
      {"Ring; stdcall", "Ring"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeclarationToCall(c.declaration), c.call) << c.declaration;
}

// A call is returned only when a name stands before the parameter list and a ":" result type
// follows it. A ":" inside a quoted default does not count as that colon.
TEST(MethodHeaderTest, FunctionHeaderToCall) {
  EXPECT_EQ(FunctionHeaderToCall("Execute : Boolean"), "Execute");
  EXPECT_EQ(FunctionHeaderToCall("Find(const S: String): Integer"), "Find(S)");
  EXPECT_EQ(FunctionHeaderToCall("Execute"), "");
  EXPECT_EQ(FunctionHeaderToCall(": Boolean"), "");
  EXPECT_EQ(FunctionHeaderToCall("  : Boolean"), "");
  EXPECT_EQ(FunctionHeaderToCall("Find(S : String = ':') : Integer; overload"), "Find(S)");
  EXPECT_EQ(FunctionHeaderToCall("Find(S : String = ':')"), "");
  EXPECT_EQ(FunctionHeaderToCall("Count : Integer; safecall"), "Count");
}

// The class declaration takes the directives apart from the header; the
// body's heading drops what Delphi takes only in the declaration.
TEST(MethodHeaderTest, DirectivesAndTheImplementationHeading) {
  // Directives are the words after a ";" outside the parameter list and outside quotes;
  // HeaderWithoutDirectives trims blanks off what stays.
  EXPECT_EQ(HeaderDirectives("Ring(Times : Integer); overload; stdcall"),
            (std::vector<std::string>{"overload", "stdcall"}));
  EXPECT_TRUE(HeaderDirectives("Bar(S : String = ';')").empty());
  EXPECT_EQ(HeaderWithoutDirectives(" Ring(Times : Integer) ; overload"), "Ring(Times : Integer)");
  EXPECT_EQ(HeaderWithoutDirectives("Count : Integer; safecall"), "Count : Integer");
  EXPECT_EQ(HeaderWithoutDirectives("Bar(S : String = ';')"), "Bar(S : String = ';')");
  struct Case {
    const char* header;
    const char* heading;
  };
  // The heading drops default values and reintroduce, but keeps overload and calling conventions
  // such as stdcall.
  const Case cases[] = {
      {"Paint(Canvas : TCanvas)", "Paint(Canvas : TCanvas)"},
      {"Ring(Times : Integer); overload", "Ring(Times : Integer); overload"},
      {"Foo(A : Integer; B : Integer = High(Integer))", "Foo(A : Integer; B : Integer)"},
      {"Bar(S : String = ')') : Integer; overload", "Bar(S : String) : Integer; overload"},
      {"Create(AOwner : TComponent); reintroduce; overload",
       "Create(AOwner : TComponent); overload"},
      {"Reset; reintroduce", "Reset"},
      {"Call(X : Integer); stdcall", "Call(X : Integer); stdcall"},
  };
  for (const Case& c : cases) EXPECT_EQ(ImplementationHeading(c.header), c.heading) << c.header;
}

// With a message named, the header must have exactly one parameter, declared var in any case,
// typed or untyped. An empty message accepts any header.
TEST(MethodHeaderTest, AMessageMethodHasExactlyOneVarParameter) {
  EXPECT_EQ(MessageMethodProblem("WMPaint(var Msg : TWMPaint)", "WM_PAINT"), "");
  EXPECT_EQ(MessageMethodProblem("WMPaint(VAR Msg)", "WM_PAINT"), "");
  EXPECT_EQ(MessageMethodProblem("Paint", ""), "");
  EXPECT_EQ(MessageMethodProblem("WMPaint(var Msg", "WM_PAINT"), "");  // the header check's
  // Each refused header is quoted in the message, together with the message name.
  for (const char* header : {"WMPaint", "WMPaint(Msg : TMessage)", "WMPaint(var A, B : TMessage)",
                             "WMPaint(var A : TMessage; var B : TMessage)", "WMPaint(const M)"})
    EXPECT_EQ(MessageMethodProblem(header, "WM_PAINT"),
              "\"" + std::string(header) +
                  "\" cannot handle the message WM_PAINT: a message method has exactly one var "
                  "parameter, as (var Msg : TMessage)");
}

// Collects each group's type once, skips untyped parameters, adds the result type and ignores
// directives. An unclosed list gives an empty result.
TEST(MethodHeaderTest, HeaderTypeNames) {
  EXPECT_EQ(
      HeaderTypeNames("Tick(Timer : TTimer; var Count; A, B : Integer = 0) : TBevel; overload"),
      (std::vector<std::string>{"TTimer", "Integer", "TBevel"}));
  EXPECT_TRUE(HeaderTypeNames("Click").empty());
  EXPECT_TRUE(HeaderTypeNames("Tick(Timer : TTimer").empty());
}

// The result is "" when the header is valid, and otherwise a message quoting the header with
// trailing blanks trimmed. Some messages quote only the part where parsing stopped, as "Find(S". A
// constructor is judged and reported as a procedure header.
TEST(MethodHeaderTest, CheckMethodHeader) {
  struct Case {
    const char* header;
    std::uint8_t kind;
    const char* msg;
  };
  const Case cases[] = {
      {"Paint", mkProcedure, ""},
      {"  Paint(Canvas : TCanvas)  ", mkProcedure, ""},
      {"Create(AOwner: TComponent)", mkConstructor, ""},
      {"Execute : Boolean", mkFunction, ""},
      {"Find(const S: String): Integer", mkFunction, ""},
      {"_Do2", mkProcedure, ""},
      {"(X: Integer)", mkProcedure, "\"(X: Integer)\" is not a valid procedure header"},
      {"Value: Integer", mkProcedure, "\"Value: Integer\" is not a valid procedure header"},
      {"(X)", mkProcedure, "\"(X)\" does not begin with a method name"},
      {"(X: Integer): Boolean", mkFunction, "\"(X: Integer)\" does not begin with a method name"},
      {"2Paint(X : Integer)", mkProcedure, "\"2Paint\" is not a valid method name"},
      {"My Paint", mkProcedure, "\"My Paint\" is not a valid method name"},
      {"", mkProcedure, "\"\" is not a valid method name"},
      {"Paint(Canvas : TCanvas", mkProcedure, "\"Paint(Canvas : TCanvas\" is not a valid method header"},
      {"Find(S : String : Integer", mkFunction, "\"Find(S\" is not a valid method header"},
      // A result type belongs to a function, and a function needs one.
      {"Run(A : Integer) : Boolean", mkProcedure,
       "\"Run(A : Integer) : Boolean\" is not a valid procedure header: only a function has a "
       "result type"},
      {"Create(AOwner: TComponent): TDial", mkConstructor,
       "\"Create(AOwner: TComponent): TDial\" is not a valid procedure header: only a function "
       "has a result type"},
      {"Count", mkFunction, "\"Count\" is not a valid function header: it has no result type"},
      {"Count(A: Integer)", mkFunction,
       "\"Count(A: Integer)\" is not a valid function header: it has no result type"},
      {"Count(A: Integer) :  ", mkFunction,
       "\"Count(A: Integer) :\" is not a valid function header: it has no result type"},
      {"Count(A: Integer) Integer", mkFunction,
       "\"Count(A: Integer) Integer\" is not a valid function header: it has no result type"},
      {"Count :", mkFunction, "\"Count :\" is not a valid function header: it has no result type"},
      // Nothing follows the parameter list but a function's one type name.
      {"Run(A : Integer) Boolean", mkProcedure,
       "\"Run(A : Integer) Boolean\" is not a valid procedure header: nothing may follow its "
       "parameter list"},
      {"Paint(Canvas : TCanvas);", mkProcedure,
       "\"Paint(Canvas : TCanvas);\" is not a valid procedure header: nothing may follow its "
       "parameter list"},
      {"Count(A : Integer) : Integer Junk", mkFunction,
       "\"Count(A : Integer) : Integer Junk\" is not a valid function header: its result type "
       "\"Integer Junk\" is not a type name"},
      {"Count : Integer;", mkFunction,
       "\"Count : Integer;\" is not a valid function header: nothing may follow its result type"},
      {"Caption : string[20]", mkFunction,
       "\"Caption : string[20]\" is not a valid function header: its result type \"string[20]\" "
       "is not a type name"},
      {"Count : Begin", mkFunction,
       "\"Count : Begin\" is not a valid function header: its result type \"Begin\" is not a type "
       "name"},
      {"Stamp : SysUtils.", mkFunction,
       "\"Stamp : SysUtils.\" is not a valid function header: its result type \"SysUtils.\" is "
       "not a type name"},
      {"Caption : string", mkFunction, ""},
      {"Stamp(const S: String): SysUtils.TDateTime", mkFunction, ""},
      // The list ends at its matching ")"; a quoted one does not count.
      {"Foo(A : Integer; B : Integer = High(Integer))", mkProcedure, ""},
      {"Bar(S : String = ')')", mkProcedure, ""},
      {"Bar(S : String = ')') : Integer", mkFunction, ""},
      {"Bar(S : String = ':')", mkProcedure, ""},
      {"Foo(A : Integer = High(Integer)", mkProcedure,
       "\"Foo(A : Integer = High(Integer)\" is not a valid method header"},
      // Directives the unit writes as typed.
      {"Ring(Times : Integer); overload", mkProcedure, ""},
      {"Ring(Times : Integer) : Boolean; overload", mkFunction, ""},
      {"Ring; REINTRODUCE; overload", mkProcedure, ""},
      {"Create(AOwner : TComponent); reintroduce", mkConstructor, ""},
      {"Call(X : Integer); stdcall", mkProcedure, ""},
      {"Call : Integer; safecall", mkFunction, ""},
      {"Ring(Times : Integer); overload;", mkProcedure,
       "\"Ring(Times : Integer); overload;\" is not a valid procedure header: a directive is "
       "missing after a \";\""},
      {"Ring; far", mkProcedure,
       "\"Ring; far\" is not a valid procedure header: \"far\" is no directive of a method's "
       "header; a header may end in overload, reintroduce, stdcall, cdecl, pascal, register or "
       "safecall"},
      // Those the unit writes from the method's boxes name the box.
      {"Paint; override", mkProcedure,
       "\"Paint; override\" is not a valid procedure header: \"override\" is written from the "
       "choice \"Overrides an inherited method\": take it out of the header and choose that "
       "below it"},
      {"Paint; Virtual", mkProcedure,
       "\"Paint; Virtual\" is not a valid procedure header: \"virtual\" is written from the "
       "choice \"New method, can be overridden (max. speed)\": take it out of the header and "
       "choose that below it"},
      {"Count : Integer; dynamic", mkFunction,
       "\"Count : Integer; dynamic\" is not a valid function header: \"dynamic\" is written "
       "from the choice \"New method, can be overridden (min. size)\": take it out of the "
       "header and choose that below it"},
      {"WMPaint(var Msg : TWMPaint); message WM_PAINT", mkProcedure,
       "\"WMPaint(var Msg : TWMPaint); message WM_PAINT\" is not a valid procedure header: "
       "\"message\" is written from the box \"Windows or VCL message to handle\": take it out "
       "of the header and name the message there"},
      {"Paint; abstract", mkProcedure,
       "\"Paint; abstract\" is not a valid procedure header: an abstract method has no body, but "
       "the unit gives every method one"},
      // Only a var, const or out parameter may be untyped.
      {"Reset(Value)", mkProcedure,
       "\"Reset(Value)\" is not a valid procedure header: its parameter Value has no type; only a "
       "var, const or out parameter may be untyped"},
      {"DoChange(Sender : TObject; Value)", mkProcedure,
       "\"DoChange(Sender : TObject; Value)\" is not a valid procedure header: its parameter "
       "Value has no type; only a var, const or out parameter may be untyped"},
      {"Read(var Buffer; const Key; out Data; Count : Longint)", mkProcedure, ""},
      {"Move(A, B)", mkProcedure,
       "\"Move(A, B)\" is not a valid procedure header: its parameter B has no type; only a var, "
       "const or out parameter may be untyped"},
      {"Move(A : ; B : Integer)", mkProcedure,
       "\"Move(A : ; B : Integer)\" is not a valid procedure header: its parameter A has no type "
       "after its \":\""},
      {"Move(A : Integer; )", mkProcedure,
       "\"Move(A : Integer; )\" is not a valid procedure header: its parameter list holds an "
       "empty parameter"},
      {"Move(A : Integer = )", mkProcedure,
       "\"Move(A : Integer = )\" is not a valid procedure header: its parameter A has no default "
       "value after its \"=\""},
      {"Move(1A : Integer)", mkProcedure,
       "\"Move(1A : Integer)\" is not a valid procedure header: its parameter name \"1A\" is not "
       "a valid identifier"},
      {"Move(Begin : Integer)", mkProcedure,
       "\"Move(Begin : Integer)\" is not a valid procedure header: its parameter name \"Begin\" "
       "is not a valid identifier"},
  };
  // The kind decides whether a result type is required or forbidden, and which header word the
  // message uses.
  for (const Case& c : cases) EXPECT_EQ(CheckMethodHeader(c.header, c.kind), c.msg) << c.header;
}

// A constant may be empty, an identifier, a unit-qualified name, a decimal or $hex number, or an
// expression joined by +, -, shl, or, not, parentheses and calls. Blanks between operands,
// dangling operators, unbalanced parentheses, "/", fractions, strings and reserved words are
// refused.
TEST(MethodHeaderTest, CheckMessageConstant) {
  struct Case {
    const char* message;
    bool constant;
  };
  const Case cases[] = {
      {"", true},  // no message handled
      {"WM_SIZE", true},
      {"  wm_paint ", true},
      {"Messages.WM_SIZE", true},
      {"1024", true},
      {"$04ff", true},
      {"WM_USER + 1", true},
      {"CM_BASE+$20", true},
      {"-(WM_USER shl 1) or not 1", true},
      {"WM_USER + Ord('A')", true},  // a call the units make constant
      {"WM SIZE", false},  // a pasted blank
      {"WM_USER 1", false},
      {"WM_USER +", false},
      {"* 2", false},
      {"(WM_USER + 1", false},
      {"WM_USER)", false},
      {"()", false},
      {" ", false},
      {"$", false},
      {"12AB", false},
      {"1.5", false},
      {"WM_USER / 2", false},
      {"'WM_SIZE'", false},
      {"Messages.", false},
      {"Begin", false},
  };
  // Only whether the result is empty is compared here; the exact wording is checked once below.
  for (const Case& c : cases)
    EXPECT_EQ(CheckMessageConstant(c.message).empty(), c.constant) << c.message;
  EXPECT_EQ(CheckMessageConstant("WM SIZE"),
            "\"WM SIZE\" is not a message constant: a message is an identifier, a number or a "
            "constant expression of them");
}

}  // namespace
}  // namespace tarnholt
