#include "parser/TermArithmetic.h"

#include <cmath>

#include "algebra/CoreContext.h"
#include "parser/String2Poly.h"

namespace Parser {
namespace {

// Beyond this a constant base would only burn time: its degree never overflows.
constexpr std::int32_t kMaxConstantExponent = 1000;

// 2 to the power of the decimals the term text keeps of a magnitude; it writes the shortest text
// that reads back where that needs no more.
constexpr double kTermTextScale = 0x1p14;

// Whether P's term text reads back as the coefficients it writes: a magnitude with at most 14
// binary places has at most 14 decimals, so its shortest text is kept whole.
bool ReadsBackExactly(const PolynomT& P) {
  const int g = P.grad();
  for (int i = 0; i <= g; ++i) {
    const double scaled = P.Koeff[i] * kTermTextScale;
    if (scaled != std::trunc(scaled)) return false;
  }
  return true;
}

}  // namespace

bool Arithmetic::Read(PolynomT& P, const std::string& t, bool& ok) const {
  if (!keptText_.empty() && t == keptText_) {
    P.KopieVon(kept_);
    return true;
  }
  bool read = true;
  String2Poly(P, t, read);
  if (!read) ok = false;
  return read;
}

std::string Arithmetic::WrittenBack(const PolynomT& P, bool& ok) {
  if (!P.AllFinite()) {
    ok = false;
    return "0";
  }
  std::string text = P.Term2String();
  if (ReadsBackExactly(P)) {
    keptText_ = text;
    std::erase(keptText_, ' ');
    // The term text writes no coefficient that is 0 or lies above the degree.
    const int g = P.grad();
    kept_.Nullen();
    for (int i = 0; i <= g; ++i)
      if (P.Koeff[i] != 0) kept_.Koeff[i] = P.Koeff[i];
  }
  return text;
}

std::string Arithmetic::Potenzieren(const std::string& t, std::int32_t n, bool& ok) {
  if (n == 1) return "(" + t + ")";
  PolynomT P;
  // Read also for n < 1: a refused base refuses the term whatever its exponent.
  const bool read = Read(P, t, ok);
  if (n < 1) return "1";
  if (!read) return "0";
  if (P.grad() == 0 && n > kMaxConstantExponent) {
    ok = false;
    return "0";
  }
  PolynomT Q;
  Q.KopieVon(P);
  // Once the product is zero it stays zero without another degree message.
  for (std::int32_t i = 1; i < n && !Q.IstNull(); ++i) {
    Q.Produkt(Q, P);
    CoreContext::Instanz().Yield();
  }
  return WrittenBack(Q, ok);
}

std::string Arithmetic::Produkt(const std::string& a, const std::string& b, bool& ok) {
  PolynomT P;
  PolynomT Q;
  const bool readA = Read(P, a, ok);
  const bool readB = Read(Q, b, ok);
  if (!readA || !readB) return "0";
  Q.Produkt(Q, P);
  return WrittenBack(Q, ok);
}

std::string Potenzieren(const std::string& t, std::int32_t n, bool& ok) {
  return Arithmetic().Potenzieren(t, n, ok);
}

std::string Produkt(const std::string& a, const std::string& b, bool& ok) {
  return Arithmetic().Produkt(a, b, ok);
}

}  // namespace Parser
