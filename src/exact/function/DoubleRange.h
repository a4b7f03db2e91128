#pragma once

#include <string>
#include <string_view>

#include "exact/polynomial/Polynomial.h"

namespace exact {

// What keeps the analysis from carrying an exact term on its Doubles, whose range is that of
// the normal Doubles, about 2.2·10^-308 to 1.8·10^308 in magnitude: read as they are, such a term
// would be analysed as another function, or its zeros and gaps would be lost.
enum class OutOfRange {
  kNo,
  // A coefficient whose nearest Double is an infinity.
  kLargeCoefficient,
  // A nonzero coefficient whose nearest Double is 0 or subnormal.
  kTinyCoefficient,
  // A leading coefficient that the Doubles' zero test takes for 0, which lowers their degree.
  kTinyLeadingCoefficient,
  // A real zero above the largest Double.
  kLargeZero,
  // A real zero other than 0 below the smallest normal Double.
  kTinyZero,
};

OutOfRange RangeOf(const Polynomial& p);
// The numerator's reason first.
OutOfRange RangeOf(const Polynomial& numerator, const Polynomial& denominator);

// Whether the oblique asymptote of numerator / denominator, the quotient of their division, has a
// coefficient whose nearest Double is an infinity.
bool HasAsymptoteBeyondDoubles(const Polynomial& numerator, const Polynomial& denominator);

// Whether a term text holds a number, a run of digits, points and commas, whose nearest Double is
// an infinity: the Doubles' reading refuses such a text even where the number cancels.
bool HasNumberBeyondDoubles(std::string_view term);

// Said where a typed term is refused for why (not kNo).
std::string TermRefusal(OutOfRange why);
// Said where a result of the registers or the shift is refused for why (not kNo).
std::string ResultRefusal(OutOfRange why);
// Said where a typed term holds a number that HasNumberBeyondDoubles finds.
extern const std::string kZahlZuGross;
// Said where a function is refused for what HasAsymptoteBeyondDoubles finds.
extern const std::string kAsymptoteZuGross;

}  // namespace exact
