// A month's payments under their factor, rounded on exact integers.

#include "core/data/MontoActualizado.h"

#include <gtest/gtest.h>

TEST(MontoActualizado, RedondeaLaMitadLejosDelCero)
{
    using core::MontoActualizado;
    EXPECT_EQ(MontoActualizado(1500, 999), 1499);   // 1,498.5
    EXPECT_EQ(MontoActualizado(1000, 1054), 1054);
    EXPECT_EQ(MontoActualizado(-1500, 999), -1499);
    EXPECT_EQ(MontoActualizado(999'999'999'999'999, 1000), 999'999'999'999'999);
    // The printed annex's factor of four decimals.
    EXPECT_EQ(MontoActualizado(1000, 10234, 10000), 1023);
    EXPECT_EQ(MontoActualizado(5, 15000, 10000), 8); // 7.5
    EXPECT_EQ(MontoActualizado(-5, 15000, 10000), -8);
    // 12,345 x 0.3 is 3,703.5 exactly, not the binary 3,703.4999...
    EXPECT_EQ(core::ProductoRedondeado(12345, 30, 100), 3704);
    EXPECT_EQ(core::ProductoRedondeado(core::kTopeImporte, 1000, 1), core::kTopeImporte);
}
