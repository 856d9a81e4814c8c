"""The close-up of the front wheel, its bolts and the drill."""

from chapters.journey.cars import *
from chapters.journey.tyre_repair.roadside import asphalt, cone

HUB, ZOOM = (468.5, 417), 2.65
BOLT_HOLES = ((470.02, 445.9), (481, 415.95), (468.02, 387.99), (455.04, 418.94))
TYRE_CENTRE = (526.92, 411.95)

BODY = at(HUB[0] + 22 - ZOOM * AXLES[0], 240, bodywork(), scale=ZOOM)
WHEEL_WELL = at(HUB[0] + 22, 240 + 56 * ZOOM, path("M-208 0A208 226 0 0 1 208 0Z", WHITE))
SUSPENSION = clip(WHEEL_WELL, at(
    *HUB, (stroke(f"M{22 - r} 30A{r} {r + 20} 0 0 1 {22 + r} 30", TYRE, 7) for r in (130, 175)),
    stroke("M60 14L240-30M60-30L240-76", darken(SLATE, 0.35), 18), line(40, -20, 66, -220, darken(SLATE, 0.35), 18),
    (line(22 + i * 3, -70 - i * 22, 78 + i * 3, -80 - i * 22, GOLD, 9) for i in range(4))))
BRAKE = at(*HUB, ellipse(16, 0, 66, 92, SLATE), ellipse(0, 0, 66, 92, soft(CHROME)), ellipse(0, 0, 30, 44, ball(STONE)),
           stroke("M34-70Q66-30 58 26", GOLD, 24))
JACK = at(800, 262, contact_shadow(0, 0, 190, 30, 0.6),
          stroke("M0-12L-56-66L0-122L56-66Z", darken(GOLD, 0.3), 20), stroke("M0-14L-56-68L0-124L56-68Z", GOLD, 14),
          rect(-84, -71, 176, 9, soft(CHROME), 4), (line(x, -70, x + 3, -63, SLATE, 1.4) for x in range(-40, 41, 7)),
          stroke("M90-66H104V-36H122", CHROME, 7), block(118, -43, 30, 15, RED, 7),
          mirrored(circle(56, -67, 10, ball(SLATE)), circle(56, -67, 4, CHROME)),
          block(-52, -20, 104, 22, SLATE, 6), circle(0, -12, 4, CHROME), block(-28, -134, 56, 20, SLATE, 5))


def _mat(inset, drop, paint, r=0, **more):
    return polygon([(30 + 1.5 * inset, 216 - inset - drop), (880 - 1.5 * inset, 216 - inset - drop),
                    (950 - 2 * inset, 62 + inset - drop), (-40 + 2 * inset, 62 + inset - drop)], paint, r, **more)


# The drill stands on this mat, and the loose bolts land on it.
MAT = join(on_board(blur(4, _mat(0, 10, INK, 12, opacity=0.35)), _mat(0, 6, darken(TEAL, 0.25), 12),
                    _mat(0, 0, soft(lighten(TEAL, 0.15)), 12),
                    _mat(0, 0, pattern(44, 22, stroke("M0 0L44 22M44 0L0 22", WHITE, 1.5, opacity=0.13)), 12),
                    _mat(4, 0, "none", stroke=MINT, stroke_width=2.5, stroke_dasharray="10 8")),
           at(420, 118, move(0, 0, heart(0, 0, 90, AQUA), heart(0, 0, 66, "none", stroke=CREAM, stroke_width=3, stroke_dasharray="7 6"), scale=(1, 0.55))))

# Seen from this close, the lay-by's kerb and hedge rise and hide the fence behind them.
VERGE = join(on_board(rect(BOARD_LEFT - 10, 440, 420, 90, darken(PINE, 0.25))),
             (at(x, 452, bush(w, green)) for x, w, green in ((150, 330, PINE), (-50, 380, LEAF))),
             asphalt(440), (at(x, 462, block(0, 0, 158, 38, lighten(STONE, 0.3), 8)) for x in range(-150, 400, 160)),
             at(860, 350, contact_shadow(0, 0, 1560, 300, 0.75)), at(510, 250, contact_shadow(0, 0, 480, 50, 0.7)))

cutout("Phase12_Puncture_Car.png", 522.93, 468.86, 1310, 940, VERGE, MAT, at(-20, 290, cone()), JACK, BODY, SUSPENSION, BRAKE)
# The rear of the wheel arch, which the tyre tucks under. The margin keeps the body's shading off the cut.
cutout("Phase12_Puncture_Car_Bonet.png", 723.6, 476.85, 330, 400, clip(at(690, 500, box(0, 0, 130, 210, WHITE)), cut(
    at(HUB[0] + 22, 240 + 58 * ZOOM, ellipse(0, 0, 78 * ZOOM, 84 * ZOOM, WHITE)), BODY)))


def turned_wheel(flat):
    """Steered a little towards the viewer, so that its tread shows on the right."""
    def side(x, paint):
        shape = ("M-128 0A128 176 0 0 1 128 0C128 40 122 66 124 88C126 110 148 120 148 144Q148 172 100 172H-100"
                 "Q-148 172-148 144C-148 120-126 110-124 88C-122 66-128 40-128 0Z")
        return move(x, 0, path(shape, paint) if flat else ellipse(0, 0, 128, 176, paint))

    tread = join(side(x, darken(TYRE, 0.25)) for x in range(8, 81, 8))
    grooves = (stroke(f"M{x + 14:.0f} {y:.0f}l26 9l26-9", lighten(TYRE, 0.14), 5)
               for x, y in ((0.727 * dx, dy) for dx, dy in (polar(176, angle) for angle in range(16, 170, 8))))
    creases = "M-112 104Q-92 130-40 138Q0 142 40 138Q92 130 112 104M-126 136Q-104 152-70 154M126 136Q104 152 70 154"
    return at(*HUB, tread, clip(tread, grooves), side(0, ball(lighten(TYRE, 0.06))),
              stroke("M-106 40A108 148 0 1 1 106 40" if flat else "M-108 0A108 148 0 1 1-108 1", darken(TYRE, 0.2), 3, opacity=0.6),
              flat and (stroke(creases, darken(TYRE, 0.4), 6), move(0, 5, stroke(creases, lighten(TYRE, 0.25), 3))),
              move(0, 0, circle(0, 0, 120, CREAM), circle(0, 0, 100, SLATE), circle(3, 0, 95, soft(CHROME)),
                   around(8, ellipse(0, -76, 10, 13, darken(SLATE, 0.3))), circle(0, 0, 54, ball(lighten(SLATE, 0.25))), scale=(0.73, 1)),
              not flat and (sparkle(-70, -120, 20), sparkle(-98, -84, 11))) + join(
        at(x, y, ellipse(0, 0, 7, 8, INK)) for x, y in BOLT_HOLES)


for n, flat in ((1, True), (2, False)):
    cutout(f"Phase12_Puncture_Tyre_{n}.png", *TYRE_CENTRE, 420, 366, turned_wheel(flat))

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
