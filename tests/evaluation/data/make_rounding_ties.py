#!/usr/bin/env python3
"""Writes rounding_ties.tsv: school functions whose shown numbers lie exactly halfway between
two numbers of the chosen decimals, with the numbers Varelto shows for them.

Run once with python3-sympy (Debian 12) after a change of the generator; the tests only read the
file. A shown number is the exact value rounded once to the chosen decimals d = 0..7, halves away
from zero (2.5 -> 3, -2.5 -> -3, 0.25 at d = 1 -> 0.3), written without exponent, trailing zeros
and a trailing point left out, and a value that rounds to 0 written "0", never "-0". A Double
rounds many of these halves the wrong way, since 0.145 or 2.675 lie just below their Double's
tie, and rounding twice, first to 15 significant digits and then to d decimals, turns
1.4999999999999999 into 2; only the exact value tells which.

The first rows are picked by hand. Behind them, from a fixed seed, come for every d from 0 to 6,
and a few at 7:
  zero tie: a zero of the numerator on a tie, of multiplicity 1 to 3, positive and negative,
    the numerator typed in factor form and multiplied out;
  gap tie: a zero of the denominator on a tie, simple and double;
  f' tie: a zero of f' on a tie that is neither a zero nor a gap, of a polynomial and of a
    rational function, the numerator solved for one coefficient so that f' vanishes there;
  inflection tie: likewise a zero of f'' that is no zero of f or f';
  asymptote tie: a coefficient of the polynomial quotient of numerator / denominator on a tie,
    also a horizontal asymptote, a coefficient that is exactly 0 and a coefficient that rounds to 0;
  irrational: zeros such as those of x^2-2 or x^3-3x+1 beside the ties, rounded from 80 digits;
  irrational near tie: a zero sqrt(b^2 + e) just above or below the tie b, e from 1e-9 * 10^-d
    down to 1e-20 * 10^-d, the smaller e closer than a Double tells;
  control: no shown number on a tie, some of them negative numbers that round to 0.
Every row is checked to hold a tie of the kind its name says, a control to hold none.

Every row holds, tab-separated:
  name, numerator as typed, denominator as typed, d,
  zeros, gaps, critical x (zeros of f, f' and f'' that are no gaps),
  linear factors of the numerator, linear factors of the denominator (zero:multiplicity),
  asymptote: the polynomial quotient of numerator / denominator as "power:coefficient" for every
    coefficient other than exactly 0, ascending by power, empty when the quotient is 0,
    "-" when the denominator is constant.
Every number is the shown text; lists are blank-separated, ascending by the exact value, and each
exact value is listed once even where two of them show the same text. Numerator and denominator
have no common factor, degree 6 at most each and finite decimals only; every two points (zeros,
gaps, critical x) lie at least 1e-3 from each other, and a row has at most 40 critical x. A row
whose f' or f'' is 0 everywhere is left out, since "the zeros of f''" says nothing there.
"""

import random
import sys
from fractions import Fraction
from pathlib import Path

import mpmath
import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, rationalize, standard_transformations)

sys.path.insert(0, str(Path(__file__).parent))
import make_school_functions as school  # noqa: E402

x = school.x
decimal = school.decimal
typed = school.typed
Q = lambda v: sp.Rational(Fraction(v).numerator, Fraction(v).denominator)

TYPED = standard_transformations + (implicit_multiplication_application, convert_xor, rationalize)

# x^2 + p x + q with two irrational zeros, and cubics with one or three.
IRRATIONAL_QUADRATICS = [(0, -2), (0, -3), (-3, 1), (1, -1), (0, Fraction(-1, 2)), (-2, -1),
                         (2, -5), (0, -10), (Fraction(-1, 2), Fraction(-3, 4)), (4, 1)]
IRRATIONAL_CUBICS = [x**3 - 2, x**3 - 3 * x + 1, x**3 - x - 1, x**3 - 4 * x + Q("0.5")]
# x^2 + p x + q without real zeros.
NO_ZEROS = [(0, 1), (0, 2), (2, 2), (-1, 1), (0, Fraction(1, 4)), (4, 5)]
LEADING = [Fraction(c) for c in ("1", "1", "1", "-1", "2", "-2", "0.5", "4", "-0.25", "10")]
MULTIPLICITY = {1: "", 2: "double, ", 3: "triple, "}


def read(term):
    """A typed term, its decimals exact."""
    return sp.Poly(sp.expand(parse_expr(term, local_dict={"x": x}, transformations=TYPED)), x,
                   domain="QQ")


def poly(e):
    return sp.Poly(sp.expand(e), x, domain="QQ")


def is_tie(q, d):
    """Whether the rational q lies halfway between two numbers of d decimals."""
    t = Fraction(q) * 10**d * 2
    return t.denominator == 1 and t.numerator % 2 == 1


def fraction(v):
    return Fraction(int(v.p), int(v.q))


def finite(q):
    q = Fraction(q)
    n = q.denominator
    for p in (2, 5):
        while n % p == 0:
            n //= p
    return n == 1


def decimals(q):
    """How many decimals the finite decimal q has."""
    n, count = Fraction(q).denominator, 0
    while n > 1:
        n = n // 10 if n % 10 == 0 else n * (5 if n % 2 == 0 else 2) // 10
        count += 1
    return count


def rounded_rational(q, d):
    q = Fraction(q)
    t = abs(q) * 10**d
    n = (t + Fraction(1, 2)).__floor__()
    return decimal(Fraction(-n if q < 0 else n, 10**d))


def rounded(value, d):
    """The shown text of an exact real algebraic number: rational ones exactly, the others from
    80 digits, which are far from every tie."""
    if value.is_Rational:
        return rounded_rational(fraction(value), d)
    with mpmath.workdps(90):
        v = mpmath.mpf(str(sp.N(value, 80)))
        t = abs(v) * 10**d
        assert abs(t - mpmath.floor(t) - mpmath.mpf(1) / 2) > mpmath.mpf(10)**-40, value
        n = int(mpmath.floor(t + mpmath.mpf(1) / 2))
    return decimal(Fraction(-n if v < 0 else n, 10**d))


class Term(school.Side):
    """A side as school.Side, with further factors of their own text such as x^3-3x+1."""

    def __init__(self, lead=Fraction(1)):
        super().__init__(lead)
        self.other = []

    def degree(self):
        return super().degree() + sum(sp.degree(e, x) * m for e, m in self.other)

    def poly(self):
        p = super().poly()
        for e, m in self.other:
            p *= e**m
        return sp.expand(p)

    def further_factors(self):
        return [(typed(e), m) for e, m in self.other]


def sorted_points(P):
    return sorted(school.points(P).values(), key=lambda p: p.approx)


def multiplicity(point, P):
    m = 0
    while P.rem(point.F).is_zero:
        P = P.quo(point.F)
        m += 1
    return m


def derivative_numerators(N, D):
    """f' = P1/D^2 and f'' = P2/D^3."""
    P1 = N.diff(x) * D - N * D.diff(x)
    P2 = P1.diff(x) * D - 2 * P1 * D.diff(x)
    return P1, P2


class Row:
    def __init__(self, name, kind, d, N, D, typed_zaehler, typed_nenner):
        self.name, self.kind, self.d = name, kind, d
        self.N, self.D = poly(N), poly(D)
        self.typed_zaehler, self.typed_nenner = typed_zaehler, typed_nenner

    def admissible(self):
        N, D = self.N, self.D
        if N.is_zero or N.degree() > 6 or D.degree() > 6 or sp.gcd(N, D).degree() > 0:
            return False
        if not all(finite(fraction(c)) for c in N.all_coeffs() + D.all_coeffs()):
            return False
        P1, P2 = derivative_numerators(N, D)
        return not P1.is_zero and not P2.is_zero

    def discussion(self):
        N, D = self.N, self.D
        P1, P2 = derivative_numerators(N, D)
        gaps = sorted_points(D)
        candidates = {}
        for P in (N, P1, P2):
            for k, point in school.points(P).items():
                candidates.setdefault(k, point)
        critical = sorted((c for c in candidates.values() if not c.is_zero_of(D)),
                          key=lambda c: c.approx)
        asymptote = None
        if D.degree() >= 1:
            quotient = sp.div(N, D)[0]
            asymptote = [(e, c) for (e,), c in sorted(quotient.terms()) if c != 0]
        return {
            "zeros": sorted_points(N),
            "gaps": gaps,
            "critical": critical,
            "asymptote": asymptote,
            "P1": P1, "P2": P2,
        }

    def ties(self, dis):
        """The kinds of tie the row shows."""
        d, N = self.d, self.N
        on_tie = lambda p: p.value.is_Rational and is_tie(fraction(p.value), d)
        found = set()
        if any(on_tie(p) for p in dis["zeros"]):
            found.add("zero tie")
        if any(on_tie(p) for p in dis["gaps"]):
            found.add("gap tie")
        for p in dis["critical"]:
            if not on_tie(p) or p.is_zero_of(N):
                continue
            found.add("f' tie" if p.is_zero_of(dis["P1"]) else "inflection tie")
        if dis["asymptote"] and any(is_tie(fraction(c), d)
                                    for _, c in dis["asymptote"]):
            found.add("asymptote tie")
        return found

    def line(self):
        if not self.admissible():
            return None
        dis = self.discussion()
        # The critical x hold the zeros; no gap is a critical x.
        where = sorted(p.approx for p in dis["gaps"] + dis["critical"])
        if any(b - a < 1e-3 for a, b in zip(where, where[1:])) or len(dis["critical"]) > 40:
            return None
        ties = self.ties(dis)
        if self.kind == "control":
            if ties:
                return None
        elif self.kind in ("zero tie", "gap tie", "f' tie", "inflection tie", "asymptote tie"):
            if self.kind not in ties:
                return None
        self.found = ties
        # The typed texts must read back as the function the row describes.
        assert read(self.typed_zaehler) == self.N, (self.name, self.typed_zaehler)
        assert read(self.typed_nenner) == self.D, (self.name, self.typed_nenner)
        d = self.d
        nums = lambda ps: " ".join(rounded(p.value, d) for p in ps)
        facs = lambda ps, P: " ".join("%s:%d" % (rounded(p.value, d), multiplicity(p, P))
                                      for p in ps)
        if dis["asymptote"] is None:
            asymptote = "-"
        else:
            asymptote = " ".join("%d:%s" % (e, rounded_rational(fraction(c), d))
                                 for e, c in dis["asymptote"])
        return "\t".join([
            self.name, self.typed_zaehler, self.typed_nenner, str(d),
            nums(dis["zeros"]), nums(dis["gaps"]), nums(dis["critical"]),
            facs(dis["zeros"], self.N), facs(dis["gaps"], self.D), asymptote,
        ])


def typed_row(name, kind, d, zaehler, nenner, forms):
    """forms: for numerator and denominator True for factor form, False for multiplied out;
    a side that is no Term is typed multiplied out."""
    texts = []
    for side, form in zip((zaehler, nenner), forms):
        if isinstance(side, Term):
            texts.append(side.text(form))
        else:
            texts.append(typed(sp.expand(side)))
    N = zaehler.poly() if isinstance(zaehler, Term) else zaehler
    D = nenner.poly() if isinstance(nenner, Term) else nenner
    return Row(name, kind, d, N, D, texts[0], texts[1])


def hand_picked():
    rows = [
        ("zero ties -2.5 and 2.5 at 0, multiplied out", "zero tie", "x^2-6.25", "1", 0),
        ("zero ties -2.5 and 2.5 at 0, factor form", "zero tie", "(x-2.5)(x+2.5)", "1", 0),
        ("zero ties -0.5 and 0.5 at 0, shown -1 and 1", "zero tie", "4x^2-1", "1", 0),
        ("zero tie 0.25 at 1, factor form", "zero tie", "(x-0.25)(x+1)", "1", 1),
        ("zero tie 0.25 at 1, multiplied out", "zero tie", "x^2+0.75x-0.25", "1", 1),
        ("zero tie -0.25 at 1, shown -0.3", "zero tie", "(x+0.25)(x-1)", "1", 1),
        ("zero tie -0.005 at 2, shown -0.01", "zero tie", "(x+0.005)(x-2)", "1", 2),
        ("zero ties 0.145 and 2.675 at 2, Doubles below the tie", "zero tie",
         "(x-0.145)(x-2.675)", "1", 2),
        ("zero tie 1.005 at 2, Double below the tie, triple, multiplied out", "zero tie",
         "x^3-3.015x^2+3.030075x-1.015075125", "x^2+1", 2),
        ("zero tie 0.12345675 at 7", "zero tie", "(x-0.12345675)(x+3)", "x^2+1", 7),
        ("zero tie 123456789.1234565 at 6", "zero tie", "x-123456789.1234565", "x^2+1", 6),
        ("gap ties 2.895 and 5.485 at 2, factor form", "gap tie", "x^2+2",
         "(x-2.895)(x-5.485)", 2),
        ("gap ties 2.895 and 5.485 at 2, multiplied out", "gap tie", "x^2+2",
         "x^2-8.38x+15.879075", 2),
        ("gap tie -3.5 at 0, double", "gap tie", "x-1", "(x+3.5)^2", 0),
        ("f' ties -3.5 and 3.5 at 0", "f' tie", "x^3-36.75x", "1", 0),
        ("f' ties -1.5 and 2.5 at 0, gap tie 0.5", "f' tie", "x^2+3.75", "x-0.5", 0),
        ("inflection tie 1.25 at 1", "inflection tie", "x^3-3.75x^2+x", "1", 1),
        ("inflection tie -0.45 at 1", "inflection tie", "x^3+1.35x^2-2x+1", "1", 1),
        ("asymptote ties -0.2705 and -7.9665 at 3", "asymptote tie",
         "x^3-10.9665x^2+23.629x+2.8115", "x-3", 3),
        ("asymptote tie 1.005x at 2, Double below the tie", "asymptote tie",
         "1.005x^2+0.125x", "x-1", 2),
        ("horizontal asymptote tie 2.5 at 0", "asymptote tie", "2.5x^2+1", "x^2+1", 0),
        ("horizontal asymptote tie -2.5 at 0", "asymptote tie", "-2.5x^2+1", "x^2+1", 0),
        ("asymptote coefficient 0.004 shown 0 and x^1 exactly 0 at 2", "control",
         "x^3-x^2+0.004x+2.996", "x-1", 2),
        ("asymptote coefficient -0.004 shown 0 at 2", "control", "x^2-1.004x+3.004", "x-1", 2),
        ("zero -0.004 at 2 shown 0", "control", "(x+0.004)(x-2)", "1", 2),
        ("zero -0.4 at 0 shown 0", "control", "(x+0.4)(x-2.2)", "x^2+4", 0),
        ("large zero 574599708483.8668212890625 at 6, all digits", "control",
         "x-574599708483.8668212890625", "x^2+1", 6),
        ("irrational near tie: sqrt(6.2500001) just above 2.5 at 0", "irrational near tie",
         "x^2-6.2500001", "1", 0),
        ("irrational near tie: sqrt(6.2499999) just below 2.5 at 0", "irrational near tie",
         "x^2-6.2499999", "1", 0),
    ]
    out = []
    for name, kind, zaehler, nenner, d in rows:
        row = Row(name, kind, d, read(zaehler).as_expr(), read(nenner).as_expr(), zaehler, nenner)
        line = row.line()
        assert line is not None, name
        out.append((row, line))
    return out


def boundary(rng, d, sign, small=False):
    """A tie at d decimals; half of them, where d allows, with a Double below the tie."""
    prefer_below = rng.random() < 0.5
    for _ in range(50):
        k = rng.randint(0, 2) if small else rng.randint(0, 8 * 10**d - 1)
        b = Fraction(2 * k + 1, 2 * 10**d)
        if not prefer_below or d == 0 or Fraction(float(b)) < b:
            break
    return sign * b


def plain(rng, d, spread=6):
    """A decimal with up to d + 1 decimals that is no tie at d."""
    while True:
        scale = 10 ** (d + 1)
        q = Fraction(rng.randint(-spread * scale, spread * scale), scale)
        if not is_tie(q, d):
            return q


def some_zero(rng, d, avoid, ties_allowed=True):
    while True:
        z = rng.choice(school.ZEROS) if rng.random() < 0.5 else plain(rng, d)
        if z in avoid or (not ties_allowed and is_tie(z, d)):
            continue
        if all(abs(z - a) >= Fraction(1, 100) for a in avoid):
            return z


def fill(rng, side, degree, d, avoid, ties_allowed=True, irrational=0.2, no_zeros=0.15):
    """Further factors until side has the degree: linear ones, and now and then a quadratic with
    irrational zeros or none."""
    while side.degree() < degree:
        room = degree - side.degree()
        r = rng.random()
        if room >= 2 and r < irrational:
            side.quadratic.append((rng.choice(IRRATIONAL_QUADRATICS), 1))
        elif room >= 2 and r < irrational + no_zeros:
            side.quadratic.append((rng.choice(NO_ZEROS), 1))
        else:
            z = some_zero(rng, d, avoid | side.zeros(), ties_allowed)
            side.add_zero(z, rng.randint(1, min(2, room)))


def random_denominator(rng, d, avoid, ties_allowed=True, constant=0.35):
    nenner = Term(rng.choice(LEADING) if rng.random() < 0.3 else 1)
    if rng.random() >= constant:
        fill(rng, nenner, rng.randint(1, 3), d, avoid, ties_allowed)
    return nenner


def zero_tie(rng, d, m, factor_form, sign):
    b = boundary(rng, d, sign, small=rng.random() < 0.15)
    zaehler = Term(rng.choice(LEADING))
    zaehler.add_zero(b, m)
    fill(rng, zaehler, m + rng.randint(0, 2), d, {b})
    nenner = random_denominator(rng, d, zaehler.zeros() | {b})
    name = "zero tie %s at %d, %s%s" % (decimal(b), d, MULTIPLICITY[m],
                                        "factor form" if factor_form else "multiplied out")
    return typed_row(name, "zero tie", d, zaehler, nenner, (factor_form, rng.random() < 0.5))


def gap_tie(rng, d, m, sign):
    b = boundary(rng, d, sign, small=rng.random() < 0.15)
    nenner = Term(rng.choice(LEADING) if rng.random() < 0.3 else 1)
    nenner.add_zero(b, m)
    fill(rng, nenner, m + rng.randint(0, 2), d, {b})
    zaehler = Term(rng.choice(LEADING))
    r = rng.random()
    if r < 0.2:
        pass
    elif r < 0.4:
        zaehler.quadratic.append((rng.choice(NO_ZEROS), 1))
    else:
        fill(rng, zaehler, rng.randint(1, 4), d, nenner.zeros())
    forms = (rng.random() < 0.5, rng.random() < 0.5)
    name = "gap tie %s at %d, %s%s" % (decimal(b), d, MULTIPLICITY[m],
                                       "factor form" if forms[1] else "multiplied out")
    return typed_row(name, "gap tie", d, zaehler, nenner, forms)


def solved(N0, D, b, order, rng):
    """N0 + t x^j with the numerator of the order-th derivative 0 at b, for the first power j
    that gives a finite decimal t, or None."""
    pick = lambda N: derivative_numerators(N, D)[order - 1].eval(Q(b))
    powers = list(range(0, 5))
    rng.shuffle(powers)
    base = pick(N0)
    for j in powers:
        step = pick(poly(x**j))
        if step == 0:
            continue
        t = -base / step
        t = fraction(t)
        if t != 0 and finite(t) and decimals(t) <= 24 and abs(t) < 10**6:
            return poly(N0.as_expr() + Q(t) * x**j)
    return None


def derivative_tie(rng, d, order, rational, sign):
    """A zero of f' (order 1) or f'' (order 2) on a tie."""
    kind = "f' tie" if order == 1 else "inflection tie"
    for _ in range(200):
        b = boundary(rng, d, sign, small=rng.random() < 0.1)
        if rational:
            nenner = Term()
            fill(rng, nenner, rng.choice((1, 1, 1, 2)), d, {b}, irrational=0.1, no_zeros=0.3)
            if nenner.poly().subs(x, Q(b)) == 0:
                continue
        else:
            nenner = Term(rng.choice((1, 1, 2, 4)))
        start = Term(rng.choice(LEADING))
        fill(rng, start, rng.randint(3 if order == 2 and not rational else 2, 4), d, set())
        N = solved(poly(start.poly()), poly(nenner.poly()), b, order, rng)
        if N is None:
            continue
        P1, P2 = derivative_numerators(N, poly(nenner.poly()))
        if N.eval(Q(b)) == 0 or (order == 2 and P1.eval(Q(b)) == 0):
            continue
        forms = (False, rng.random() < 0.5)
        name = "%s %s at %d, %s" % (kind, decimal(b), d,
                                    "rational function" if rational else "polynomial")
        row = typed_row(name, kind, d, N.as_expr(), nenner, forms)
        if row.admissible():
            return row
    raise RuntimeError("no %s at %d" % (kind, d))


def asymptote_tie(rng, d, variant, sign):
    """numerator = quotient * denominator + rest, the quotient holding ties."""
    nenner = Term(rng.choice(LEADING) if rng.random() < 0.3 else 1)
    fill(rng, nenner, rng.randint(1, 3), d, set())
    D = poly(nenner.poly())
    ties = [boundary(rng, d, sign)]
    if variant == "horizontal":
        coeffs = ties[:]
    elif variant == "linear":
        coeffs = [plain(rng, d) or Fraction(1), ties[0]]
        rng.shuffle(coeffs)
    elif variant == "two ties":
        ties.append(boundary(rng, d, -sign))
        coeffs = ties + [Fraction(1)]
    elif variant == "exact 0":
        coeffs = [ties[0], Fraction(0), rng.choice(LEADING)]
    else:
        # A coefficient below the last shown decimal, never the leading one.
        small = Fraction(rng.randint(1, 4), 10 ** (d + 1)) * rng.choice((1, -1))
        coeffs = [small, ties[0]]
        if rng.random() < 0.5:
            rng.shuffle(coeffs)
            coeffs.append(rng.choice(LEADING))
    quotient = sum(Q(c) * x**e for e, c in enumerate(coeffs))
    while True:
        rest = sum(Q(plain(rng, d, 3)) * x**e for e in range(D.degree()))
        if rest != 0 and sp.gcd(poly(rest), D).degree() == 0:
            break
    zaehler = sp.expand(quotient * D.as_expr() + rest)
    if variant == "to 0":
        what = "a coefficient %s shown 0" % decimal(small)
    else:
        what = {"horizontal": "horizontal", "linear": "linear", "two ties": "quadratic",
                "exact 0": "quadratic, x^1 exactly 0"}[variant]
    name = "asymptote tie%s %s at %d, %s, over a denominator of degree %d" % (
        "s" if len(ties) > 1 else "", " and ".join(decimal(t) for t in ties), d, what, D.degree())
    return typed_row(name, "asymptote tie", d, zaehler, nenner, (False, rng.random() < 0.5))


def irrational(rng, d):
    zaehler = Term(rng.choice(LEADING))
    if rng.random() < 0.4:
        zaehler.other.append((rng.choice(IRRATIONAL_CUBICS), 1))
    else:
        zaehler.quadratic.append((rng.choice(IRRATIONAL_QUADRATICS), 1))
    beside = ""
    if rng.random() < 0.6:
        b = boundary(rng, d, rng.choice((1, -1)))
        zaehler.add_zero(b, rng.randint(1, 2))
        beside = " beside zero tie %s" % decimal(b)
    nenner = Term()
    if rng.random() < 0.5:
        nenner.quadratic.append((rng.choice(IRRATIONAL_QUADRATICS), 1))
    else:
        fill(rng, nenner, rng.randint(0, 2), d, zaehler.zeros())
    forms = (rng.random() < 0.5, rng.random() < 0.5)
    name = "irrational zeros%s at %d, %s" % (beside, d,
                                              "factor form" if forms[0] else "multiplied out")
    return typed_row(name, "irrational", d, zaehler, nenner, forms)


def near_tie(rng, d, distance):
    """x^2 - (b^2 + e): its zeros lie about e / (2 b) beside the ties -b and b."""
    b = boundary(rng, d, 1)
    if b < Fraction(1, 10):
        b += 1
    e = Fraction(rng.choice((1, -1)), 10**distance)
    c = b * b + e
    zaehler = Term()
    zaehler.quadratic.append(((0, -c), 1))
    nenner = Term()
    if rng.random() < 0.5:
        nenner.quadratic.append((rng.choice(NO_ZEROS), 1))
    name = "irrational near tie: sqrt(%s) just %s %s at %d" % (
        decimal(c), "above" if e > 0 else "below", decimal(b), d)
    return typed_row(name, "irrational near tie", d, zaehler, nenner, (False, rng.random() < 0.5))


def control(rng, d):
    zaehler = Term(rng.choice(LEADING))
    fill(rng, zaehler, rng.randint(1, 4), d, set(), ties_allowed=False, irrational=0.2)
    shown_0 = ""
    if rng.random() < 0.3:
        # A negative number that rounds to 0.
        z = -Fraction(rng.randint(1, 4), 10 ** (d + 1))
        if z not in zaehler.zeros():
            zaehler.add_zero(z, 1)
            shown_0 = ", zero %s shown 0" % decimal(z)
    nenner = random_denominator(rng, d, zaehler.zeros(), ties_allowed=False)
    forms = (rng.random() < 0.5, rng.random() < 0.5)
    name = "control at %d: no tie%s, %s" % (d, shown_0,
                                            "factor form" if forms[0] else "multiplied out")
    return typed_row(name, "control", d, zaehler, nenner, forms)


def seeded_rows(seed):
    rng = random.Random(seed)
    plan = []
    for d in range(0, 8):
        full = d <= 6
        signs = (1, -1)
        for m in (1, 2, 3) if full else (1, 2):
            for factor_form in (True, False):
                for sign in signs if full else (1 if factor_form else -1,):
                    plan.append(lambda d=d, m=m, f=factor_form, s=sign: zero_tie(rng, d, m, f, s))
        for m in (1, 2) if full else (1,):
            for sign in signs:
                plan.append(lambda d=d, m=m, s=sign: gap_tie(rng, d, m, s))
        for order in (1, 2):
            for rational in (False, True):
                for sign in signs if full else (1 if rational else -1,):
                    plan.append(lambda d=d, o=order, r=rational, s=sign:
                                derivative_tie(rng, d, o, r, s))
        variants = ["horizontal", "linear", "two ties", "exact 0", "to 0"]
        for i, variant in enumerate(variants if full else variants[1:3]):
            plan.append(lambda d=d, v=variant, s=(1, -1)[i % 2]: asymptote_tie(rng, d, v, s))
        for _ in range(3 if full else 1):
            plan.append(lambda d=d: irrational(rng, d))
        for distance in ((9, 20) if full else (16,)):
            plan.append(lambda d=d, e=distance + d: near_tie(rng, d, e))
        for _ in range(3 if full else 1):
            plan.append(lambda d=d: control(rng, d))
    out = []
    for make in plan:
        for _ in range(500):
            row = make()
            line = row.line()
            if line is not None:
                out.append((row, line))
                break
        else:
            raise RuntimeError("no row for %s" % make)
    return out


def main():
    rows = hand_picked() + seeded_rows(20261212)
    kinds, shown = {}, {}
    for row, _ in rows:
        kinds[row.kind] = kinds.get(row.kind, 0) + 1
        for tie in row.found:
            shown[tie] = shown.get(tie, 0) + 1
    target = Path(__file__).with_name("rounding_ties.tsv")
    header = "# Written by make_rounding_ties.py; see there for the columns.\n"
    target.write_text(header + "\n".join(line for _, line in rows) + "\n", encoding="utf-8")
    for kind, count in sorted(kinds.items()):
        print("%-20s %d rows" % (kind, count), file=sys.stderr)
    for tie, count in sorted(shown.items()):
        print("rows showing a %-15s %d" % (tie, count), file=sys.stderr)
    print("%d rows written to %s" % (len(rows), target), file=sys.stderr)


if __name__ == "__main__":
    main()
