#pragma once

#include <flint/fmpz.h>

#include <memory>
#include <vector>

#include "exact/number/Integer.h"
#include "exact/polynomial/FixedWidthPolynomial.h"
#include "exact/polynomial/Polynomial.h"
#include "exact/polynomial/SplitPolynomial.h"
#include "exact/polynomial/WholePolynomial.h"

namespace exact {

// The piece of the isolation that holds one zero of p: at x = (c + t) 2^e, or at -(c + t) 2^e
// for negative, p has the sign of the piece's polynomial at t times sign, for 0 < t <= 1; its
// whole coefficients are hi + lo, split as SplitPolynomial splits them. Near the zero it is far
// better scaled than p, whose Doubles lose a zero among close others to cancellation.
struct Piece {
  // Up to degree.
  Coefficients hi;
  Coefficients lo;
  Coefficients magnitude;
  int degree = 0;
  double c = 0;
  // 2^e and 2^-e.
  double up = 1;
  double down = 1;
  bool negative = false;
  int sign = 1;
};

// A zero between lo and hi, or at lo = hi, with a Double near it, and the piece that holds it
// where its polynomial has Doubles to offer.
struct Isolated {
  Rational lo;
  Rational hi;
  double guess;
  std::unique_ptr<const Piece> piece;
};

// The zeros of a polynomial q(x) whose zeros all lie below 2^bound in magnitude, on one side of 0
// at a time, from the interval (0, 1) of q(2^bound x) halved as long as Descartes' rule leaves
// more than one zero in a piece; below 0, the zeros of q(-x) stand for those of q at -x. Both
// sides share the memory of the halving.
class Halving {
 public:
  // pieces: whether to keep each zero's piece for the signs near it.
  Halving(slong bound, bool pieces) : bound_(bound), pieces_(pieces) {}

  // The zeros of q, which must not vanish at 0, above 0 (negative false) or below it, in
  // ascending magnitude; sign is that of p over that of q on that side.
  std::vector<Isolated> OnSide(const WholePolynomial& q, bool negative, int sign);

 private:
  // q holds the piece (c, c + 1) 2^(bound - k) of the zeros as its own interval (0, 1), and
  // q(0) is not 0.
  void Isolate(const FixedWidth& q, const fmpz* c, slong k);

  // The polynomials of one depth of the halving, kept from piece to piece, so that their numbers
  // keep their memory.
  struct Level {
    FixedWidth left;
    FixedWidth right;
    Integer half;
  };

  Level& At(slong k);

  // The zero of q in its piece (c, c + 1) 2^(bound - k).
  void Found(const fmpz* c, slong k, const FixedWidth& q);

  // The zero at c 2^(bound - k).
  void FoundAt(const fmpz* c, slong k) { Add(c, k, 0, 0); }

  // The zero lies in (c, c + width) 2^(bound - k), width 1, or at c 2^(bound - k), width 0;
  // t is where in the piece.
  Isolated& Add(const fmpz* c, slong k, ulong width, double t);

  slong bound_;
  bool pieces_;
  bool negative_ = false;
  int sign_ = 1;
  std::vector<Isolated> found_;
  std::vector<std::unique_ptr<Level>> levels_;
  WholePolynomial scaled_;
  FixedWidth top_;
  FixedWidth test_;
  std::vector<ulong> room_;
  std::vector<ulong> otherRoom_;
  WholePolynomial local_;
  std::vector<double> rounded_;
};

}  // namespace exact
