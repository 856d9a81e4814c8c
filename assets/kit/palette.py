"""The game's colours, as "#rrggbb"."""

ROSE = "#f0628c"
BLUSH = "#fbc4cf"
BERRY = "#c2305e"
RED = "#ea4149"
CORAL = "#ff8a70"
PEACH = "#ffd0ae"
CREAM = "#fff4e0"
WHITE = "#ffffff"
GOLD = "#f7b93e"
BUTTER = "#ffe596"
TEAL = "#0084a8"
AQUA = "#5cc6d0"
MINT = "#b4e5d6"
SKY = "#9fd8f5"
LEAF = "#6cb552"
PINE = "#2f8560"
PLUM = "#6d3a75"
LILAC = "#c5a5e0"
NIGHT = "#272357"
OAK = "#e0a468"
WALNUT = "#9a5d3f"
STONE = "#cfc4c4"
SLATE = "#66708a"
INK = "#43243f"  # the darkest thing drawn: shadows, pupils, small print

BRIGHTS = (ROSE, GOLD, AQUA, LILAC, CORAL, LEAF)  # for anything that comes in assorted colours


def _channels(colour):
    digits = colour[1:]
    return bytes.fromhex(digits if len(digits) == 6 else "".join(d * 2 for d in digits))


def _colour(channels):
    return "#" + "".join(f"{min(255, max(0, round(level))):02x}" for level in channels)


def mix(a, b, amount=0.5):
    """`a`, moved `amount` (0 to 1) of the way to `b`."""
    return _colour(p + (q - p) * amount for p, q in zip(_channels(a), _channels(b)))


def lighten(colour, amount=0.25):
    return mix(colour, "#fffdf6", amount)


def darken(colour, amount=0.2):
    """The colour in shadow: deeper and a little warmer, never grey."""
    return _colour(level * (1 - amount * loss)
                   for level, loss in zip(_channels(colour), (0.72, 1.0, 0.86)))
