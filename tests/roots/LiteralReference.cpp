/*
 * Implements a reference root finder and its callers, each step spelled out. FindeNullstellen
 * builds the derivative list D[0..n-1] by repeated differentiation. Search then finds the zeros of
 * each D[k], from k = n-2 down to 0, in the intervals between the bracket points gathered so far.
 * Noise decides whether the sign at an interval end is certain, and Bisect narrows each certain
 * sign change. FindeKP, EckenErmitteln and Faktorform rebuild the callers on top of
 * FindeNullstellen. Every evaluation of a polynomial adds to the caller's evaluations counter.
 */
#include "LiteralReference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "algebra/CoreContext.h"
#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "roots/Quadratfrei.h"

namespace literal {
namespace {

// Drops every point lying within 1e-5 of its successor, so each run keeps only its last point.
// Z[0] holds the count. Example: {0, 8e-6, 1.6e-5} keeps only 1.6e-5, and sets of 0 or 1 points
// return unchanged.
void Doppelkillen(ZeroSet& Z) {
  if (!(Z[0] > 1)) return;
  const int n = static_cast<int>(Z[0]);
  std::vector<double> kept;
  for (int i = 1; i <= n - 1; ++i)
    if (std::abs(Z[i] - Z[i + 1]) > 1e-5) kept.push_back(Z[i]);
  kept.push_back(Z[n]);
  Z.assign(kept);
}

}  // namespace

// 4 d 2^-53 times the sum of abs(Koeff(i)) * abs(x)^i.
double Noise(const PolynomT& P, int d, double x) {
  // Horner's scheme on absolute values from kMaxGrad down, so coefficients above the degree add 0.
  double s = 0;
  for (int i = PolynomT::kMaxGrad; i >= 0; --i) s = s * std::abs(x) + std::abs(P.Koeff[i]);
  return 4.0 * d * 0x1p-53 * s;
}

namespace {

// The bisection, ending on the whole number within 1e-10.
double Bisect(const PolynomT& P, double a, double b, std::int64_t& evaluations) {
  // Set before the loop, so a bracket already no wider than 1e-13 returns its midpoint.
  double m = (a + b) / 2;
  while (b - a > 1e-13) {
    m = (a + b) / 2;
    // No Double lies strictly between a and b; with an infinite end the midpoint equals that end,
    // which is then returned.
    if (m == a || m == b) break;
    evaluations += 2;
    // A positive product means no sign change on [a, m]. P(m) = 0 gives 0, so b moves onto the
    // zero.
    if (P.FWert(a) * P.FWert(m) > 0) {
      a = m;
    } else {
      b = m;
    }
  }
  if (std::abs(m - text::Round(m)) < 1e-10) m = text::Round(m);
  // Adding 0.0 turns -0 into +0.
  return m + 0.0;
}

using Derivatives = std::array<PolynomT, PolynomT::kMaxGrad + 1>;

// The passes from the bracket list (-B, z, B).
void Search(const Derivatives& D, int n, double z, ZeroSet& Z, std::int64_t& evaluations) {
  // B bounds the zeros of every D[i] by the ratios of its coefficients to its leading one, and is
  // at least 2. Example: for x^2-3x, D[0] gives 0+3 = 3 and D[1] = 2x-3 gives 1.5+1 = 2.5, so B =
  // 3 and the zero 3 sits on a bracket point. A non-finite sum leaves Z empty.
  double B = 0;
  for (int i = 0; i <= n - 1; ++i) {
    double s = 0;
    for (int j = 0; j <= n - 1; ++j) s = s + std::abs(D[i].Koeff[j] / D[i].Koeff[n - i]);
    if (!std::isfinite(s)) return;
    B = std::max({2.0, B, s});
  }

  std::vector<double> brackets{-B, z, B};
  // Holds 0 and every root found so far, and is never cleared, so each pass appends all of it
  // again. Repeated points form zero-width intervals; there fa*fb = fa^2 is not negative, so they
  // are skipped.
  std::vector<double> accumulator{0.0};
  std::vector<double> sure;
  // Pass k searches D[k] between the sorted points, which include the zeros found for D[k+1] on
  // the previous pass.
  for (int k = n - 2; k >= 0; --k) {
    const std::size_t u = brackets.size() - 1;
    for (std::size_t j = 0; j <= u - 1; ++j) {
      const double a = brackets[j];
      const double b = brackets[j + 1];
      evaluations += 2;
      const double fa = D[k].FWert(a);
      const double fb = D[k].FWert(b);
      if (!(fa * fb < 0)) continue;
      evaluations += 2;
      // Bisection runs only where both end values exceed their rounding bound, so the sign change
      // is certain. Roots of D[0] found this way are also kept in sure.
      if (std::abs(fa) > Noise(D[k], n - k, a) && std::abs(fb) > Noise(D[k], n - k, b)) {
        const double r = Bisect(D[k], a, b, evaluations);
        accumulator.push_back(r);
        if (k == 0) sure.push_back(r);
      }
    }
    brackets.insert(brackets.end(), accumulator.begin(), accumulator.end());
    std::sort(brackets.begin(), brackets.end());
  }

  // Every bracket point is tested on D[0], so ±B, z and 0 enter Z only when they count as zeros.
  // The list is sorted, so Z ascends. Equal and near points are then merged by Doppelkillen.
  for (double x : brackets) {
    ++evaluations;
    const double v = D[0].FWert(x);
    const double noise = Noise(D[0], n, x);
    // A point counts as a zero when IstNull holds or the value is within a finite rounding bound.
    const bool zero = Zahl::IstNull(v) || (std::abs(v) <= noise && std::isfinite(noise));
    if (zero || std::find(sure.begin(), sure.end(), x) != sure.end()) Z.append(x);
  }
  Doppelkillen(Z);
}

}  // namespace

double GibNullst(const PolynomT& P, double a, double b, std::int64_t& evaluations) {
  return Bisect(P, a, b, evaluations);
}

void FindeNullstellen(const PolynomT& P, ZeroSet& Z, std::int64_t& evaluations) {
  Z.clear();
  Derivatives D;
  D[0].KopieVon(P);
  const int n = D[0].grad();
  // Degree below 1, or any non-finite coefficient, leaves Z empty.
  if (n < 1) return;
  for (double c : P.Koeff)
    if (!std::isfinite(c)) return;
  if (n == 1) {
    // The linear case is solved directly, without bisection or snapping; a non-finite quotient is
    // dropped.
    const double z = -D[0].Koeff[0] / D[0].Koeff[1] + 0.0;
    if (std::isfinite(z)) Z.append(z);
    return;
  }
  // D[n-1] is linear, so its single zero is the middle bracket point.
  for (int i = 1; i <= n - 1; ++i) D[i].Abl(D[i - 1]);
  Search(D, n, -D[n - 1].Koeff[0] / D[n - 1].Koeff[1] + 0.0, Z, evaluations);
}

void FindeKP(const RationalT& R, ZeroSet& K, std::int64_t& evaluations) {
  ZeroSet G;
  FindeNullstellen(R.Nn, G, evaluations);
  // True when x is not equal, by IstNull of the difference, to any zero of the denominator.
  const auto noGap = [&G](double x) {
    for (int g = 1; g <= static_cast<int>(G[0]); ++g)
      if (Zahl::IstNull(G[g] - x)) return false;
    return true;
  };
  const RationalT* RR = CoreContext::Instanz().RR.data();
  std::vector<double> c;
  for (int i = 0; i <= 2; ++i) {
    ZeroSet T;
    FindeNullstellen(RR[i].Zl, T, evaluations);
    for (int j = 1; j <= static_cast<int>(T[0]); ++j) c.push_back(T[j]);
  }
  // The zeros of the three RR numerators, sorted. A candidate is kept unless it lies at a gap or
  // is not distinct from its successor, so of an equal run only the last survives. When there are
  // no candidates, u is -1 and nothing is appended.
  std::sort(c.begin(), c.end());
  const int u = static_cast<int>(c.size()) - 1;
  K.clear();
  for (int i = 0; i <= u - 1; ++i)
    if (noGap(c[i]) && Zahl::SindVerschieden(c[i], c[i + 1])) K.append(c[i]);
  if (u >= 0 && noGap(c[u])) K.append(c[u]);
}

void EckenErmitteln(RationalT& f, std::int64_t& evaluations) {
  ZeroSet S;
  ZeroSet N;
  ZeroSet K;
  FindeNullstellen(f.Zl, S, evaluations);
  FindeNullstellen(f.Nn, N, evaluations);
  FindeKP(f, K, evaluations);
  const int nS = S.count();
  const int nN = N.count();
  // The x range defaults to [-5, 5]. It is replaced by the outer zeros of the numerator, then
  // widened to the outer zeros of the denominator.
  f.xmin = -5;
  f.xmax = 5;
  if (nS > 0) {
    f.xmin = S[1];
    f.xmax = S[nS];
  }
  if (nN > 0) {
    f.xmin = std::min(f.xmin, N[1]);
    f.xmax = std::max(f.xmax, N[nN]);
  }
  // Adds a margin of a tenth of the width on each side, or 1 when the width is 0. Example: a
  // single zero 2 gives [1, 3].
  double d = (f.xmax - f.xmin) / 10;
  if (d == 0) d = 1;
  f.xmin = f.xmin - d;
  f.xmax = f.xmax + d;
  // The y range covers the value at xmin and at every critical point. It is widened by 1 on each
  // side if it spans less than 1, and an end that is exactly 0 becomes the other end's negative
  // twentieth.
  f.ymin = f.FWert(f.xmin);
  f.ymax = f.ymin;
  for (int i = 1; i <= K.count(); ++i) {
    const double v = f.FWert(K[i]);
    f.ymin = std::min(f.ymin, v);
    f.ymax = std::max(f.ymax, v);
  }
  d = f.ymax - f.ymin;
  if (d < 1) {
    f.ymin = f.ymin - 1;
    f.ymax = f.ymax + 1;
  }
  if (f.ymin == 0) f.ymin = -f.ymax / 20;
  if (f.ymax == 0) f.ymax = -f.ymin / 20;
}

std::string Faktorform(const PolynomT& P, std::int64_t& evaluations) {
  if (P.grad() < 1) return P.Term2String2();
  PolynomT Q;
  Q.KopieVon(P);
  PolynomT H;
  ZeroSet S;
  FindeNullstellen(Q, S, evaluations);
  std::string Y;
  // With no real zero, the text is the term's own after MFakFinden.
  if (S[0] == 0) {
    std::string t = Q.Term2String();
    Analyse::MFakFinden(t);
    return t;
  }
  const int n = static_cast<int>(S[0]);
  std::vector<int> V(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    const double z = S[i];
    // When P is not zero at z by IstNull, the zero was kept only for its sign change, and it is
    // divided off once.
    if (!Zahl::IstNull(P.FWert(z))) {
      if (Q.grad() > 0) {
        V[i] = 1;
        H.KopieVon(Q);
        Q.PdurchxminusB(H, z);
      }
      continue;
    }
    // Otherwise z is divided off as long as the rest still vanishes there; V[i] counts the times.
    // A zero the rest no longer has gets V[i] = 0 and writes no factor.
    while (Zahl::IstNull(Q.FWert(z)) && Q.grad() > 0) {
      V[i] = V[i] + 1;
      H.KopieVon(Q);
      Q.PdurchxminusB(H, z);
    }
  }
  for (int i = 1; i <= n; ++i) {
    if (V[i] == 0) continue;
    double z = S[i];
    Zahl::RundnfAusg(z);
    Y = Y + " * " + Zahl::Nulls2FakStr(z, V[i]);
  }
  // A non-constant or negative rest is written in front of the zero factors. A positive constant
  // is written behind them, unless it equals 1.
  if (Q.grad() > 0 || Q.Koeff[0] < 0) {
    std::string t = Q.Term2String();
    Analyse::MFakFinden(t);
    Y = t + Y;
  } else if (Q.Koeff[0] != 1) {
    Y = Y + " * " + text::Str(Q.Koeff[0]);
  }
  // Removes the " * " left before the first factor when nothing was written in front.
  if (text::Left(Y, 2) == " *") Y = text::Mid(Y, 3);
  return Y;
}

}  // namespace literal
