#include "platform/desktop/large_pages.h"

#include <gtest/gtest.h>

namespace pallidora {
namespace {

TEST(LargePages, TheSettingIsAddedToWhatTheTunablesSayUnlessTheyNameItAndCanBeTakenOffAgain) {
  struct Case {
    const char* current;
    std::optional<std::string> wanted;
  };
  const Case cases[] = {
      {nullptr, "glibc.malloc.hugetlb=1"},
      {"", "glibc.malloc.hugetlb=1"},
      {"glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
      // The restarted program finds its own setting, and a player's own choice stands.
      {"glibc.malloc.hugetlb=1", std::nullopt},
      {"glibc.malloc.check=3:glibc.malloc.hugetlb=0", std::nullopt},
  };
  for (const Case& each : cases) {
    const std::string shown = each.current ? each.current : "(unset)";
    EXPECT_EQ(TunablesForLargePages(each.current), each.wanted) << shown;
    // A program started from the restarted one, as a player starts it, is given what the player gave.
    if (!each.wanted) continue;
    const std::optional<std::string> before = TunablesBeforeLargePages(each.wanted->c_str());
    EXPECT_EQ(before.value_or(""), each.current ? each.current : "") << shown;
  }
  EXPECT_EQ(TunablesBeforeLargePages(nullptr), std::nullopt);
}

}  // namespace
}  // namespace pallidora
