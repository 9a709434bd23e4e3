#include <gtest/gtest.h>

#include <string>

#include "platform/system/System.h"
#include "tests/support/CasePrint.h"

namespace {

struct LinkCase {
  const char* name;
  std::string link;
  std::string page;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
  caseprint::Fields(os, "name", c.name, "link", c.link, "page", c.page);
}

class WebPage : public ::testing::TestWithParam<LinkCase> {};

// Where a browser or a desktop (which has no store app) takes a link.
TEST_P(WebPage, StoreLinksBecomeTheStoresPageOthersStay) {
  EXPECT_EQ(eng::WebPageOfLink(GetParam().link), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebPage,
    ::testing::Values(
        LinkCase{"app_page", "market://details?id=com.vesk.unicorn",
                 "https://play.google.com/store/apps/details?id=com.vesk.unicorn"},
        LinkCase{"developer_page", "market://dev?id=123", "https://play.google.com/store/apps/dev?id=123"},
        LinkCase{"search", "market://search?q=pub:Vesk", "https://play.google.com/store/search?q=pub:Vesk"},
        LinkCase{"https_untouched", "https://example.com/a?b=c", "https://example.com/a?b=c"},
        LinkCase{"market_lookalike_untouched", "https://market://details", "https://market://details"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
