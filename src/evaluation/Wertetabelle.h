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

// The texts of one row, by column.
using Stellentexte = std::array<std::string, kTabellenSpalten + 1>;
// Those of the rows x, f, f' and f''.
using Tabellentexte = std::array<Stellentexte, 4>;

// Columns 1..n of WertTab become x and f(x), f'(x), f''(x) at the first n critical points, n at
// most the 50 columns the table has, and texte each of them as the table shows it at the result
// rounding: where f carries its exact terms, the exact point and the exact values there rounded
// once, 0 where the point is a zero of that derivative; returns n.
int FuelleWertTab(const ZeroSet& KPMenge, const std::array<RationalT, 3>& RR, Werte& WertTab,
                  Tabellentexte& texte);

// A result as the window shows it: rounded to the result rounding, in the default number text;
// nothing where overflowing values gave no number.
std::string Ergebnistext(std::int32_t Stellenzahl, double wert);

// The derivative of order i of f = RR(0) at x for the extra x column, whose field shows Str(x):
// where f carries its exact terms, at that decimal exactly and rounded once, empty at a pole;
// else from the Doubles of RR(i) at x.
std::string Zusatzwert(const std::array<RationalT, 3>& RR, int i, double x,
                       std::int32_t Stellenzahl);

}  // namespace Auswertung
