"""The forty dishes of the menu, and a forkful of each starter and main course."""

from kit import *


def _platter(colour):
    return join(contact_shadow(0, 49, 154, 28, 0.5), ellipse(0, 38, 74, 23, darken(colour, 0.3)), ellipse(0, 34, 76, 23, GOLD),
                ellipse(0, 34, 73, 21, colour), ellipse(0, 34, 59, 15, lighten(colour, 0.8)))


def _served(name, size=98, **more):
    size = min(1.16 * size, 118)
    return prop(name, 0, 49 - 0.46 * size, size, **more)


def _three(name, size=62, **more):
    return join(shadowed(prop(name, x, y, 1.22 * size, **more), dy=2, soft=1.2) for x, y in ((0, -20), (-30, 13), (30, 14)))


def _heaped(*food):
    """Grown about the middle of the platter until it fills it."""
    return move(0, 40, move(0, -40, food), scale=1.14)


def _morsel(name, **more):
    return prop(name, 0, 0, 64, **more)


def _heap(colour, *bits):
    return solid(blob([(-27, 10), (-20, -10), (0, -19), (21, -10), (27, 10), (0, 19)], colour), depth=4) + join(
        move(x, y, bits[i % len(bits)], rotate=50 * i) for i, (x, y) in enumerate(((-12, -4), (4, -9), (14, 4), (-3, 8))))


def _noodles(w, h, colour, count):
    """A tangle in an oval `w` by `h`."""
    def strand(x, y, chance):
        reach = chance.uniform(0.16, 0.26) * w
        d = f"M{-reach:.1f} 3Q0 {-0.9 * reach:.1f} {reach:.1f} 3"
        return move(x, y * (1 - (1.9 * x / w) ** 2), stroke(d, darken(colour, 0.26), 5.5), stroke(d, colour, 3.4),
                    rotate=chance.uniform(-30, 30) + 110 * x / w)

    return ellipse(0, 0, 0.46 * w, 0.46 * h, darken(colour, 0.16)) + scatter(-0.34 * w, -0.34 * h, 0.68 * w, 0.84 * h, count, strand)


_SAUCE = join(solid(blob([(-30, 2), (-16, -11), (6, -14), (28, -2), (18, 8), (8, 15), (-4, 8), (-18, 12)], RED), depth=3),
              (circle(x, y, 10, ball(WALNUT)) for x, y in ((2, -15), (-13, -6), (14, -3))), move(0, -16, leaf(20), rotate=-35))
_PEA, _CARROT = circle(0, 0, 4.5, LEAF), box(0, 0, 10, 8, CORAL, 2)
_SALAD = join((move(0, 12, leaf(44, LEAF, 0.5), rotate=angle) for angle in (-55, 55, 0)), prop("tomato", 0, 4, 32))
_FRIES = join(move(0, 0, block(-28, -5, 56, 11, GOLD, 3), rotate=angle) for angle in (-32, 28, -4))
_FALAFEL = solid(circle(0, 0, 23, dots(WALNUT, OAK, 13)), depth=4) + move(4, -16, leaf(18), rotate=50)

# (on the plate, on the fork)
STARTERS = (
    (_served("green-salad", 104), _SALAD),
    (_served("pot-of-food", 104), _heap(GOLD, _PEA, _CARROT)),
    (_three("dumpling"), _morsel("dumpling")),
    (_three("fried-shrimp", 58), _morsel("fried-shrimp")),
    (_served("french-fries"), _FRIES),
    (_served("falafel", 108), _FALAFEL),
    (_heaped(prop("grapes", -26, 2, 66), prop("cheese-wedge", 16, 14, 74)), _morsel("cheese-wedge")),
    (_three("pretzel", 58), _morsel("pretzel")),
    (_served("sushi", 90), _morsel("sushi")),
    (_three("croissant", 60, rotate=20), _morsel("croissant")),
)
MAINS = (
    (move(0, 6, _noodles(100, 54, BUTTER, 52), move(0, -18, _SAUCE), scale=1.16), _noodles(54, 38, BUTTER, 14) + move(0, -8, _SAUCE, scale=0.55)),
    (_heaped(prop("pizza", -20, 0, 88, rotate=-16), prop("pizza", 22, 4, 84, rotate=12)), _morsel("pizza")),
    (_served("hamburger", 92), _morsel("hamburger")),
    (_served("curry-rice", 112), _heap(WHITE, circle(0, 0, 8, OAK), _CARROT)),
    (_heaped(prop("broccoli", -36, 14, 52), prop("poultry-leg", 10, 4, 90, rotate=-20)), _morsel("poultry-leg")),
    (_served("steaming-bowl", 106), _noodles(54, 38, GOLD, 14) + move(4, -8, _PEA)),
    (_heaped(prop("taco", -18, 0, 80), prop("taco", 20, 12, 80)), _morsel("taco")),
    (_heaped(prop("leafy-green", 22, 4, 66, rotate=20), prop("lobster", -2, 10, 104, rotate=-62), prop("lemon", 42, 28, 36)), _morsel("lobster", rotate=-40)),
    (_served("sandwich", 100), _morsel("sandwich")),
    (_served("stuffed-flatbread", 92), _morsel("stuffed-flatbread")),
)
DESSERTS = (_served("shortcake", 90), _served("cupcake"), _served("ice-cream"), _served("custard", 104), _served("pancakes", 88),
            _three("doughnut", 58), _served("pie", 104), _served("birthday-cake", 100),
            _served("waffle", 100) + prop("strawberry", 26, 8, 36), _three("strawberry", 54))


def _tumbler(colour, fruit):
    return join(line(4, 0, 16, -62, ROSE, 5), polygon([(-25, -38), (25, -38), (19, 52), (-19, 52)], lighten(SKY, 0.6), 3),
                polygon([(-22, -26), (22, -26), (17, 47), (-17, 47)], linear(lighten(colour, 0.35), colour), 2),
                (move(x, y, box(0, 0, 15, 15, WHITE, 4, opacity=0.5), rotate=3 * x) for x, y in ((-8, -12), (8, 4))),
                line(-17, -28, -13, 38, WHITE, 3, opacity=0.6), prop(fruit, -25, -38, 36))


def _poured(name, size=116):
    return prop(name, 0, 58 - 0.47 * size, size)


DRINKS = (_tumbler("#ffa02e", "tangerine"), _poured("tropical-drink", 126), _tumbler(ROSE, "strawberry"), _poured("bubble-tea"),
          _poured("hot-beverage", 98), _tumbler("#f5dc4a", "lemon"), _poured("glass-of-milk", 106), _poured("teacup-without-handle", 100),
          _tumbler(mix(PLUM, LILAC, 0.3), "grapes"), _poured("beverage-box", 110))

_COASTER = contact_shadow(0, 62, 110, 22) + ellipse(0, 58, 47, 13, darken(GOLD)) + ellipse(0, 55, 47, 13, soft(BUTTER))

# Each course's ten dishes, about their centres.
COURSES = (
    [_platter(mix(MINT, LEAF)) + dish for dish, _ in STARTERS],
    [_platter(AQUA) + dish for dish, _ in MAINS],
    [_platter(mix(BLUSH, ROSE)) + dish for dish in DESSERTS],
    [_COASTER + drink for drink in DRINKS],
)
BITES = {f"Ph17_CookingFoodCut_{course}_{n}": bite
         for course, dishes in enumerate((STARTERS, MAINS)) for n, (_, bite) in enumerate(dishes)}
