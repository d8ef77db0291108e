#pragma once
// The Qt back end of Ui: message boxes, the input box, the file and folder
// choosers, the list choice and the "Import fields" dialog. Texts cross as
// Windows-1252 bytes; paths as the file system's own bytes.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui.h"

class QWidget;

namespace tarnholt {

// "Pascal files|*.pas|Forms|*.dfm;*.txt" as the old dialogs took it, in Qt's
// form "Pascal files (*.pas);;Forms (*.dfm *.txt)". "*.*" becomes "*", since
// on Linux it would miss names without a point.
QString QtFileFilter(std::string_view filter);
// Path with "." + Ext appended when its file name has no extension.
std::string ApplyDefaultExtension(const std::string& path, const std::string& ext);

class QtUi : public Ui {
 public:
  // Owner: the window the dialogs belong to; none means the active window.
  explicit QtUi(QWidget* owner = nullptr);
  ~QtUi() override;

  void SetOwner(QWidget* owner) { owner_ = owner; }
  // Called with the help context when a dialog's Help button is pressed;
  // the dialog stays open.
  void SetHelpHandler(std::function<void(int helpContext)> handler) { help_ = std::move(handler); }
  // The folder of the last file chosen, ending with "/": where a file dialog
  // given no folder opens.
  const std::string& LastFolder() const { return lastFolder_; }

  int Message(const MessageRequest& request) override;
  std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                   const std::string& value) override;
  std::optional<std::string> OpenFile(const FileRequest& request) override;
  std::optional<std::string> SaveFileAs(const FileRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& caption,
                                          const std::string& start,
                                          int helpContext = 0) override;
  // Nothing when cancelled or when the list is empty.
  std::optional<int> ChooseFromList(const ListChoiceRequest& request) override;
  std::optional<ImportFieldAnswer> ImportField(const ImportFieldRequest& request) override;

 private:
  QWidget* Owner() const;
  void ShowHelp(int helpContext) const;
  std::optional<std::string> ChooseFile(const FileRequest& request, bool save);
  void RememberFolderOf(const std::string& path);

  QWidget* owner_;
  std::function<void(int)> help_;
  std::string lastFolder_;
};

}  // namespace tarnholt
