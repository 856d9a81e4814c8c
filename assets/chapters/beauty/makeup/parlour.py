"""The dressing table at which Maria is made up: a lit mirror, between shelves of scent and powder."""

from kit import *


def scent(h, colour, wide=0.7):
    w = h * wide
    return join(contact_shadow(0, 0, 1.3 * w), box(0, -0.76 * h, 0.24 * w, 0.2 * h, rounded(GOLD), 2),
                circle(0, -0.92 * h, 0.12 * h, ball(lighten(colour, 0.4))),
                solid(rect(-w / 2, -0.7 * h, w, 0.7 * h, soft(colour), 0.3 * w), depth=4),
                box(0, -0.33 * h, 0.56 * w, 0.3 * h, CREAM, 4), heart(0, -0.33 * h, 0.2 * h, colour))


def jar(w, colour):
    return join(contact_shadow(0, 0, 1.3 * w), rect(-w / 2, -0.55 * w, w, 0.55 * w, rounded(colour), 8),
                rect(-0.53 * w, -0.72 * w, 1.06 * w, 0.22 * w, rounded(GOLD), 4), box(0, -0.26 * w, 0.6 * w, 0.2 * w, CREAM, 3))


def powder_brush(length, colour=PLUM, tip=ROSE):
    """Points up from the end of its handle."""
    return move(0, 0, path("M-3,0 Q0,3 3,0 L6,-56 L-6,-56Z", rounded(colour)), rect(-6.5, -68, 13, 14, rounded(GOLD), 2),
                path("M-6,-68 C-24,-92 -14,-104 0,-104 C14,-104 24,-92 6,-68Z", linear(tip, CREAM)), scale=length / 100)


def _brush_pot():
    return join(contact_shadow(0, 0, 80), [move(x, -14, powder_brush(length, colour, tip), rotate=x * 1.5) for x, length, colour, tip in (
        (-11, 110, PLUM, ROSE), (1, 128, TEAL, CORAL), (12, 98, BERRY, LILAC))], rect(-28, -62, 56, 62, rounded(AQUA), 9),
        heart(0, -30, 24, CREAM))


def _mirror():
    def outline(r):
        return f"M{-r},340 L{-r},0 A{r},{r} 0 0 1 {r},0 L{r},340Z"

    bulbs = [polar(348, angle) for angle in spread(-90, 90, 13)] + [(x, y) for x in (-348, 348) for y in (88, 176)]
    glass = path(outline(324), radial("#f4fcff", "#d5eef3", "#a9d6e4", centre=(0.5, 0.42), r=0.7))
    return join(shadowed(path(outline(374), soft(GOLD)), soft=8), path(outline(367), soft(CREAM)), path(outline(330), GOLD), glass,
                clip(glass, sheen(-330, -300, 420, 600, 0.35)),
                [glow(x, y, 52, BUTTER, 0.75) + circle(x, y, 17, GOLD) + circle(x, y, 14, radial(WHITE, WHITE, BUTTER)) for x, y in bulbs],
                [sparkle(x, y, r) for x, y, r in ((-268, -70, 15), (-240, -120, 8), (272, 70, 13), (250, 120, 7))])


def _table():
    return join(rect(0, 622, WIDTH, 66, linear(darken(CREAM, 0.08), WHITE)), block(-10, 684, WIDTH + 20, 20, CREAM, 4),
                rect(0, 704, WIDTH, 64, soft(LILAC)), rect(0, 704, WIDTH, 14, linear((INK, 0.25), (INK, 0))),
                [inset(x - 120, 720, 240, 70, LILAC) + knob(x, 746, r=9) for x in (140, 420, 860, 1140)])


background("Makeup_Bg_IpadNew.jpg",
           wall(BLUSH, "trellis", floor=0), at(510, 400, _mirror()),
           [at(1060, y, shelf(120), things) for y, things in (
               (520, move(-26, 0, scent(70, LILAC)) + move(28, 0, jar(44, ROSE))), (350, standing("teddy-bear", 0, 0, 84)))],
           [at(x, 530, framed(76, 100, prop(name, 0, 0, 50), oval=True)) for x, name in ((104, "rose"), (922, "tulip"))], _table(),
           at(112, 108, vase_of("tulip", 150)), at(204, 98, scent(92, ROSE)), at(-96, 96, jar(50, AQUA)), at(40, 94, jar(50, LILAC)),
           at(800, 94, standing("lipstick", 0, 0, 70)), at(866, 102, _brush_pot()), at(946, 98, scent(76, CORAL, 0.9)),
           room_light(0.2))
