"""Lines to draw along: lashes on a lid, strands in a lock, pearls on a string."""

import bisect
import itertools
import math
import re

from kit import path, spread


class Trail:
    """An open path of absolute M, L, Q and C. Called with 0 to 1, it gives the point that far along."""

    def __init__(self, data):
        self.points = []
        for arguments in re.split("[MLQC]", data)[1:]:
            numbers = [float(number) for number in re.findall(r"-?[\d.]+", arguments)]
            controls = self.points[-1:] + list(zip(numbers[::2], numbers[1::2]))
            self.points += [_bezier(controls, step / 32) for step in range(1, 33)] if self.points else controls
        self.marks = [0, *itertools.accumulate(map(math.dist, self.points, self.points[1:]))]
        self.length = self.marks[-1]

    def __call__(self, t):
        distance = t * self.length
        i = min(max(bisect.bisect(self.marks, distance), 1), len(self.marks) - 1)
        start, end = self.marks[i - 1:i + 1]
        return between(self.points[i - 1], self.points[i], (distance - start) / (end - start))

    def heading(self, t):
        """Degrees clockwise from rightwards."""
        (x1, y1), (x2, y2) = self(t - 0.01), self(t + 0.01)
        return math.degrees(math.atan2(y2 - y1, x2 - x1))

    def beside(self, t, distance):
        """The point that far to the left of the trail: above it, where it runs rightwards."""
        (x, y), angle = self(t), math.radians(self.heading(t))
        return x + distance * math.sin(angle), y - distance * math.cos(angle)


def between(a, b, amount):
    return a[0] + (b[0] - a[0]) * amount, a[1] + (b[1] - a[1]) * amount


def _bezier(controls, t):
    return controls[0] if len(controls) == 1 else between(_bezier(controls[:-1], t), _bezier(controls[1:], t), t)


def profile(*values):
    """A function of 0 to 1 that passes smoothly through evenly spaced values."""
    def value(t):
        padded = (2 * values[0] - values[1], *values, 2 * values[-1] - values[-2])
        i = min(int(t * (len(values) - 1)), len(values) - 2)
        (a, b, c, d), s = padded[i:i + 4], t * (len(values) - 1) - i
        return b + s * (c - a + s * (2 * a - 5 * b + 4 * c - d + s * (3 * (b - c) + d - a))) / 2

    return value


def band(one_side, other_side, fill, steps=60, **more):
    """The shape between two lines, each a function from 0..1 to a point."""
    along = spread(0, 1, steps)
    outline = [*map(one_side, along), *map(other_side, reversed(along))]
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in outline) + "Z", fill, **more)


def sides(data, widths):
    """The two edges of a ribbon laid along a path."""
    spine, width = Trail(data), profile(*widths)
    return (lambda t: spine.beside(t, width(t) / 2)), (lambda t: spine.beside(t, -width(t) / 2))


def brush(data, colour, *widths, **more):
    """A line that swells and tapers through `widths`."""
    return band(*sides(data, widths), colour, steps=28, **more)
