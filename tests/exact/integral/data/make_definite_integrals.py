#!/usr/bin/env python3
"""Writes definite_integrals.tsv: definite integrals of school functions with the numbers Varelto
shows for them.

Run once with python3-sympy (Debian 12) after a change of the rows; the tests only read the file.
A shown number is the exact integral rounded once to d decimals, halves away from zero, written
without exponent, trailing zeros and a trailing point left out, and a value that rounds to 0
written "0". The integral's polynomial and rational parts are exact
(Hermite's reduction); the rest, whose denominator is square-free, is the sum of its residues
times logarithms at the zeros of that denominator, evaluated at 90 digits, the whole integral numerically by mpmath as a check, and
the rest taken for 0 below 1e-60 (an odd rest, or logs
that cancel); a rest other than 0 must leave the value far from every rounding boundary.

Every row holds, tab-separated: name, numerator as typed, denominator as typed, lower bound,
upper bound (decimals as typed), d, shown text.
"""

from fractions import Fraction
from pathlib import Path

import mpmath
import sympy as sp
from sympy.integrals.rationaltools import ratint_ratpart
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                        parse_expr, rationalize, standard_transformations)

x = sp.Symbol("x")
TYPED = standard_transformations + (implicit_multiplication_application, convert_xor, rationalize)
ALL = range(7)

START_NUMERATOR, START_DENOMINATOR = "(x-2)(x^2+x+1)(x^2-3)", "(x+4)(x^2+1)^2"
DEGREE_20_NUMERATOR = "(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)"
DEGREE_20_DENOMINATOR = "(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x^2+1)^2"

# name, numerator, denominator, a, b, decimals
ROWS = [
    ("one over [0; 1]", "1", "1", "0", "1", ALL),
    ("x^2 over [0; 1]", "x^2", "1", "0", "1", ALL),
    ("x^2 over [-50; 50]", "x^2", "1", "-50", "50", ALL),
    ("1/x over [1; 3]: ln 3", "1", "x", "1", "3", ALL),
    ("a polynomial part beside an arc tangent", "x^5-3x", "x^2+1", "-2", "5", ALL),
    ("decimal coefficients over decimal ones", "0.5x^2+1", "x^2+0.25", "0", "10", ALL),
    ("exactly on a boundary at d = 0", "2x", "(x^2+1)^2", "0", "1", ALL),
    ("a polynomial with decimal coefficients", "0.3x^3-1.25x+0.1", "1", "-1.5", "2.25", ALL),
    ("a polynomial with decimal bounds", "1.1x^2+0.7", "1", "0.1", "1.99", ALL),
    ("on a boundary: 0.5", "x", "1", "0", "1", (0, 1)),
    ("on a boundary below 0: -0.5", "-x", "1", "0", "1", (0, 1)),
    ("on a boundary: 1.125", "x^2", "1", "0", "1.5", (2, 3)),
    ("on a boundary: -1.125", "x^2", "1", "0", "-1.5", (2, 3)),
    ("on a boundary with a double pole: 0.5", "1", "(x+1)^2", "0", "1", ALL),
    ("pi/4", "1", "x^2+1", "0", "1", ALL),
    ("an arc tangent over a long interval", "1", "x^2+1", "-100", "1000", ALL),
    ("logarithms at irrational zeros", "1", "x^2-2", "-1", "1", ALL),
    ("a logarithm and an arc tangent", "x+3", "(x-4)(x^2+2x+5)", "-2", "3.5", ALL),
    ("0.01 above a pole", "1", "x", "0.01", "1", ALL),
    ("0.01 below a pole", "1", "x-1", "-1", "0.99", ALL),
    ("0.01 beside two poles", "1", "x^2-1", "-0.99", "0.99", ALL),
    ("0.01 above a double pole", "1", "(x+2)^2", "-1.99", "0", ALL),
    ("0.01 from a complex pair's real part", "1", "x^2-2x+1.0001", "0.5", "0.99", ALL),
    ("1/x over [1; 1000]", "1", "x", "1", "1000", ALL),
    ("an odd cubic over a long interval", "x^3", "x^2+1", "-100", "200", ALL),
    ("a quartic over a quadratic over [0; 150]", "x^4+1", "x^2+4", "0", "150", ALL),
    ("a degree 6 polynomial over [-60; 60]", "0.001x^6-x^2", "1", "-60", "60", (0, 3, 6)),
    ("reversed bounds: -ln 3", "1", "x", "3", "1", ALL),
    ("reversed bounds: -1/3", "x^2", "1", "1", "0", ALL),
    ("reversed bounds over an arc tangent", "x^5-3x", "x^2+1", "5", "-2", (2, 6)),
    ("equal bounds", "1", "x", "2", "2", (0, 6)),
    ("equal bounds of a polynomial", "x^5", "1", "-3", "-3", (0, 6)),
    ("odd over a symmetric interval: 0", "x", "x^2+1", "-5", "5", ALL),
    ("odd with arc tangents: 0", "x^3", "x^4+1", "-2", "2", ALL),
    ("odd with a polynomial part: 0", "x^3-x", "x^2+4", "-3", "3", ALL),
    ("odd about 1.5 with two poles: 0", "2x-3", "x^2-3x", "1", "2", ALL),
    ("a rest of 0 without symmetry, on a boundary", "3x^2+4x-8", "6x^2-4x", "1", "2", (0, 1)),
    ("an arc tangent about 1 beside a polynomial part", "x^2-2x+3", "x^2-2x+2", "0", "2", ALL),
    ("the start function", START_NUMERATOR, START_DENOMINATOR, "-3", "1", ALL),
    ("degree sum 20", DEGREE_20_NUMERATOR, DEGREE_20_DENOMINATOR, "-0.5", "1.5", ALL),
    ("long decimals in the terms", "0.12345678901234567890123x^3-1.5", "x^2+0.000000000000000000001",
     "-3", "7", ALL),
    ("long numbers as bounds", "1", "x^2+1", "-123456.789012345", "0.000000123456789", ALL),
    ("a large bound", "1", "x^2+1", "0", "100000000000000000000", ALL),
]


def read(term):
    return sp.expand(parse_expr(term, local_dict={"x": x}, transformations=TYPED))


def decimal(q):
    q = Fraction(q)
    sign = "-" if q < 0 else ""
    q = abs(q)
    whole, rest = divmod(q.numerator, q.denominator)
    digits = ""
    while rest:
        rest *= 10
        d, rest = divmod(rest, q.denominator)
        digits += str(d)
        if len(digits) > 30:
            raise ValueError("no finite decimal: %s" % q)
    text = str(whole) + ("." + digits if digits else "")
    return "0" if text == "0" else sign + text


def round_fraction(q, d):
    t = abs(q) * 10**d
    n = (t + Fraction(1, 2)).__floor__()
    return decimal(Fraction(-n if q < 0 else n, 10**d))


def shown(rational, rest, d):
    """rational + rest, where rest is None when it is exactly 0."""
    if rest is None:
        return round_fraction(rational, d)
    with mpmath.workdps(80):
        v = mpmath.mpf(rational.numerator) / rational.denominator + rest
        scaled = abs(v) * 10**d + mpmath.mpf(1) / 2
        n = int(mpmath.floor(scaled))
        if abs(scaled - n) < 1e-40 or abs(scaled - n - 1) < 1e-40:
            raise ValueError("too close to a boundary: %s" % v)
        return decimal(Fraction(-n if v < 0 else n, 10**d))


def mp(c):
    c = sp.Rational(c)
    return mpmath.mpf(c.p) / c.q


def logarithms(rest, lo, hi):
    """The integral of rest, whose denominator is square-free, as the sum of residue times
    log((hi - r) / (lo - r)) over the zeros r; x - r keeps the sign of its imaginary part between
    the bounds, so the principal logarithms take no branch."""
    b, d = (sp.Poly(e, x, domain="QQ") for e in sp.fraction(sp.together(rest)))
    if b.is_zero or d.degree() < 1:
        return mpmath.mpf(0)
    dd = d.diff(x)
    total = mpmath.mpf(0)
    for r in mpmath.polyroots([mp(c) for c in d.all_coeffs()], maxsteps=500, extraprec=600):
        residue = mpmath.polyval([mp(c) for c in b.all_coeffs()], r) / mpmath.polyval(
            [mp(c) for c in dd.all_coeffs()], r)
        total += residue * (mpmath.log(hi - r) - mpmath.log(lo - r))
    return mpmath.re(total)


def integral(numerator, denominator, a, b):
    """The exact rational part of the integral, and the rest at 80 digits, None where it is 0."""
    f = sp.cancel(read(numerator) / read(denominator))
    n, d = sp.fraction(f)
    n, d = sp.Poly(n, x, domain="QQ"), sp.Poly(d, x, domain="QQ")
    quotient, remainder = sp.div(n, d)
    rational_part, rest = ratint_ratpart(remainder, d, x)
    antiderivative = quotient.integrate().as_expr() + rational_part
    lo, hi = sp.Rational(Fraction(a)), sp.Rational(Fraction(b))
    exact = antiderivative.subs(x, hi) - antiderivative.subs(x, lo)
    exact = Fraction(int(exact.p), int(exact.q))
    with mpmath.workdps(90):
        lo_, hi_ = mpmath.mpf(lo.p) / lo.q, mpmath.mpf(hi.p) / hi.q
        value = logarithms(rest, lo_, hi_)
        # The check integrates numerically, with breakpoints below every pole, however close to
        # the real axis.
        poles = [mpmath.re(r) for r in mpmath.polyroots(
            [mp(c) for c in d.sqf_part().all_coeffs()],
            maxsteps=500, extraprec=400)] if d.degree() > 0 else []
        points = sorted(set(list(mpmath.linspace(min(lo_, hi_), max(lo_, hi_), 200)) +
                            [p for p in poles if min(lo_, hi_) < p < max(lo_, hi_)]))
        whole = mpmath.quad(sp.lambdify(x, f, "mpmath"), points) if lo != hi else mpmath.mpf(0)
        if hi < lo:
            whole = -whole
        difference = whole - mpmath.mpf(exact.numerator) / exact.denominator - value
    if abs(difference) > 1e-30 * max(1, abs(whole)):
        raise ValueError("the parts disagree with the whole: %s" % numerator)
    return exact, (None if abs(value) < 1e-60 else value)


def main():
    lines = []
    for name, numerator, denominator, a, b, ds in ROWS:
        rational, rest = integral(numerator, denominator, a, b)
        for d in ds:
            lines.append("\t".join([name, numerator, denominator, a, b, str(d),
                                     shown(rational, rest, d)]))
    out = Path(__file__).with_name("definite_integrals.tsv")
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    mpmath.mp.dps = 50
    main()
