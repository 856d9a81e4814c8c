"""The kitchen, the dishes on its counter and the tray they are chosen from."""

from chapters.dinner.menu.dishes import COURSES
from chapters.dinner.tabs import tab
from kit import *

_WINDOW, _GLASS = (470, 632), (290, 170)
_COURSES = (("Starter", LEAF, "green-salad", 123), ("Main", TEAL, "spaghetti", 317),
            ("Dessert", ROSE, "shortcake", 488), ("Drink", CORAL, "tropical-drink", 652))


def _wall_cupboard(w, doors):
    wide = w / doors
    return shadowed(block(-w / 2 - 6, -80, w + 12, 160, CREAM, 6), (
        block(x + 2, -70, wide - 4, 140, AQUA, 6) + inset(x + 16, -56, wide - 32, 108, AQUA) + knob(x + (10 if i % 2 else wide - 10), 44, r=5)
        for i, x in enumerate(spread(-w / 2, w / 2 - wide, doors))), dy=7)


def _fridge():
    return join(contact_shadow(0, 0, 260), solid(rect(-100, -450, 200, 450, soft(BLUSH), 34), depth=9), rect(-100, -300, 200, 5, darken(BLUSH, 0.25)),
                (block(-82, y, 12, 70, CREAM, 6) for y in (-388, -276)), prop("strawberry", 50, -400, 34),
                move(10, -214, shadowed(box(0, 0, 76, 88, WHITE, 3), dy=2, soft=1), glossy_heart(0, 4, 44), knob(0, -38, TEAL), rotate=6))


def _chopping_board():
    return join(shadowed(polygon([(-30, -12), (38, -12), (30, 20), (-44, 20)], soft(WALNUT), 5), dy=3, soft=1.2),
                standing("bell-pepper", 14, 4, 50), standing("tomato", -16, 16, 38))


def _utensils():
    return join(contact_shadow(0, 0, 70), move(-6, -30, line(0, 0, 0, -46, OAK, 6), ellipse(0, -56, 11, 16, soft(OAK)), rotate=-14),
                move(6, -30, line(0, 0, 0, -40, SLATE, 5), (ellipse(0, -58, w, 21, "none", stroke=SLATE, stroke_width=2) for w in (4, 12)), rotate=12),
                solid(rect(-23, -52, 46, 52, rounded(CORAL), 9), depth=3), heart(0, -26, 20, CREAM))


def _counter():
    """A whole scene: the top lies between y = 322 and 430."""
    return join(at(380, 70, contact_shadow(0, 0, 1000, 70), block(-420, -240, 840, 240, CREAM, 8),
                   (inset(x, -196, 184, 172, AQUA) for x in spread(-400, 216, 4)), rect(-420, -232, 840, 26, linear((INK, 0.28), (INK, 0)))),
                on_board(polygon([(-10, 426), (770, 426), (820, 322), (-60, 322)], linear(lighten(OAK, 0.45), lighten(OAK, 0.2)), 5)),
                at(14, 404, _chopping_board(), scale=0.8), at(752, 384, _utensils()),
                at(380, 322, block(-446, 0, 892, 26, OAK, 8)),
                (at(x, 358, ellipse(0, 2, 78, 28, INK, opacity=0.12), ellipse(0, 0, 78, 28, gingham(WHITE, colour, 14)))
                 + at(x, 296, shadowed(box(0, 0, 112, 36, WHITE, 12), dy=3, soft=2), text(words, 0, 0, 21, darken(colour, 0.15)))
                 for words, colour, _, x in _COURSES))


background("P11_Cooking_BG.png",
           cut(at(*_WINDOW, window_opening(*_GLASS)), wall(lighten(BUTTER, 0.25), "stripes", 200),
               rect(0, 236, WIDTH, 332, wallpaper(lighten(MINT, 0.35), "tiles")), block(0, 228, WIDTH, 12, CREAM, 0), skirting(200), tile_floor(200)),
           at(*_WINDOW, window(*_GLASS, panes=(3, 2)), standing("potted-plant", 104, 90, 62)), at(470, 734, curtains(390, 200, CORAL, CREAM, valance=False)),
           at(66, 650, _wall_cupboard(340, 4)),
           at(806, 650, shelf(190), standing("teapot", -52, 2, 64), standing("honey-pot", 10, 2, 50), standing("jar", 62, 2, 54)),
           at(806, 560, shelf(190), move(-36, 0, books(92, 56, 3)), standing("bowl-with-spoon", 52, 2, 54)),
           at(1040, 176, _fridge(), standing("basket", 0, -446, 74)), at(-78, 480, wall_clock(32, CORAL)),
           _counter(), room_light(0.2))

for course, dishes in enumerate(COURSES):
    for n, dish in enumerate(dishes):
        sprite(f"P11_Cooking_Use_{course}_{n}.png", 156, 148 if course == 3 else 128, dish)
        sprite(f"P11_Cooking_Thumb_{course}_{n}.png", 96, 92, move(0, -2, dish, scale=0.58))

sprite("Ph17_FoodPanel.png", 800, 140, panel(800, 150, border=6, stitched=False))
sprite("P11_Cooking_PanelBtn.png", 100, 110, move(0, 0, card(104, 112, colour=LILAC)))
for n, (words, colour, emblem, _) in enumerate(_COURSES, 1):
    tab(f"Ph17_FV_MainThumb_{n}.png", 170, colour, words, prop(emblem, 0, 0, 40))
