#pragma once

#include <string>
#include <vector>

#include "exact/polynomial/Polynomial.h"
#include "exact/zeros/SquareFree.h"

namespace Analyse {

// The factor form of an exact polynomial with the given square-free decomposition: each real zero
// once with the multiplicity of its factor, rounded once, the rest without real zeros as its
// product text.
std::string Faktorform(const exact::Polynomial& exakt,
                       const std::vector<exact::SquareFreeFactor>& zerlegung);

}  // namespace Analyse
