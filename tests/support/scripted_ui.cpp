/*
 * Every Ui override builds a UiCall holding only the fields its kind uses, appends it to calls_,
 * then answers from that kind's queue. OpenFile and SaveFileAs share the files_ queue, so their
 * answers are taken in the order the dialogs appear, whichever kind each is. Only Message and
 * Input look at acceptByDefault_, and only once their own queue is empty, so queued answers always
 * come first.
 */
#include "tests/support/scripted_ui.h"

#include <gtest/gtest.h>

#include <utility>

namespace tarnholt::testing {

namespace {
// Reports an empty queue as a nonfatal failure and returns Fallback, so the code under test
// carries on; every caller here passes an empty optional.
template <typename T>
T Take(std::deque<T>& queue, const char* what, T fallback) {
  if (queue.empty()) {
    ADD_FAILURE() << "unexpected " << what << " with no scripted answer";
    return fallback;
  }
  T answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}
}  // namespace

ScriptedUi::~ScriptedUi() = default;

std::vector<std::string> ScriptedUi::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& call : calls_)
    if (call.kind == UiCall::Kind::Message) texts.push_back(call.message.text.Utf8());
  return texts;
}

// Looks only at the six answer queues; the number of recorded calls is not checked.
bool ScriptedUi::AllAnswersUsed() const {
  return messages_.empty() && inputs_.empty() && files_.empty() && folders_.empty() &&
         lists_.empty() && importFields_.empty();
}

int ScriptedUi::Message(const MessageRequest& request) {
  UiCall call;
  call.kind = UiCall::Kind::Message;
  call.message = request;
  calls_.push_back(call);
  if (messages_.empty() && acceptByDefault_) {
    // The named default button is matched by equality: a defaultButton of mbNo gives mrNo, and one
    // matching none of the four falls back to mrYes when buttons include mbYes, else mrOk.
    constexpr std::pair<unsigned, int> kResults[] = {
        {mbYes, mrYes}, {mbNo, mrNo}, {mbOK, mrOk}, {mbCancel, mrCancel}};
    for (const auto& [flag, result] : kResults)
      if (request.defaultButton == flag) return result;
    return (request.buttons & mbYes) != 0 ? mrYes : mrOk;
  }
  if (messages_.empty()) {
    ADD_FAILURE() << "unexpected message box: [" << request.caption << "] " << request.text.Utf8();
    // A message box with no scripted answer gets Cancel.
    return mrCancel;
  }
  const int answer = messages_.front();
  messages_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedUi::Input(const std::string& caption, const std::string& prompt,
                                             const std::string& value) {
  UiCall call;
  call.kind = UiCall::Kind::Input;
  call.caption = caption;
  call.prompt = prompt;
  call.value = value;
  calls_.push_back(call);
  if (inputs_.empty() && acceptByDefault_) return value;
  return Take(inputs_, "input box", std::optional<std::string>());
}

std::optional<std::string> ScriptedUi::OpenFile(const FileRequest& request) {
  UiCall call;
  call.kind = UiCall::Kind::OpenFile;
  call.caption = request.title;
  call.file = request;
  calls_.push_back(call);
  return Take(files_, "open-file dialog", std::optional<std::string>());
}

std::optional<std::string> ScriptedUi::SaveFileAs(const FileRequest& request) {
  UiCall call;
  call.kind = UiCall::Kind::SaveFile;
  call.caption = request.title;
  call.file = request;
  calls_.push_back(call);
  return Take(files_, "save-file dialog", std::optional<std::string>());
}

std::optional<std::string> ScriptedUi::ChooseFolder(const std::string& caption,
                                                    const std::string& start, int helpContext) {
  UiCall call;
  call.kind = UiCall::Kind::ChooseFolder;
  call.caption = caption;
  // The start folder goes in value, the same field Input uses for its start value.
  call.value = start;
  call.helpContext = helpContext;
  calls_.push_back(call);
  return Take(folders_, "folder chooser", std::optional<std::string>());
}

std::optional<int> ScriptedUi::ChooseFromList(const ListChoiceRequest& request) {
  UiCall call;
  call.kind = UiCall::Kind::ChooseFromList;
  call.caption = request.caption;
  call.prompt = request.label;
  call.list = request;
  calls_.push_back(call);
  return Take(lists_, "list choice", std::optional<int>());
}

std::optional<ImportFieldAnswer> ScriptedUi::ImportField(const ImportFieldRequest& request) {
  UiCall call;
  call.kind = UiCall::Kind::ImportField;
  call.importField = request;
  calls_.push_back(call);
  return Take(importFields_, "import-field dialog", std::optional<ImportFieldAnswer>());
}

}  // namespace tarnholt::testing
