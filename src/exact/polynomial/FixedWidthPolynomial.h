#pragma once

#include <flint/flint.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "exact/polynomial/WholePolynomial.h"

namespace exact {

// A polynomial whose whole coefficients are each held in two's complement in the same number of
// limbs, enough for what is made of it next. The shifts and halvings of the isolation then run
// on limbs alone and in memory kept from piece to piece, where FLINT's numbers would grow a limb
// at a time into new memory and each halving would multiply every coefficient anew.
class FixedWidth {
 public:
  slong Length() const { return length_; }

  void Set(const WholePolynomial& q);
  void Into(WholePolynomial& q) const;
  int Sign(slong i) const {
    const ulong* c = At(i);
    if (Negative(c)) return -1;
    return std::any_of(c, c + width_, [](ulong l) { return l != 0; }) ? 1 : 0;
  }

  // Descartes' bound on the number of positive zeros: how often the signs of the coefficients
  // change, zeros skipped. Where it is 0 or 1, it is that number.
  slong SignChanges() const;

  // The sign of the value at 1, summed in sum.
  int SignAtOne(std::vector<ulong>& sum) const;

  // The fewest bits b with every coefficient in [-2^b, 2^b).
  slong Bits() const;

  // q(x + 1), or with reversed true (x + 1)^n q(1 / (x + 1)), for q of length n + 1.
  void ShiftedByOne(const FixedWidth& q, bool reversed);

  // 2^n q(x / 2), which holds the left half of q's interval (0, 1) as its own, divided by the
  // largest power of two that divides every coefficient.
  void LeftHalf(const FixedWidth& q);

  // Coefficient i as hi + lo, hi its nearest Double and lo the nearest Double of the rest, for a
  // coefficient below 2^1000 in magnitude; magnitude and mantissa hold the numbers between.
  void Split(slong i, double& hi, double& lo, std::vector<ulong>& magnitude,
             std::vector<ulong>& mantissa) const;

  // q(x) / x, for q(0) = 0.
  void DropConstant();

 private:
  ulong* At(slong i) { return limbs_.get() + i * width_; }
  const ulong* At(slong i) const { return limbs_.get() + i * width_; }
  bool Negative(const ulong* c) const { return static_cast<slong>(c[width_ - 1]) < 0; }
  ulong Fill(const ulong* c) const { return Negative(c) ? ~ulong{0} : 0; }

  void Resize(slong length, slong width);

  // How often 2 divides coefficient i, which is not 0.
  slong Twos(slong i) const;

  // The additions of Horner's scheme for the shift by 1, on coefficients of `width` limbs, or
  // of width_ for 0: narrow numbers are added inline, where GMP's call would cost more than the
  // addition.
  template <slong width>
  void Shift();

  slong length_ = 0;
  slong width_ = 1;
  std::unique_ptr<ulong[]> limbs_;
  std::size_t capacity_ = 0;
};

}  // namespace exact
