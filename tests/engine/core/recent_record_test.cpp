// A record of recent happenings keeps the newest entries in order and stays bounded however
// long the game runs.

#include <gtest/gtest.h>

#include "engine/core/recent_record.h"

namespace {

TEST(RecentRecordTest, KeepsTheNewestInOrderAndNeverMoreThanTwiceTheLength) {
  constexpr int n = static_cast<int>(ek::kRecentRecordLength);
  std::vector<int> record;
  for (int i = 0; i < 2 * n; ++i) ek::appendRecent(record, i);
  EXPECT_EQ(record.size(), 2u * n) << "nothing goes before the record is full";
  for (int i = 2 * n; i < 100 * n; ++i) {
    ek::appendRecent(record, i);
    ASSERT_LE(record.size(), 2u * n);
    ASSERT_GE(record.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(record.back(), i);
  }
  for (std::size_t k = 1; k < record.size(); ++k) ASSERT_EQ(record[k], record[k - 1] + 1) << "oldest first, none missing";
}

}  // namespace
