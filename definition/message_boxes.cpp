/*
 * Builds the designer's modal confirmation and information boxes on the platform's Ui. Each public
 * function picks a button set and, for the two short questions only, cuts the text to
 * kShortMessageLength characters, then passes it to Show, which fills one MessageRequest and
 * returns the Ui's modal result.
 */
#include "definition/message_boxes.h"

#include <utility>

namespace tarnholt {

namespace {

// Text comes by value, so the cut or copied text moves into the request.
int Show(Ui& ui, MsgType type, MessageText text, const std::string& caption, unsigned buttons) {
  MessageRequest request;
  request.type = type;
  request.caption = caption;
  request.captionAsGiven = true;  // an empty caption means an empty title here
  request.text = std::move(text);
  request.buttons = buttons;
  return ui.Message(request);
}

}  // namespace

int ConfirmYesNoCancel(Ui& ui, const MessageText& msg, const std::string& caption) {
  return Show(ui, MsgType::Confirmation, msg.Left(kShortMessageLength), caption,
              mbYes | mbNo | mbCancel);
}

int ConfirmYesCancel(Ui& ui, const MessageText& msg, const std::string& caption) {
  return Show(ui, MsgType::Confirmation, msg.Left(kShortMessageLength), caption, mbYes | mbCancel);
}

int ConfirmYesNoCancelLong(Ui& ui, const MessageText& msg, const std::string& caption) {
  return Show(ui, MsgType::Confirmation, msg, caption, mbYes | mbNo | mbCancel);
}

int ConfirmYesNoLong(Ui& ui, const MessageText& msg, const std::string& caption) {
  return Show(ui, MsgType::Confirmation, msg, caption, mbYes | mbNo);
}

void InformBox(Ui& ui, const MessageText& msg, const std::string& caption) {
  // The result is dropped because OK is the only button.
  Show(ui, MsgType::Information, msg, caption, mbOK);
}

}  // namespace tarnholt
