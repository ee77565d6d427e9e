#!/usr/bin/python3
"""The exact foci and eccentricity that travesi-conic --json gives, the usual way: sympy
diagonalises the quadratic part and simplifies the radicals. Ellipses and hyperbolas.

Usage: conic_exact.py A B C D E F
"""
import sys

import sympy as sp


def main(argv):
    a, b, c, d, e, f = (sp.Rational(v) for v in argv[1:7])
    x, y = sp.symbols("x y", real=True)
    quadratic = sp.Matrix([[a, b / 2], [b / 2, c]])
    centre = sp.solve([2 * a * x + b * y + d, b * x + 2 * c * y + e], [x, y], dict=True)[0]
    cx, cy = centre[x], centre[y]
    constant = sp.simplify(
        (a * x**2 + b * x * y + c * y**2 + d * x + e * y + f).subs({x: cx, y: cy}))
    axes = []
    for value, _, vectors in quadratic.eigenvects():
        unit = sp.simplify(vectors[0] / vectors[0].norm())
        axes.append((sp.nsimplify(sp.simplify(-constant / value)), unit))
    # The major (transverse) axis first: the largest positive square.
    axes.sort(key=lambda axis: -float(axis[0]))
    (a2, u), (b2, _) = axes
    # b2 is negative for a hyperbola: c² = a² - b2 is a² + b² there.
    c2 = sp.simplify(a2 - b2)
    focal = sp.sqrt(c2)
    eccentricity = sp.radsimp(sp.simplify(focal / sp.sqrt(a2)))
    foci = [(sp.radsimp(sp.simplify(cx + s * focal * u[0])),
             sp.radsimp(sp.simplify(cy + s * focal * u[1]))) for s in (1, -1)]
    print({"eccentricity": str(eccentricity), "foci": [[str(p), str(q)] for p, q in foci]})


if __name__ == "__main__":
    main(sys.argv)
