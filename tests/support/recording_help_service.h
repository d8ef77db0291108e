/*
 * Each HelpService override turns its call into a HelpRequest through the same factory a test uses
 * to build the value it expects. A test can then compare the public requests vector with its
 * expected list using ==, and PrintTo lets gtest show either side of a mismatch as readable text.
 */
#pragma once
// A HelpService for tests: it records every request, in order, and opens nothing.

#include <ostream>
#include <string>
#include <vector>

#include "platform/help_service.h"

namespace tarnholt::testing {

struct HelpRequest {
  enum class Kind { Contents, Topic, Keyword };
  Kind kind = Kind::Contents;
  std::string helpFile;
  int context = 0;      // Topic
  std::string keyword;  // Keyword

  // Compares all four fields, so the factories fill the fields a kind does not use with 0 and an
  // empty keyword; that way recorded and expected requests of one kind match.
  bool operator==(const HelpRequest&) const = default;
};

inline HelpRequest ContentsRequest(std::string helpFile) {
  return {HelpRequest::Kind::Contents, std::move(helpFile), 0, ""};
}
inline HelpRequest TopicRequest(std::string helpFile, int context) {
  return {HelpRequest::Kind::Topic, std::move(helpFile), context, ""};
}
inline HelpRequest KeywordRequest(std::string helpFile, std::string keyword) {
  return {HelpRequest::Kind::Keyword, std::move(helpFile), 0, std::move(keyword)};
}

// For gtest's failure messages.
inline void PrintTo(const HelpRequest& request, std::ostream* out) {
  switch (request.kind) {
    case HelpRequest::Kind::Contents:
      *out << "contents of " << request.helpFile;
      break;
    case HelpRequest::Kind::Topic:
      *out << "topic " << request.context << " of " << request.helpFile;
      break;
    case HelpRequest::Kind::Keyword:
      *out << "keyword \"" << request.keyword << "\" in " << request.helpFile;
      break;
  }
}

class RecordingHelpService : public HelpService {
 public:
  void ShowContents(const std::string& helpFile) override {
    requests.push_back(ContentsRequest(helpFile));
  }
  void ShowTopic(const std::string& helpFile, int context) override {
    requests.push_back(TopicRequest(helpFile, context));
  }
  void SearchKeyword(const std::string& helpFile, const std::string& keyword) override {
    requests.push_back(KeywordRequest(helpFile, keyword));
  }

  // Appended to by every override and never cleared.
  std::vector<HelpRequest> requests;
};

}  // namespace tarnholt::testing
