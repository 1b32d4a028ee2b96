#include <gtest/gtest.h>

TEST(Placeholder, test_numberconv) { SUCCEED(); }
