#include "brelmark/geometry/kernel/Kernel.h"

#include <gtest/gtest.h>

TEST(KernelPath, Placeholder) { EXPECT_TRUE(bm_kernelInit()); }
