#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "algebra/CoreContext.h"
#include "algebra/Zahlen.h"
#include "roots/Bisection.h"
#include "roots/Nullstellen.h"

namespace Analyse {
namespace {

constexpr int kN = PolynomT::kMaxGrad + 1;

constexpr int kLanes = 8;

// Horner's scheme from the highest coefficient that is not exactly 0. Above it the scheme over
// all 43 coefficients only carries a signed zero, which that coefficient absorbs, so for every
// finite x the value is bit for bit that of PolynomT::FWert.
class Horner {
 public:
  explicit Horner(const std::array<double, kN>& c) : c_(c.data()) {
    while (top_ >= 0 && c_[top_] == 0.0) --top_;
  }
  double operator()(double x) const {
    double s = 0;
    for (int n = top_; n >= 0; --n) {
      s = s * x;
      s = s + c_[n];
    }
    return s;
  }
  // The values at kLanes points. The lanes are independent chains of the very same operations,
  // so each value is bit for bit the single one, while the processor overlaps the chains instead
  // of waiting for each multiplication and addition in turn.
  void Lanes(const double* x, double* out) const {
    double s[kLanes] = {};
    for (int n = top_; n >= 0; --n)
      for (int l = 0; l < kLanes; ++l) {
        s[l] = s[l] * x[l];
        s[l] = s[l] + c_[n];
      }
    for (int l = 0; l < kLanes; ++l) out[l] = s[l];
  }

 private:
  const double* c_;
  int top_ = kN - 1;
};

void EvaluateAll(const Horner& f, const std::vector<double>& x, std::vector<double>& v) {
  v.resize(x.size());
  std::size_t i = 0;
  for (; i + kLanes <= x.size(); i += kLanes) f.Lanes(&x[i], &v[i]);
  for (; i < x.size(); ++i) v[i] = f(x[i]);
}

// Bisects the brackets (points[j], points[j + 1]) for every j in `starts`, up to kLanes of them
// side by side; the result of each is the last state its own bisection reaches.
std::vector<detail::Bisection> BisectAll(const Horner& f, const std::vector<double>& points,
                                         const std::vector<double>& values,
                                         const std::vector<std::size_t>& starts,
                                         std::int64_t& evaluations) {
  std::vector<detail::Bisection> results(starts.size());
  std::array<detail::Bisection, kLanes> lane{};
  std::array<std::size_t, kLanes> owner{};
  int active = 0;
  std::size_t next = 0;
  // Gives lane l the next bracket that needs a halving step; brackets that need none end at once.
  const auto fill = [&](int l) {
    while (next < starts.size()) {
      const std::size_t j = starts[next];
      detail::Bisection s{points[j], points[j + 1], values[j]};
      if (s.NextMidpoint()) {
        lane[l] = s;
        owner[l] = next++;
        return true;
      }
      results[next++] = s;
    }
    return false;
  };
  std::array<bool, kLanes> busy{};
  for (int l = 0; l < kLanes; ++l) {
    busy[l] = fill(l);
    active += busy[l];
  }
  std::array<double, kLanes> x{};
  std::array<double, kLanes> fx{};
  while (active > 0) {
    for (int l = 0; l < kLanes; ++l) x[l] = busy[l] ? lane[l].m : 0.0;
    if (active == 1) {
      for (int l = 0; l < kLanes; ++l)
        if (busy[l]) fx[l] = f(x[l]);
    } else {
      f.Lanes(x.data(), fx.data());
    }
    evaluations += active;
    for (int l = 0; l < kLanes; ++l) {
      if (!busy[l]) continue;
      lane[l].Take(fx[l]);
      if (lane[l].NextMidpoint()) continue;
      results[owner[l]] = lane[l];
      busy[l] = fill(l);
      active -= !busy[l];
    }
  }
  return results;
}

// Merges the sorted points found in a pass into the sorted bracket points, each distinct point
// once.
void MergeInto(std::vector<double>& points, const std::vector<double>& found) {
  const std::size_t old = points.size();
  points.insert(points.end(), found.begin(), found.end());
  std::sort(points.begin() + static_cast<std::ptrdiff_t>(old), points.end());
  std::inplace_merge(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(old),
                     points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
}

// Bound of every real zero of every derivative; infinite where a ratio leaves the Double range.
double CoefficientBound(const std::array<PolynomT, PolynomT::kMaxGrad>& D, int n) {
  double B = 0;
  for (int i = 0; i < n; ++i) {
    const double lead = D[i].Koeff[n - i];
    double s = 0;
    for (int j = 0; j < n; ++j) s = s + std::abs(D[i].Koeff[j] / lead);
    if (!std::isfinite(s)) return std::numeric_limits<double>::infinity();
    B = std::max({2.0, B, s});
  }
  return B;
}

// Horner's scheme for a polynomial of degree d errs by at most about 2d rounding units of the sum
// of abs(Koeff(i)) * abs(x)^i. A value within twice that bound has no certain sign: the point is
// a zero as far as Doubles can tell, which is what a multiple zero looks like.
class RoundingNoise {
 public:
  RoundingNoise(const PolynomT& p, int d)
      : storage_(Magnitudes(p)), magnitudes_(storage_), factor_(4.0 * d * 0x1p-53) {}
  // The scheme over the magnitudes points into storage_.
  RoundingNoise(const RoundingNoise&) = delete;
  RoundingNoise& operator=(const RoundingNoise&) = delete;
  bool Drowns(double x, double v) const {
    const double bound = factor_ * magnitudes_(std::abs(x));
    return std::abs(v) <= bound && std::isfinite(bound);
  }
  bool Above(double x, double v) const { return std::abs(v) > factor_ * magnitudes_(std::abs(x)); }

 private:
  static std::array<double, kN> Magnitudes(const PolynomT& p) {
    std::array<double, kN> m{};
    for (int i = 0; i < kN; ++i) m[i] = std::abs(p.Koeff[i]);
    return m;
  }
  std::array<double, kN> storage_;
  Horner magnitudes_;
  double factor_;
};

// The final test over the bracket points of the last pass, whose values are known, and the
// zeros that pass bisected, each a sure zero: P changes sign across its bracket above the noise.
std::vector<double> FinalTest(const std::vector<double>& points, const std::vector<double>& values,
                              const std::vector<double>& found, const RoundingNoise& noise) {
  std::vector<double> kept;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (Zahl::IstNull(values[i]) || noise.Drowns(points[i], values[i])) kept.push_back(points[i]);
  std::vector<double> zeros(kept.size() + found.size());
  std::merge(kept.begin(), kept.end(), found.begin(), found.end(), zeros.begin());
  zeros.erase(std::unique(zeros.begin(), zeros.end()), zeros.end());
  return zeros;
}

using Derivatives = std::array<PolynomT, PolynomT::kMaxGrad>;

// The passes over D(n - 2) .. D(0) from the bracket points -B, the zero of D(n - 1) and B.
std::vector<double> Search(const Derivatives& D, int n, double linearZero,
                           std::int64_t& evaluations) {
  const double B = CoefficientBound(D, n);
  if (!std::isfinite(B)) return {};

  std::vector<double> points{-B, linearZero, B};
  std::vector<double> values;
  std::vector<double> found;
  std::vector<std::size_t> starts;
  for (int k = n - 2; k >= 0; --k) {
    const Horner f(D[k].Koeff);
    const RoundingNoise noise(D[k], n - k);
    EvaluateAll(f, points, values);
    evaluations += static_cast<std::int64_t>(points.size());
    // A bracket is bisected only across a sign change that both ends show above the noise; an
    // end within it is a zero of D(k) itself and stays a bracket point.
    starts.clear();
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
      if (!(values[j] * values[j + 1] < 0)) continue;
      evaluations += 2;
      if (noise.Above(points[j], values[j]) && noise.Above(points[j + 1], values[j + 1]))
        starts.push_back(j);
    }
    found.clear();
    for (const detail::Bisection& s : BisectAll(f, points, values, starts, evaluations))
      found.push_back(s.Result());
    CoreContext::Instanz().Yield();
    if (k == 0) break;
    // The point 0 joins the brackets after the first pass, with the points found there.
    if (k == n - 2) found.push_back(0.0);
    MergeInto(points, found);
  }
  if (n == 2) {
    // After the only pass 0 is a bracket point of the final test, one without a sign change.
    const auto at = std::lower_bound(points.begin(), points.end(), 0.0);
    if (at == points.end() || *at != 0.0) {
      values.insert(values.begin() + (at - points.begin()), D[0].FWert(0.0));
      points.insert(at, 0.0);
      ++evaluations;
    }
  }
  // A whole number snapped onto can fall behind its left neighbour by less than 1e-10.
  std::sort(found.begin(), found.end());
  const RoundingNoise noise(D[0], n);
  return FinalTest(points, values, found, noise);
}

void Assign(ZeroSet& Z, const std::vector<double>& zeros) {
  Z.a.resize(zeros.size() + 1);
  Z.a[0] = static_cast<double>(zeros.size());
  std::copy(zeros.begin(), zeros.end(), Z.a.begin() + 1);
}

}  // namespace

void FindeNullstellen(const PolynomT& P, ZeroSet& Z) {
  std::int64_t evaluations = 0;
  FindeNullstellen(P, Z, evaluations);
}

void FindeNullstellen(const PolynomT& P, ZeroSet& Z, std::int64_t& evaluations) {
  Z.clear();
  const int n = P.grad();
  if (n < 1) return;
  for (double c : P.Koeff)
    if (!std::isfinite(c)) return;
  if (n == 1) {
    const double z = -P.Koeff[0] / P.Koeff[1] + 0.0;
    if (std::isfinite(z)) Z.append(z);
    return;
  }

  Derivatives D;
  D[0].KopieVon(P);
  for (int i = 1; i < n; ++i) D[i].Abl(D[i - 1]);
  const PolynomT& linear = D[n - 1];
  Assign(Z, Search(D, n, -linear.Koeff[0] / linear.Koeff[1] + 0.0, evaluations));
  Doppelkillen(Z);
}

}  // namespace Analyse
