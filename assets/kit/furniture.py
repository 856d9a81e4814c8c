"""Furniture, seen from the front. Each piece stands on its origin, the middle of its feet, and
`h` is the height of its top, so a thing placed at (x, -h) rests on it."""

from .effects import *
from .palette import *
from .shapes import *


def _leg(x, h, colour, w=16):
    return polygon([(x - w / 2, -h), (x + w / 2, -h), (x + w / 4, -2), (x - w / 4, -2)], rounded(colour), 2)


def _top(w, h, colour, depth=16):
    """A slab whose upper face, foreshortened, straddles the height `h`."""
    far, near = -h - depth / 2, -h + depth / 2
    return (polygon([(depth - w / 2, far), (w / 2 - depth, far), (w / 2 - 3, near), (3 - w / 2, near)],
                    lighten(colour, 0.3), 2) + block(-w / 2, near, w, 15, colour, 5))


def _under(x, y, w, h=14):
    return rect(x, y, w, h, linear((INK, 0.25), (INK, 0)))


def knob(x, y, colour=GOLD, r=6):
    return circle(x + 1, y + 2, r, INK, opacity=0.2) + circle(x, y, r, ball(colour))


def cushion(size=80, colour=GOLD, paint=None):
    """By its centre. `paint` may be a pattern."""
    s = size / 2
    d = (f"M{-s} {-s * 0.9}Q0 {-s * 0.72} {s} {-s * 0.9}Q{s * 0.84} 0 {s} {s * 0.9}"
         f"Q0 {s * 0.76} {-s} {s * 0.9}Q{-s * 0.84} 0 {-s} {-s * 0.9}Z")
    return solid(path(d, paint or ball(colour), stroke=colour, stroke_width=size / 12, stroke_linejoin="round"),
                 None if paint else heart(0, 0, 0.42 * size, lighten(colour, 0.7)), depth=size / 14)


def pillow(w=140, h=70, colour=WHITE):
    """By its centre."""
    x, y = w / 2, h / 2
    return solid(blob([(-x, -y * 0.85), (0, -y), (x, -y * 0.85), (x * 0.95, 0), (x, y * 0.85), (0, y),
                       (-x, y * 0.85), (-x * 0.95, 0)], soft(colour)),
                 mirrored(stroke(f"M{x * 0.86} {-y * 0.62}q-10 3-16 11", darken(colour, 0.12), 2.5)), depth=h / 8, shade=0.14)


def bed(w=420, h=150, colour=ROSE, wood=CREAM, head=LILAC, pillows=True):
    """Seen from its foot. The quilt's top lies from -h to -0.6 h; the headboard rises to -2.1 h."""
    x, back, top, edge = w / 2, 0.41 * w, -1.12 * h, -0.6 * h

    def headboard(grow, paint):
        a, shoulder = back + grow, -1.7 * h - grow
        return path(f"M{-a} {edge}V{shoulder}Q{-a} {shoulder - 22} {-a * 0.7} {shoulder - 24}"
                    f"Q0 {shoulder - 24 - 0.5 * h} {a * 0.7} {shoulder - 24}Q{a} {shoulder - 22} {a} {shoulder}V{edge}Z", paint)

    quilt = (f"M{-back - 8} {-h + 6}H{back + 8}L{x - 4} {edge - 8}Q{x + 5} {edge} {x + 5} {edge + 16}V-34"
             f"Q0-22 {-x - 5}-34V{edge + 16}Q{-x - 5} {edge} {4 - x} {edge - 8}Z")
    return join(
        contact_shadow(0, -6, 1.25 * w, 56), shadowed(solid(headboard(6, soft(wood)), depth=4)),
        solid(headboard(-10, soft(head)), depth=-5, shine=0),
        (stroke(f"M{bx - 14} {by - 12}l28 24m0-24l-28 24", darken(head, 0.08), 2) + circle(bx, by, 4, darken(head, 0.25))
         for by, reach, count in ((-1.8 * h, 0.42, 3), (-1.56 * h, 0.63, 4)) for bx in spread(-back * reach, back * reach, count)),
        mirrored(_leg(x - 26, 36, darken(wood, 0.15), 24)),
        polygon([(-back, top), (back, top), (x - 12, edge), (12 - x, edge)], darken(WHITE, 0.05), 6),
        pillows and shadowed((move(side * back * 0.48, -1.22 * h, pillow(0.86 * back, 0.46 * h), rotate=3 * side)
                              for side in (-1, 1)), dy=3),
        scallops(-x - 4, -26, w + 8, 13, CREAM), rect(-x - 4, -44, w + 8, 18.5, CREAM),
        solid(path(quilt, hearts(colour, lighten(colour, 0.38), 56)), depth=7),
        path(f"M{-x - 5} {edge + 12}Q0 {edge + 2} {x + 5} {edge + 12}V-34Q0-22 {-x - 5}-34Z", linear((BERRY, 0.16), (INK, 0.22))),
        stroke(f"M{12 - x} {edge + 4}Q0 {edge - 5} {x - 12} {edge + 4}", WHITE, 5, opacity=0.3),
        shadowed(solid(polygon([(-back - 4, -h + 2), (back + 4, -h + 2), (back + 14, -h + 16), (-back - 14, -h + 16)],
                               CREAM, 6), depth=4), dy=3, soft=2))


def sofa(w=380, h=200, colour=AQUA, seats=2, cushions=(GOLD, ROSE)):
    """The seat is at -0.46 h. With seats=1 and w=200, an armchair."""
    x, arm = w / 2, 50
    each = (w - 2 * arm + 12) / seats
    lefts = [arm - x - 6 + each * i for i in range(seats)]
    return join(
        contact_shadow(0, -3, 1.2 * w, 40), mirrored(_leg(x - 34, 28, WALNUT, 20)),
        rect(22 - x, -0.94 * h, w - 44, 0.8 * h, darken(colour, 0.2), 36),
        (solid(rect(left + 1, -h, each - 2, 0.6 * h, soft(colour), 30), depth=7)
         + join(circle(left + each * part, -0.76 * h, 4, darken(colour, 0.24)) for part in (0.3, 0.7)) for left in lefts),
        block(14 - x, -0.34 * h, w - 28, 0.34 * h - 22, darken(colour, 0.1), 14),
        (solid(rect(left, -0.49 * h, each, 0.22 * h, soft(lighten(colour, 0.14)), 18)) for left in lefts),
        (shadowed(move(side * (x - arm - 38), -0.63 * h, cushion(0.38 * h, tone), rotate=12 * side), dy=3)
         for side, tone in zip((-1, 1), cushions)),
        (solid(box(side * (x - arm / 2 - 3), -0.28 * h - 11, arm - 8, 0.56 * h - 22, colour, 14),
               circle(side * (x - arm / 2), -0.56 * h, arm / 2 + 3, colour))
         + circle(side * (x - arm / 2), -0.56 * h, 12, "none", stroke=darken(colour, 0.12), stroke_width=3) for side in (-1, 1)))


def table(w=260, h=140, colour=OAK, depth=22):
    """`depth` is how much of the top shows."""
    return join(contact_shadow(0, -6, 1.15 * w, 34, 0.28),
                move(0, -14, mirrored(_leg(w / 2 - 48, h - 30, darken(colour, 0.3), 14))),
                mirrored(_leg(w / 2 - 24, h - depth / 2, colour, 20)),
                block(14 - w / 2, depth / 2 - h + 10, w - 28, 28, darken(colour, 0.1), 3),
                _under(14 - w / 2, depth / 2 - h + 14, w - 28), _top(w, h, colour, depth))


def round_table(w=240, h=150, cloth=CREAM, trim=ROSE, depth=None, drop=None):
    """A pedestal table under a cloth that hangs `drop`; its top is an oval `depth` high."""
    x, ry, drop = w / 2, (depth or w / 5) / 2, drop or 0.4 * h

    def skirt(length, paint):
        return path(f"M{-x} {-h}L{-x - 6} {length - h}A{x + 6} {ry} 0 0 0 {x + 6} {length - h}L{x} {-h}Z", paint)

    return join(contact_shadow(0, -3, w, 34), ellipse(0, -7, 0.24 * w, 10, ball(WALNUT)),
                rect(-11, -h, 22, h - 8, rounded(WALNUT), 6),
                (circle(px * (x - 3), drop - h + 5 + py * ry, 9, trim) for px, py in (polar(1, a) for a in spread(90, 270, int(w / 11)))),
                skirt(drop, rounded(darken(cloth, 0.04))),
                (polygon([(px * x, py * ry - h), *((px * (x + 4) + dx, drop - h + py * ry - 2) for dx in (-6, 6))],
                         darken(cloth, 0.4), opacity=0.16) for px, py in (polar(1, a) for a in spread(125, 235, 6))),
                ellipse(0, -h, x, ry, linear(cloth, lighten(cloth, 0.6))))


def chair(w=110, h=100, colour=CREAM, seat=ROSE):
    """The seat is at -h and the back rises to -2.2 h."""
    return join(contact_shadow(0, -5, 1.4 * w, 26, 0.28),
                move(0, -12, mirrored(_leg(0.32 * w, 1.5 * h, darken(colour, 0.18), 11))),
                solid(ellipse(0, -1.7 * h, 0.45 * w, 0.5 * h, colour), depth=4),
                ellipse(0, -1.7 * h, 0.45 * w - 11, 0.5 * h - 11, ball(seat)), heart(0, -1.7 * h, 0.26 * w, lighten(seat, 0.5)),
                mirrored(_leg(0.41 * w, h - 10, colour, 14)), block(-w / 2, 10 - h, w, 18, colour, 5),
                solid(rect(-w / 2 - 2, -h - 10, w + 4, 25, soft(seat), 13), depth=4))


def pouffe(w=110, h=70, colour=LILAC):
    return join(contact_shadow(0, -2, 1.3 * w), solid(rect(-w / 2, -h, w, h, rounded(colour), 22)),
                ellipse(0, 10 - h, w / 2 - 2, 15, lighten(colour, 0.25)), ellipse(0, 9 - h, 5, 3, darken(colour, 0.2)),
                stroke(f"M{3 - w / 2}-22Q0-6 {w / 2 - 3}-22", GOLD, 4))


def _carcass(w, h, colour):
    return join(contact_shadow(0, -2, 1.25 * w, 28), mirrored(_leg(w / 2 - 22, 24, darken(colour, 0.2), 20)),
                shadowed(block(5 - w / 2, 8 - h, w - 10, h - 26, darken(colour, 0.08), 7), dx=4, dy=0, opacity=0.2),
                _under(5 - w / 2, 20 - h, w - 10))


def drawers(w=180, h=170, colour=CREAM, rows=3, columns=1, fronts=None):
    """A chest of drawers; with rows=2, w=110, h=120, a bedside table."""
    wide, tall = (w - 24) / columns, (h - 56) / rows
    cells = [(12 - w / 2 + wide * i, 29 - h + tall * j) for i in range(columns) for j in range(rows)]
    return join(_carcass(w, h, colour), _top(w + 6, h, colour, 14),
                (block(x + 3, y + 2, wide - 6, tall - 5, fronts or colour, 6) + knob(x + wide / 2, y + tall / 2 - 2)
                 for x, y in cells))


def cabinet(w=200, h=150, colour=CREAM, doors=2, fronts=None):
    """A cupboard; tall (h=400), a wardrobe."""
    wide, fronts = (w - 24) / doors, fronts or colour
    lefts = [12 - w / 2 + wide * i for i in range(doors)]
    return join(_carcass(w, h, colour), _top(w + 6, h, colour, 14),
                (block(x + 2, 30 - h, wide - 4, h - 58, fronts, 6) + inset(x + 18, 44 - h, wide - 36, h - 90, fronts)
                 + (h > 260 and heart(x + wide / 2, -0.72 * h, wide / 4, lighten(fronts, 0.55)) or "")
                 + knob(x + (10 if i % 2 else wide - 10), -h / 2, r=5.5) for i, x in enumerate(lefts)))


def bookcase(w=190, h=340, colour=OAK, rows=4, contents=()):
    """`contents` has a drawing for each row from the top, standing on the middle of its board."""
    tall = (h - 48) / rows
    boards = [26 - h + tall * (i + 1) - 9 for i in range(rows)]
    return join(_carcass(w, h, colour), _top(w + 6, h, colour, 14),
                (rect(17 - w / 2, y - tall + 11, w - 34, tall - 11, linear(darken(colour, 0.52), darken(colour, 0.3)), 3)
                 + block(14 - w / 2, y, w - 28, 9, colour, 2) for y in boards),
                (move(0, y, things) for y, things in zip(boards, contents)))


def shelf(w=200, colour=CREAM):
    """On a wall, by the middle of its upper face."""
    return shadowed(mirrored(path(f"M{w / 2 - 38} 10h14v32q-12-6-14-32Z", darken(colour, 0.14))),
                    block(-w / 2, 0, w, 14, colour, 5), dy=6)
