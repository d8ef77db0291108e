#pragma once
// The help system as the designer uses it: one help file per request, opened
// at its contents, at a numbered topic, or at a keyword search. The Qt back
// end (platform/qt/qt_help_service.h) shows the product's own HTML pages and
// opens other help files on the desktop; tests record the requests
// (tests/support/recording_help_service.h).

#include <string>

namespace tarnholt {

class HelpService {
 public:
  virtual ~HelpService() = default;
  virtual void ShowContents(const std::string& helpFile) = 0;
  // The topic of help context Context.
  virtual void ShowTopic(const std::string& helpFile, int context) = 0;
  // A partial-key search; an empty keyword opens the search with none typed.
  virtual void SearchKeyword(const std::string& helpFile, const std::string& keyword) = 0;
};

}  // namespace tarnholt
