#include "definition/method_header.h"

#include <gtest/gtest.h>

#include "definition/component_def.h"

namespace tarnholt {
namespace {

TEST(MethodHeaderTest, FindVarAndConstKeyword) {
  EXPECT_EQ(FindVarKeyword("KeyPress(var Key : Char)"), 10u);
  EXPECT_EQ(FindVarKeyword("F(A: Integer; VAR B: Word)"), 15u);
  EXPECT_EQ(FindVarKeyword("var X"), 0u);          // at position 1
  EXPECT_EQ(FindVarKeyword("F(Avar X)"), 0u);      // inside a word
  EXPECT_EQ(FindVarKeyword("Fvar (var X)"), 0u);   // only the first is examined
  EXPECT_EQ(FindConstKeyword("Find(const S: String)"), 6u);
  EXPECT_EQ(FindConstKeyword("Find(S: String)"), 0u);
}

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
  };
  for (const Case& c : cases) EXPECT_EQ(DeclarationToCall(c.declaration), c.call) << c.declaration;
}

TEST(MethodHeaderTest, FunctionHeaderToCall) {
  EXPECT_EQ(FunctionHeaderToCall("Execute : Boolean"), "Execute");
  EXPECT_EQ(FunctionHeaderToCall("Find(const S: String): Integer"), "Find(S)");
  EXPECT_EQ(FunctionHeaderToCall("Execute"), "");
  EXPECT_EQ(FunctionHeaderToCall(": Boolean"), "");
  EXPECT_EQ(FunctionHeaderToCall("  : Boolean"), "");
}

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
       "\"Count : Integer;\" is not a valid function header: its result type \"Integer;\" is not "
       "a type name"},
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
  };
  for (const Case& c : cases) EXPECT_EQ(CheckMethodHeader(c.header, c.kind), c.msg) << c.header;
}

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
  for (const Case& c : cases)
    EXPECT_EQ(CheckMessageConstant(c.message).empty(), c.constant) << c.message;
  EXPECT_EQ(CheckMessageConstant("WM SIZE"),
            "\"WM SIZE\" is not a message constant: a message is an identifier, a number or a "
            "constant expression of them");
}

}  // namespace
}  // namespace tarnholt
