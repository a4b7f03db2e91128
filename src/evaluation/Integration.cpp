#include "evaluation/Integration.h"

#include <algorithm>
#include <cmath>

#include "algebra/CoreContext.h"
#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "exact/function/Function.h"
#include "exact/function/Operations.h"
#include "roots/ExakteNullstellen.h"

namespace Auswertung {

Integralwert Integriere(const RationalT& f, double a, double b) {
  Integralwert w;
  ZeroSet luecken;
  Analyse::Termnullstellen(f, 1, luecken);
  CoreContext& kontext = CoreContext::Instanz();
  w.ok = true;
  for (int i = 1; i <= luecken.count(); ++i) {
    const double x = luecken[i];
    const double m = (a - x) * (b - x);
    if (m < 0 || Zahl::IstNull(m)) {
      w.ok = false;
      w.luecke = x;
    }
    kontext.Yield();
  }
  if (!w.ok || !std::isfinite(a) || !std::isfinite(b)) return w;

  const exact::Function* e = exact::ExactOf(f);
  const exact::Polynomial zaehler = e ? e->Numerator() : exact::Polynomial::Of(f.Zl);
  const exact::Polynomial nenner =
      e ? e->Denominator()
        : exact::Polynomial::Of(f.Nn).Pow(static_cast<unsigned long>(std::max(f.Np, 0)));
  if (nenner.IsZero()) return w;
  exact::DefiniteIntegral::OrPole integral = exact::DefiniteIntegral::Of(
      zaehler, nenner, exact::ValueOf(text::Str(a)), exact::ValueOf(text::Str(b)));
  if (!integral.integral) {
    w.ok = false;
    w.luecke = integral.pole;
  } else if (!integral.integral->BeyondDoubles()) {
    w.wert = std::move(integral.integral);
  }
  return w;
}

}  // namespace Auswertung
