#pragma once
// When the trial balance is required: the income of boxes 463, 473 and 475 reaches 500 UIT.

namespace balance {

// True when 500 times the UIT is above 0 and the three amounts add up to at least that.
bool Supera500UIT(double uit, double importe463, double importe473, double importe475);

} // namespace balance
