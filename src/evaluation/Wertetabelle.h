#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "algebra/RationalT.h"
#include "algebra/ZeroSet.h"

namespace Auswertung {

// Columns 1..50 of the value table, one per critical point.
inline constexpr int kTabellenSpalten = 50;
// The table shows nine of them at a time.
inline constexpr int kSichtbareSpalten = 9;

using Werte = std::array<std::array<double, kTabellenSpalten + 1>, 4>;

// The texts of the x row, by column.
using Stellentexte = std::array<std::string, kTabellenSpalten + 1>;

// Columns 1..n of WertTab become x and f(x), f'(x), f''(x) at the first n critical points, n at
// most the 50 columns the table has, and xTexte the x as the table shows it: the exact point
// rounded once where f carries its exact terms; returns n.
int FuelleWertTab(const ZeroSet& KPMenge, const std::array<RationalT, 3>& RR, Werte& WertTab,
                  Stellentexte& xTexte);

// A result as the window shows it: rounded to the result rounding, in the default number text;
// nothing where overflowing values gave no number.
std::string Ergebnistext(std::int32_t Stellenzahl, double wert);

// The derivative of order i of f = RR(0) at x for the extra x column, whose field shows Str(x):
// at that decimal exactly and rounded once where f carries its exact terms and has no pole
// there, else from the Doubles of RR(i) at x.
std::string Zusatzwert(const std::array<RationalT, 3>& RR, int i, double x,
                       std::int32_t Stellenzahl);

}  // namespace Auswertung
