// The fast analysis beside the literal algorithm on the same inputs. Each case runs as
// "<case>/fast" and "<case>/literal"; the table at the end gives the ratios.

#include <benchmark/benchmark.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LiteralReference.h"
#include "TestPolynomials.h"
#include "algebra/CoreContext.h"
#include "exact/function/Function.h"
#include "exact/number/Decimal.h"
#include "exact/value/RoundedValue.h"
#include "exact/zeros/RoundedZero.h"
#include "exact/zeros/SquareFree.h"
#include "roots/ExakteNullstellen.h"
#include "roots/Faktorform.h"
#include "roots/KritischePunkte.h"
#include "roots/Nullstellen.h"

namespace {

CoreContext& Kontext() {
  static CoreContext k;
  k.Registrieren();
  return k;
}

// The core's part of one evaluation run of a function that RR already holds: zeros and gaps,
// factor forms of numerator and denominator, critical points and plot range.
void AnalyseFast(RationalT& f) {
  ZeroSet zeros;
  ZeroSet gaps;
  Analyse::FindeNullstellen(f.Zl, zeros);
  Analyse::FindeNullstellen(f.Nn, gaps);
  benchmark::DoNotOptimize(f.Zl.Faktorform());
  benchmark::DoNotOptimize(f.Nn.Faktorform());
  Analyse::FindeKP(f, Kontext().KPMenge);
  f.EckenErmitteln();
}

// The same as the evaluation run does it where f carries its exact terms, from the exact terms
// as read, so the decompositions are computed anew in every iteration.
void AnalyseExact(RationalT& f, const exact::Polynomial& zaehler, const exact::Polynomial& nenner) {
  f.exakt = std::make_shared<const exact::Function>(zaehler, nenner, f);
  const exact::Function& x = *f.exakt;
  benchmark::DoNotOptimize(Analyse::Nullstellentext(x.DerivativeFactors(0)));
  benchmark::DoNotOptimize(Analyse::Nullstellentext(x.TermFactors(1)));
  benchmark::DoNotOptimize(Analyse::Faktorform(x.Numerator(), x.TermFactors(0)));
  benchmark::DoNotOptimize(Analyse::Faktorform(x.Denominator(), x.TermFactors(1)));
  Analyse::FindeKP(f, Kontext().KPMenge);
  for (const Analyse::KritischeStelle& s : Analyse::KritischeStellen(x))
    benchmark::DoNotOptimize(exact::Rounded(*s.faktor, s.stelle, Kontext().Stellenzahl));
  f.EckenErmitteln();
}

// The shown zeros of (x-0.5)(x-1.5)...(x-19.5), found once: at whole numbers every zero lies on
// a rounding boundary, where its bracket leaves the side to the sign of its factor at the
// decimal; at one decimal no bracket holds one.
void ShownZeros(benchmark::State& state, std::int32_t stellenzahl) {
  exact::Polynomial p = exact::Polynomial::Constant(1);
  for (int k = 0; k < 20; ++k)
    p = p * (exact::Polynomial::X() - exact::Polynomial::Decimal(std::to_string(k) + ".5"));
  const std::vector<exact::SquareFreeFactor> factors = exact::SquareFree(p);
  Kontext().Stellenzahl = stellenzahl;
  benchmark::DoNotOptimize(Analyse::Nullstellentext(factors));
  for (auto _ : state) benchmark::DoNotOptimize(Analyse::Nullstellentext(factors));
  Kontext().Stellenzahl = 1;
}

// One value of the value table at the irrational point √2, p(√2) on the tie 2.5 or beside it at
// 2.4: the tie takes the gcd of x^2-2 with p - 2.5.
void ValueAtSqrt2(benchmark::State& state, const char* p) {
  const exact::Polynomial factor = exact::Polynomial::X().Pow(2) - exact::Polynomial::Constant(2);
  const exact::Polynomial value = exact::Polynomial::X().Pow(2) + exact::Polynomial::Decimal(p);
  const exact::Polynomial one = exact::Polynomial::Constant(1);
  const exact::RealZero z{1.4142135623730951, 1.4142135623730949, 1.4142135623730951, -1, {}};
  exact::Rational v;
  exact::Polynomial::QuotientAt(value, one, z.x, v.get());
  const double near = v.ToDouble();
  for (auto _ : state) benchmark::DoNotOptimize(exact::Rounded(value, one, factor, z, near, 0));
}

void AnalyseLiteral(RationalT& f, std::int64_t& evaluations) {
  ZeroSet zeros;
  ZeroSet gaps;
  literal::FindeNullstellen(f.Zl, zeros, evaluations);
  literal::FindeNullstellen(f.Nn, gaps, evaluations);
  benchmark::DoNotOptimize(literal::Faktorform(f.Zl, evaluations));
  benchmark::DoNotOptimize(literal::Faktorform(f.Nn, evaluations));
  literal::FindeKP(f, Kontext().KPMenge, evaluations);
  literal::EckenErmitteln(f, evaluations);
}

using Finder = void (*)(const PolynomT&, ZeroSet&, std::int64_t&);

void RegisterRoots(const std::string& name, void (*build)(PolynomT&)) {
  for (const auto& [variant, finder] :
       {std::pair<const char*, Finder>{"fast", &Analyse::FindeNullstellen},
        std::pair<const char*, Finder>{"literal", &literal::FindeNullstellen}}) {
    benchmark::RegisterBenchmark(("FindeNullstellen " + name + "/" + variant).c_str(),
                                 [build, finder = finder](benchmark::State& state) {
                                   Kontext();
                                   PolynomT p;
                                   build(p);
                                   std::int64_t evaluations = 0;
                                   for (auto _ : state) {
                                     ZeroSet z;
                                     evaluations = 0;
                                     finder(p, z, evaluations);
                                     benchmark::DoNotOptimize(z.a.data());
                                   }
                                   state.counters["evaluations"] = static_cast<double>(evaluations);
                                 });
  }
}

exact::Polynomial ExactChebyshev42() {
  exact::Polynomial previous = exact::Polynomial::Constant(1);
  exact::Polynomial t = exact::Polynomial::X();
  for (int n = 1; n < 42; ++n) {
    exact::Polynomial next = exact::Polynomial::Constant(2) * exact::Polynomial::X() * t - previous;
    previous = t;
    t = next;
  }
  return t;
}

exact::Polynomial ExactFactorial42() {
  exact::Polynomial p = exact::Polynomial::Constant(1);
  for (long k = 1; k <= 42; ++k) p = p * (exact::Polynomial::X() - exact::Polynomial::Constant(k));
  return p;
}

exact::Polynomial ExactSquareMinusOne21() {
  return (exact::Polynomial::X() * exact::Polynomial::X() - exact::Polynomial::Constant(1)).Pow(21);
}

// The reference: a straightforward Descartes isolator on FLINT's integer polynomials (Vincent,
// Collins and Akritas). The zeros of q in (0, 1): none where the signs of (x + 1)^n q(1/(x + 1))
// change never, one where they change once, else both halves looked at, 2^n q(x/2) and that
// shifted by 1. Gives the number of zeros; the intervals end with the search.
slong DescartesZerosInUnitInterval(const fmpz_poly_t q) {
  const slong n = fmpz_poly_degree(q);
  const auto changes = [](const fmpz_poly_t p) {
    slong v = 0;
    int last = 0;
    for (slong i = 0; i < p->length; ++i) {
      const int s = fmpz_sgn(p->coeffs + i);
      if (s == 0) continue;
      v += last != 0 && s != last;
      last = s;
    }
    return v;
  };
  fmpz_t one;
  fmpz_init_set_ui(one, 1);
  fmpz_poly_t t;
  fmpz_poly_init(t);
  fmpz_poly_reverse(t, q, n + 1);
  fmpz_poly_taylor_shift(t, t, one);
  const slong v = changes(t);
  slong zeros = v;
  if (v > 1) {
    fmpz_poly_t left;
    fmpz_poly_t right;
    fmpz_poly_init(left);
    fmpz_poly_init(right);
    fmpz_poly_set(left, q);
    for (slong i = 0; i < n; ++i) fmpz_mul_2exp(left->coeffs + i, left->coeffs + i, n - i);
    fmpz_poly_taylor_shift(right, left, one);
    zeros = DescartesZerosInUnitInterval(left);
    if (fmpz_is_zero(right->coeffs)) {
      ++zeros;
      fmpz_poly_shift_right(right, right, 1);
    }
    zeros += DescartesZerosInUnitInterval(right);
    fmpz_poly_clear(left);
    fmpz_poly_clear(right);
  }
  fmpz_poly_clear(t);
  fmpz_clear(one);
  return zeros;
}

// The real zeros of p with their multiplicities: its square-free factors, and each factor's
// positive and negative zeros within its bound 2^k, and 0.
slong DescartesReference(const exact::Polynomial& p) {
  fmpz_poly_t numerator;
  fmpz_poly_init(numerator);
  fmpq_poly_get_numerator(numerator, p.get());
  fmpz_poly_factor_t f;
  fmpz_poly_factor_init(f);
  fmpz_poly_factor_squarefree(f, numerator);
  slong zeros = 0;
  for (slong j = 0; j < f->num; ++j) {
    fmpz_poly_t q;
    fmpz_poly_init(q);
    fmpz_poly_set(q, f->p + j);
    if (fmpz_is_zero(q->coeffs)) {
      ++zeros;
      fmpz_poly_shift_right(q, q, 1);
    }
    fmpz_t bound;
    fmpz_init(bound);
    fmpz_poly_bound_roots(bound, q);
    const slong k = static_cast<slong>(fmpz_bits(bound));
    for (const bool negative : {false, true}) {
      fmpz_poly_t scaled;
      fmpz_poly_init(scaled);
      fmpz_poly_set(scaled, q);
      for (slong i = 0; i < scaled->length; ++i) {
        if (negative && i % 2 == 1) fmpz_neg(scaled->coeffs + i, scaled->coeffs + i);
        fmpz_mul_2exp(scaled->coeffs + i, scaled->coeffs + i, k * i);
      }
      if (scaled->length > 1) zeros += DescartesZerosInUnitInterval(scaled);
      fmpz_poly_clear(scaled);
    }
    fmpz_clear(bound);
    fmpz_poly_clear(q);
  }
  fmpz_poly_factor_clear(f);
  fmpz_poly_clear(numerator);
  return zeros;
}

// The real zeros of an exact polynomial with their multiplicities, from its square-free
// decomposition, each narrowed to its neighbouring Doubles, beside the reference that only
// isolates them.
void RegisterIsolation(const std::string& name, exact::Polynomial (*build)()) {
  benchmark::RegisterBenchmark(
      ("isolation " + name + "/fast").c_str(), [build](benchmark::State& state) {
        const exact::Polynomial p = build();
        for (auto _ : state)
          benchmark::DoNotOptimize(Analyse::Linearfaktoren(exact::SquareFree(p)));
      });
  benchmark::RegisterBenchmark(("isolation " + name + "/reference").c_str(),
                               [build](benchmark::State& state) {
                                 const exact::Polynomial p = build();
                                 for (auto _ : state)
                                   benchmark::DoNotOptimize(DescartesReference(p));
                               });
}

void Zaehler(PolynomT& p) {
  RationalT f;
  SetzeStartfunktion(f);
  p.KopieVon(f.Zl);
}

void Nenner(PolynomT& p) {
  RationalT f;
  SetzeStartfunktion(f);
  p.KopieVon(f.Nn);
}

// Runs `fast` and `literal` on the start function with RR set as the evaluation run sets it.
void RegisterStart(const std::string& name, const std::function<void(RationalT&)>& fast,
                   const std::function<void(RationalT&)>& literalVariant) {
  for (const auto& [variant, run] :
       {std::pair<const char*, std::function<void(RationalT&)>>{"fast", fast},
        std::pair<const char*, std::function<void(RationalT&)>>{"literal", literalVariant}}) {
    benchmark::RegisterBenchmark((name + "/" + variant).c_str(),
                                 [run = run](benchmark::State& state) {
                                   RationalT f;
                                   SetzeStartfunktion(f);
                                   SetzeRR(Kontext(), f);
                                   for (auto _ : state) run(f);
                                 });
  }
}

// Console output plus a table of literal / fast per case; the isolation rows have the reference
// in the literal column.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.benchmark_name();
      const std::size_t slash = name.rfind('/');
      if (slash == std::string::npos) continue;
      Entry& e = cases_[name.substr(0, slash)];
      const bool fast = name.substr(slash + 1) == "fast";
      (fast ? e.fastTime : e.literalTime) = r.GetAdjustedRealTime() * Microseconds(r.time_unit);
      const auto c = r.counters.find("evaluations");
      if (c != r.counters.end()) (fast ? e.fastEvaluations : e.literalEvaluations) = c->second;
      if (fast) order_.push_back(name.substr(0, slash));
    }
  }

  void Finalize() override {
    std::printf("\n%-44s %12s %12s %8s %10s\n", "case", "fast us", "lit/ref us", "time x",
                "evals x");
    for (const std::string& name : order_) {
      const Entry& e = cases_[name];
      std::printf("%-44s %12.2f %12.2f %8.1f", name.c_str(), e.fastTime, e.literalTime,
                  e.literalTime / e.fastTime);
      if (e.fastEvaluations > 0) {
        std::printf(" %10.1f", e.literalEvaluations / e.fastEvaluations);
      }
      std::printf("\n");
    }
    ConsoleReporter::Finalize();
  }

 private:
  struct Entry {
    double fastTime = 0;
    double literalTime = 0;
    double fastEvaluations = 0;
    double literalEvaluations = 0;
  };

  static double Microseconds(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kNanosecond:
        return 1e-3;
      case benchmark::kMillisecond:
        return 1e3;
      case benchmark::kSecond:
        return 1e6;
      default:
        return 1;
    }
  }

  std::map<std::string, Entry> cases_;
  std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
  RegisterRoots("Chebyshev T42", &Tschebyschow42);
  RegisterRoots("(x-1)(x-2)...(x-42)", &Fakultaetspolynom42);
  RegisterRoots("(x^2-1)^21", &QuadratMinusEins21);
  RegisterRoots("start numerator", &Zaehler);
  RegisterIsolation("Chebyshev T42", &ExactChebyshev42);
  RegisterIsolation("(x-1)(x-2)...(x-42)", &ExactFactorial42);
  RegisterIsolation("(x^2-1)^21", &ExactSquareMinusOne21);
  RegisterRoots("start denominator", &Nenner);
  RegisterStart(
      "FindeKP start function",
      [](RationalT& f) {
        ZeroSet k;
        Analyse::FindeKP(f, k);
        benchmark::DoNotOptimize(k.a.data());
      },
      [](RationalT& f) {
        ZeroSet k;
        std::int64_t evaluations = 0;
        literal::FindeKP(f, k, evaluations);
        benchmark::DoNotOptimize(k.a.data());
      });
  RegisterStart(
      "EckenErmitteln start function", [](RationalT& f) { f.EckenErmitteln(); },
      [](RationalT& f) {
        std::int64_t evaluations = 0;
        literal::EckenErmitteln(f, evaluations);
      });
  RegisterStart(
      "whole analysis of the start function", [](RationalT& f) { AnalyseFast(f); },
      [](RationalT& f) {
        std::int64_t evaluations = 0;
        AnalyseLiteral(f, evaluations);
      });
  benchmark::RegisterBenchmark("whole analysis of the start function on its exact terms",
                               [](benchmark::State& state) {
                                 RationalT f;
                                 SetzeStartfunktion(f);
                                 SetzeRR(Kontext(), f);
                                 const exact::Polynomial zaehler = exact::Polynomial::Of(f.Zl);
                                 const exact::Polynomial nenner = exact::Polynomial::Of(f.Nn);
                                 for (auto _ : state) AnalyseExact(f, zaehler, nenner);
                               });
  benchmark::RegisterBenchmark("20 shown zeros on rounding boundaries",
                               [](benchmark::State& state) { ShownZeros(state, 0); });
  benchmark::RegisterBenchmark("20 shown zeros beside none",
                               [](benchmark::State& state) { ShownZeros(state, 1); });
  benchmark::RegisterBenchmark("a value at sqrt(2) on a tie",
                               [](benchmark::State& state) { ValueAtSqrt2(state, "0.5"); });
  benchmark::RegisterBenchmark("a value at sqrt(2) beside a tie",
                               [](benchmark::State& state) { ValueAtSqrt2(state, "0.4"); });
  for (const char* variant : {"fast", "literal"}) {
    const bool fast = variant[0] == 'f';
    benchmark::RegisterBenchmark(
        (std::string("Faktorform degree 20/") + variant).c_str(), [fast](benchmark::State& state) {
          Kontext();
          PolynomT p;
          Grad20(p);
          std::int64_t evaluations = 0;
          for (auto _ : state)
            benchmark::DoNotOptimize(fast ? p.Faktorform() : literal::Faktorform(p, evaluations));
        });
  }

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
