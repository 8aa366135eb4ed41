#pragma once
// Number texts. "Rounded" in the engine means to the nearest integer with halves away from zero (std::lround).

#include <string>

namespace quorvel {

// The exact value of the double taken to the nearest step of 10^-decimals, halves away from zero,
// written with exactly that many decimals ("0.0625" with 3 -> "0.063"; -0.0005 with 3 -> "-0.001").
// Never printf("%.3f"), which rounds half to even. decimals in 0..20; a non-finite value: ArgumentError.
std::string fixedDecimal(double value, int decimals);

}  // namespace quorvel
