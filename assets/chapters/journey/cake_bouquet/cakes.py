"""Twelve cakes, each with a colour and an outline of its own."""

import math

from kit import *

COCOA = darken(WALNUT, 0.42)
ORANGE = "#ff8a2a"
LEMON = "#ffe14d"
VELVET = "#c81e3c"


def _rim(w, count):
    """Points along the near half of the oval of a tier `w` wide."""
    return [(w / 2 * math.sin(angle), w / 11 * math.cos(angle)) for angle in spread(-1.42, 1.42, count)]


def _band(w, low, high, paint):
    x, ry = w / 2, w / 11
    return path(f"M{-x} {-high}V{-low}A{x} {ry} 0 0 0 {x} {-low}V{-high}A{x} {ry} 0 0 1 {-x} {-high}Z", paint)


def tier(y, w, h, colour, icing, edge="drips", layers=(), motif=None):
    """A round cake standing on the height `y`. Its top's `edge` is drips, frill or pearls."""
    count = round(w / 17)
    trim = {
        "drips": (line(x * 0.95, dy - h, x * 0.95, dy - h + (9, 22, 13, 27)[i % 4] * h / 90, icing, 13) for i, (x, dy) in enumerate(_rim(w, count))),
        "frill": (circle(x * 0.92, dy - h + 4, 11, icing) for x, dy in _rim(w, count)),
        "pearls": (),
    }[edge]

    def pearls(height):
        return join(circle(x, dy - height, 6, ball(icing)) for x, dy in _rim(w, count + 6))

    return move(0, -y, _band(w, 0, h, colour),
                (_band(w, h * i / len(layers), h * (i + 1) / len(layers), tone) for i, tone in enumerate(layers)),
                motif and (move(x * 0.8, dy - h * 0.42, motif) for x, dy in _rim(w, 7)[1:-1]), trim,
                _band(w, 0, h, linear((WHITE, 0.05), (WHITE, 0.2, 0.25), (WHITE, 0, 0.5), (PLUM, 0.25), angle=90)),
                ellipse(0, -h, w / 2, w / 11, linear(icing, lighten(icing, 0.2))), pearls(2), edge == "pearls" and pearls(h))


def crown(y, w, topping, count=5):
    """Toppings set in an arc on a top at the height `y`, the nearest last."""
    return join(move(x, dy - y, topping) for x, dy in sorted(_rim(w, count), key=lambda point: point[1]))


def fruit(name, size):
    return prop(name, 0, -0.42 * size, size)


def heart_cake():
    def slab(y, paint):
        return move(0, -y, heart(0, 0, 196, paint), scale=(1, 0.34))
    return join((slab(y, CREAM if 56 < y < 72 else darken(ROSE, 0.12)) for y in range(28, 104, 2)), slab(104, WHITE),
                move(0, -105, heart(0, 0, 172, ball(ROSE)), scale=(1, 0.32)),
                move(0, -136, shadowed(text("Love", 0, 0, 56, WHITE, edge=BERRY), dy=3, soft=1)))


DOLLOP = path("M-13 0Q-16-12-4-17Q2-20 1-27Q18-14 13 0Q0 6-13 0Z", ball(WHITE))
RAINBOW = join((stroke(f"M{-r} -6A{r} {r} 0 0 1 {r} -6", tone, 8) for r, tone in ((44, RED), (37, LEMON), (30, LEAF), (23, SKY))),
               mirrored(move(34, -2, cloud(50))))

CAKES = (
    tier(14, 184, 100, COCOA, darken(COCOA, 0.3), layers=(COCOA, OAK, COCOA, OAK, COCOA))
    + crown(120, 132, DOLLOP + move(0, -18, line(0, -8, 6, -28, PINE, 2), circle(0, -5, 10, ball(RED)))),
    tier(14, 184, 72, BLUSH, WHITE, "frill") + tier(88, 124, 62, BLUSH, WHITE, "frill") + crown(154, 70, fruit("strawberry", 50), 3),
    tier(14, 190, 78, LEMON, lighten(BUTTER, 0.5)) + prop("lemon", 0, -128, 88) + crown(94, 144, DOLLOP, 2),
    tier(14, 160, 132, RED, WHITE, "frill", (LILAC, SKY, LEAF, LEMON, ORANGE, RED, RED)) + move(0, -146, RAINBOW),
    heart_cake(),
    tier(14, 180, 58, WHITE, GOLD, "pearls") + tier(72, 130, 52, WHITE, GOLD, "pearls") + tier(124, 82, 48, WHITE, GOLD, "pearls")
    + glossy_heart(0, -194, 44, GOLD),
    tier(14, 180, 96, LILAC, mix(PLUM, "#6a3fd0", 0.5)) + crown(116, 100, fruit("blueberries", 60), 3),
    tier(14, 186, 86, lighten(LEAF, 0.3), CREAM, "frill", motif=circle(0, 0, 12, PINE) + circle(0, 0, 5, CREAM))
    + crown(106, 104, fruit("kiwi-fruit", 58), 3),
    tier(14, 172, 96, mix(AQUA, TEAL, 0.4), WHITE, motif=circle(0, 8, 6, WHITE))
    + join(move(x, y - 112, candle(52, tone, 12)) for x, y, tone in ((-48, 0, ROSE), (48, 0, LEAF), (0, 6, GOLD))),
    tier(14, 178, 78, NIGHT, GOLD, "pearls", motif=star(0, 0, 11, BUTTER)) + tier(92, 112, 58, NIGHT, GOLD, "pearls", motif=sparkle(0, 0, 7))
    + line(0, -152, 0, -176, GOLD) + solid(star(0, -188, 30, GOLD), depth=3),
    tier(14, 176, 108, VELVET, WHITE, "pearls", (VELVET, VELVET, WHITE, VELVET, VELVET))
    + crown(142, 96, glossy_heart(0, -4, 50, RED), 3),
    tier(14, 186, 66, ORANGE, COCOA) + tier(80, 132, 56, ORANGE, COCOA) + crown(140, 56, fruit("tangerine", 54), 2),
)
for n, drawing in enumerate(CAKES, 1):
    sprite(f"Cake_Selection_Item{n}.png", 210, 232, move(0, -8, drawing), origin=(0.5, 0))
    sprite(f"Cake_Combo_{n}.png", 140, 140, move(0, 58, ellipse(0, -6, 112, 22, WHITE), drawing, scale=0.58))

# By the middle of the picture; the cakes rest on its plate, a little to the left.
CAKE_STAND = move(-6, 0, contact_shadow(0, 30, 170), path("M-14-20H14Q10 16 48 28Q0 42-48 28Q-10 16-14-20Z", rounded(GOLD)),
                  ellipse(0, -32, 116, 26, darken(BLUSH, 0.12)), ellipse(0, -38, 116, 25, WHITE), ellipse(0, -38, 104, 20, lighten(SKY, 0.5)))
sprite("Cake_Stand.png", 250, 132, CAKE_STAND)
