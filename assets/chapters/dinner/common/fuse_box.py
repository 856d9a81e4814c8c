"""The fuse box, drawn about its centre at the size of its close-up, and hung small in the hall."""

from kit import *

W, H = 500, 620
ENAMEL, STEEL = mix(AQUA, SLATE, 0.4), mix(STONE, SLATE, 0.25)
WIRE_COLOURS = (RED, GOLD, "#3d8fe6")
PIVOT = (268, 53)
HALL_SCALE = 0.28


def screw(x, y, r=8, colour=STEEL):
    return move(x, y, circle(0, 1.5, r + 1, INK, opacity=0.3), circle(0, 0, r, ball(colour)),
                line(-0.6 * r, 0, 0.6 * r, 0, darken(colour, 0.5), r / 4), rotate=(x + 3 * y) % 180)


def case():
    return block(-W / 2, -H / 2, W, H, darken(ENAMEL, 0.14), 28)


def lid():
    hazard = pattern(48, 48, rect(0, 0, 48, 48, GOLD), rect(0, 0, 24, 48, INK), rotate=40)
    return join(block(-240, -300, 480, 598, ENAMEL, 22), inset(-204, -264, 408, 524, ENAMEL, 16),
                (block(-120, y, 240, 15, darken(ENAMEL, 0.5), 7) for y in (-232, -204, -176)),
                shadowed(polygon([(-20, -110), (85, 72), (-125, 72)], INK, 18)),
                polygon([(-20, -110), (85, 72), (-125, 72)], soft(GOLD), 10),
                polygon([(-6, -62), (-56, 14), (-26, 14), (-38, 66), (16, -10), (-16, -10)], INK, 2),
                rect(-170, 176, 340, 44, hazard, 8),
                shadowed(block(146, -74, 48, 130, STEEL, 22), dx=3), box(170, -10, 16, 88, rounded(darken(STEEL, 0.35)), 8),
                (screw(x, y) for x in (-222, 222) for y in (-280, 276)))


def lever(up=True):
    """About its pivot."""
    tip = -1 if up else 1
    return join(move(0, 0, rect(-12, -170, 24, 170, rounded(STEEL), 8),
                     solid(rect(-27, -236, 54, 112, rounded(RED), 26), depth=5),
                     (line(-20, y, 20, y, darken(RED, 0.25), 3) for y in (-200, -180, -160)), rotate=90 + 73 * tip),
                solid(circle(-8, 0, 44, soft(darken(SLATE, 0.2))), depth=4), screw(8, 0, 13, GOLD))


def conduit(x, y, length):
    """The pipe that feeds the box, rising from the point."""
    return shadowed(rect(x - 7, y - length, 14, length, rounded(STEEL)),
                    (block(x - 13, y - rise, 26, 9, STEEL, 3) for rise in range(24, length, 80)), dx=3, dy=0, soft=2)


sprite("RTB_Inside_FuseBox.png", 152, 188, shadowed(move(0, 0, case(), lid(), scale=HALL_SCALE), dy=3, soft=2))
sprite("RTB_Inside_FuseBox_Handle.png", 60, 110, move(5, -3, lever(), scale=HALL_SCALE), origin=(0.1, 0.1))

# The yellow one also flies from the box as the fuse blows.
for name, colour in zip(("red", "yellow", "blue"), WIRE_COLOURS):
    particles(f"{name}WireTail.plist", "Particle_Sparkle.png", count=90, life=(0.55, 0.2), size=(36, 14), end_size=6,
              speed=(110, 70), gravity=(0, -260), spin=(0, 90), colour=lighten(colour, 0.2), end_colour=colour + "60")
