/*
 * Holds numeric helpers shared by the algebra code. They compare and snap doubles to whole numbers
 * within fixed tolerances, round to a number of decimals and compute the greatest common divisor.
 * They also build the texts of powers of x, linear factors, summands and comma-separated number
 * lists. Number lists and factor texts round to CoreContext's Stellenzahl where they ask for it.
 */
#include "algebra/Zahlen.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "algebra/CoreContext.h"
#include "algebra/TextSemantics.h"

namespace Zahl {

bool IstNull(double x) {
  return std::abs(x) < 1e-9;
}

bool SindVerschieden(double a, double b) {
  return std::abs(b - a) > 1e-7;
}

double Runden(double x) {
  const double r = text::Round(x);
  return std::abs(x - r) < 1e-9 ? r : x;
}

// A coarser tolerance than Runden (5e-5 against 1e-9), so 2.00003 is shown as 2.
void RundnfAusg(double& x) {
  const double r = text::Round(x);
  if (std::abs(x - r) < 5e-5) x = r;
}

double Gerundet(std::int32_t n, double x) {
  // For n = 2, 3.14159 gives 314.159, which rounds to 314 and then becomes 3.14.
  const double p = std::pow(10.0, n);
  const double scaled = x * p;
  // Beyond the Double range in either direction (10^n infinite or 0) x stays as it is.
  if (!std::isfinite(scaled) || p == 0) return x;
  return text::Round(scaled) / p;
}

bool IstGanzzahlig(double x) {
  // ToInt32 saturates, so a whole value beyond the Int32 range counts as not whole.
  return IstNull(x - text::ToInt32(text::Round(x)));
}

std::int64_t ggT(std::int64_t a, std::int64_t b) {
  // Both zero returns 999999999.
  if (a == 0 && b == 0) return 999999999;
  // Magnitudes in unsigned arithmetic: the magnitude of the smallest Int64 has no Int64.
  auto magnitude = [](std::int64_t v) {
    return v < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  };
  std::uint64_t u = magnitude(a);
  std::uint64_t v = magnitude(b);
  // For −12 and 18 the magnitudes become 18 and 12, and 18 % 12 = 6 and 12 % 6 = 0 give 6.
  if (u < v) std::swap(u, v);
  while (v > 0) {
    const std::uint64_t w = u % v;
    u = v;
    v = w;
  }
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Only the magnitude 2^63, from the smallest Int64 with 0, exceeds the Int64 range and is
  // clamped.
  return static_cast<std::int64_t>(u > kMax ? kMax : u);
}

std::string xhoch(std::int32_t n) {
  if (n <= 0) return "";
  if (n == 1) return "x";
  return "x" + text::Chr(94) + text::Str(n);
}

std::string Nulls2FakStr(double x, double k) {
  const double c = Gerundet(CoreContext::Instanz().Stellenzahl, x);
  // The sign comes from the rounded value, so a root that rounds to 0 gives the bare "x".
  return Linearfaktortext((c > 0) - (c < 0), text::Str(std::abs(c)), k);
}

std::string Linearfaktortext(int vorzeichen, std::string_view betrag, double k) {
  std::string s;
  if (vorzeichen == 0) {
    s = "x";
  } else if (vorzeichen > 0) {
    // A positive root 2 gives "( x-2)", and a negative one gives "( x + 2)".
    s = "( x-" + std::string(betrag) + ")";
  } else {
    s = "( x + " + std::string(betrag) + ")";
  }
  if (k > 1) s += "^" + text::Str(k);
  return s;
}

void Summand(std::string& term, bool negativ, bool eins, std::string_view betrag,
             std::int32_t potenz) {
  if (negativ) {
    term += "- ";
  } else if (!term.empty()) {
    term += "+ ";
  }
  // With eins set, the magnitude is left out before a power of x but kept for the constant term.
  if (!(eins && potenz >= 1)) term += betrag;
  term += xhoch(potenz);
  term += "  ";
}

void ZahlFilter(std::string& s) {
  std::string t;
  for (char c : s) {
    if (c == ',') {
      t += '.';
    } else if (text::InStr("0123456789.-", std::string(1, c)) != 0) {
      t += c;
    }
  }
  s = t;
}

namespace {

template <typename Prepare>
std::string NumberList(const ZeroSet& a, Prepare prepare) {
  std::vector<std::string> zahlen;
  // ZeroSet is read 1-based, from 1 to count().
  for (int i = 1; i <= a.count(); ++i) {
    double v = prepare(a[i]);
    RundnfAusg(v);
    zahlen.push_back(text::Str(v));
  }
  return Zahlfeldtext(zahlen);
}

}  // namespace

std::string Zahlfeldtext(const std::vector<std::string>& zahlen) {
  std::string s;
  for (std::size_t i = 0; i < zahlen.size(); ++i) {
    if (i > 0) s += "  ,  ";
    s += zahlen[i];
  }
  return s;
}

std::string Zahlfeldausgabe(const ZeroSet& a) {
  return NumberList(a, [](double v) { return v; });
}

std::string Zahlfeldausgabe2(const ZeroSet& a) {
  const std::int32_t n = CoreContext::Instanz().Stellenzahl;
  return NumberList(a, [n](double v) { return Gerundet(n, v); });
}

void Kiki(std::int32_t n) {
  CoreContext::Instanz().MsgBox("Meldung " + text::Str(n));
}

}  // namespace Zahl
