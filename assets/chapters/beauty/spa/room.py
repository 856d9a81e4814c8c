"""The treatment room: a padded chair between bamboo, towels and candles, and the glitter in its air."""

from kit import *
from pack import declare
from pack.parts import Drawing
from pack.skeleton import SINE, Attachment, Key, Skeleton, file_names

from .tools import terry


def _bamboo(h, lean):
    canes = [block(-9, -y - 84, 18, 82, LEAF, 6) + box(0, -y - 85, 22, 5, PINE, 2.5) for y in range(0, h, 86)]
    leaves = [move(0, -y, leaf(length, colour, 0.16), rotate=side * angle)
              for y, side in zip(range(172, h + 86, 86), (1, -1) * 4) for length, angle, colour in ((88, 48, PINE), (70, 82, LEAF))]
    return move(0, 0, leaves, canes, rotate=lean)


def _rolled_towel(x, y, colour):
    return move(x, y - 30, solid(circle(0, 0, 31, terry(colour)), depth=4),
                stroke("M0,0 a4,4 0 0 1 8,0 a9,9 0 0 1 -18,0 a14,14 0 0 1 28,0 a20,20 0 0 1 -40,0", darken(colour, 0.22), 2.5))


def _stones():
    return join(contact_shadow(0, 0, 110), [ellipse(x, y, r, r * 0.36, ball(SLATE)) for x, y, r in ((0, -15, 44), (3, -40, 34), (-1, -59, 23))])


def _chair():
    return join(shadowed(solid(rect(-262, -150, 524, 640, soft(TEAL), 130), depth=10), soft=12),
                rect(-242, -130, 484, 640, "none", 112, stroke=AQUA, stroke_width=3, stroke_dasharray="10 9"),
                shadowed(solid(rect(-284, -226, 568, 400, terry(CREAM, 12), 110), depth=12, shade=0.12), dy=10, soft=10),
                [rect(x, -196, 9, 340, BLUSH, 4) for x in (-254, 245)], contact_shadow(0, 20, 560, 420, 0.3))


def _counter():
    return join(rect(0, 590, WIDTH, 50, linear(darken(CREAM, 0.08), WHITE)), block(-10, 636, WIDTH + 20, 20, CREAM, 4),
                rect(0, 656, WIDTH, 112, stripes(OAK, darken(OAK, 0.1), 36)), rect(0, 656, WIDTH, 16, linear((INK, 0.25), (INK, 0))))


background("SpaBG.png",
           wall(mix(MINT, TEAL, 0.22), "tiles", floor=0),
           at(945, 575, window(190, 230, view(190, 230), arched=True)), _counter(),
           [at(x, 160, _bamboo(h, lean)) for x, h, lean in ((118, 430, -3), (160, 516, 1), (1124, 258, 2))],
           [at(x, 146, contact_shadow(0, 0, 130), rect(-w / 2, -76, w, 76, rounded(CREAM), 16), heart(0, -38, 26, CORAL))
            for x, w in ((140, 100), (1116, 70))],
           at(945, 320, shelf(230), move(-66, 0, _stones(), scale=0.8), standing("lotus", 16, 0, 70), move(82, 0, candle(40, BLUSH, 30))),
           at(880, 146, contact_shadow(0, 0, 170), _rolled_towel(-31, 0, WHITE), _rolled_towel(31, 0, ROSE), _rolled_towel(0, -52, LILAC)),
           [at(x, y, candle(h, CREAM, 34)) for x, y, h in ((990, 154, 74), (1032, 144, 46), (-70, 150, 60))],
           at(494, 476, _chair()), room_light(0.22))


def _glitter():
    """A glint that swells, turns and is gone."""
    glint = Drawing(glow(0, 0, 18, WHITE, 0.6) + sparkle(0, 0, 19), (-20, -20, 20, 20))
    return Skeleton({"glint": None}, {"glint": "glint"}, {("attachment", "glint"): Attachment(glint), ("alpha", "glint"): 0}, {
        "gliter_1": {("alpha", "glint"): [Key(0, 0), Key(0.4, 1), Key(1.1, 0)],
                     ("scale", "glint"): [Key(0, (0.2, 0.2), SINE), Key(0.5, (1, 1), SINE), Key(1.1, (0.2, 0.2))],
                     ("rotate", "glint"): [Key(0, 0), Key(1.1, -70)]}})


declare(file_names("Gliter"), _glitter(), lambda folder: _glitter().write(folder, "Gliter"))
