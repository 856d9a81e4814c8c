"""The make-up's ten categories, in the order of the numbers in their pictures' names."""

from typing import Callable, NamedTuple

from . import cosmetics, hairstyles, jewellery


class Category(NamedTuple):
    number: int
    items: range  # 0, if it is among them, is the plain look
    draw: Callable
    box: tuple  # left, top, right and bottom of any item, in the units of her head

    @property
    def choices(self):
        return range(1, self.items.stop)

    def on(self, shoulders, n):
        """Item `n`, to be laid over her head and the drawing `shoulders`."""
        return self.draw(n, shoulders) if self is HAIR else self.draw(n)


EYES = (-50, -20, 50, 20)
BLUSH = Category(1, range(1, len(cosmetics.BLUSHES)), cosmetics.blush, (-50, 8, 50, 36))
EYESHADOW = Category(2, range(1, len(cosmetics.EYESHADOWS)), cosmetics.eyeshadow, EYES)
HAIR = Category(3, range(1, len(hairstyles.STYLES) + 1), hairstyles.hair, (-112, -106, 112, 160))
LIPS = Category(4, range(len(cosmetics.LIPSTICKS)), cosmetics.lips, (-16, 28, 16, 48))
EYEBROWS = Category(5, range(len(cosmetics.EYEBROWS)), cosmetics.eyebrows, (-42, -32, 42, -16))
EYELASHES = Category(6, range(len(cosmetics.EYELASHES)), cosmetics.eyelashes, EYES)
EYELINER = Category(7, range(len(cosmetics.EYELINERS)), cosmetics.eyeliner, EYES)
LENS = Category(8, range(len(cosmetics.LENSES)), cosmetics.lens, EYES)
EARRINGS = Category(9, range(1, len(jewellery.EARRINGS) + 1), jewellery.earrings, (-64, 12, 64, 50))
NECKLACE = Category(10, range(1, len(jewellery.NECKLACES) + 1), jewellery.necklace, (-24, 60, 24, 106))
