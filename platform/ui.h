#pragma once
// What the core asks of the user. The Qt back end lives in platform/qt; tests
// use a scripted fake (tests/support/scripted_ui.h).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_text.h"

namespace tarnholt {

// Modal results, numbered as on the old platform: callers compare with these.
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
};

// The icon and default title of a message box.
enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// Button sets, combined with |.
enum MsgButtons : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbHelp = 1u << 4,
};

struct MessageRequest {
  MsgType type = MsgType::Information;
  // Empty caption on a standard dialog means the title of its type
  // ("Warning", "Error", "Information", "Confirm").
  std::string caption;
  MessageText text;
  unsigned buttons = mbOK;
  int helpContext = 0;
  // The caller's own caption, shown as given even when empty.
  bool captionAsGiven = false;
  // The button that Enter presses, one of Buttons; 0: the box's usual one.
  unsigned defaultButton = 0;
};

struct FileRequest {
  std::string title;
  // "Description|*.ext|Description|*.a;*.b" as the old dialogs took it.
  std::string filter;
  std::string defaultExt;
  std::string initialDir;
  std::string fileName;
  int filterIndex = 0;  // the filter shown first, counted from 0
  bool mustExist = false;
  bool overwritePrompt = false;
  int helpContext = 0;
};

// A save dialog titled Title, showing Filter, adding DefaultExt to a name
// without one; OverwritePrompt: whether it asks before a file is replaced.
inline FileRequest SaveDialogRequest(std::string title, std::string filter, std::string defaultExt,
                                     bool overwritePrompt) {
  FileRequest request;
  request.title = std::move(title);
  request.filter = std::move(filter);
  request.defaultExt = std::move(defaultExt);
  request.overwritePrompt = overwritePrompt;
  return request;
}

struct ListChoiceRequest {
  std::string caption;
  std::string label;
  std::vector<std::string> items;
  int selected = 0;
  int helpContext = 0;
};

// One dataset field offered for import.
struct ImportFieldRequest {
  std::string fieldInfo;     // object name " : " class
  std::string name;          // suggested name in the component
  std::string displayLabel;  // suggested display label for grids
  int helpContext = 0;
};

struct ImportFieldAnswer {
  int choice = 0;  // 0 data field, 1 calculated field, 2 not included
  std::string name;
  std::string displayLabel;
};

// The "Import fields" dialog's OK rule: the message that keeps the dialog
// open, or empty when Answer may close it. A field that is included needs a
// name that can stand in the component's source as a property and its field.
std::string ImportFieldRefusal(const ImportFieldAnswer& answer);

class Ui {
 public:
  virtual ~Ui() = default;
  // Shows a modal box; the result is the button chosen, mrCancel when the box
  // was closed without an answer.
  virtual int Message(const MessageRequest& request) = 0;
  // The input box: the value entered, or nothing when cancelled.
  virtual std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                           const std::string& value) = 0;
  virtual std::optional<std::string> OpenFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> SaveFileAs(const FileRequest& request) = 0;
  // A folder chooser opening on Start, the current folder when it is empty;
  // the folder chosen ends with "/". HelpContext: the topic F1 opens in it.
  virtual std::optional<std::string> ChooseFolder(const std::string& caption,
                                                  const std::string& start,
                                                  int helpContext = 0) = 0;
  // A modal dialog with a label and a drop-down list: the index chosen, or
  // nothing when cancelled.
  virtual std::optional<int> ChooseFromList(const ListChoiceRequest& request) = 0;
  // The "Import fields" dialog for one field; nothing when cancelled.
  virtual std::optional<ImportFieldAnswer> ImportField(const ImportFieldRequest& request) = 0;
};

// A standard message dialog, titled by its type; the button chosen.
inline int MessageDlg(Ui& ui, MessageText text, MsgType type, unsigned buttons,
                      int helpContext = 0) {
  MessageRequest request;
  request.type = type;
  request.text = std::move(text);
  request.buttons = buttons;
  request.helpContext = helpContext;
  return ui.Message(request);
}

}  // namespace tarnholt
