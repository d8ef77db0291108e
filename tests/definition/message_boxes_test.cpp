/*
 * Checks the confirmation and information helpers against a scripted UI that records each message
 * request and answers from a queue. Each helper passes its text and caption through unchanged,
 * marks the caption as given and returns the button the UI reports. ConfirmYesNoCancel and
 * ConfirmYesCancel cut their text to 255 characters, while the Long helpers and InformBox keep the
 * whole text.
 */
#include "definition/message_boxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

// Each case queues a different answer, so a helper that returned a fixed button would fail.
TEST(MessageBoxesTest, EachHelperShowsItsButtonsAndIcon) {
  using Helper = std::function<int(Ui&, const std::string&, const std::string&)>;
  struct Case {
    const char* what;
    Helper helper;
    unsigned buttons;
    int answer;
  };
  const std::vector<Case> cases = {
      {"ConfirmYesNoCancel", ConfirmYesNoCancel, mbYes | mbNo | mbCancel, mrNo},
      {"ConfirmYesCancel", ConfirmYesCancel, mbYes | mbCancel, mrYes},
      {"ConfirmYesNoCancelLong", ConfirmYesNoCancelLong, mbYes | mbNo | mbCancel, mrCancel},
      {"ConfirmYesNoLong", ConfirmYesNoLong, mbYes | mbNo, mrNo},
  };
  for (const Case& c : cases) {
    // A fresh UI per case means Calls() holds only this helper's single request.
    testing::ScriptedUi ui;
    ui.AnswerMessage(c.answer);
    EXPECT_EQ(c.helper(ui, "Save this component definition?", "Add data link"), c.answer)
        << c.what;
    ASSERT_EQ(ui.Calls().size(), 1u) << c.what;
    const MessageRequest& shown = ui.Calls()[0].message;
    EXPECT_EQ(shown.type, MsgType::Confirmation) << c.what;
    EXPECT_EQ(shown.caption, "Add data link") << c.what;
    EXPECT_TRUE(shown.captionAsGiven) << c.what;
    EXPECT_EQ(shown.text, "Save this component definition?") << c.what;
    EXPECT_EQ(shown.buttons, c.buttons) << c.what;
  }
}

// 300 characters are cut to 255 by the two short helpers; the Long ones keep 300 and 256.
TEST(MessageBoxesTest, ShortQuestionsCutTheirTextLongOnesDoNot) {
  const std::string text300(300, 'q');
  testing::ScriptedUi ui;
  // One queued answer for each of the four calls.
  for (int i = 0; i < 4; ++i) ui.AnswerMessage(mrYes);
  ConfirmYesNoCancel(ui, text300, "C");
  ConfirmYesCancel(ui, text300, "C");
  ConfirmYesNoCancelLong(ui, text300, "C");
  ConfirmYesNoLong(ui, std::string(256, 'q'), "C");
  const std::vector<std::string> texts = ui.MessageTexts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], std::string(255, 'q'));
  EXPECT_EQ(texts[1], std::string(255, 'q'));
  EXPECT_EQ(texts[2], text300);
  EXPECT_EQ(texts[3], std::string(256, 'q'));
}

// The answer is mrCancel, yet InformBox reports nothing; AllAnswersUsed confirms the answer was
// still taken from the queue.
TEST(MessageBoxesTest, InformBoxShowsTheWholeTextAndAnEmptyCaption) {
  testing::ScriptedUi ui;
  ui.AnswerMessage(mrCancel);  // closed without pressing OK: nothing to report
  const std::string text(400, 'i');
  InformBox(ui, text, "");
  ASSERT_EQ(ui.Calls().size(), 1u);
  const MessageRequest& shown = ui.Calls()[0].message;
  EXPECT_EQ(shown.type, MsgType::Information);
  EXPECT_EQ(shown.text, text);
  EXPECT_EQ(shown.caption, "");
  EXPECT_TRUE(shown.captionAsGiven);
  EXPECT_EQ(shown.buttons, static_cast<unsigned>(mbOK));
  EXPECT_TRUE(ui.AllAnswersUsed());
}

}  // namespace
}  // namespace tarnholt
