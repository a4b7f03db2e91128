#include "ClusterFamily.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

namespace {

// The text of m / 10^places, without trailing zeros.
std::string Decimal(std::int64_t m, int places) {
  std::string digits = std::to_string(std::llabs(m));
  if (places > 0) {
    if (static_cast<int>(digits.size()) <= places)
      digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  return (m < 0 ? "-" : "") + digits;
}

std::int64_t Power10(int e) {
  std::int64_t p = 1;
  for (int i = 0; i < e; ++i) p *= 10;
  return p;
}

// (x - m / 10^places) as typed.
std::string Linear(std::int64_t m, int places) {
  return std::string(m < 0 ? "(x+" : "(x-") + Decimal(std::llabs(m), places) + ")";
}

// The factors of one side, and their brackets without a power.
struct Side {
  std::vector<std::string> factors;
  std::set<std::string> kinds;
};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  TypedFunction Next() {
    std::array<Side, 2> sides;
    int rest = 20;
    const int clusters = Below(3) == 0 ? 2 : 1;
    for (int k = 0; k < clusters; ++k) {
      const int size = 6 + Below(3);
      Side& side = sides[Below(2)];
      std::vector<std::string> cluster;
      do cluster = Cluster(size);
      while (std::any_of(cluster.begin(), cluster.end(), [&](const std::string& f) {
        return Other(sides, side).kinds.count(Kind(f)) != 0;
      }));
      for (std::string& f : cluster) Put(side, std::move(f));
      rest -= size;
      // Now and then the cluster's first member twice, as a double zero or pole among it.
      if (rest > 0 && Below(4) == 0) {
        side.factors.push_back(side.factors[side.factors.size() - static_cast<std::size_t>(size)]);
        --rest;
      }
    }
    while (rest > 0) {
      const int kind = Below(8);
      Side& side = sides[Below(2)];
      std::string factor;
      int degree = 1;
      do {
        if (kind < 5 || rest == 1) {
          factor = Isolated();
          degree = 1;
        } else if (kind == 5) {
          degree = 2 + Below(std::min(3, rest - 1));
          factor = Isolated() + "^" + std::to_string(degree);
        } else {
          degree = kind == 7 && rest >= 4 ? 4 : 2;
          factor = ComplexPair() + (degree == 4 ? "^2" : "");
        }
      } while (Other(sides, side).kinds.count(Kind(factor)) != 0);
      Put(side, std::move(factor));
      rest -= degree;
    }
    TypedFunction f;
    for (int s = 0; s < 2; ++s) {
      std::vector<std::string>& factors = sides[static_cast<std::size_t>(s)].factors;
      // Fisher and Yates' shuffle, the same on every standard library.
      for (std::size_t i = factors.size(); i > 1; --i)
        std::swap(factors[i - 1], factors[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
      std::string& text = s == 0 ? f.zaehler : f.nenner;
      for (const std::string& factor : factors) text += factor;
      if (text.empty()) text = "1";
    }
    return f;
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

  // The bracket of a factor without its power.
  static std::string Kind(const std::string& factor) { return factor.substr(0, factor.find(')')); }

  // The side's factors are drawn until the other side lacks them, so that nothing cancels.
  static const Side& Other(const std::array<Side, 2>& sides, const Side& side) {
    return sides[&side == &sides[0] ? 1 : 0];
  }

  static void Put(Side& side, std::string factor) {
    side.kinds.insert(Kind(factor));
    side.factors.push_back(std::move(factor));
  }

  // size zeros a step of 10^-7 to 10^-5 apart from a point of 0 to 6 decimals.
  std::vector<std::string> Cluster(int size) {
    static constexpr std::array<std::int64_t, 11> kSteps{1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100};
    const int places = Below(7);
    std::int64_t start = 0;
    while (start == 0)
      start = Below(24 * static_cast<int>(Power10(places)) + 1) - 12 * Power10(places);
    start *= Power10(7 - places);
    const std::int64_t step =
        kSteps[static_cast<std::size_t>(Below(kSteps.size()))] * (Below(2) == 0 ? 1 : -1);
    std::vector<std::string> factors;
    for (int k = 0; k < size; ++k) factors.push_back(Linear(start + k * step, 7));
    return factors;
  }

  // (x - r) for r of 0 to 6 decimals up to 15 in magnitude, or now and then below 10^-4.
  std::string Isolated() {
    const int sign = Below(2) == 0 ? 1 : -1;
    if (Below(6) == 0) return Linear(sign * (1 + Below(99)), 5 + Below(3));
    const int places = Below(7);
    return Linear(sign * (1 + Below(15 * static_cast<int>(Power10(places)))), places);
  }

  // x^2 + b x + c with b of at most one decimal and c of three above b^2 / 4.
  std::string ComplexPair() {
    const int b = Below(81) - 40;
    const int c = (5 * b * b + 1) / 2 + 1 + Below(6000);
    std::string t = "(x^2";
    if (b != 0) t += (b < 0 ? "-" : "+") + Decimal(std::abs(b), 1) + "x";
    return t + "+" + Decimal(c, 3) + ")";
  }

  std::mt19937_64 random_;
};

}  // namespace

std::vector<TypedFunction> ClusterFamily(int count, std::uint64_t seed) {
  Generator g(seed);
  std::vector<TypedFunction> family;
  for (int i = 0; i < count; ++i) family.push_back(g.Next());
  return family;
}
