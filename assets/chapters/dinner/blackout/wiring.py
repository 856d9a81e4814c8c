"""The fuse box from close by, and its three broken wires closer still."""

import math

from chapters.dinner.common.fuse_box import ENAMEL, PIVOT, STEEL, WIRE_COLOURS, H, W, case, lever, lid, screw
from kit import *

BOX = (510, 441)
BOARD = darken(SLATE, 0.45)
COPPER = "#e07a2e"


def cable(d, colour, width=20):
    return join(stroke(d, darken(colour, 0.35), width), stroke(d, colour, 0.76 * width),
                move(0, -0.18 * width, stroke(d, lighten(colour, 0.5), 0.18 * width)))


def frayed(x, y, heading, size=1):
    """Bare strands, fanning out towards `heading` degrees from straight up."""
    return move(x, y, glow(0, -26, 26, BUTTER, 0.5),
                (stroke(f"M{dx} 0V-16Q{dx} -24 {dx * 1.9 + bend} {-length}", tone, 1.8) for dx, bend, length, tone in (
                    (-5, -2, 30, COPPER), (5, 1, 33, COPPER), (-3.4, 2, 37, GOLD), (3.4, -3, 29, GOLD), (-1.7, -3, 33, COPPER),
                    (1.7, 2, 39, BUTTER), (0, 0, 31, COPPER))), sparkle(9, -38, 7), rotate=heading, scale=size)


def breaker(x, y, colour):
    return move(x, y, block(-24, -48, 48, 96, CREAM, 6), box(0, -2, 22, 44, BOARD, 4), block(-14, 0, 28, 20, colour, 4),
                screw(0, -36, 5), screw(0, 33, 5))


def insides(mended):
    rows = list(zip((-272, -250, -228), WIRE_COLOURS))
    return join(
        case(), box(0, -2, W - 36, H - 34, linear(darken(BOARD, 0.3), BOARD), 16),
        (cable(f"M{side * 110} {y}H{side * (178 - 18 * i)}q{side * 24} 0 {side * 24} 24V{236 - 18 * i}"
               f"q0 24 {-side * 24} 24H{side * (20 + 50 * i)}V150", colour, 12) for side in (-1, 1) for i, (y, colour) in enumerate(rows)),
        (cable(f"M{x} 0V80", WIRE_COLOURS[i % 3], 10) for i, x in enumerate(spread(-104, 104, 5))),
        shadowed(block(-130, -180, 260, 190, STEEL, 14), block(-146, 60, 292, 116, STEEL, 8)),
        path("M-96-44A96 108 0 0 1 96-44Z", soft(CREAM)),
        (stroke("M{:.0f} {:.0f}A76 76 0 0 1 {:.0f} {:.0f}".format(*polar(76, a), *polar(76, a + 40)), colour, 12, transform="translate(0 -54)")
         for a, colour in ((-72, LEAF), (-20, GOLD), (32, RED))),
        move(0, -54, line(0, 0, 0, -68, INK, 5), circle(0, 0, 9, INK), rotate=-50 if mended else 55),
        text("VOLTS", 0, -20, 22, BOARD), (breaker(x, 118, TEAL if i % 2 else RED) for i, x in enumerate(spread(-104, 104, 5))),
        not mended and glow(0, -250, 84, CORAL, 0.75),
        (cable(f"M-110 {y}H110", colour, 12) if mended else
         mirrored(frayed(-40, y + droop, 90, 0.6), cable(f"M-110 {y}Q-70 {y} -40 {y + droop}", colour, 12))
         for (y, colour), droop in zip(rows, (-4, 2, 10))),
        mirrored(block(-128, -290, 34, 80, CREAM, 5), (screw(-111, y, 6, GOLD) for y, _ in rows)),
        not mended and (sparkle(0, -256, 22, BUTTER), sparkle(12, -228, 11), sparkle(-12, -280, 9)))


for number in (1, 2):
    sprite(f"FuseRepair_FuseBox{number}.png", W, H, insides(mended=number == 2))

LID_BACK = join(block(-240, -300, 480, 598, darken(ENAMEL, 0.1), 22), inset(-204, -264, 408, 524, darken(ENAMEL, 0.2), 16),
                shadowed(box(-20, -130, 280, 190, CREAM, 8)), box(-20, -226, 110, 26, BUTTER, 3, opacity=0.85),
                (move(-20, y, stroke("M-90 0H90", colour, 7, stroke_dasharray="14 16"), mirrored(ellipse(96, 0, 26, 15, ball(colour))))
                 for y, colour in zip((-180, -130, -80), WIRE_COLOURS)),
                (block(-140, y, 240, 15, darken(ENAMEL, 0.5), 7) for y in (150, 178, 206)), block(130, -74, 64, 130, STEEL, 16), screw(162, -10, 18, GOLD))
for frame, degrees in enumerate(spread(0, 122, 10), 1):
    across = math.cos(math.radians(degrees))
    cutout(f"FuseBox_DoorAnim{frame}.png", 375, 441, 780, 640, at(
        BOX[0] - 240, BOX[1], move(240 * across, 0, lid() if across > 0 else LID_BACK, scale=(across, 1)),
        frame > 1 and box(480 * across, -1, 12, 590, lighten(ENAMEL, 0.3), 6),
        (block(-11, y, 22, 70, STEEL, 8) for y in (-230, 160))))

for name, y in (("Up", 505), ("Down", 272)):
    cutout(f"FuseRepair_FuseBox_Handle{name}.png", 818, y, 170, 340,
           at(BOX[0] + PIVOT[0], BOX[1] - PIVOT[1], outlined(lever(name == "Up"), width=3)))

# The wire popup. Each wire: its left and right piece as (position, anchor, loose end), and its whole picture's place.
WIRES = (
    (((175, 434), (0, 0.9), (313, 377)), ((862, 432), (1, 0.1), (721, 487)), (524, 409)),
    (((174, 425), (0, 0.5), (314, 423)), ((862, 471), (1, 0.9), (707, 417)), (522, 409)),
    (((171, 421), (0, 0.1), (306, 502)), ((878, 446), (1, 0.9), (746, 372)), (523, 412)))

sprite("FuseWirePopup_Back2.png", 740, 440, box(0, 0, 740, 440, dots(BOARD, darken(BOARD, 0.35), 30), 30),
       glow(0, 0, 300, AQUA, 0.22), (block(-330, y, 660, 22, darken(STEEL, 0.35), 4) for y in (-165, 143)),
       (screw(x, y, 7) for x in spread(-290, 290, 6) for y in (-155, 153)))
sprite("FuseWirePopup_Back.png", 800, 500,
       shadowed(cut(box(0, 0, 690, 396, WHITE, 22), block(-384, -234, 768, 468, ENAMEL, 44), box(0, 0, 706, 412, darken(ENAMEL, 0.3), 28)),
                mirrored(block(-366, -74, 52, 124, CREAM, 12)), soft=3),
       mirrored((screw(-340, y, 10, GOLD) for y in (-46, -13, 20)), (screw(-360, y) for y in (-208, 206))))
sprite("FuseWirePopup_CloseButton.png", 80, 80, round_button(80, BERRY, icon("cross")))

for number, ((left, right, whole), colour) in enumerate(zip(WIRES, WIRE_COLOURS), 1):
    for side, (root, anchor, end), way in (("Left", left, 1), ("Right", right, -1)):
        (x1, y1), (x2, y2) = to_canvas(*root), to_canvas(*end)
        run = f"M{x1} {y1}C{x1 + 70 * way} {y1} {x2 - 66 * way} {y2} {x2 - 8 * way} {y2}"
        cutout(f"FuseWirePopup_{side}Wire{number}.png", *root, 200, 220,
               frayed(x2 - 8 * way, y2, 90 * way), cable(run, colour), anchor=anchor)
    (x1, y1), (x2, y2), (x3, y3), (x4, y4) = (to_canvas(*point) for point in (left[0], left[2], right[2], right[0]))
    cutout(f"FuseWirePopup_FullWire{number}.png", *whole, 730, 260,
           cable(f"M{x1} {y1}C{x1 + 70} {y1} {x2 - 66} {y2} {x2} {y2}C{x2 + 170} {y2} {x3 - 170} {y3} {x3} {y3}"
                 f"C{x3 + 66} {y3} {x4 - 70} {y4} {x4} {y4}", colour),
           (move(x, y, block(-18, -14, 36, 28, CREAM, 5), (line(dx, -11, dx + 4, 9, STONE, 2) for dx in (-10, -2, 6)))
            for x, y in ((x2, y2), (x3, y3))))
