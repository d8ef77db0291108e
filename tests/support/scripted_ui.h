#pragma once
// A Ui for tests: every call is recorded and answered from a queue that the
// test fills beforehand. A call with no queued answer fails the test.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui.h"

namespace tarnholt::testing {

struct UiCall {
  enum class Kind { Message, Input, OpenFile, SaveFile, ChooseFolder, ChooseFromList, ImportField };
  Kind kind = Kind::Message;
  MessageRequest message;           // Message
  std::string caption;              // Input, ChooseFolder, file and list captions
  std::string prompt;               // Input prompt, list label
  std::string value;                // Input start value, folder start
  int helpContext = 0;              // ChooseFolder
  FileRequest file;                 // OpenFile, SaveFile
  ListChoiceRequest list;           // ChooseFromList
  ImportFieldRequest importField;   // ImportField
};

class ScriptedUi : public Ui {
 public:
  ~ScriptedUi() override;

  // Answers, taken in order by the next call of the matching kind.
  void AnswerMessage(int result) { messages_.push_back(result); }
  void AnswerInput(std::optional<std::string> value) { inputs_.push_back(std::move(value)); }
  void AnswerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
  void AnswerFolder(std::optional<std::string> path) { folders_.push_back(std::move(path)); }
  void AnswerList(std::optional<int> index) { lists_.push_back(index); }
  void AnswerImportField(std::optional<ImportFieldAnswer> answer) {
    importFields_.push_back(std::move(answer));
  }

  // From now on a message with no queued answer gets its default button (the
  // one it names, else Yes where it has one, else OK) and an input box its start value, instead of
  // failing the test; every call is still recorded.
  void AcceptByDefault() { acceptByDefault_ = true; }

  const std::vector<UiCall>& Calls() const { return calls_; }
  // The texts of every message box shown, in order, in UTF-8 as they show.
  std::vector<std::string> MessageTexts() const;
  // True when every queued answer was used.
  bool AllAnswersUsed() const;

  int Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                   const std::string& value) override;
  std::optional<std::string> OpenFile(const FileRequest& request) override;
  std::optional<std::string> SaveFileAs(const FileRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& caption,
                                          const std::string& start,
                                          int helpContext = 0) override;
  std::optional<int> ChooseFromList(const ListChoiceRequest& request) override;
  std::optional<ImportFieldAnswer> ImportField(const ImportFieldRequest& request) override;

 private:
  std::vector<UiCall> calls_;
  bool acceptByDefault_ = false;
  std::deque<int> messages_;
  std::deque<std::optional<std::string>> inputs_;
  std::deque<std::optional<std::string>> files_;
  std::deque<std::optional<std::string>> folders_;
  std::deque<std::optional<int>> lists_;
  std::deque<std::optional<ImportFieldAnswer>> importFields_;
};

}  // namespace tarnholt::testing

namespace tarnholt {

// A test shows a message's text as the box does.
inline void PrintTo(const MessageText& text, std::ostream* out) {
  *out << '"' << text.Utf8() << '"';
}

}  // namespace tarnholt
