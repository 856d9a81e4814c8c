"""The make-up's panels: a card for each category, and one for each item as it looks on her."""

from chapters.beauty.cards import labelled_card
from chapters.beauty.models import cosmetics, jewellery, looks
from chapters.beauty.models.close_up import bare_head, eye_whites, features
from chapters.beauty.models.makeup_model import SHOULDERS
from chapters.beauty.models.trail import brush
from kit import *

from .parlour import powder_brush

_PLAIN = {category: 0 for category in (looks.LENS, looks.EYEBROWS, looks.EYELINER, looks.EYELASHES, looks.LIPS)}
_ORDER = (looks.LENS, looks.EYESHADOW, looks.EYEBROWS, looks.EYELINER, looks.EYELASHES, looks.BLUSH, looks.LIPS, looks.HAIR)


def _wearing(category, n):
    worn = _PLAIN | {category: n}
    return join(SHOULDERS, bare_head(), eye_whites(), features(), (each.on(SHOULDERS, worn[each]) for each in _ORDER if each in worn))


def _seen(x, y, zoom, *drawing):
    return move(-x * zoom, -y * zoom, drawing, scale=zoom)


def _palette():
    pans = [circle(x, y, 10, ball(colours[1])) for (x, y), colours in zip(
        ((-25, -12), (0, -12), (25, -12), (-25, 13), (0, 13)), cosmetics.EYESHADOWS[1:])]
    return move(0, 0, solid(box(0, 0, 86, 60, soft(PLUM), 9), depth=3), pans, circle(25, 13, 10, ball(CORAL)), rotate=-8)


def _pencil(colour, tip):
    return join(rect(-4.5, -26, 9, 62, rounded(colour), 3), rect(-4.5, -26, 9, 8, rounded(GOLD)),
                polygon([(-4, -26), (4, -26), (0, -42)], tip))


def _mascara():
    return join(rect(-6, 0, 12, 36, rounded(BERRY), 4), rect(-6, 0, 12, 6, GOLD), line(0, 0, 0, -38, INK, 2.5),
                [line(-5, y, 5, y, INK, 1.6) for y in spread(-36, -16, 7)])


def _eye(zoom, *layers):
    return _seen(25, -3, zoom, clip(rect(4, -40, 50, 70, WHITE), eye_whites(), layers))


_COMPACT = join(circle(-8, 0, 33, ball(GOLD)), circle(-8, 0, 27, ball(ROSE)), heart(-8, 1, 26, BLUSH), move(18, 38, powder_brush(76), rotate=14))

for category, label, art in (
        (looks.BLUSH, "Blush", _COMPACT),
        (looks.EYESHADOW, "Shadow", _palette()),
        (looks.HAIR, "Hair", _seen(0, -18, 0.5, cosmetics.plain_face(), looks.HAIR.on("", 8))),
        (looks.LIPS, "Lips", prop("lipstick", -24, -2, 74) + move(20, 12, _seen(0, 37, 2.2, cosmetics.lips(1)), rotate=-12)),
        (looks.EYEBROWS, "Brows", brush("M-42,-8 C-22,-30 14,-34 42,-8", WALNUT, 12, 13, 9, 0) + move(2, 16, _pencil(WALNUT, INK), rotate=68)),
        (looks.EYELASHES, "Lashes", move(-12, 6, _eye(1.7, cosmetics.lens(0), cosmetics.eyeliner(0), cosmetics.eyelashes(4))) + move(38, 2, _mascara(), rotate=8)),
        (looks.EYELINER, "Liner", move(-6, -6, _eye(1.9, cosmetics.lens(0), cosmetics.eyeliner(2))) + move(4, 27, _pencil(INK, INK), rotate=80)),
        (looks.LENS, "Lenses", [move(x, y, circle(0, 0, 20, radial(light, light, dark)), circle(0, 0, 8, INK), circle(-6, -7, 5, WHITE))
                                for (x, y), (dark, light) in zip(((-26, 12), (26, 12), (0, -14)), cosmetics.LENSES[1:])]),
        (looks.EARRINGS, "Earrings", mirrored(move(22, -26, jewellery.EARRINGS[2], scale=3))),
        (looks.NECKLACE, "Necklace", _seen(0, 84, 2.3, jewellery.NECKLACES[3]))):
    # The game places these 7 to the right of the tray's middle.
    sprite(f"Makeup_MainThumb_1_{category.number}.png", 144, 140, move(-7, 0, labelled_card(130, 140, label, shadowed(art, dy=2, soft=1.5))))

# Where on her face a category's thumbnails look, and how closely.
for category, view in ((looks.BLUSH, (22, 17, 2)), (looks.EYESHADOW, (26, -4, 2.1)), (looks.LIPS, (0, 37, 2.8)),
                       (looks.EYEBROWS, (25, -13, 2.2)), (looks.EYELASHES, (27, -2, 2.2)),
                       (looks.EYELINER, (27, -1, 2.2)), (looks.LENS, (24.5, 0, 2.8))):
    for n in category.choices:
        sprite(f"MakeupSubThumb_3_{category.number}_{n}.png", 112, 98, card(
            112, 98, box(0, 0, 112, 98, cosmetics.SKIN), _seen(*view, _wearing(category, n))))

for n in looks.EARRINGS.choices:
    sprite(f"MakeupSubThumb_3_9_{n}.png", 112, 140, card(
        112, 140, shadowed(mirrored(move(23, -28, jewellery.EARRINGS[n - 1], scale=2.5)), dy=2, soft=1.5, opacity=0.5), colour=LILAC))

_BUST = path("M-12,50 L-12,68 C-14,76 -22,77 -30,80 L-30,120 L30,120 L30,80 C22,77 14,76 12,68 L12,50Z", soft(PLUM))
for n in looks.NECKLACE.choices:
    sprite(f"MakeupSubThumb_3_10_{n}.png", 112, 140, card(112, 140, _seen(0, 80, 2.2, _BUST, jewellery.NECKLACES[n - 1]), colour=LILAC))

# The game places the hairstyles unevenly; each card is shifted in its picture so that they line up.
_HAIR_PLACES = ((224, 590), (220, 406), (218, 269), (210, 595), (220, 405), (225, 249), (221, 580), (221, 418), (224, 252), (227, 581))
for n, (x, y) in enumerate(_HAIR_PLACES, 1):
    right, up = 222 - x, (578, 420, 262)[(n - 1) % 3] - y
    sprite(f"MakeupSubThumb_3_3_{n}.png", 112 + 2 * abs(right), 132 + 2 * abs(up), move(
        right, -up, card(112, 132, _seen(0, 6, 0.5, _wearing(looks.HAIR, n)), colour=MINT)))
