#!/usr/bin/env python3
"""Writes value_ties.tsv: functions whose value table holds f, f' or f'' exactly halfway between
two numbers of the chosen decimals at a critical point whose Double is not that point, with the
texts the table shows for them.

Run once with python3-sympy (Debian 12) after a change of the generator; the tests only read the
file. A shown value is the exact value of f, f' or f'' at the exact critical point rounded once to
the chosen decimals d = 0..6, halves away from zero, written as make_rounding_ties.py writes its
numbers; an exact 0 is written "0". The Double of the point lies beside it, so the value there
lies beside the half, on either side.

The first four rows are picked by hand. Behind them, from a fixed seed, come for every d:
  biquadratic: a(x^2-3s)^2+c typed multiplied out, with the extrema +-sqrt(3s) and 0 and the points
    of inflection +-sqrt(s) irrational; a tie in f at the inflection points, f at the extrema
    (c itself), or f'' at the extrema (24as);
  rational inflection: the same with s the square of a decimal that no Double holds, such as
    0.01, so the inflection points are rational but their bracket is not one Double, a tie in f
    there;
  odd quintic: ax^5+bx^3+cx, the points of inflection +-sqrt(-3b/(10a)) irrational and f' there
    on a tie;
  quartic over x^2: (ax^4+c)/x^2 with the extrema +-(c/a)^(1/4) irrational, f there 2 sqrt(ac) and
    f'' there 8a, either on a tie;
with leading coefficients of both signs, so the ties lie on both sides of 0. Every row is checked to hold a tie of the
kind its name says.

Every row holds, tab-separated:
  name, numerator as typed, denominator as typed, d,
  then the x row, the f row, the f' row and the f'' row of the value table, each the shown texts
  at the critical points (the zeros of f, f' and f'' that are no gaps) in ascending order,
  blank-separated.
Every two critical points lie at least 1e-3 apart, and a row has at most 20.
"""

import random
import sys
from fractions import Fraction
from pathlib import Path

import mpmath
import sympy as sp

sys.path.insert(0, str(Path(__file__).parent))
import make_rounding_ties as ties  # noqa: E402

x = ties.x
Q = ties.Q


def shown(k, d):
    """The text of the scaled whole number k at d decimals."""
    return ties.decimal(Fraction(k, 10**d))


def scaled(v, d):
    """v 10^d rounded to a whole number, halves away from zero."""
    t = abs(Fraction(v)) * 10**d
    n = (t + Fraction(1, 2)).__floor__()
    return -n if v < 0 else n


def coefficients(p):
    return [mpmath.mpf(int(c.p)) / int(c.q) for c in p.all_coeffs()]


def value_text(num, den, root, minimal, d):
    """The shown text of num/den at the real algebraic root of the irreducible minimal, and whether
    the value is a tie."""
    if root.is_Rational:
        v = ties.fraction(num.eval(root) / den.eval(root))
        return shown(scaled(v, d), d), ties.is_tie(v, d) and v != 0
    with mpmath.workdps(90):
        r = mpmath.mpf(str(sp.N(root, 85)))
        v = mpmath.polyval(coefficients(num), r) / mpmath.polyval(coefficients(den), r)
        t = abs(v) * 10**d
        n = int(mpmath.floor(t + mpmath.mpf(1) / 2))
        near = abs(t - mpmath.floor(t) - mpmath.mpf(1) / 2) < mpmath.mpf(10)**-40
    if near:
        k = int(mpmath.floor(t))
        b = Fraction(2 * k + 1, 2 * 10**d) * (-1 if v < 0 else 1)
        g = sp.Poly(num.as_expr() - Q(b) * den.as_expr(), x, domain="QQ")
        assert g.rem(minimal).is_zero, "a value within 1e-40 of a tie but none: %s" % b
        return shown(scaled(b, d), d), True
    return shown(-n if v < 0 else n, d), False


class Row:
    def __init__(self, name, zaehler, nenner, d, want):
        """want: the cells (row 1 f, 2 f', 3 f'') of which one must show a tie."""
        self.name, self.zaehler, self.nenner, self.d, self.want = name, zaehler, nenner, d, want

    def line(self):
        n, m = ties.read(self.zaehler), ties.read(self.nenner)
        g = sp.gcd(n, m)
        n, m = n.quo(g), m.quo(g)
        terms = [(n, m)]
        for _ in range(2):
            a, b = terms[-1]
            top, bottom = a.diff(x) * b - a * b.diff(x), b * b
            c = sp.gcd(top, bottom)
            terms.append((top.quo(c), bottom.quo(c)))
        points = {}
        for top, _ in terms:
            if top.is_zero:
                return None
            for factor, _ in top.factor_list()[1]:
                for r in factor.real_roots():
                    points[r] = factor
        order = sorted(points, key=lambda r: sp.N(r, 50))
        if not order or len(order) > 20:
            return None
        if any(sp.N(b - a, 30) < sp.Rational(1, 1000) for a, b in zip(order, order[1:])):
            return None
        rows = [[ties.rounded(r, self.d) for r in order], [], [], []]
        found = False
        for r in order:
            for i, (top, bottom) in enumerate(terms, start=1):
                text, tie = value_text(top, bottom, r, points[r], self.d)
                rows[i].append(text)
                found |= tie and i in self.want
        if not found:
            return None
        cells = [self.name, self.zaehler, self.nenner, str(self.d)]
        return "\t".join(cells + [" ".join(t) for t in rows])


def tie(rng, d, most=30):
    """A random half of d decimals, up to most in size, of either sign."""
    k = rng.randrange(0, most * 10**d)
    return Fraction(2 * k + 1, 2 * 10**d) * rng.choice((1, -1))


def hand_picked():
    return [
        Row("f at the inflection points +-sqrt(5) is 1.5", "-x^4+30x^2-123.5", "1", 0, {1}),
        Row("f at the rational inflection points +-0.5 is -4.5", "x^4-1.5x^2-4.1875", "1", 0, {1}),
        Row("f at the inflection points +-sqrt(1.5) is 13.85", "x^4-9x^2+25.1", "1", 1, {1}),
        Row("f' at the inflection points +-sqrt(5.4) is -5.015", "0.5x^5-9x^3+67.885x", "1", 2,
            {2}),
    ]


def biquadratic(rng, d, rational):
    a = Fraction(rng.choice(("1", "-1", "0.5", "-0.5", "2", "0.25", "-0.125", "1.25")))
    if rational:
        p = Fraction(rng.choice((1, 3, 7, 9, 11, 13)), 10 * rng.choice((1, 1, 10)))
        s = p * p
    else:
        s = Fraction(rng.choice((2, 3, 5, 6, 7, 10, 11, 13)), rng.choice((1, 1, 2, 10)))
    r = 3 * s
    cell = rng.choice(("inflection", "extrema", "f''")) if not rational else "inflection"
    if cell == "f''":
        # 24 a s on a tie: s chosen so, a kept.
        t = tie(rng, d, 5)
        s = t / (24 * a)
        if not ties.finite(s) or s <= 0:
            return None
        r = 3 * s
        c = Fraction(rng.randrange(-300, 300), 4)
    elif cell == "extrema":
        c = tie(rng, d)
    else:
        c = tie(rng, d) - 4 * a * s * s
    if not ties.finite(c):
        return None
    f = Q(a) * (x**2 - Q(r))**2 + Q(c)
    where = {"inflection": "f at the points of inflection", "extrema": "f at the extrema",
             "f''": "f'' at the extrema"}[cell]
    kind = "rational inflection" if rational else "biquadratic"
    return Row("%s, %s" % (kind, where), ties.typed(f), "1", d, {3} if cell == "f''" else {1})


def quintic(rng, d):
    a = Fraction(rng.choice(("1", "0.5", "-0.5", "2", "-0.2", "0.1")))
    t = Fraction(rng.choice((2, 3, 5, 6, 7, 27, 13)), rng.choice((1, 5, 10)))
    b = -Fraction(10, 3) * a * t
    if not ties.finite(b):
        return None
    c = tie(rng, d) - 5 * a * t * t - 3 * b * t
    f = Q(a) * x**5 + Q(b) * x**3 + Q(c) * x
    return Row("odd quintic, f' at the points of inflection", ties.typed(f), "1", d, {2})


def over_square(rng, d):
    # a = T1 / 8 with 2k+1 of T1 a power of 5, so that c = 2 T2^2 / T1 is a finite decimal.
    sign = rng.choice((1, -1))
    t1 = Fraction(rng.choice((1, 5, 25, 125)), 2 * 10**d) * sign
    t2 = abs(tie(rng, d, 10)) * sign
    a, c = t1 / 8, 2 * t2 * t2 / t1
    if not ties.finite(c) or not ties.finite(a):
        return None
    which = {3} if rng.random() < 0.5 else {1}
    what = "f'' at the extrema" if which == {3} else "f at the extrema"
    return Row("quartic over x^2, %s" % what, ties.typed(Q(a) * x**4 + Q(c)), "x^2", d, which)


def seeded_rows(seed):
    rng = random.Random(seed)
    makers = [lambda d: biquadratic(rng, d, False), lambda d: biquadratic(rng, d, True),
              lambda d: quintic(rng, d), lambda d: over_square(rng, d)]
    out = []
    for d in range(7):
        for make in makers:
            for _ in range(2):
                for _ in range(500):
                    row = make(d)
                    line = row.line() if row else None
                    if line is not None:
                        out.append(line)
                        break
                else:
                    raise RuntimeError("no row for d = %d" % d)
    return out


def main():
    lines = []
    for row in hand_picked():
        line = row.line()
        assert line is not None, row.name
        lines.append(line)
    lines += seeded_rows(20261212)
    target = Path(__file__).with_name("value_ties.tsv")
    header = "# Written by make_value_ties.py; see there for the columns.\n"
    target.write_text(header + "\n".join(lines) + "\n", encoding="utf-8")
    print("%d rows written to %s" % (len(lines), target), file=sys.stderr)


if __name__ == "__main__":
    main()
