"""What lies about Albert's room, the key and the wallet among it."""

from kit import *

LEATHER = mix(WALNUT, RED, 0.18)
STEEL = lighten(SLATE, 0.6)


def _lying(*body):
    return shadowed(body, dy=4, soft=2.5, opacity=0.45)


def _dumbbell(x, y, angle):
    return move(x, y, contact_shadow(0, 16, 92), block(-40, -4, 80, 8, STEEL, 4),
                mirrored(block(14, -17, 12, 34, SLATE, 4), block(26, -12, 9, 24, RED, 3)), rotate=angle)


WALLET = join(move(-4, -17, block(-22, -8, 44, 22, LEAF, 2), circle(0, 0, 5, lighten(LEAF, 0.5)), rotate=-9),
              solid(box(0, 2, 62, 42, soft(LEATHER), 7), depth=3),
              box(0, 2, 53, 33, "none", 4, stroke=PEACH, stroke_width=1.3, stroke_dasharray="4 3"),
              block(-34, -6, 26, 16, darken(LEATHER, 0.25), 7), circle(-16, 1, 4, ball(GOLD)))

GLOVE = join(ellipse(13, 0, 7, 11, ball(darken(RED, 0.1))), path("M-11 12C-24-4-18-26 0-26S18-4 9 12Z", ball(RED)),
             stroke("M-11-12Q-9-20-1-20", WHITE, 2.5, opacity=0.6), block(-12, 10, 23, 13, CREAM, 4))

# The key hangs by its ring from a hook; the picture of the hook's tip lies over it.
KEY = join(circle(0, -20, 8, "none", stroke=GOLD, stroke_width=3),
           path("M-4 8H4V16L7 19L4 22L7 25L4 28V32L0 37L-4 33Z", rounded(STEEL), stroke=SLATE, stroke_width=1),
           solid(box(0, -1, 24, 28, RED, 8), depth=2.5), circle(0, -5, 3.4, WHITE), box(0, 4, 11, 4, WHITE, 2))

sprite("P10_Key_back.png", 56, 84, shadowed(circle(0, -28, 9, ball(OAK)), dy=2, soft=1))
sprite("P10_Key.png", 76, 84, shadowed(move(0, -28, move(0, 26, outlined(KEY, width=1.6)), rotate=6), dx=1, dy=2, soft=1.5))
sprite("P10_Key_front.png", 56, 84, circle(0, -28, 3.6, ball(darken(GOLD, 0.25))))
sprite("P10_Wallet.png", 78, 56, move(0, 2, outlined(WALLET, width=1.6), rotate=6, scale=0.94))

sprite("P10_walletHint.png", 116, 116, card(116, 116, move(2, 2, WALLET, scale=1.25), colour=BUTTER))
sprite("P10_KeyHint.png", 116, 116, card(116, 116, move(2, -3, KEY, scale=1.4, rotate=30), colour=BUTTER))

for name, w, h, drawing in (
    ("backpack", 104, 116, standing("backpack", 0, 50, 104)),
    ("Dumbles", 120, 64, _dumbbell(-8, 4, 3)),
    ("pillow", 150, 90, _lying(move(10, 3, pillow(116, 52, GOLD), star(0, 0, 16, CREAM), rotate=-7))),
    ("pillow-2", 100, 92, _lying(move(0, -3, cushion(74, CORAL, stripes(CORAL, PEACH, 20)), rotate=12))),
    ("basket-ball", 84, 90, standing("basketball", 0, 36, 78)),
    ("watch", 48, 40, _lying(move(4, -2, prop("watch", 0, 0, 40, rotate=80), scale=(1, 0.8)))),
    ("Sket", 130, 70, _lying(prop("skateboard", 0, -4, 110, rotate=34))),
    ("cap", 76, 60, _lying(prop("billed-cap", 0, -4, 68, RED))),
    ("bag", 116, 100, _lying(prop("briefcase", 0, -4, 100, rotate=-5))),
    ("Gloves", 92, 66, (_lying(move(x, y, GLOVE, rotate=angle, flip=x > 0)) for x, y, angle in ((-18, 0, -24), (18, 2, 16)))),
    ("Ball", 68, 72, standing("soccer-ball", 0, 29, 62)),
    ("Shoe", 88, 66, _lying(prop("running-shoe", 0, -10, 80, GOLD))),
    ("book", 96, 62, _lying(move(0, -4, prop("open-book", 0, 0, 84, rotate=-8), scale=(1, 0.72)))),
):
    sprite(f"P10_{name}.png", w, h, drawing)
