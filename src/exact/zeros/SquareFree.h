#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "exact/polynomial/Polynomial.h"
#include "exact/zeros/RealZero.h"

namespace exact {

struct SquareFreeFactor {
  // Integer coefficients without common divisor, positive leading coefficient, no multiple zero.
  Polynomial factor;
  int multiplicity;
  // The real zeros of factor, ascending, kept here by the root finder once it has found them; the
  // copies of a factor share them, and so may equal factors of other decompositions.
  std::shared_ptr<std::optional<std::vector<RealZero>>> zeros =
      std::make_shared<std::optional<std::vector<RealZero>>>();
};

// p as c * P1^1 * P2^2 * ... with pairwise coprime square-free Pj of degree 1 or more, in
// ascending multiplicity; empty for a constant p.
std::vector<SquareFreeFactor> SquareFree(const Polynomial& p);

}  // namespace exact
