/*
 * Merges, intersects and filters sets of real points. Reinigen reads the functions RR[0], RR[1]
 * and RR[2] of the shared CoreContext instance, so its result depends on what was last stored
 * there.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "algebra/CoreContext.h"
#include "algebra/Zahlen.h"
#include "roots/Nullstellen.h"

namespace Analyse {

void Doppelkillen(ZeroSet& Z) {
  // With Z[0] not above 1, or NaN, the set stays as it is.
  if (!(Z[0] > 1)) return;
  Z.assign(Doppelkillen(Z.points(), [](double x) { return x; }));
}

void Schneide(const ZeroSet& A, const ZeroSet& B, ZeroSet& R) {
  std::vector<double> common;
  for (int i = 1; i <= A.count(); ++i)
    for (int j = 1; j <= B.count(); ++j)
      if (B[j] == A[i]) common.push_back(A[i]);
  R.assign(common);
}

void Reinigen(ZeroSet& X, const ZeroSet& G) {
  std::vector<double> p = X.points();
  std::sort(p.begin(), p.end());
  const auto& RR = CoreContext::Instanz().RR;
  const auto nearGap = [&G](double x) {
    for (int g = 1; g <= G.count(); ++g)
      if (!(std::abs(x - G[g]) > kMergeDistance)) return true;
    return false;
  };
  std::vector<double> kept;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double x = p[i];
    if (nearGap(x)) continue;
    // Of sorted neighbours within 1e-5 of each other only the later can stay, as in Doppelkillen.
    if (i + 1 < p.size() && !(std::abs(p[i + 1] - x) > kMergeDistance)) continue;
    if (Zahl::IstNull(RR[0].FWert(x)) || Zahl::IstNull(RR[1].FWert(x)) ||
        Zahl::IstNull(RR[2].FWert(x)))
      kept.push_back(x);
  }
  X.assign(kept);
}

}  // namespace Analyse
