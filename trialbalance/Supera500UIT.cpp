/*
 * Tests whether three amounts together reach 500 UIT. A UIT of zero or less never passes.
 */
#include "trialbalance/Supera500UIT.h"

namespace balance {

bool Supera500UIT(double uit, double importe463, double importe473, double importe475)
{
    const double limite = 500 * uit;
    return limite > 0 && importe463 + importe473 + importe475 >= limite;
}

} // namespace balance
