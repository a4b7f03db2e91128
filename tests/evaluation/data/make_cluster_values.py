#!/usr/bin/env python3
"""Writes cluster_values.tsv: functions with clusters of zeros or poles 1e-7 to 3e-5 apart, the
points of their value table packed as closely, with the texts the table shows for them.

Run once with python3-sympy (Debian 12) after a change of the generator; the tests only read the
file. The columns are those of value_ties.tsv (see make_value_ties.py). The table's points are the
real zeros of the numerators of f, f' and f'' in lowest terms in ascending order, of every run of
points each within 1e-7 of the next only the last, and of these the first 50. A value is the
exact value of f, f' or f'' at the exact point rounded once to the chosen decimals, halves away
from zero, written as make_rounding_ties.py writes its numbers, and "0" where the point is a zero
of that numerator. The points and values are worked out from 250 digits, checked to lie far from
every rounding boundary.

The first rows are the slowest functions of an earlier generated family, each at several
decimals. Behind them, from a fixed seed, come functions of degree sum 12 to 20 with one or two
clusters of six to eight linear factors a step of 1e-7 to 1e-5 apart, in the numerator or the
denominator, beside isolated zeros of 0 to 6 decimals, a double factor and a complex pair.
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
DIGITS = 250


def shown(v, d):
    """The text of v rounded once to d decimals: of a Fraction exactly, of an mpmath number
    checked to lie far from a tie."""
    if isinstance(v, Fraction):
        return ties.rounded_rational(v, d)
    t = abs(v) * 10**d
    assert abs(t - mpmath.floor(t) - mpmath.mpf(1) / 2) > mpmath.mpf(10)**-60, (v, d)
    n = int(mpmath.floor(t + mpmath.mpf(1) / 2))
    return ties.decimal(Fraction(-n if v < 0 else n, 10**d))


def number(v):
    return mpmath.mpf(v.numerator) / v.denominator if isinstance(v, Fraction) else v


def coefficients(p):
    return [mpmath.mpf(int(c.p)) / int(c.q) for c in p.all_coeffs()]


def lowest_terms(zaehler, nenner):
    """The numerators and denominators of f, f' and f'' in lowest terms."""
    n, m = ties.read(zaehler), ties.read(nenner)
    g = sp.gcd(n, m)
    terms = [(n.quo(g), m.quo(g))]
    for _ in range(2):
        a, b = terms[-1]
        top, bottom = a.diff(x) * b - a * b.diff(x), b * b
        c = sp.gcd(top, bottom)
        terms.append((top.quo(c), bottom.quo(c)))
    return terms


def table(zaehler, nenner):
    """The table's points, each with its value and, per derivative, whether it vanishes there."""
    terms = lowest_terms(zaehler, nenner)
    union = sp.Poly(1, x, domain="QQ")
    for top, _ in terms:
        union = union.lcm(top.sqf_part())
    points = []
    with mpmath.workdps(DIGITS):
        for factor, _ in union.factor_list()[1]:
            zero = [top.rem(factor).is_zero for top, _ in terms]
            if factor.degree() == 1:
                a, b = factor.all_coeffs()
                points.append((-ties.fraction(b) / ties.fraction(a), factor, zero))
                continue
            for (lo, hi), _ in factor.intervals(eps=sp.Rational(1, 10**(DIGITS - 20))):
                mid = (sp.Rational(lo) + sp.Rational(hi)) / 2
                points.append((mpmath.mpf(int(mid.p)) / int(mid.q), factor, zero))
        points.sort(key=lambda p: number(p[0]))
        apart = mpmath.mpf(10)**-7
        kept = []
        for i, p in enumerate(points):
            if i + 1 < len(points):
                gap = number(points[i + 1][0]) - number(p[0])
                assert abs(gap - apart) > mpmath.mpf(10)**-60, "points 1e-7 apart"
                if gap <= apart:
                    continue
            kept.append(p)
        rows = []
        for r, factor, zero in kept[:50]:
            values = []
            for (top, bottom), z in zip(terms, zero):
                if z:
                    values.append(None)
                elif isinstance(r, Fraction):
                    values.append(ties.fraction(top.eval(ties.Q(r)) / bottom.eval(ties.Q(r))))
                else:
                    values.append(mpmath.polyval(coefficients(top), r) /
                                  mpmath.polyval(coefficients(bottom), r))
            rows.append((r, values))
    return rows


def lines(name, zaehler, nenner, decimals):
    rows = table(zaehler, nenner)
    out = []
    with mpmath.workdps(DIGITS):
        for d in decimals:
            cells = [[shown(r, d) for r, _ in rows], [], [], []]
            for _, values in rows:
                for i, v in enumerate(values, start=1):
                    cells[i].append("0" if v is None else shown(v, d))
            out.append("\t".join([name, zaehler, nenner, str(d)] + [" ".join(c) for c in cells]))
    return out


def linear(value, places):
    """(x - value) as typed, for value a whole number over 10^places."""
    text = ties.decimal(Fraction(abs(value), 10**places))
    return ("(x+" if value < 0 else "(x-") + text + ")"


def generated(rng):
    """A function of degree sum 12 to 20 with clusters, as numerator and denominator texts."""
    sides = [[], []]
    rest = rng.randrange(12, 21)
    for _ in range(1 if rng.random() < 0.6 else 2):
        size = rng.randrange(6, 9)
        places = rng.randrange(0, 7)
        start = rng.choice((-1, 1)) * rng.randrange(1, 12 * 10**places) * 10**(7 - places)
        step = rng.choice((1, 2, 3, 5, 10, 20, 50, 100, 300)) * rng.choice((-1, 1))
        side = sides[rng.randrange(2)]
        side += [linear(start + k * step, 7) for k in range(size)]
        rest -= size
    while rest > 0:
        side = sides[rng.randrange(2)]
        kind = rng.random()
        places = rng.randrange(0, 7)
        zero = rng.choice((-1, 1)) * rng.randrange(1, 15 * 10**places)
        if kind < 0.15 and rest >= 2:
            side.append(linear(zero, places) + "^2")
            rest -= 2
        elif kind < 0.3 and rest >= 2:
            b = rng.randrange(-40, 41)
            c = (5 * b * b + 1) // 2 + 1 + rng.randrange(6000)
            side.append("(x^2%s+%s)" % ("" if b == 0 else ("-" if b < 0 else "+") +
                                         ties.decimal(Fraction(abs(b), 10)) + "x",
                                         ties.decimal(Fraction(c, 1000))))
            rest -= 2
        else:
            side.append(linear(zero, places))
            rest -= 1
    zaehler, nenner = ("".join(s) or "1" for s in sides)
    return zaehler, nenner


def main():
    out = []
    out += lines("two clusters of poles 1e-6 and 3e-6 apart", "(x-2.33)",
                 "(x+1.42)(x+1.419999)(x+1.419998)(x+1.419997)(x+1.419996)(x+1.419995)"
                 "(x+1.419994)(x+1.419993)(x-0.0000098)(x-6.42)(x-6.420003)(x-6.420006)"
                 "(x-6.420009)(x-6.420012)(x-6.420015)(x-6.420018)(x-6.420021)(x+8)(x+1.42)",
                 (0, 1, 6))
    out += lines("zeros 3e-3 apart beside poles 3e-5 apart",
                 "(x^2-1x+3.661)(x-0.00057)(x+1.38864)(x-11.59)(x-11.593)(x-11.596)(x-11.599)"
                 "(x+0.186)^2",
                 "(x-2.4)(x-2.40003)(x-2.40006)(x-2.40009)(x-2.40012)(x-2.40015)(x-2.40018)"
                 "(x-2.40021)(x^2-1x+5.707)", (0, 1, 6))
    rng = random.Random(44)
    for k in range(12):
        zaehler, nenner = generated(rng)
        out += lines("generated cluster %d" % (k + 1), zaehler, nenner, (rng.randrange(0, 7),))
    target = Path(__file__).with_name("cluster_values.tsv")
    header = "# Written by make_cluster_values.py; see there for the columns.\n"
    target.write_text(header + "\n".join(out) + "\n", encoding="utf-8")
    print("%d rows written to %s" % (len(out), target), file=sys.stderr)


if __name__ == "__main__":
    main()
