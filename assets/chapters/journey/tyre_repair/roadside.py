"""The lay-by where Albert stops, and his car before and after the repair."""

from chapters.journey.cars import *

KERB = 318


def _tuft(x, y, chance):
    return flower(x, y, chance.uniform(4, 7), chance.choice((WHITE, BLUSH, BUTTER)), GOLD)


def asphalt(height):
    """The road's surface, from the bottom of the scene up to a kerb."""
    top = HEIGHT - height
    return join(rect(-20, top, WIDTH + 40, height + 20, linear("#a39db5", "#858099")),
                rect(-20, top + 14, WIDTH + 40, 16, linear((INK, 0.25), (INK, 0))),
                scatter(0, top + 40, WIDTH, height - 48, 150, lambda x, y, chance: ellipse(
                    x, y, chance.uniform(2, 6), chance.uniform(1, 2), chance.choice((WHITE, INK)), opacity=0.13)))


def _signpost():
    return join(contact_shadow(0, 0, 60), rect(-6, -190, 12, 190, rounded(WALNUT), 4),
                solid(polygon([(-92, -156), (-68, -180), (66, -180), (66, -132), (-68, -132)], CREAM, 4), depth=3),
                text("Maria", -18, -156, 27, BERRY), glossy_heart(46, -156, 26))


background(
    "Phase12_Puncture_bg1.png", sky("day", h=400, seed=3),
    at(40, 405, skyline(440, 150, mix(SKY, LILAC, 0.5))),
    at(-128, 385, hills(1280, 120, mix(LEAF, SKY, 0.5), 2)), at(-128, 345, hills(1280, 100, lighten(LEAF, 0.15), 5)),
    on_board(rect(-128, KERB, 1280, 44, LEAF)),
    (at(x, 352, tree(h, green, bloom)) for x, h, green, bloom in
     ((-70, 340, LEAF, None), (560, 260, PINE, None), (850, 330, BLUSH, WHITE), (1090, 370, LEAF, BLUSH))),
    at(-128, 338, fence(1280, 62)), (at(x, 330, bush(w)) for x, w in ((-40, 130), (190, 110), (1130, 140))),
    at(90, 328, _signpost()), scatter(0, 432, 1280, 14, 44, _tuft),
    asphalt(KERB), (block(x, HEIGHT - KERB - 2, 79, 20, lighten(STONE, 0.3), 4) for x in range(0, WIDTH, 80)),
    (polygon([(x, 716), (x + 170, 716), (x + 158, 732), (x - 12, 732)], CREAM, 2, opacity=0.85) for x in range(-40, WIDTH, 290)))

ALBERTS_SHADOW = at(301, 208, contact_shadow(0, 0, 170, 32, 0.6))

# The front wheel stands in the rectangle that the player taps. The game moves the repaired car's
# picture, so each is cut round its own centre and the car stays where it is.
cutout("Phase12_Puncture_CarFull1.png", 442.12, 318.11, 1420, 500, ALBERTS_SHADOW, at(732, 212, from_the_side(flat=True)))
cutout("Phase12_Puncture_CarFull2.png", 514, 320.11, 1280, 500, ALBERTS_SHADOW, at(732, 212, from_the_side()),
       (at(x, y, sparkle(0, 0, r)) for x, y, r in ((440, 330, 20), (552, 236, 15), (530, 346, 10))))
