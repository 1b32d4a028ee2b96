#include <gtest/gtest.h>

TEST(Placeholder, test_registry) { SUCCEED(); }
