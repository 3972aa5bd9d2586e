// Line numbers past 2^31: long, 32 bits on Windows, numbered them
// negative there, so every line number is a linjenummer of 64 bits.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "ctrl_z.h"
#include "linjeleser.h"
#include "medlemmer.h"
#include "postleser.h"
#include "radleser.h"
#include "strombuffer.h"

namespace {

template <typename T>
constexpr bool linjenummer_v = std::is_same_v<T, linjenummer>;

static_assert(std::is_same_v<linjenummer, long long>);
static_assert(linjenummer_v<decltype(std::declval<linjeleser&>().nummer())>);
static_assert(linjenummer_v<decltype(post::nummer)>);
static_assert(linjenummer_v<decltype(std::declval<postleser&>().linjer())>);
static_assert(linjenummer_v<decltype(utfall::nummer)>);
static_assert(linjenummer_v<decltype(utfall::til)>);
static_assert(linjenummer_v<decltype(rad_sted::linje)>);
static_assert(linjenummer_v<decltype(std::declval<ctrl_z_slutt&>().linje())>);
static_assert(
    linjenummer_v<decltype(std::declval<innbuffer&>().ctrl_z_linje())>);

// A member's first row is named by its line, past 2^31 and 2^32 too.
TEST(medlemmer, forste_linje_over_2_i_31) {
  const linjenummer over_31 = (1LL << 31) + 3;
  const linjenummer over_32 = (1LL << 32) + 3;
  medlemmer m;
  rad_sted forste;
  ASSERT_TRUE(m.legg_til(1, {0, over_31}, forste));
  ASSERT_TRUE(m.legg_til(2, {1, over_32}, forste));
  EXPECT_FALSE(m.legg_til(1, {2, 5}, forste));
  EXPECT_EQ(forste.fil, 0U);
  EXPECT_EQ(forste.linje, over_31);
  EXPECT_FALSE(m.legg_til(2, {2, 6}, forste));
  EXPECT_EQ(forste.fil, 1U);
  EXPECT_EQ(forste.linje, over_32);
}

}  // namespace
