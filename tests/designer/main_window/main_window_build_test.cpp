// A whole definition built through the main window, as a user types and
// clicks it together, then saved: the file is compared whole.

#include <gtest/gtest.h>

#include <QToolButton>

#include "definition/uses_list.h"
#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_value_combo.h"
#include "tests/designer/main_window/main_window_driver.h"

namespace tarnholt {
namespace {

using testing::ClickBox;

// Adds nothing to MainWindowDriving; the test uses its window, its scripted ui, its folder and its
// typing and clicking helpers.
class MainWindowBuildTest : public testing::MainWindowDriving {};

// Every page of the window is filled in by keys and clicks, and the saved file must match the
// golden file byte for byte.
TEST_F(MainWindowBuildTest, ADefinitionTypedIntoTheWindowIsSavedAsShown) {
  ComponentDef def;
  // The definition starts from a reset one in the test folder, with a TGraphicControl parent and
  // the standard uses, before the window opens it.
  ResetComponentDef(def, folder);
  def.MainInfo.ParentClassName = "TGraphicControl";
  def.MainInfo.VCLAncestorName = "TGraphicControl";
  SetStandardUses(def.MainInfo.Units);
  Open(def);

  // Main page.
  Retype(window->NewClassName, "TThermometer");
  Retype(window->UnitName, "Thermo");
  Retype(window->Description, "A thermometer with a scale in degrees");
  Retype(window->DefaultPalette, "Samples");
  Retype(window->CopyrightLine, "Copyright 2026 by Ann Example");
  // The folder answer is queued before the click, because the click on TargetDirBtn is what asks
  // for a folder.
  ui.AnswerFolder("/home/Ann/Components");
  QTest::mouseClick(window->TargetDirBtn, Qt::LeftButton);
  // The name answer is queued before the Insert key that asks for it; the list must have focus for
  // the key to reach it.
  AnswerNameDialog("Math");
  window->UnitList->setFocus();
  QTest::keyClick(window->UnitList, Qt::Key_Insert);
  // Gives the main window back the activity the dialogs took, so later keys and clicks reach it.
  testing::Reactivate(window.get());

  // Properties.
  ClickTab(kPropertiesPage);
  Add("Temperature", "Integer");
  Retype(window->PropDefault, "20");
  Retype(window->PropDescription, "The temperature shown");
  ClickBox(window->UseWriteMethod);
  Add("Scale", "String");
  Retype(window->PropDefault, "Celsius");
  Leave();
  ClickBox(window->ReadOnly);
  // Queued before the Add below, which shows this message; it is one of the two boxes counted at
  // the end.
  ui.AnswerMessage(mrOk);  // the font is created and freed for the user
  Add("Font", "TFont");
  ClickBox(window->UnpublishProp);
  Add("Color", "TColor");
  ClickBox(window->InheritedProp);
  Retype(window->PropDefault, "clWhite");

  // Methods.
  ClickTab(kMethodsPage);
  Add("Reading : Double", "", "function");
  ClickRadio(window->MethodScope, 1);
  PickRow(window->DoOverride, "New method, can be overridden (max. speed)");
  Retype(window->MethodDescription, "The value in degrees");
  Add("WMSize(var Message : TWMSize)");
  ClickRadio(window->MethodScope, 2);
  Retype(window->WinMessage, "wm_size");

  // Events.
  ClickTab(kEventsPage);
  Add("Click");
  Retype(window->EventDescription, "The thermometer was clicked");
  // Switches to the new-events list, so Click above is an inherited event and Freezing a new one.
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  Add("Freezing");
  Retype(window->HandlerDecl, "Sender : TObject; Degrees : Integer");
  Leave();
  ClickBox(window->PublishCheckBox);

  // Variables.
  ClickTab(kVariablesPage);
  // Queued before adding the TTimer variable, whose message it answers; it is the second of the
  // two boxes.
  ui.AnswerMessage(mrOk);  // the timer is created and freed for the user
  Add("FTimer", "TTimer");
  Retype(window->VariableDescription, "Reads the sensor");
  Add("FReadings", "Integer");
  ClickRadio(window->VariableScope, 2);
  Retype(window->VariableDefault, "0");
  Leave();

  EXPECT_TRUE(window->Modified);
  // The two boxes are the font and timer messages answered above, and no others.
  EXPECT_EQ(NewBoxes().size(), 2u);
  const std::string path = folder + "thermo.cd";
  SaveDefinitionFile(*CurrentDef, path);
  testing::ExpectMatchesGolden(testing::ReadFileBytes(path), "designer/main_window/golden/thermo.cd");
}

}  // namespace
}  // namespace tarnholt
