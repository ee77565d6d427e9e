#!/usr/bin/python3
"""The figure travesi-conic draws, made the usual way: the zero contour of the equation
sampled on a grid of the image's pixels, with matplotlib.

Usage: conic_contour.py A B C D E F XMIN XMAX YMIN YMAX WIDTH HEIGHT OUT.png
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def main(argv):
    a, b, c, d, e, f, xmin, xmax, ymin, ymax = map(float, argv[1:11])
    width, height = int(argv[11]), int(argv[12])
    out = argv[13]
    x, y = np.meshgrid(np.linspace(xmin, xmax, width), np.linspace(ymin, ymax, height))
    value = a * x * x + b * x * y + c * y * y + d * x + e * y + f
    dpi = 100
    figure = plt.figure(figsize=(width / dpi, height / dpi), dpi=dpi)
    axes = figure.add_subplot(1, 1, 1)
    axes.contour(x, y, value, levels=[0], colors="#173f9e", linewidths=2)
    axes.axhline(0, color="black", linewidth=1)
    axes.axvline(0, color="black", linewidth=1)
    axes.set_aspect("equal")
    axes.set_title(f"{a}x² + {b}xy + {c}y² + {d}x + {e}y + {f} = 0")
    figure.savefig(out)


if __name__ == "__main__":
    main(sys.argv)
