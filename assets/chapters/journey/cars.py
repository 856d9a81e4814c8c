"""The cars of the race, the tyre repair, the car park and the arrival. Albert's is the only red one."""

from kit import *

ALBERT_RED = RED
TYRE = "#3d3850"
CHROME = "#dfe4ee"
_GLASS = linear("#bfe9f7", "#4f86ad", "#35527f", angle=150)


# From above: about the centre, nose up, filling `w` by `h` (shadow and mirrors included).

def _hull(h, colour, nose=24):
    """A body 60 wide with its lamps; `nose` rounds the front."""
    y = h / 2
    outline = (f"M-30 {nose - y}Q-29 {-y} {nose - 30}-{y}H{30 - nose}Q29 {-y} 30 {nose - y}"
               f"V{y - 16}Q30 {y} 14 {y}H-14Q-30 {y}-30 {y - 16}Z")
    paint = linear(darken(colour, 0.12), (lighten(colour, 0.25), 1, 0.22), (colour, 1, 0.65), darken(colour, 0.25), angle=90)
    return join(shadowed(path(outline, paint), dx=1, dy=1.5, soft=1.3, opacity=0.6),
                mirrored(move(19, 6.5 - y, ellipse(0, 0, 7, 3.6, BUTTER, stroke=WHITE, stroke_width=1), rotate=nose),
                         move(19, y - 4, box(0, 0, 12, 4, BERRY, 2, stroke=BLUSH, stroke_width=0.8), rotate=-18)))


def _cabin(front, back, roof, colour):
    """Glass from `front` to `back` with the roof on it, and the door mirrors."""
    return join(mirrored(move(31, front + 12, ellipse(0, 0, 4, 2.6, darken(colour, 0.12)), rotate=20)),
                path(f"M-25 {front + 6}Q0 {front - 7} 25 {front + 6}L24 {back - 5}Q0 {back + 5}-24 {back - 5}Z", _GLASS),
                mirrored(line(25, front + 6, 19, front + 22, colour, 2.5), line(24, back - 5, 19, back - 14, colour, 3),
                         line(25, (front + back) / 2 + 5, 19, (front + back) / 2 + 5, colour, 2.5)),
                polygon([(-12, front + 2), (-4, front + 1), (-10, front + 16), (-17, front + 17)], WHITE, opacity=0.45),
                rect(-19.5, front + 18, 39, back - front - 30, soft(roof, 120), 8))


def _creases(top, bottom, colour):
    return mirrored(stroke(f"M11 {top}Q16 {(top + bottom) / 2} 16 {bottom}", darken(colour, 0.18), 1.3))


def _albert(colour):
    return join(_hull(140, colour), mirrored(rect(3, -69, 6, 40, CREAM), rect(3, 50, 6, 19, CREAM)),
                _cabin(-32, 53, CREAM, colour), glossy_heart(0, 14, 25, ROSE))


def _saloon(colour):
    return join(_hull(140, colour, 20), _creases(-64, -36, colour), _cabin(-31, 46, lighten(colour, 0.2), colour),
                box(0, 2, 26, 16, _GLASS, 3), line(-16, 60, 16, 60, darken(colour, 0.2), 1.5))


def _mini(colour):
    return join(_hull(140, colour, 28), _creases(-62, -40, colour), _cabin(-35, 58, WHITE, colour),
                (circle(x, y, 3.5, colour) for x, y in ((-9, -5), (9, -5), (0, 6), (-9, 17), (9, 17), (0, 28), (-9, 38), (9, 38))))


def _taxi(colour):
    return join(_hull(140, colour, 18), (box(x, y, 5, 5, INK) for x, y in zip(range(-15, 16, 5), (-48, -43) * 4)),
                _cabin(-30, 46, lighten(colour, 0.2), colour), box(0, 10, 32, 14, INK, 4), text("TAXI", 0, 10, 10, BUTTER))


def _estate(colour):
    return join(_hull(140, colour, 18), _creases(-64, -42, colour), _cabin(-38, 65, lighten(colour, 0.2), colour),
                mirrored(line(15, -12, 15, 47, SLATE, 2.5)), block(-13, -8, 26, 28, OAK, 4), block(-11, 23, 22, 20, ROSE, 4),
                (line(-16, y, 16, y, WALNUT, 2) for y in (-1, 12, 32)))


def _bus(colour):
    return join(_hull(210, colour, 12), mirrored(box(32, -90, 5, 7, SLATE, 2)),
                path("M-26-94Q0-101 26-94L23-80H-23Z", _GLASS),
                mirrored(box(25.5, y, 4, 19, _GLASS, 1) for y in spread(-64, 80, 7)),
                rect(-21, -78, 42, 174, soft(CREAM, 120), 7), (box(0, y, 24, 20, _GLASS, 4) for y in (-52, 70)),
                block(-14, -22, 28, 58, CHROME, 5),
                (circle(0, y, 9, SLATE) + circle(0, y, 3, CHROME) for y in (-8, 18)))


def _lorry(colour):
    return join(move(0, -70, _hull(70, colour, 14)), _cabin(-89, -30, lighten(colour, 0.2), colour),
                shadowed(rect(-31, -42, 62, 146, soft(OAK, 120), 4), dx=1, dy=1.5, soft=1.3, opacity=0.6),
                rect(-27, -38, 54, 138, darken(WALNUT, 0.1), 2),
                (block(-25, y - 21, 50, 43, PINE, 3) + join(flower(x, y + dy, 7.5, bloom, BUTTER) for x in (-15, 0, 15) for dy in (-11, 8))
                 for y, bloom in ((-15, ROSE), (30, WHITE), (76, CORAL))),
                mirrored(box(22, 104, 12, 3, BERRY, 1)))


_MODELS = {"albert": (_albert, 146), "saloon": (_saloon, 146), "mini": (_mini, 146), "taxi": (_taxi, 146),
           "estate": (_estate, 146), "bus": (_bus, 216), "lorry": (_lorry, 216)}


def from_above(model="albert", colour=ALBERT_RED, w=70, h=150):
    """`model` is albert, saloon, mini, taxi or estate, or the long bus or lorry (about 80 by 250)."""
    draw, length = _MODELS[model]
    return move(0, 0, draw(colour), scale=(w / 70, h / length))


def headlight_beams(w=70, reach=60):
    """Light thrown ahead of a nose, `w` wide, that lies at the origin."""
    beam = polygon([(0.19 * w, 6), (0.35 * w, 8), (0.58 * w, -reach), (0.01 * w, -reach)],
                   linear((BUTTER, 0), (BUTTER, 0.3), (lighten(BUTTER, 0.5), 0.85)))
    return blur(1.2, mirrored(beam))


def brake_glow(w=70):
    """Lit lamps on a tail, `w` wide, that lies at the origin."""
    return mirrored(glow(0.27 * w, -3, 17, "#ff3b4e", 0.9), ellipse(0.27 * w, -6, 5, 2.2, "#ffd9cf"))


# Albert's car from the side: nose to the left, origin on the ground under its middle, 750 long, 350 high.

AXLES, WHEEL_RADIUS = (-235, 235), 66


def wheel(flat=False):
    """About its hub. A flat one spreads on the ground 50 below."""
    rubber = (path("M-66 0A66 66 0 0 1 66 0C66 22 60 28 74 40Q80 50 64 50H-64Q-80 50-74 40C-60 28-66 22-66 0Z", ball(TYRE))
              + mirrored(stroke("M38 38Q52 34 62 42M46 27Q54 26 58 30", lighten(TYRE, 0.3), 2.5))
              if flat else circle(0, 0, WHEEL_RADIUS, ball(TYRE)))
    return join(rubber, circle(0, 0, 44, CREAM), circle(0, 0, 36, soft(CHROME), stroke=SLATE, stroke_width=1.5),
                around(8, ellipse(0, -26, 4, 6, SLATE)), circle(0, 0, 15, ball(CHROME)), around(4, circle(0, -9, 2.4, SLATE)))


def bodywork(driver=None):
    """Without wheels. `driver`, drawn in the car's own space with the head near (-20, -262), shows through the glass."""
    colour, (front, rear) = ALBERT_RED, AXLES
    shell = (f"M-352-58Q-372-110-356-158Q-344-196-270-206L-160-218L-96-316Q-84-334-50-336H190Q232-334 252-304L318-212"
             f"Q366-196 366-130Q368-90 356-58H{rear + 80}A80 86 0 0 0 {rear - 80}-58H{front + 80}A80 86 0 0 0 {front - 80}-58Z")
    panes = "M-134-218L-80-302Q-73-312-56-312H62V-218ZM80-312H186Q212-312 226-292L278-218H80Z"
    seam = darken(colour, 0.28)
    return join(
        (path(f"M{x - 84}-56A84 92 0 0 1 {x + 84}-56Z", darken(TYRE, 0.45)) for x in AXLES),
        solid(path(shell, linear(lighten(colour, 0.22), (lighten(colour, 0.12), 1, 0.45), darken(colour, 0.12))), depth=9),
        path(panes, linear("#cfeefa", "#7fb6d6"), stroke=CHROME, stroke_width=6, stroke_linejoin="round"),
        clip(path(panes, WHITE), (move(x, -206, block(-20, -56, 40, 70, OAK, 16), rotate=14) for x in (30, 214)),
             driver, line(-102, -216, -84, -256, INK, 8),
             (polygon([(x, -316), (x + w, -316), (x + w - 62, -214), (x - 62, -214)], WHITE, opacity=0.28)
              for x, w in ((-44, 20), (-14, 7), (150, 30), (190, 8)))),
        solid(path("M-104-318Q-92-348-46-350H190Q238-348 256-314Q220-324 186-324H-60Q-88-324-104-318Z", CREAM), depth=4),
        stroke("M-338-172Q-310-186-262-188L-150-194H312Q334-190 346-178", CREAM, 9),
        stroke("M-140-212Q-146-130-130-92Q-124-78-106-78H44Q70-78 71-108V-212", seam, 3),
        stroke("M-282-200L-180-211", WHITE, 4, opacity=0.5), block(16, -176, 42, 12, CHROME, 6),
        heart(-34, -134, 66, CREAM), glossy_heart(-34, -134, 50, ROSE), circle(306, -166, 11, colour, stroke=seam, stroke_width=3),
        line(-122, -214, -128, -230, CHROME, 6), solid(ellipse(-124, -238, 15, 13, CREAM), depth=3),
        (stroke(f"M{x - 84}-60A84 90 0 0 1 {x + 84}-60", darken(colour, 0.2), 12)
         + stroke(f"M{x - 88}-84A90 92 0 0 1 {x + 20}-154", lighten(colour, 0.35), 3) for x in AXLES),
        block(front + 88, -66, rear - front - 176, 13, CHROME, 6),
        move(-348, -152, ellipse(4, 2, 18, 28, seam), ellipse(0, 0, 17, 27, rounded(CHROME)), ellipse(-3, 0, 13, 22, darken(CHROME, 0.3)),
             ellipse(-4, 0, 12, 21, radial(WHITE, BUTTER, GOLD, centre=(0.4, 0.4), r=0.8)), stroke("M-11-3Q-10-13-5-16", WHITE, 2), rotate=14),
        ellipse(-349, -106, 10, 7, CHROME), ellipse(-349, -106, 8, 5, ball(GOLD)),
        (line(x, -166, x - 4, -140, seam, 2.5) + line(x + 2, -166, x - 2, -140, lighten(colour, 0.3), 1) for x in (-172, -164, -156)),
        block(350, -164, 17, 44, GOLD, 8), block(350, -146, 18, 30, BERRY, 7),
        mirrored(block(314, -84, 62, 29, CHROME, 13), line(326, -77, 362, -77, WHITE, 2.5), circle(332, -69, 2, STONE), circle(358, -69, 2, STONE)))


def from_the_side(flat=False, driver=None):
    """With `flat`, the front tyre is down and the nose droops."""
    front, rear = AXLES
    return join(contact_shadow(0, -2, 840, 56, 0.6),
                move(rear, 0, move(-rear, 0, bodywork(driver)), rotate=-2 if flat else 0),
                move(front, -50 if flat else -WHEEL_RADIUS, wheel(flat)), move(rear, -WHEEL_RADIUS, wheel()))
