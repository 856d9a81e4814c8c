"""Cuts a model's layers so that each falls into place at the point where the game puts it."""

import math
from typing import NamedTuple

from kit import at, cutout


class Stand(NamedTuple):
    """Where on the board the point between her eyes is, and how many board units make one of her head's."""

    x: float
    y: float
    scale: float

    def layer(self, name, point, box, *drawing):
        """Declares the smallest picture centred on `point` that holds what is on screen of `box`."""
        (x, y), (left, top, right, bottom) = point, (edge * self.scale for edge in box)
        across = max(x - self.x - left, self.x + right - x)
        up = max(min(self.y - top, 768) - y, y - max(self.y - bottom, 0))
        # The edges lie on whole units, so that no layer is blurred against another.
        width, height = 2 * (math.ceil(x + across) - x), 2 * (math.ceil(y + up) - y)
        cutout(name, x, y, width, height, at(self.x, self.y, drawing, scale=self.scale))
