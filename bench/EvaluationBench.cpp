// What the evaluation run and the integral cost with the real window, offscreen, with scripted
// services: the code behind "OK" and "Integrieren", without painting.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "ClusterFamily.h"
#include "algebra/TextSemantics.h"
#include "exact/function/Operations.h"
#include "exact/function/Term.h"
#include "exact/function/TermText.h"
#include "exact/number/Integer.h"

namespace {

void Typed(HauptF& w, const std::string& zaehler, const std::string& nenner) {
  w.EingF().SetText(zaehler);
  w.EingF2().SetText(nenner);
  w.NeueFunktion = true;
  w.Funktionsauswertung();
}

// One run as after typing a new function, the first of it: the fields hold the results of
// another function, no exact term is kept from a run of the same texts, the typed texts go
// through the whole parser and the plot range is computed. Run again and again on the same
// texts, a function takes a half to a sixth of that, since its fields keep their texts and its
// exact terms are kept.
void Run(benchmark::State& state, const std::string& zaehler, const std::string& nenner) {
  HauptF& w = OpenedWindow();
  for (auto _ : state) {
    state.PauseTiming();
    Typed(w, "x-0.5", "1");
    w.EingF().SetText(zaehler);
    w.EingF2().SetText(nenner);
    w.NeueFunktion = true;
    state.ResumeTiming();
    benchmark::DoNotOptimize(w.Funktionsauswertung());
  }
}

void RunOfStartFunction(benchmark::State& state) {
  Run(state, "(x-2)(x^2+x+1)(x^2-3)", "(x+4)(x^2+1)^2");
}
BENCHMARK(RunOfStartFunction)->Unit(benchmark::kMillisecond);

void RunOfDegreeSum20(benchmark::State& state) {
  Run(state, "(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)",
      "(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x^2+1)^2");
}
BENCHMARK(RunOfDegreeSum20)->Unit(benchmark::kMillisecond);

// "OK" pressed again on the function just analysed: the term fields and every value stay.
void RerunOfDegreeSum20(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  w.EingF().SetText("(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)");
  w.EingF2().SetText("(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x^2+1)^2");
  w.Funktionsauswertung();
  for (auto _ : state) benchmark::DoNotOptimize(w.Funktionsauswertung());
}
BENCHMARK(RerunOfDegreeSum20)->Unit(benchmark::kMillisecond);

// (x-first)(x-first-step)... with count factors, as typed.
std::string Linearfaktoren(double first, int count, double step = 1) {
  std::string t;
  for (int k = 0; k < count; ++k) t += "(x-" + text::Str(first + k * step) + ")";
  return t;
}

// Degree sum 20, the most a run analyses without its message, with zeros that the Doubles cannot
// tell apart from their neighbours: close, widely spread, multiple, or of coefficients that
// cancel to nearly nothing.
void RunOfTwentyWholeZeros(benchmark::State& state) {
  Run(state, Linearfaktoren(1, 20), "1");
}
BENCHMARK(RunOfTwentyWholeZeros)->Unit(benchmark::kMillisecond);

void RunOfTenZerosBetweenTenPoles(benchmark::State& state) {
  Run(state, Linearfaktoren(1, 10), Linearfaktoren(1.5, 10));
}
BENCHMARK(RunOfTenZerosBetweenTenPoles)->Unit(benchmark::kMillisecond);

void RunOfSixDecimalCoefficients(benchmark::State& state) {
  Run(state,
      "3.640091-8.167948x+2.356327x^2+6.838398x^3+6.691006x^4+0.300355x^5+2.620759x^6"
      "-2.615403x^7+0.560372x^8-7.842866x^9+3.658999x^10",
      "2.013367-4.361510x-2.428543x^2+4.722631x^3-1.122451x^4+9.192321x^5+9.425119x^6"
      "+6.767252x^7-8.179450x^8-8.496947x^9-4.228280x^10");
}
BENCHMARK(RunOfSixDecimalCoefficients)->Unit(benchmark::kMillisecond);

void RunOfTwoTenfoldZeros(benchmark::State& state) {
  Run(state, "(x^2-1)^10", "1");
}
BENCHMARK(RunOfTwoTenfoldZeros)->Unit(benchmark::kMillisecond);

void RunOfTenfoldZeroBesideTenfoldPole(benchmark::State& state) {
  Run(state, "(x-0.001)^10", "(x+0.001)^10");
}
BENCHMARK(RunOfTenfoldZeroBesideTenfoldPole)->Unit(benchmark::kMillisecond);

// Functions of the same shapes: a cluster 1e-5 wide, zeros from 1e-6 to 1000 in magnitude,
// four fivefold zeros, zeros and poles near 1000, and twenty zeros below 0.0021.
void RunOfTwentyZerosInACluster(benchmark::State& state) {
  Run(state, Linearfaktoren(1, 20, 0.00001), "1");
}
BENCHMARK(RunOfTwentyZerosInACluster)->Unit(benchmark::kMillisecond);

void RunOfZerosFromAMillionthToAThousand(benchmark::State& state) {
  Run(state, "(x-0.000001)(x+0.00001)(x-0.0001)(x+0.001)(x-0.01)(x+0.1)(x-1)(x+10)(x-100)(x+1000)",
      "(x-0.000002)(x+0.00002)(x-0.0002)(x+0.002)(x-0.02)(x+0.2)(x-2)(x+20)(x-200)(x+2000)");
}
BENCHMARK(RunOfZerosFromAMillionthToAThousand)->Unit(benchmark::kMillisecond);

void RunOfFourFivefoldZeros(benchmark::State& state) {
  Run(state, "(x-1)^5(x-2)^5(x-3)^5(x-4)^5", "1");
}
BENCHMARK(RunOfFourFivefoldZeros)->Unit(benchmark::kMillisecond);

void RunOfZerosAndPolesNearAThousand(benchmark::State& state) {
  Run(state, Linearfaktoren(1000, 10), Linearfaktoren(1000.5, 10));
}
BENCHMARK(RunOfZerosAndPolesNearAThousand)->Unit(benchmark::kMillisecond);

void RunOfTwentyTinyZeros(benchmark::State& state) {
  Run(state, Linearfaktoren(0.0001, 20, 0.0001), "1");
}
BENCHMARK(RunOfTwentyTinyZeros)->Unit(benchmark::kMillisecond);

// The two slowest of an earlier family, each with two clusters of poles, or of zeros and poles,
// 10^-6 to 3 10^-5 apart.
void RunOfTwoPoleClusters(benchmark::State& state) {
  Run(state, "(x-2.33)",
      "(x+1.42)(x+1.419999)(x+1.419998)(x+1.419997)(x+1.419996)(x+1.419995)(x+1.419994)"
      "(x+1.419993)(x-0.0000098)(x-6.42)(x-6.420003)(x-6.420006)(x-6.420009)(x-6.420012)"
      "(x-6.420015)(x-6.420018)(x-6.420021)(x+8)(x+1.42)");
}
BENCHMARK(RunOfTwoPoleClusters)->Unit(benchmark::kMillisecond);

void RunOfZeroAndPoleClusters(benchmark::State& state) {
  Run(state,
      "(x^2-1x+3.661)(x-0.00057)(x+1.38864)(x-11.59)(x-11.593)(x-11.596)(x-11.599)(x+0.186)^2",
      "(x-2.4)(x-2.40003)(x-2.40006)(x-2.40009)(x-2.40012)(x-2.40015)(x-2.40018)(x-2.40021)"
      "(x^2-1x+5.707)");
}
BENCHMARK(RunOfZeroAndPoleClusters)->Unit(benchmark::kMillisecond);

// Each run of the generated family types a function that no run before it typed, as a user's
// click meets it: no exact terms kept from a run before, caches warm only from other functions.
// An iteration runs the whole family once; each function's time is its median over the
// iterations, and the counters give the median, the 90th percentile and the maximum of these in
// ms, the label the slowest function.
void RunsOfClusterFamily(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  const std::vector<TypedFunction> family = ClusterFamily(200);
  std::vector<std::vector<double>> times(family.size());
  for (auto _ : state) {
    double pass = 0;
    for (std::size_t i = 0; i < family.size(); ++i) {
      w.EingF().SetText(family[i].zaehler);
      w.EingF2().SetText(family[i].nenner);
      w.NeueFunktion = true;
      w.termfelderExakt = {};
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(w.Funktionsauswertung());
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      times[i].push_back(took.count());
      pass += took.count();
    }
    state.SetIterationTime(pass);
  }
  std::vector<std::pair<double, std::size_t>> medians;
  for (std::size_t i = 0; i < times.size(); ++i) {
    std::vector<double>& t = times[i];
    std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(t.size() / 2), t.end());
    medians.emplace_back(t[t.size() / 2], i);
  }
  std::sort(medians.begin(), medians.end());
  const auto at = [&medians](double q) {
    return medians[static_cast<std::size_t>(q * static_cast<double>(medians.size() - 1))].first *
           1e3;
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["max_ms"] = at(1);
  const TypedFunction& slowest = family[medians.back().second];
  state.SetLabel("slowest #" + std::to_string(medians.back().second) + ": " + slowest.zaehler +
                 " / " + slowest.nenner);
}
BENCHMARK(RunsOfClusterFamily)->UseManualTime()->Unit(benchmark::kMillisecond);

// At whole numbers f is 1.5 at the points of inflection ±√5 of the first, a tie in two cells of
// the value table, and 1.6 in the second, beside every boundary.
void RunAtWholeNumbers(benchmark::State& state, const std::string& zaehler) {
  HauptF& w = OpenedWindow();
  const std::string rundung = w.StellenWahlB().Text();
  w.StellenWahlB().SetText("   ganze Zahlen");
  Run(state, zaehler, "1");
  w.StellenWahlB().SetText(rundung);
}

void RunWithTwoValueTies(benchmark::State& state) {
  RunAtWholeNumbers(state, "-x^4+30x^2-123.5");
}
BENCHMARK(RunWithTwoValueTies)->Unit(benchmark::kMillisecond);

void RunBesideValueTies(benchmark::State& state) {
  RunAtWholeNumbers(state, "-x^4+30x^2-123.4");
}
BENCHMARK(RunBesideValueTies)->Unit(benchmark::kMillisecond);

// The text of n / 10^places, for n > 0.
std::string Decimals(const exact::Integer& n, int places) {
  std::string digits(fmpz_sizeinbase(n.get(), 10) + 2, '\0');
  fmpz_get_str(digits.data(), 10, n.get());
  digits.resize(digits.find('\0'));
  if (static_cast<int>(digits.size()) <= places)
    digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
  return digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
}

// -a x^4 + b x^2 - c with a = 5 s, b = 6 s and c = s - 1.5 + 10^-beside for an s of 3000
// decimals: f is 1.5 - 10^-beside at its points of inflection ±1/√5, which at whole numbers
// rounds to 1, where the rounding of 1.5 itself gives 2.
void RunBesideLongValueTies(benchmark::State& state) {
  constexpr int kPlaces = 3000;
  const auto beside = static_cast<int>(state.range(0));
  std::string digits = "2";
  for (int i = 1; i <= kPlaces; ++i) digits += static_cast<char>('1' + (7 * i) % 9);
  exact::Integer s;
  fmpz_set_str(s.get(), digits.c_str(), 10);
  exact::Integer a;
  exact::Integer b;
  exact::Integer c;
  fmpz_mul_ui(a.get(), s.get(), 5);
  fmpz_mul_ui(b.get(), s.get(), 6);
  exact::Integer term;
  fmpz_ui_pow_ui(term.get(), 10, kPlaces - 1);
  fmpz_mul_ui(term.get(), term.get(), 15);
  fmpz_sub(c.get(), s.get(), term.get());
  fmpz_ui_pow_ui(term.get(), 10, static_cast<ulong>(kPlaces - beside));
  fmpz_add(c.get(), c.get(), term.get());
  RunAtWholeNumbers(state, "-" + Decimals(a, kPlaces) + "x^4+" + Decimals(b, kPlaces) + "x^2-" +
                               Decimals(c, kPlaces));
}
BENCHMARK(RunBesideLongValueTies)->Arg(1000)->Arg(2500)->Unit(benchmark::kMillisecond);

// The start function between its gap -4 and its zeros, integrated and shown at 6 decimals.
void IntegralOfStartFunction(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  w.EingF().SetText("(x-2)(x^2+x+1)(x^2-3)");
  w.EingF2().SetText("(x+4)(x^2+1)^2");
  w.Funktionsauswertung();
  for (auto _ : state) {
    std::string luecke;
    w.Integriere(exact::ValueOf("-3"), exact::ValueOf("1"), luecke);
    benchmark::DoNotOptimize(w.Integral.Rounded(6));
  }
}
BENCHMARK(IntegralOfStartFunction)->Unit(benchmark::kMillisecond);

// Degree sum 20 with a double complex pole pair, over an interval between zeros and poles, shown
// at 6 decimals.
void IntegralAtDegreeSum20(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  w.EingF().SetText("(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)");
  w.EingF2().SetText("(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x^2+1)^2");
  w.Funktionsauswertung();
  for (auto _ : state) {
    std::string luecke;
    w.Integriere(exact::ValueOf("-0.5"), exact::ValueOf("1.5"), luecke);
    benchmark::DoNotOptimize(w.Integral.Rounded(6));
  }
}
BENCHMARK(IntegralAtDegreeSum20)->Unit(benchmark::kMillisecond);

// Poles a hair apart, of a denominator with long decimals, integrated as shown at the argument's
// decimals.
void IntegralBesidePoles(benchmark::State& state, const std::string& nenner, const char* a,
                         const char* b) {
  HauptF& w = OpenedWindow();
  w.EingF().SetText("1");
  w.EingF2().SetText(nenner);
  w.Funktionsauswertung();
  for (auto _ : state) {
    std::string luecke;
    w.Integriere(exact::ValueOf(a), exact::ValueOf(b), luecke);
    benchmark::DoNotOptimize(w.Integral.Rounded(static_cast<int>(state.range(0))));
  }
}

// Two real poles 3e-300 apart beside 1; at 0 decimals the value 1/2 + 5.8e-601 is decided only
// by the poles themselves.
void IntegralBesideTwoClosePoles(benchmark::State& state) {
  IntegralBesidePoles(state, "(x-1)^2-0." + std::string(599, '0') + "2", "2", "3");
}
BENCHMARK(IntegralBesideTwoClosePoles)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond);

// Twenty complex poles within 1e-40 of +-i, at the largest degree sum.
void IntegralBesideTwentyClosePoles(benchmark::State& state) {
  IntegralBesidePoles(state, "(x^2+1)^10+0." + std::string(399, '0') + "1", "0", "1");
}
BENCHMARK(IntegralBesideTwentyClosePoles)->Arg(6)->Unit(benchmark::kMillisecond);

// g and f of degree 10 each, with multiple zeros and poles on decimals: "f := g * f" stays just
// below its limit of 21.
const char* const kGZaehler = "(x-0.125)^2(x-0.35)(x-2.5)(x+1.5)";
const char* const kGNenner = "(x+0.5)^2(x-4)(x^2+1)";
const char* const kFZaehler = "(x-0.125)^3(x-0.45)^2";
const char* const kFNenner = "(x-0.625)(x+1.25)^2(x^2+2)";

void Click(HauptF& w, const char* button) {
  w.findChild<PushButton*>(button)->click();
}

// g and f as above, and h the function text of f.
void Registers(HauptF& w) {
  Typed(w, kGZaehler, kGNenner);
  Click(w, "gfB");
  Typed(w, kFZaehler, kFNenner);
  w.AnzeigeF().SetText(w.RRR.Term2string());
}

// One register button with the evaluation run it starts; f is typed anew before each press
// where the button changes it for good.
void Register(benchmark::State& state, const char* button, bool fNeu) {
  HauptF& w = OpenedWindow();
  Registers(w);
  for (auto _ : state) {
    if (fNeu) {
      state.PauseTiming();
      Typed(w, kFZaehler, kFNenner);
      state.ResumeTiming();
    }
    Click(w, button);
  }
  benchmark::DoNotOptimize(w.RRR.Zl.Koeff);
}

void ProductGTimesF(benchmark::State& state) {
  Register(state, "gmalfB", true);
}
BENCHMARK(ProductGTimesF)->Unit(benchmark::kMillisecond);

void DifferenceGMinusF(benchmark::State& state) {
  Register(state, "gmalfB1", true);
}
BENCHMARK(DifferenceGMinusF)->Unit(benchmark::kMillisecond);

void ReciprocalOfF(benchmark::State& state) {
  Register(state, "gmalfB11", false);
}
BENCHMARK(ReciprocalOfF)->Unit(benchmark::kMillisecond);

void SwapGAndF(benchmark::State& state) {
  Register(state, "gfB", false);
}
BENCHMARK(SwapGAndF)->Unit(benchmark::kMillisecond);

void SwapFAndH(benchmark::State& state) {
  Register(state, "RZeigB", false);
}
BENCHMARK(SwapFAndH)->Unit(benchmark::kMillisecond);

void SwapGAndH(benchmark::State& state) {
  Register(state, "g_AnzB", false);
}
BENCHMARK(SwapGAndH)->Unit(benchmark::kMillisecond);

// "f .= f'" refuses a degree sum of 16 or more: f of degree 8 over 7, whose derivative is too
// large for the integer-content reduction and says so.
void DerivativeOfF(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  for (auto _ : state) {
    state.PauseTiming();
    Typed(w, "(x-0.125)^3(x-0.45)^2(x+2.5)^3", "(x-0.625)^3(x+1.25)^2(x^2+2)");
    Services().ExpectMsgBox();
    state.ResumeTiming();
    Click(w, "g_AnzB1");
  }
}
BENCHMARK(DerivativeOfF)->Unit(benchmark::kMillisecond);

void ShiftOfF(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  for (auto _ : state) {
    state.PauseTiming();
    Typed(w, kFZaehler + std::string("(x+0.3)^5"), kFNenner + std::string("(x-3)^5"));
    w.xVF().SetText("0.123456789");
    w.yVF().SetText("1.5");
    state.ResumeTiming();
    Click(w, "VerschiebeB");
  }
}
BENCHMARK(ShiftOfF)->Unit(benchmark::kMillisecond);

// The term text the program writes of (x-0.123456789)^20, with 180 decimals in its constant,
// written, read back from the field and analysed.
void ExactTextOfDegree20(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  const exact::Polynomial p = *exact::ReadTerm("(x-0.123456789)^20");
  for (auto _ : state) {
    w.termfelderExakt = {};
    w.EingF().SetText(exact::TermText(p));
    w.EingF2().SetText("1");
    w.NeueFunktion = true;
    benchmark::DoNotOptimize(w.Funktionsauswertung());
  }
}
BENCHMARK(ExactTextOfDegree20)->Unit(benchmark::kMillisecond);

// x^20 shifted by a vector of 121 decimals, whose constant then has 2420, and read back from h by
// "f <-> h" twice.
void ShiftByLongVectorAndReadBack(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  for (auto _ : state) {
    state.PauseTiming();
    Typed(w, "x^20", "1");
    w.AnzeigeF().SetText("");
    w.xVF().SetText("0." + std::string(121, '3'));
    w.yVF().SetText("0");
    state.ResumeTiming();
    Click(w, "VerschiebeB");
    Click(w, "RZeigB");
    Click(w, "RZeigB");
  }
}
BENCHMARK(ShiftByLongVectorAndReadBack)->Unit(benchmark::kMillisecond);

// Typed terms with numbers as long as the exact reader takes: one, and ten of them, 1 MiB.
std::string LongCoefficients(int count) {
  std::string zaehler = "1";
  for (int i = 1; i <= count; ++i)
    zaehler += (i % 2 ? "-0." : "+0.") +
               std::string(exact::kMaxNumberDigits - 2, char('0' + i % 9 + 1)) + "x^" +
               std::to_string(i);
  return zaehler;
}

void RunOfOneLongestNumber(benchmark::State& state) {
  Run(state, LongCoefficients(1), "x-1");
}
BENCHMARK(RunOfOneLongestNumber)->Unit(benchmark::kMillisecond);

void RunOfTenLongestNumbers(benchmark::State& state) {
  Run(state, LongCoefficients(10), "x-1");
}
BENCHMARK(RunOfTenLongestNumbers)->Unit(benchmark::kMillisecond);

// Degree 41 over 1: the run says that the degree sum is too large and analyses f all the same.
void RunOf41LongestNumbers(benchmark::State& state) {
  HauptF& w = OpenedWindow();
  const std::string zaehler = LongCoefficients(41);
  for (auto _ : state) {
    state.PauseTiming();
    w.EingF().SetText(zaehler);
    w.EingF2().SetText("1");
    w.NeueFunktion = true;
    Services().ExpectMsgBox();
    state.ResumeTiming();
    benchmark::DoNotOptimize(w.Funktionsauswertung());
  }
}
BENCHMARK(RunOf41LongestNumbers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithOpenedWindow(argc, argv);
}
