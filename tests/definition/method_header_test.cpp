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
  };
  for (const Case& c : cases) EXPECT_EQ(CheckMethodHeader(c.header, c.kind), c.msg) << c.header;
}

}  // namespace
}  // namespace tarnholt
