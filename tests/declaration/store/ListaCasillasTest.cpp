// The box list: the save's order, written out from its ranges.

#include "declaration/store/ListaCasillas.h"

#include <gtest/gtest.h>

TEST(ListaCasillas, LasCasillasEnElOrdenDeGrabacion)
{
    // a-b stands for every box from a to b; a single number as {n, n}.
    const std::vector<std::pair<int, int>> tramos = {
        {300, 308}, {310, 311}, {313, 317}, {325, 325}, {327, 327}, {328, 328}, {326, 326}, {329, 333}, {335, 342},
        {344, 350}, {352, 356}, {358, 358},
        {400, 408}, {410, 411}, {413, 417}, {425, 425}, {427, 427}, {426, 426}, {428, 433}, {435, 442}, {444, 450},
        {452, 456}, {458, 458},
        {461, 464}, {466, 473}, {475, 478}, {480, 481}, {483, 487}, {489, 490}, {492, 493},
        {100, 101}, {103, 103}, {105, 108}, {150, 150}, {110, 111}, {113, 113}, {123, 123}, {136, 136}, {134, 134},
        {125, 125}, {504, 504}, {126, 129}, {137, 140}, {505, 505}, {141, 141}, {144, 146}, {180, 180},
        {208, 209}, {211, 212}, {225, 226}, {215, 215}, {230, 230}, {240, 254}, {260, 269}, {231, 232}, {234, 235},
        {840, 853}, {876, 877},
        {155, 161}, {163, 165}, {181, 181}, {565, 565},
    };
    std::vector<qint16> esperada;
    for (const auto &[desde, hasta] : tramos)
        for (int n = desde; n <= hasta; ++n)
            esperada.push_back(qint16(n));
    ASSERT_EQ(esperada.size(), 214u);
    EXPECT_EQ(declaracion::TablaListaCasillas(), esperada);
}
