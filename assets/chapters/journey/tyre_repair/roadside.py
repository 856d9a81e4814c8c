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


def cone():
    return join(contact_shadow(0, 0, 190, 44, 0.5), polygon([(-50, -34), (50, -34), (72, -6), (-72, -6)], darken(CORAL, 0.22), 6),
                path("M-44-22L-11-168Q0-176 11-168L44-22Q0-4-44-22Z", rounded(CORAL)),
                path("M-35-62L-28-92Q0-82 28-92L35-62Q0-48-35-62ZM-23-114L-18-138Q0-132 18-138L23-114Q0-106-23-114Z", rounded(CREAM)))


def _near_verge():
    """This side of the road, along the foot of the screen."""
    return join((block(x, 712, 119, 18, lighten(STONE, 0.3), 5) for x in range(-50, WIDTH, 120)), rect(0, 728, WIDTH, 40, soft(LEAF)),
                scatter(0, 736, WIDTH, 28, 60, lambda x, y, chance: move(x, y, _tuft(0, 0, chance), scale=1.3)),
                (at(x, y, bush(w, green, bloom)) for x, y, w, green, bloom in (
                    (60, -44, 210, PINE, WHITE), (-80, -30, 280, LEAF, ROSE), (960, -50, 200, PINE, BLUSH), (1100, -34, 260, LEAF, ROSE))))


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
    (polygon([(x, 650), (x + 150, 650), (x + 140, 662), (x - 10, 662)], CREAM, 2, opacity=0.85) for x in range(-40, WIDTH, 260)),
    at(40, 200, cone(), scale=0.52), at(130, 236, cone(), scale=0.46), _near_verge())

ALBERTS_SHADOW = at(303, 208, contact_shadow(0, 0, 180, 32, 0.6))
PRESENTS = join(prop("bouquet", 128, -246, 84, rotate=-24), move(196, -208, gift(62, 44, BLUSH, BERRY)))


def _parked(flat):
    """With the front wheel in the rectangle that the player taps."""
    return ALBERTS_SHADOW + at(752, 194, from_the_side(flat, PRESENTS), scale=1.06)


# The game moves the repaired car's picture, so each is cut round its own centre and the car stays where it is.
cutout("Phase12_Puncture_CarFull1.png", 442.12, 318.11, 1420, 500, _parked(True))
cutout("Phase12_Puncture_CarFull2.png", 514, 320.11, 1280, 500, _parked(False),
       (at(x, y, sparkle(0, 0, r)) for x, y, r in ((446, 320, 20), (566, 220, 15), (544, 338, 10))))
