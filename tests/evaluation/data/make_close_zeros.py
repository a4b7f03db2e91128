#!/usr/bin/env python3
"""Writes close_zeros.tsv: functions whose zeros, poles or critical points lie closer to one another
than a Double's spacing, or closer to a Double than the next Double, with the numbers Varelto shows
for them.

Run once with python3-sympy (Debian 12) after a change of the generator; the tests only read the
file. A shown
number is the exact number rounded once to the row's decimals d = 0..6, halves away from zero,
written as make_rounding_ties.py writes its numbers. The points are real algebraic numbers held by
rational brackets that narrow until they decide each question exactly: their order, whether two of
them lie more than 1e-5 or 1e-7 apart, and their rounding; a value at an irrational point is
enclosed in interval arithmetic at rising precision until the enclosure lies between two rounding
boundaries, and where it keeps a boundary, the boundary is tested to be the value exactly.

The first seven rows are functions that an earlier version showed wrongly, such as 3 over
(x-30.7)(x-30.7-9e-100) typed with all its digits. Behind them come 60 rows for each family below,
from a fixed seed. A base point b is a Double (k / 2^m, k odd, m up to 6, in 3 of 4
rows) or a decimal that no Double holds; a distance e is 1 to 9 times 10^-16 to 10^-100, either
sign. Each family is there to catch one way of telling such points apart wrongly:
  pair: (x-b)^i (x-b-e)^j, i, j up to 2: a bracket that holds two zeros, a zero on a Double found on
    a halving point and its neighbour taken for it, multiplicities split between the two;
  three: (x-b+e)(x-b)(x-b-e): neighbours on both sides of a zero on a Double;
  irrational neighbour: (x-b)^i (x^2-b^2-e): an irrational zero beside a rational one, its rounding
    decided beside b, which may be a rounding boundary itself;
  irrational on both sides: (x-b)^i ((x-b)^2-e), e = 2, 3, 5, 6 or 7 times 10^-32 to 10^-100: two
    irrational zeros within one Double's spacing on either side of b;
  near-critical: v + (x-b)^3 + e (x-b)^2: zeros of f' and f'' at b, b - 2e/3 and b - e/3 that the
    value table must keep apart or merge exactly, with their values decided at each point;
  evenly spaced: (x-b)(x-b-e)(x-b-2e): three zeros in a row within one spacing;
  double beside triple: (x-b)^2 (x-b-e)^3: factors of different multiplicity within one bracket;
  two squares: (x^2-b^2)(x^2-b^2-|e|): pairs of a rational and an irrational zero at b and -b;
  cube root: (x-b)(x^3-b^3-e): an irrational neighbour whose factor has a rest without real zeros;
  zero beside pole: (x-b)^i over (x-b-e)^j or (x-b-e)^i over (x-b)^j: values at a zero whose
    Double is the pole, or lies beyond it;
  poles close: a constant or linear numerator over (x-b)^i (x-b-e)^j: gaps within one spacing, and
    values between them that lie beyond the Double range or just within it;
  pole between zeros: (x-b-e)(x-b+e) over (x-b): a pole on a Double between two zeros;
  scaled: b = k 2^j with j from -30 to 40, e a tenth, three tenths, 1e-5 or 1e-30 of b's Double
    spacing: the same pairs, triples and irrational neighbours far from 1, where the spacing
    itself is large or small and 1e-5 may be less than it.
The first nine families stand in the numerator over 1, x^2+1 or x+7, in the denominator under 1,
3, x, x-2, x-0.1 or x^2+1, or in the numerator over a pair of close poles; now and then with a
further factor x-2, x+1.5, x^2+1 or (x-0.3)^2. Every row has a random d.

Every row holds, tab-separated, the columns of rounding_ties.tsv (see make_rounding_ties.py), with
zeros and gaps as the fields list them: of every run of them each within 1e-5 of the next only the
last; the critical x as the value table shows them: the zeros of the numerators of f, f' and f'' in
lowest terms, ascending, of every run each within 1e-7 of the next only the last, and of these the
first 50. Behind them come the f, f' and f'' rows of the value table at those x: "0" where the point
is a zero of that numerator, "-" where the shown value has no Double (an empty cell). A row whose
numerator and denominator share a factor is left out, and so is one with a term of exactly 14
decimals (see line()).
"""

import functools
import random
import sys
from fractions import Fraction
from pathlib import Path

import sympy as sp
from mpmath import iv, libmp

sys.path.insert(0, str(Path(__file__).parent))
import make_cluster_values as clusters  # noqa: E402
import make_rounding_ties as ties  # noqa: E402

x = ties.x
Q = ties.Q
LONGEST = 400
ROWS_PER_FAMILY = 60
# The least magnitude whose nearest Double is infinite.
BEYOND_DOUBLES = Fraction(2**1024 - 2**970)


def decimal(q):
    return ties.decimal(q, LONGEST)


class Point:
    """A real zero of the irreducible monic factor F, in a bracket [lo, hi] that holds no other zero
    of F; the bracket of a rational zero is the zero itself."""

    def __init__(self, F, lo, hi):
        self.F = F
        if F.degree() == 1:
            lo = hi = -ties.fraction(F.nth(0))
        self.lo, self.hi = Fraction(lo), Fraction(hi)
        common = sp.ilcm(*[c.q for c in F.all_coeffs()])
        self.whole = [int(c * common) for c in F.all_coeffs()]
        self.sign_lo = self.sign(self.lo)

    def sign(self, t):
        """The sign of F at t, from whole numbers."""
        p, q = t.numerator, t.denominator
        acc, power = self.whole[0], 1
        for c in self.whole[1:]:
            power *= q
            acc = acc * p + c * power
        return (acc > 0) - (acc < 0)

    def narrow(self, width):
        """Halves the bracket until it is width wide or less."""
        while self.hi - self.lo > width:
            mid = (self.lo + self.hi) / 2
            if self.sign(mid) == self.sign_lo:
                self.lo = mid
            else:
                self.hi = mid

    def halve(self):
        self.narrow((self.hi - self.lo) / 2**16)

    def interval(self):
        return iv.mpf([iv.mpf(self.lo.numerator) / self.lo.denominator,
                       iv.mpf(self.hi.numerator) / self.hi.denominator])

    def zero_of(self, P):
        return not P.is_zero and P.rem(self.F).is_zero


def compare(a, b):
    while not (a.hi < b.lo or b.hi < a.lo):
        assert a.lo != a.hi or b.lo != b.hi, "one point twice"
        a.halve()
        b.halve()
    return -1 if a.hi < b.lo else 1


def farther_apart(a, b, distance):
    """Whether b, which lies above a, lies more than distance above it."""
    for _ in range(200):
        if b.lo - a.hi > distance:
            return True
        if b.hi - a.lo <= distance:
            return False
        a.halve()
        b.halve()
    raise RuntimeError("points %s apart" % distance)


def points(P):
    """The distinct real zeros of P, ascending, each with its multiplicity in P."""
    found = []
    if P.degree() >= 1:
        for F, m in P.factor_list()[1]:
            F = F.monic()
            found += [(Point(F, lo, hi), m) for (lo, hi), _ in F.intervals()]
    return sorted(found, key=functools.cmp_to_key(lambda a, b: compare(a[0], b[0])))


def merged(pts, distance):
    """Of every run of points each within distance of the next only the last."""
    return [p for i, p in enumerate(pts)
            if i + 1 == len(pts) or farther_apart(p, pts[i + 1], distance)]


def scaled(q, d):
    """q 10^d rounded to a whole number, halves away from zero."""
    n = (abs(q) * 10**d + Fraction(1, 2)).__floor__()
    return -n if q < 0 else n


def shown_point(p, d):
    while scaled(p.lo, d) != scaled(p.hi, d):
        p.halve()
    return decimal(Fraction(scaled(p.lo, d), 10**d))


def exact(end):
    """An end of an enclosure as a fraction, None where it is infinite."""
    if end in (libmp.finf, libmp.fninf, libmp.fnan):
        return None
    return Fraction(*libmp.to_rational(end))


def horner(P, at):
    acc = iv.mpf(0)
    for c in P.all_coeffs():
        acc = acc * at + iv.mpf(int(c.p)) / int(c.q)
    return acc


def shown_value(top, bottom, p, d):
    """The text of top / bottom at p rounded once to d decimals, "-" where it has no Double."""
    if p.zero_of(top):
        return "0"
    if p.lo == p.hi:
        n = scaled(ties.fraction(top.eval(Q(p.lo)) / bottom.eval(Q(p.lo))), d)
    else:
        n = None
        digits = 40
        while n is None:
            p.narrow(Fraction(1, 10**digits))
            iv.dps = digits
            ends = [exact(e) for e in (horner(top, p.interval()) /
                                       horner(bottom, p.interval()))._mpi_]
            lo, hi = (scaled(e, d) if e is not None else None for e in ends)
            if lo is None or hi is None:
                pass
            elif lo == hi:
                n = lo
            elif digits >= 3200 and hi - lo == 1:
                # A value that keeps a rounding boundary in its enclosure may be on it.
                b = Fraction(2 * min(abs(lo), abs(hi)) + 1, 2 * 10**d) * (1 if hi > 0 else -1)
                if (top - bottom.mul_ground(Q(b))).rem(p.F).is_zero:
                    n = scaled(b, d)
            digits *= 2
            assert digits < 30000, "no decision at %s" % p.lo
    v = Fraction(n, 10**d)
    return "-" if abs(v) >= BEYOND_DOUBLES else decimal(v)


def decimals(P):
    return max(ties.decimals(ties.fraction(c)) for c in P.all_coeffs())


def critical_points(terms):
    """The critical x: the distinct real zeros of the numerators, ascending, kept as the value
    table keeps them."""
    factors = {}
    for top, _ in terms:
        if top.degree() >= 1:
            for F, _ in top.factor_list()[1]:
                F = F.monic()
                factors.setdefault(tuple(F.all_coeffs()), F)
    found = [Point(F, lo, hi) for F in factors.values() for (lo, hi), _ in F.intervals()]
    found.sort(key=functools.cmp_to_key(compare))
    return merged(found, Fraction(1, 10**7))[:50]


def line(name, zaehler, nenner, d):
    N, D = ties.read(zaehler), ties.read(nenner)
    if sp.gcd(N, D).degree() > 0:
        return None
    # The evaluation run takes a term of exactly 14 decimals for a text the program wrote, and
    # cancels a factor the two terms share up to rounding: (x-0.046875)^2 (x-0.3)^2, 14 decimals
    # multiplied out, over x-0.046874999999999991 loses its pole. That is no question of how close
    # points are told apart, so such rows are left out.
    if 14 in (decimals(N), decimals(D)):
        return None
    zeros, gaps = points(N), points(D)
    shown = lambda pts: " ".join(shown_point(p, d)
                                 for p in merged([p for p, _ in pts], Fraction(1, 10**5)))
    factors = lambda pts: " ".join("%s:%d" % (shown_point(p, d), m) for p, m in pts)
    if D.degree() < 1:
        asymptote = "-"
    else:
        quotient = sp.div(N, D)[0]
        asymptote = " ".join("%d:%s" % (e, ties.rounded_rational(ties.fraction(c), d))
                             for (e,), c in sorted(quotient.terms()) if c != 0)
    terms = clusters.lowest_terms(zaehler, nenner)
    critical = critical_points(terms)
    values = [" ".join(shown_value(top, bottom, p, d) for p in critical) for top, bottom in terms]
    return "\t".join([name, zaehler, nenner, str(d), shown(zeros), shown(gaps),
                      " ".join(shown_point(p, d) for p in critical), factors(zeros),
                      factors(gaps), asymptote] + values)


def linear(z, m=1):
    """(x - z)^m as typed."""
    text = "(x-%s)" % decimal(z) if z >= 0 else "(x+%s)" % decimal(-z)
    return text + ("^%d" % m if m > 1 else "")


def minus(head, c):
    """(head - c) as typed."""
    return "(%s%s%s)" % (head, "-" if c >= 0 else "+", decimal(abs(c)))


def base(rng):
    """A Double k / 2^m in 3 of 4 draws, else a decimal that no Double holds; with its name."""
    if rng.random() < 0.75:
        b = Fraction(rng.choice((-1, 1)) * rng.choice(range(1, 16, 2)), 2**rng.randint(0, 6))
        return b, "%s, a Double" % decimal(b)
    while True:
        b = Fraction(rng.choice((-1, 1)) * rng.randint(1, 399), rng.choice((10, 100, 1000)))
        if b.denominator & (b.denominator - 1):
            return b, "%s, no Double" % decimal(b)


def distance(rng, factors=range(1, 10), exponents=(16, 17, 18, 19, 20, 25, 40, 100)):
    """k 10^-E of either sign, with its name."""
    k, e = rng.choice(factors), rng.choice(exponents)
    sign = rng.choice((-1, 1))
    return Fraction(sign * k, 10**e), "%s%de-%d" % ("-" if sign < 0 else "", k, e)


def pair(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    i, j = rng.randint(1, 2), rng.randint(1, 2)
    return linear(b, i) + linear(b + e, j), "beside %s, %s away" % (name, apart)


def three(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return linear(b - e) + linear(b) + linear(b + e), "about %s, %s away" % (name, apart)


def irrational_neighbour(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return (linear(b, rng.randint(1, 2)) + minus("x^2", b * b + e),
            "sqrt(b^2%s) beside b = %s" % (apart if e < 0 else "+" + apart, name))


def irrational_on_both_sides(rng):
    b, name = base(rng)
    e, apart = distance(rng, (2, 3, 5, 6, 7), (32, 34, 36, 40, 50, 80, 100))
    e = abs(e)
    return (linear(b, rng.randint(1, 2)) + minus(linear(b) + "^2", e),
            "b +- sqrt(%s) about b = %s" % (apart.lstrip("-"), name))


def near_critical(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    v = Fraction(rng.choice(("0.75", "0.03", "0.125", "0.5")))
    return ("%s+%s%s%s%s" % (decimal(v), linear(b, 3), "+" if e > 0 else "-", decimal(abs(e)),
                             linear(b, 2)),
            "zeros of f' and f'' at b = %s and %s beside it" % (name, apart))


def evenly_spaced(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return linear(b) + linear(b + e) + linear(b + 2 * e), "from %s, %s apart" % (name, apart)


def double_beside_triple(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return linear(b, 2) + linear(b + e, 3), "double at %s, triple %s away" % (name, apart)


def two_squares(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return (minus("x^2", b * b) + minus("x^2", b * b + abs(e)),
            "+-b and +-sqrt(b^2+%s), b = %s" % (apart.lstrip("-"), name))


def cube_root(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return (linear(b) + minus("x^3", b**3 + e),
            "cbrt(b^3%s) beside b = %s" % (apart if e < 0 else "+" + apart, name))


TERMS = [("pair", pair), ("three", three), ("irrational neighbour", irrational_neighbour),
         ("irrational on both sides", irrational_on_both_sides), ("near-critical", near_critical),
         ("evenly spaced", evenly_spaced), ("double beside triple", double_beside_triple),
         ("two squares", two_squares), ("cube root", cube_root)]


def further(rng):
    return rng.choice(("", "", "(x-2)", "(x+1.5)", "(x^2+1)", "(x-0.3)^2"))


def placed(rng, make):
    """A term family in the numerator, in the denominator or over close poles."""
    term, name = make(rng)
    other = further(rng)
    if other:
        term = "(%s)%s" % (term, other)
    where = rng.random()
    if where < 0.45:
        return term, rng.choice(("1", "1", "x^2+1", "x+7")), name + ", numerator"
    if where < 0.9:
        return rng.choice(("1", "3", "x", "x-2", "(x-0.1)", "x^2+1")), term, name + ", denominator"
    b, _ = base(rng)
    e, apart = distance(rng)
    return term, linear(b) + linear(b + e), name + ", over poles %s apart" % apart


def zero_beside_pole(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    zero, pole, what = ((b, b + e, "zero at %s, pole %s away") if rng.random() < 0.5 else
                        (b + e, b, "pole at %s, zero %s away"))
    return (linear(zero, rng.randint(1, 2)) + further(rng), linear(pole, rng.randint(1, 2)),
            what % (name, apart))


def poles_close(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return (rng.choice(("1", "x", "(x-0.1)")),
            linear(b, rng.randint(1, 3)) + linear(b + e, rng.randint(1, 2)) + further(rng),
            "poles at %s and %s away" % (name, apart))


def pole_between_zeros(rng):
    b, name = base(rng)
    e, apart = distance(rng)
    return (linear(b + e) + linear(b - e), linear(b) + further(rng),
            "pole at %s, zeros %s away" % (name, apart))


PARTS = [(Fraction(1, 10), "a tenth"), (Fraction(3, 10), "three tenths"),
         (Fraction(1, 10**5), "1e-5"), (Fraction(1, 10**30), "1e-30")]


def scaled_term(rng):
    """Pairs, triples and irrational neighbours at b = k 2^j, e a part of b's Double spacing."""
    j = rng.randint(-30, 40)
    k = rng.choice((-1, 1)) * rng.choice(range(1, 16, 2))
    b = k * Fraction(2)**j
    # The spacing of the Doubles from 2^p up to 2^(p+1), where b lies.
    p = abs(b.numerator).bit_length() - b.denominator.bit_length()
    if Fraction(2)**p > abs(b):
        p -= 1
    part, part_name = rng.choice(PARTS)
    e = Fraction(2)**(p - 52) * part * rng.choice((-1, 1))
    kind = rng.randrange(4)
    term = [linear(b) + linear(b + e), linear(b, 2) + linear(b + e),
            linear(b) + minus("x^2", b * b + e * abs(b)),
            linear(b) + linear(b + e) + linear(b - e)][kind]
    name = "%s at %d 2^%d, %s of its Double spacing away" % (
        ("pair", "double and simple", "irrational neighbour", "three")[kind], k, j, part_name)
    other = further(rng)
    if other:
        term = "(%s)%s" % (term, other)
    if rng.random() < 0.5:
        return term, rng.choice(("1", "x^2+1")), name + ", numerator"
    return rng.choice(("1", "x", "(x-0.1)")), term, name + ", denominator"


FAMILIES = [(n, lambda rng, m=m: placed(rng, m)) for n, m in TERMS] + [
    ("zero beside pole", zero_beside_pole), ("poles close", poles_close),
    ("pole between zeros", pole_between_zeros), ("scaled", scaled_term)]


def found():
    """Functions that an earlier version showed wrongly, as they were typed."""
    rows = [
        ("found: poles 3.39 and cbrt(3.39^3+9e-100), the value table at 1 decimal", "3",
         "((x-3.39)(x^3-38.958219%s9))(x-0.3)^2" % ("0" * 93), 1),
        ("found: poles -3.16 and 5e-100 and 1e-99 above it beside the zero 0.1", "(x-0.1)",
         "((x+3.16)(x+3.15%s5)(x+3.15%s))(x-0.3)^2" % ("9" * 97, "9" * 97), 4),
        ("found: a double pole 29.6 and a triple pole 5e-100 below it", "3",
         "((x-29.6)^2(x-29.5%s5)^3)(x-2)" % ("9" * 98), 5),
        ("found: poles -2.23 and 9e-100 and 1.8e-99 below it", "x^2+1",
         "(x+2.23)(x+2.23%s9)(x+2.23%s18)" % ("0" * 97, "0" * 96), 4),
        ("found: poles 0.178 and 6e-100 above it beside the zero 0.1, at 0 decimals", "(x-0.1)",
         "(x-0.178)(x-0.178%s6)(x+1.5)" % ("0" * 96), 0),
        ("found: poles 30.7 and 9e-100 above it beside the zero 0.1", "(x-0.1)",
         "(x-30.7)(x-30.7%s9)" % ("0" * 98), 5),
        ("found: poles 32.2 and sqrt(32.2^2+4e-100)", "3",
         "((x-32.2)(x^2-1036.84%s4))(x^2+1)" % ("0" * 97), 3),
    ]
    out = []
    for name, zaehler, nenner, d in rows:
        text = line(name, zaehler, nenner, d)
        assert text is not None, name
        out.append(text)
    return out


def rows(seed, count):
    rng = random.Random(seed)
    out = found()
    for family, make in FAMILIES:
        made = 0
        while made < count:
            zaehler, nenner, name = make(rng)
            d = rng.randint(0, 6)
            text = line("%s %d: %s" % (family, made + 1, name), zaehler, nenner, d)
            if text is not None:
                out.append(text)
                made += 1
    return out


def main():
    lines = rows(20261213, ROWS_PER_FAMILY)
    target = Path(__file__).with_name("close_zeros.tsv")
    header = "# Written by make_close_zeros.py; see there for the columns.\n"
    target.write_text(header + "\n".join(lines) + "\n", encoding="utf-8")
    print("%d rows written to %s" % (len(lines), target), file=sys.stderr)


if __name__ == "__main__":
    main()
