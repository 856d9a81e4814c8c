"""What lies about the living room: the phone, the remains of an evening in, and the dirt."""

from chapters.home.common.grime import *
from kit import *


def _things(prefix, *rows):
    """Each row is a prop and its size."""
    for n, (name, size) in enumerate(rows, 1):
        sprite(f"{prefix}_{n}.png", size + 8, size + 12, standing(name, 0, 0.47 * size, size))


_things("Ph4_FoodItemObj", ("teapot", 74), ("popcorn", 72), ("cup-with-straw", 70), ("tropical-drink", 64), ("hot-beverage", 50),
        ("cupcake", 50), ("shortcake", 62))
for n, (name, size) in enumerate((("pizza", 70), ("doughnut", 56)), 8):
    sprite(f"Ph4_FoodItemObj_{n}.png", size + 36, size, contact_shadow(0, 14, size + 34, 30, 0.4),
           ellipse(0, 7, size / 2 + 14, 0.33 * size, AQUA), ellipse(0, 4, size / 2 + 14, 0.33 * size, WHITE),
           ellipse(0, 4, size / 2 + 4, 0.25 * size, lighten(MINT, 0.4)), move(0, -1, prop(name, 0, 0, size), scale=(1, 0.66)))

BACK = (((76, 76), move(0, 33, standing("radio", 0, 0, 68))),
        ((110, 132), move(0, 60, vase_of("sunflower", 116, ROSE))),
        ((64, 60), standing("basket", 0, 25, 54)),
        ((78, 80), standing("trophy", 0, 30, 66)),
        ((56, 52), standing("camera", 0, 27, 50)),
        ((70, 68), loose(prop("handbag", 0, 0, 56, ROSE))))
for n, (size, drawing) in enumerate(BACK, 1):
    sprite(f"Ph4_BackSideObj_{n}.png", *size, drawing)

PHONE = move(0, 0, solid(box(0, 0, 42, 76, ROSE, 9), depth=3), box(0, -1, 34, 60, linear(SKY, LILAC), 4), sheen(-17, -31, 34, 60, 0.4),
             glossy_heart(0, -2, 21, BERRY), box(0, -34.5, 12, 2, BERRY, 1), circle(0, 33, 2.6, CREAM), rotate=-14)
THROW = shadowed(path("M-44-14Q0-24 44-14L48 34Q0 42-46 36Z", stripes(CREAM, PEACH, 18)),
                 (line(x, 36, x, 45, CORAL, 3) for x in spread(-43, 45, 12)), dy=3, soft=2)
FALLEN = cushion(78, LILAC)

# The second is never in view; the third is drawn askew by as much as the game turns it when it is tidied;
# the sixth has fallen over the phone and half hides it.
SOFA = (((124, 132), standing("cat", -14, 60, 90)),
        ((60, 60), prop("socks", 0, 0, 56)),
        ((112, 112), loose(move(0, 0, cushion(80, GOLD), rotate=9))),
        ((112, 104), THROW),
        ((104, 124), shadowed(PHONE, dy=2, soft=2)),
        ((140, 100), loose(move(-6, -2, move(0, 0, FALLEN, rotate=140), scale=(1, 0.66), rotate=10))),
        ((108, 112), standing("teddy-bear", 0, 51, 102)))
for n, (size, drawing) in enumerate(SOFA, 1):
    sprite(f"Ph4_SofaObj_{n}.png", *size, drawing)
sprite("Ph4_Pillow-Right.png", 104, 104, loose(move(0, 3, FALLEN)))

litter("Ph4", banana_peel(), paper_ball(), crushed_can(PINE), snack_packet(PLUM), apple_core())

sprite("Ph4_MainDust_1.png", 140, 140, hanging_cobweb())
ON_THE_CURTAINS = (4, 5)
for n, (w, h) in enumerate(((92, 88), (88, 92), (96, 62), (100, 58), (104, 72), (130, 84), (140, 62)), 4):
    sprite(f"Ph4_MainDust_{n}.png", w, h, (smudge if n in ON_THE_CURTAINS else dust)(w, h, 20 + n))

sprite("Ph4_FloorDust_1.png", 160, 66, mud(160, 66, 3))
sprite("Ph4_FloorDust_2.png", 140, 76, mud(140, 76, 8))
