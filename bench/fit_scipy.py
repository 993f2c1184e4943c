"""The fit of bench/fit_bench.cpp handed to SciPy: the same points, model and start.

Usage: fit_scipy.py POINTS RUNS   (POINTS as fit_bench --write leaves them)
Prints the median time of RUNS fits in ms and the fitted values.
"""

import sys
import time

import numpy as np
from scipy.optimize import curve_fit


def main(path, runs):
    with open(path) as f:
        head = [next(f) for _ in range(3)]
    wavelength, screen = float(head[0].split()[2]), float(head[0].split()[4])
    start = [float(v) for v in head[1].split()[2:]]
    x, y = np.loadtxt(path, comments="#", unpack=True)
    k = np.pi / wavelength

    # The window's curve: (sin b / b)^2 cos^2 g at the angle a point is seen under.
    def model(x, d, separation, peak, background, centre):
        s = np.sin(np.arctan((x - centre) / screen))
        b = k * d * s
        envelope = np.sinc(b / np.pi)
        return peak * envelope**2 * np.cos(k * separation * s) ** 2 + background

    times = []
    for _ in range(runs):
        begin = time.perf_counter()
        values, _ = curve_fit(model, x, y, p0=start)
        times.append((time.perf_counter() - begin) * 1000)
    print(f"median {np.median(times):.3f} ms over {runs} runs")
    print("values: " + " ".join(f"{v:.10g}" for v in values))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
