"""The inner tube on a picnic rug, its two punctures at each stage, and the tools that mend them."""

import math

from chapters.journey.cars import *

CENTRE, RADIUS = (612, 438), 250
RUBBER = "#5d5878"
PUNCTURES = {2: (411, 289), 1: (805, 599)}  # by the number in their pictures' names


def _spanner(length):
    head = cut(box(0, -10, 13, 26, WHITE, 3), circle(0, 0, 16, CHROME))
    return shadowed(box(0, 0, 13, length, rounded(CHROME), 5), (move(0, 0, move(0, -length / 2, head), rotate=angle) for angle in (0, 180)),
                    dy=2, soft=1.5, opacity=0.6)


SCREWDRIVER = shadowed(rect(-3, -84, 6, 100, rounded(CHROME), 2), rect(-12, 10, 24, 70, rounded(GOLD), 11),
                       mirrored(line(4, 26, 4, 68, darken(GOLD, 0.25), 2.5)), dy=2, soft=1.5, opacity=0.6)
# Open, and seen from above like the rug.
TOOLBOX = join(shadowed(solid(box(0, 0, 150, 270, RED, 16), depth=5), dx=4, dy=8), box(0, 0, 128, 248, darken(RED, 0.5), 9),
               box(2, -26, 120, 188, darken(RED, 0.32), 7), box(2, 98, 120, 46, darken(RED, 0.32), 7),
               (box(-77, y, 10, 32, soft(CHROME), 3) for y in (-70, 70)),
               move(-36, -26, _spanner(140)), move(2, -18, _spanner(104), rotate=4), move(40, -24, SCREWDRIVER),
               (move(x, y, polygon([polar(11, 60 * i + x) for i in range(6)], soft(CHROME), 1), circle(0, 0, 5, darken(RED, 0.5)))
                for x, y in ((-38, 100), (-10, 92), (14, 104), (42, 96))))

background(
    "Phase12_Puncture_bg2.png", rect(0, 0, WIDTH, HEIGHT, radial("#a5d97c", LEAF, r=0.8)),
    scatter(0, 0, WIDTH, HEIGHT, 240, lambda x, y, chance: (
        flower(x, y, chance.uniform(8, 13), chance.choice((WHITE, BLUSH)), GOLD) if chance.random() < 0.22
        else stroke(f"M{x - 9:.0f} {y - 9:.0f}l6 12l3-17l4 17l7-12", PINE, 2.6, opacity=0.45))),
    at(620, 420, (line(x, -378, x, 378, CREAM, 4) for x in range(-410, 411, 14)), box(4, 7, 850, 730, INK, 18, opacity=0.2),
       box(0, 0, 850, 730, gingham(CREAM, mix(PEACH, BLUSH), 68), 18),
       box(0, 0, 816, 696, "none", 10, stroke=ROSE, stroke_width=4, stroke_dasharray="14 10"), rotate=-3),
    at(1036, 190, TOOLBOX, rotate=12))


def _sagging(radius):
    """Path data for a circle that has lost its shape."""
    def sag(angle):
        return 6 * math.sin(3 * angle + 1) + 4 * math.sin(7 * angle + radius / 16)

    return curve((polar(radius + sag(math.radians(angle)), angle) for angle in range(0, 360, 12)), closed=True)


# The valve points inwards, its mouth where the pump's nozzle comes to rest.
VALVE = at(484, 460, block(-96, -17, 48, 34, darken(RUBBER, 0.2), 8), rect(-52, -7, 58, 14, soft(GOLD), 3),
           (line(x, -6, x, 6, darken(GOLD, 0.35), 1.6) for x in (-6, -12, -18)), block(-46, -11, 11, 22, GOLD, 3))
LIMP = at(*CENTRE, shadowed(solid(path(_sagging(RADIUS + 52) + _sagging(RADIUS - 52), RUBBER, fill_rule="evenodd"), depth=7), dy=4),
          blur(5, stroke(_sagging(RADIUS), darken(RUBBER, 0.25), 26),
               (stroke(_sagging(RADIUS + side), lighten(RUBBER, 0.16), 13) for side in (-33, 33))),
          (move(0, 0, stroke(f"M0 {-RADIUS - 36}q{bend} 26 2 50", darken(RUBBER, 0.3), 4),
                stroke(f"M6 {-RADIUS - 30}q{bend} 22 2 42", lighten(RUBBER, 0.2), 2.5),
                stroke(f"M26 {40 - RADIUS}q{-bend} -16 0-32", darken(RUBBER, 0.3), 3), rotate=angle)
           for angle, bend in ((8, 14), (76, -12), (104, 14), (138, -14), (172, 12), (200, -12), (292, 14), (328, -12))))
FIRM = at(*CENTRE, shadowed(circle(0, 0, RADIUS + 62, radial(
    (RUBBER, 0, 0.598), (darken(RUBBER, 0.4), 1, 0.602), (RUBBER, 1, 0.69), (lighten(RUBBER, 0.25), 1, 0.8), (RUBBER, 1, 0.91),
    (darken(RUBBER, 0.4), 1, 1))), dy=9, soft=6),
    stroke("M-238-112A263 263 0 0 1-70-254M196 136A238 238 0 0 1 104 214", WHITE, 11, opacity=0.45), sparkle(-30, -262, 22))
cutout("P12_Puncture_Tube1.png", 625.81, 427.93, 690, 690, VALVE, LIMP)
cutout("P12_Puncture_Tube2.png", 636.8, 429.92, 710, 690, VALVE, FIRM)

MUD = "#a9764f"
sprite("Phase11_Puncture_Tyre_puncture.png", 84, 80,
       blob([polar(30 - 9 * (i % 2) + i % 3 * 3, 30 * i) for i in range(12)], radial(OAK, MUD)),
       (circle(*polar(35, angle), 3, MUD) for angle in (20, 140, 215, 290)), star(0, 0, 11, INK, 6, 0.45))


def patch():
    return join(box(0, 0, 82, 68, CORAL, 24), solid(box(0, 0, 72, 58, ROSE, 20), depth=3),
                box(0, 0, 60, 46, "none", 15, stroke=CREAM, stroke_width=2, stroke_dasharray="5 4"), heart(0, 1, 28, CREAM))


SCUFF = circle(0, 0, 42, radial((STONE, 0.95), (STONE, 0.8, 0.7), (STONE, 0))) + scatter(
    -25, -24, 50, 48, 26, lambda x, y, chance: line(x - 6, y + 3, x + 6, y - 3, chance.choice((WHITE, SLATE)), 1.4)) + star(0, 0, 8, INK, 6, 0.45)
GLUE = (blob([polar(28 + 3 * (i % 2), 45 * i) for i in range(8)], ball(GOLD), opacity=0.88)
        + stroke("M-19-6Q-16-18-4-20", WHITE, 4, opacity=0.85))

for n, dust, glue, strip in ((2, (417.16, 297.14), (413.16, 292.15), (427.14, 292.15)),
                             (1, (802.52, 599.65), (805.52, 599.65), (801.52, 591.66))):
    cutout(f"P12_PunctureTyreDust_{n}.png", *dust, 100, 100, at(*PUNCTURES[n], SCUFF))
    cutout(f"Phase11_Puncture_Tyre_Glue{n}.png", *glue, 70, 70, at(*PUNCTURES[n], GLUE))
    cutout(f"P12_PunctureTyrePati_{n}.png", *strip, 124, 110, at(*PUNCTURES[n], patch(), rotate=48))

# Point at the origin, head above it. The pliers take a nail by its picture's left edge.
NAIL = outlined(polygon([(-5.5, -42), (5.5, -42), (5, -9), (0, 1), (-5, -9)], rounded(lighten(SLATE, 0.4)), 0.5, stroke=INK, stroke_width=1),
                (line(-4, y, 4, y + 2, SLATE, 1.4) for y in (-34, -29, -24)),
                box(0, -44, 28, 8, soft(lighten(SLATE, 0.55)), 3, stroke=INK, stroke_width=1), width=2.2)
cutout("Phase11_Puncture_TyreKhili_2.png", 403.18, 283.17, 84, 66, at(412, 288, NAIL, rotate=-118))
cutout("Phase11_Puncture_TyreKhili_1.png", 801.52, 621.61, 40, 62, at(805, 598, NAIL, rotate=-4))

# Tools, upright about their middles.
PLIERS = join(mirrored(stroke("M6-18Q34 20 24 82", SLATE, 9), stroke("M20 8Q33 42 24 84", darken(RED, 0.2), 17), stroke("M19 8Q31 42 22 83", RED, 11),
                       path("M4-92Q20-78 21-44Q22-24 6-12L0-40L7-62Z", soft(CHROME), stroke=SLATE, stroke_width=2, stroke_linejoin="round")),
              circle(0, -28, 16, ball(CHROME), stroke=SLATE, stroke_width=2), circle(0, -28, 5, SLATE))
TOWEL = join(move(4, 5, box(0, 0, 96, 84, darken(AQUA, 0.2), 14), rotate=4),
             move(0, 0, solid(box(0, 0, 96, 84, dots(AQUA, lighten(AQUA, 0.3), 12), 14), depth=5),
                  (box(0, y, 96, 6, WHITE) for y in (16, 27)), heart(0, -14, 28, WHITE), rotate=-8))
BRUSH = join(rect(-54, -4, 108, 32, BUTTER, 4), (line(x, 0, 1.06 * x, 30, darken(GOLD, 0.15), 2.5) for x in spread(-52, 52, 16)),
             stroke("M-34-16Q-34-36-14-36H14Q34-36 34-16", WALNUT, 11), block(-60, -20, 120, 24, OAK, 12))
GUM = join(polygon([(-3, 92), (3, 92), (9, 56), (-9, 56)], rounded(CREAM), 1), block(-13, 46, 26, 14, RED, 3),
           solid(path("M-29-72H29L23 34Q20 48 0 48T-23 34Z", rounded(GOLD)), depth=3), block(-31, -82, 62, 13, darken(GOLD, 0.12), 3),
           box(0, -14, 36, 78, CREAM, 9), move(0, -14, text("GUM", 0, 0, 24, BERRY), rotate=-90))

# The pliers bite at the top left corner; the gum's nozzle is at the bottom left, where its drop hangs.
sprite("PuncturePanelToolUse_1_1.png", 150, 156, outlined(move(-6, -4, PLIERS, rotate=-45), width=2.5))
sprite("PuncturePanelToolUse_2.png", 120, 112, outlined(TOWEL, width=2.5))
sprite("PuncturePanelToolUse_3.png", 132, 92, outlined(BRUSH, width=2.5))
sprite("PuncturePanelToolUse_4.png", 168, 124, outlined(move(-2, 4, GUM, rotate=58, scale=0.88), width=2.5))
sprite("PuncturePanelToolUse_4_1.png", 32, 42, path("M15-20Q8 0 4 10A10 10 0 1 1-9-3Q4-9 15-20Z", ball(GOLD)))
sprite("PuncturePanelToolUse_5.png", 92, 78, outlined(patch(), width=2.5))

for n, (colour, art, scale, turn) in enumerate(((SKY, PLIERS, 0.45, -45), (BUTTER, TOWEL, 0.58, 0), (MINT, BRUSH, 0.6, -14),
                                                (LILAC, GUM, 0.48, 50), (SKY, patch(), 0.76, -12)), 1):
    # The game puts these 4 left of the panel's middle.
    sprite(f"PuncturePanelTool_{n}.png", 108, 98, move(4, 0, card(98, 94, move(0, 0, art, scale=0.94 * scale, rotate=turn), colour=colour)))

# A foot pump, low because only its lower 66 can be grabbed. Its nozzle is 28 above the bottom left corner.
sprite("Phase12_Puncture_TyrePump.png", 240, 100, outlined(
    stroke("M20-28C52-28 40-10 70-22", TYRE, 9), block(2, -38, 24, 20, GOLD, 4), block(58, -15, 176, 12, SLATE, 5),
    line(150, -34, 196, -48, CHROME, 9), move(66, -24, block(0, -19, 104, 36, RED, 14), rect(78, -19, 9, 35, CREAM), rotate=-9),
    stroke("M172-12L200-70", SLATE, 10), move(198, -76, block(-34, -9, 68, 17, TEAL, 7), rotate=-12),
    circle(104, -64, 26, GOLD), circle(104, -64, 20, WHITE), stroke("M90-68A15 15 0 0 1 104-79", LEAF, 4), stroke("M108-78A15 15 0 0 1 118-68", RED, 4),
    line(104, -62, 96, -73, INK, 2.5), circle(104, -62, 3, INK), width=2.5), origin=(0, 0))
