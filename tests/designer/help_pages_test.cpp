// The product help shipped with the program: one page per help context that
// a window, control or menu item carries, each reachable from the contents.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "designer/help_commands.h"
#include "platform/desktop_help_service.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

const std::string kPagesFolder = TestDataPath("../help/");

// Every help context of the program: the menus, the main window's pages,
// the editors, the viewer, the dialogs and the topics that commands open.
constexpr int kHelpContexts[] = {
    1,   100, 101, 102, 103, 104, 200, 201, 202, 204, 210, 220, 230, 301, 302, 304,
    305, 306, 307, 308, 311, 312, 313, 314, 316, 321, 331, 332, 333, 334, 335, 340,
    341, 342, 343, 350, 351, 352, 353, 354, 355, 360, 361, 362, 501, 511, 514,
};

std::set<std::string> LinksOf(const std::string& page) {
  std::set<std::string> links;
  const std::regex href(R"(href="([^"]*)\")");
  for (std::sregex_iterator it(page.begin(), page.end(), href), end; it != end; ++it)
    links.insert((*it)[1]);
  return links;
}

TEST(HelpPagesTest, EveryHelpContextHasAPageThatTheContentsLink) {
  const std::string contents = ReadFileBytes(kPagesFolder + HelpPageName(0));
  ASSERT_FALSE(contents.empty());
  const std::set<std::string> linked = LinksOf(contents);
  for (const int context : kHelpContexts) {
    SCOPED_TRACE(context);
    const std::string name = HelpPageName(context);
    EXPECT_TRUE(std::filesystem::is_regular_file(kPagesFolder + name));
    EXPECT_TRUE(linked.count(name)) << "the contents do not link " << name;
  }
  // The topics that commands open by number are among them.
  for (const int topic : {kCodeEditorHelpTopic, kTextEditorHelpTopic, kBusinessComponentHelpTopic})
    EXPECT_TRUE(std::filesystem::is_regular_file(kPagesFolder + HelpPageName(topic))) << topic;
}

TEST(HelpPagesTest, EveryLinkOfEveryPageLeadsToAPage) {
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kPagesFolder)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++pages;
    const std::string page = ReadFileBytes(entry.path().string());
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<title>"), std::string::npos);
    for (const std::string& link : LinksOf(page))
      EXPECT_TRUE(std::filesystem::is_regular_file(kPagesFolder + link)) << link;
    if (name != HelpPageName(0)) {
      EXPECT_TRUE(LinksOf(page).count(HelpPageName(0)));
    }
  }
  // No page without a context: each is named after one.
  EXPECT_EQ(pages, static_cast<int>(std::size(kHelpContexts)) + 1);
}

}  // namespace
}  // namespace tarnholt
