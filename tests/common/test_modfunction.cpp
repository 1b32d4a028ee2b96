#include <gtest/gtest.h>

TEST(Placeholder, test_modfunction) { SUCCEED(); }
