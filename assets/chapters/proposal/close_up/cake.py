"""The cake in the gift, its four candles, and what lights them and blows them out."""

import math

from kit import *

SPONGE = lighten(ROSE, 0.3)


def _rim(count, rx, ry, first=0, last=360):
    """Points round a level circle, from back to front; 0 degrees is nearest."""
    points = ((rx * math.sin(math.radians(a)), ry * math.cos(math.radians(a))) for a in spread(first, last, count))
    return sorted(points, key=lambda point: point[1])


def _drum(top, bottom, rx, ry, paint):
    return path(f"M{-rx} {top}V{bottom}A{rx} {ry} 0 0 0 {rx} {bottom}V{top}A{rx} {ry} 0 0 1 {-rx} {top}Z", paint)


# About the middle of its plate.
cutout("Ph18_Cake.png", 519, 192, 250, 210, at(
    519, 144, contact_shadow(0, 10, 244, 92, 0.45), ellipse(0, 5, 114, 44, darken(GOLD, 0.2)), ellipse(0, 0, 114, 44, linear(BUTTER, GOLD)),
    _drum(-84, -4, 96, 36, rounded(SPONGE)),
    (heart(x, y - 30, 17 - abs(x) / 16, BERRY) for x, y in _rim(7, 96, 36, -62, 62)),
    (circle(x, y - 5, 6.5, ball(CREAM)) for x, y in _rim(25, 96, 36, -90, 90)),
    solid(_drum(-84, -72, 97, 36, CREAM), (rect(x - 7, y - 84, 14, 24 + 8 * math.sin(x * 0.9), CREAM, 7) for x, y in _rim(13, 91, 35, -82, 82)), depth=2),
    ellipse(0, -84, 97, 37, radial(WHITE, CREAM)),
    (move(x, y - 86, circle(0, 1, 8.5, ball(BLUSH)), stroke("M-4 0Q0-6 4-1Q1 3-1 0", ROSE, 1.4)) for x, y in _rim(25, 87, 31)),
    (prop("strawberry", x, y, 27) for x, y in ((-68, -88), (68, -86), (-2, -66)))))


def _candle(height, colour):
    """Hangs from the tip of its wick."""
    return join(ellipse(0, height, 7.5, 3, GOLD), line(0, 1, 0, 9, INK, 2),
                rect(-5.5, 7, 11, height - 7, stripes(WHITE, colour, 12, 55), 3, stroke=darken(colour, 0.1), stroke_width=0.8),
                rect(1.5, 7, 4, height - 7, INK, 2, opacity=0.12))


cutout("Ph18_Candles.png", 517, 249, 120, 110, (at(x, y, _candle(height, colour)) for x, y, height, colour in (
    (465, 303, 63, TEAL), (569, 300, 61, ROSE), (492, 271, 56, RED), (537, 266, 53, TEAL))))

# The game shows the flame and its glow at half size.
_DROP = "M0 0C-30-4-20-42 0-82C20-42 30-4 0 0Z"
sprite("VwrUseItem13_2.png", 48, 84, path(_DROP, linear("#ff8a3c", GOLD, "#ff9d3c")), move(0, -3, path(_DROP, linear(BUTTER, WHITE)), scale=0.62),
       origin=(0.5, 0))
sprite("VwrUseItem13_3.png", 220, 220, glow(0, 8, 100, BUTTER, 0.7))

# The wick is 5 right of the centre and 26 below. The smoke ends as a heart, which stays.
for frame, (reach, curl, opacity) in enumerate(((0.35, 0, 0.9), (0.7, 0, 0.9), (1, 10, 0.85), (1, 16, 0.8), (1, 21, 0.7)), 1):
    wisp = [(5 + 7 * t * math.sin(8 * t - frame * 1.25), 26 - 62 * t) for t in spread(0, reach, 12)]
    sprite(f"Ph18_FogAnimation_{frame}.png", 60, 130, fade(opacity, blur(0.7, stroke(curve(wisp), WHITE, 3 - frame * 0.3), heart(
        wisp[-1][0], wisp[-1][1] - curl * 0.42, curl, WHITE) if curl else None)))

# The strip lies where the head of a match passes when it strikes.
cutout("Ph18_Machise2.png", 809, 324, 220, 124, at(832, 297, shadowed(outlined(
    polygon([(-60, -76), (60, -76), (67, -22), (-67, -22)], soft(CREAM), 2),
    polygon([(-53, -70), (53, -70), (58, -27), (-58, -27)], soft(TEAL), 1), prop("fire", -40, -49, 26), text("Matches", 14, -47, 18, CREAM),
    block(-69, -22, 138, 44, GOLD, 3), rect(-61, -15, 122, 30, dots(darken(WALNUT, 0.35), WALNUT, 7), 3), width=3), dy=3, soft=2)))
cutout("Ph18_Machise1.png", 809, 324, 220, 124, at(832, 297, shadowed(outlined(
    polygon([(-112, -72), (-50, -72), (-50, -18), (-119, -18)], darken(OAK, 0.4), 2),
    (line(x, y, -50, y, lighten(OAK, 0.5), 6) + ellipse(x, y, 8, 5, ball(RED)) for x, y in ((-100, -65), (-104, -54), (-101, -43), (-106, -32))),
    block(-121, -20, 70, 40, CREAM, 3), width=3), dy=3, soft=2)))

# Its head fills the top left corner, which is what strikes and lights.
picture("Zq_MatchBoxSali.png", 90, 98, outlined(
    line(12, 12, 83, 91, OAK, 9), line(12, 11, 83, 90, lighten(OAK, 0.5), 5), move(11.5, 12, ellipse(0, 0, 8, 11, ball(RED)), rotate=-42), width=1.5))
particles("BrasqFirePArticle.plist", "Particle_Puff.png", count=50, life=(0.4, 0.1), size=(36, 6), end_size=8, angle=(90, 8),
          speed=(75, 20), gravity=(0, 120), area=(3, 4), colour="#ff9a30e0", end_colour="#ff4a1040", additive=True)

# A breath from Maria's side, which runs on towards the candles.
_GUSTS = "M104-40Q60-16-10-20A15 15 0 1 1 4-42M110-20Q50 10-62 4A16 16 0 1 1-52-24M100 4Q56 28-14 28A13 13 0 1 0-3 48"
for frame, drift in enumerate((10, -20), 1):
    sprite(f"Ph18_BlowAni_{frame}.png", 260, 130, move(drift, 0, outlined(
        stroke(_GUSTS, TEAL, 6), heart(-90, 22, 22, ROSE, -14), heart(-56, 40, 15, ROSE, 12), width=3)))
sprite("Ph18_Blow.png", 170, 64, title("Blow", 46, TEAL))
