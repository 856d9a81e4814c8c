"""The close-up of the front wheel, its bolts and the drill."""

from chapters.journey.cars import *
from chapters.journey.tyre_repair.roadside import asphalt

HUB, ZOOM = (468.5, 417), 2.65
BOLT_HOLES = ((470.02, 445.9), (481, 415.95), (468.02, 387.99), (455.04, 418.94))
TYRE_CENTRE = (526.92, 411.95)

BODY = at(HUB[0] + 22 - ZOOM * AXLES[0], 240, bodywork(), scale=ZOOM)
BRAKE = at(*HUB, line(40, -20, 60, -190, SLATE, 16), (line(22 + i * 4, -78 - i * 24, 78 + i * 4, -86 - i * 24, GOLD, 9) for i in range(4)),
           ellipse(16, 0, 66, 92, SLATE), ellipse(0, 0, 66, 92, soft(CHROME)), ellipse(0, 0, 30, 44, ball(STONE)),
           stroke("M34-70Q66-30 58 26", GOLD, 24))
JACK = at(800, 262, contact_shadow(0, 0, 170), stroke("M0-10L-52-66L0-124L52-66Z", GOLD, 15), line(-78, -66, 84, -66, CHROME, 8),
          (circle(x, -66, 7, SLATE) for x in (-52, 52)), block(-46, -16, 92, 18, SLATE, 5), block(-26, -134, 52, 16, SLATE, 5))
# The loose bolts land on this mat.
MAT = on_board(polygon([(150, 218), (880, 218), (930, 96), (100, 96)], darken(TEAL, 0.2), 12),
               polygon([(150, 222), (880, 222), (930, 104), (100, 104)], soft(lighten(TEAL, 0.2)), 12),
               polygon([(160, 218), (870, 218), (916, 108), (114, 108)], "none", stroke=MINT, stroke_width=2.5, stroke_dasharray="10 8"))

# Seen from this close, the lay-by's kerb and hedge rise and hide the fence behind them.
VERGE = join((at(x, 452, bush(w, green)) for x, w, green in ((150, 330, PINE), (-50, 380, LEAF))),
             asphalt(440), (at(x, 462, block(0, 0, 158, 38, lighten(STONE, 0.3), 8)) for x in range(-150, 400, 160)),
             at(860, 350, contact_shadow(0, 0, 1560, 300, 0.75)))

cutout("Phase12_Puncture_Car.png", 522.93, 468.86, 1310, 940, VERGE, MAT, JACK, BODY, BRAKE)
# The rear of the wheel arch, which the tyre tucks under. The margin keeps the body's shading off the cut.
cutout("Phase12_Puncture_Car_Bonet.png", 723.6, 476.85, 330, 400, clip(at(690, 500, box(0, 0, 130, 210, WHITE)), cut(
    at(HUB[0] + 22, 240 + 58 * ZOOM, ellipse(0, 0, 78 * ZOOM, 84 * ZOOM, WHITE)), BODY)))


def turned_wheel(flat):
    """Steered a little towards the viewer, so that its tread shows on the right."""
    def side(x, paint):
        shape = "M-128 0A128 176 0 0 1 128 0C128 70 108 110 136 150Q146 172 116 172H-116Q-146 172-136 150C-108 110-128 70-128 0Z"
        return move(x, 0, path(shape, paint) if flat else ellipse(0, 0, 128, 176, paint))

    tread = join(side(x, darken(TYRE, 0.25)) for x in range(8, 81, 8))
    grooves = (stroke(f"M{x + 14:.0f} {y:.0f}l26 9l26-9", lighten(TYRE, 0.14), 5)
               for x, y in ((0.727 * dx, dy) for dx, dy in (polar(176, angle) for angle in range(16, 170, 8))))
    return at(*HUB, tread, clip(tread, grooves), side(0, ball(lighten(TYRE, 0.06))),
              flat and mirrored(stroke("M60 146Q96 134 118 152M82 120Q98 114 108 124", lighten(TYRE, 0.3), 4)),
              move(0, 0, circle(0, 0, 120, CREAM), circle(0, 0, 100, SLATE), circle(3, 0, 95, soft(CHROME)),
                   around(8, ellipse(0, -76, 10, 13, darken(SLATE, 0.3))), circle(0, 0, 54, ball(lighten(SLATE, 0.25))), scale=(0.73, 1)),
              not flat and (sparkle(-70, -120, 20), sparkle(-98, -84, 11))) + join(
        at(x, y, ellipse(0, 0, 7, 8, INK)) for x, y in BOLT_HOLES)


for n, flat in ((1, True), (2, False)):
    cutout(f"Phase12_Puncture_Tyre_{n}.png", *TYRE_CENTRE, 410, 366, turned_wheel(flat))

sprite("Phase12_Puncture_TyreBolt1.png", 26, 28, polygon([polar(11, 60 * i) for i in range(6)], darken(GOLD, 0.4), 1.5),
       polygon([polar(9.5, 60 * i) for i in range(6)], ball(GOLD), 0.5), circle(0, 0, 4.5, BUTTER))
sprite("Phase12_Puncture_TyreBolt2.png", 72, 52, outlined(move(
    0, 0, rect(-16, -8, 44, 16, soft(CHROME), 4), (line(x, -7, x + 3, 7, SLATE, 1.8) for x in range(-4, 25, 6)),
    block(-29, -16, 18, 32, GOLD, 4), (line(-27, y, -13, y, darken(GOLD, 0.3), 1.5) for y in (-6, 5)), rotate=-14), width=2.5))

# Drawn from the picture's top right corner: the socket works 35 below it.
sprite("Phase12_Puncture_TyreDrill.png", 170, 160, move(0, 35, outlined(
    rect(-40, -5, 30, 10, soft(CHROME)), block(-18, -10, 16, 20, CHROME, 3), block(-62, -17, 28, 34, SLATE, 8),
    block(-92, 22, 16, 24, RED, 6), solid(path("M-128 14H-90L-98 100H-138Z", GOLD), depth=4), path("M-126 36H-104L-109 90H-133Z", TYRE),
    block(-150, 92, 76, 28, TYRE, 8), rect(-138, 102, 26, 6, LEAF, 3),
    solid(path("M-142-29H-78Q-56-26-56-14V14Q-56 26-78 27H-142Q-164 24-164 0T-142-29Z", GOLD), depth=5),
    (line(x, -12, x, 10, darken(GOLD, 0.4), 3.5) for x in (-150, -141, -132)), heart(-96, 0, 24, BERRY), width=2.5)), origin=(1, 1))
