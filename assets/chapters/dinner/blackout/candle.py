"""The hall by candlelight: the hand that holds the candle, the matches, and blowing it out."""

import math

from chapters.dinner.common.fuse_box import conduit
from chapters.dinner.door_bell.hall import coat_rack, hall_shell
from characters import ALBERT
from kit import *
from shared.blowing import blowing

WICK = (548, 570)
DARK = darken(NIGHT, 0.55)
SKIN, SLEEVE = ALBERT.colouring.skin, "#0f93ba"

background("CandleBurning_BG.png", hall_shell(70), conduit(*to_canvas(872, 630), 140),
           at(40, 590, coat_rack(), scale=1.2), at(330, 470, framed(110, 84, view(110, 84, "day"))),
           at(1078, 600, framed(96, 126, prop("rose", 0, 0, 70), colour=ROSE, oval=True)),
           at(900, 20, drawers(420, 272, OAK, 3, 2), move(165, -272, vase_of("tulip", 170))), room_light(0.22))


def gloom(name, *stops):
    """Darkness round the candle."""
    background(name, at(WICK[0] + 60, WICK[1] + 20, circle(0, 0, 960, radial(*stops))))


gloom("CandleBurning_DarkBG.png", (DARK, 0.66), (DARK, 0.84))
gloom("CandleBurning_GlowFullScreen.png", (GOLD, 0.2), (mix(CORAL, DARK, 0.6), 0.3, 0.28), (DARK, 0.62, 0.6), (DARK, 0.84))
gloom("CandleBurning_DarkBg_Up.png", (DARK, 0.06), (DARK, 0.16, 0.3), (DARK, 0.5))

# About the middle of the fist; the picture's size puts the game's flame on the wick.
ARM = move(-84, 44, solid(path("M30-40L-70-44V46L30 40Z", soft(SKIN)), depth=7),
           solid(path("M-70-60C-260-84-520-104-820-120V130C-520 110-260 88-70 62Z", soft(SLEEVE)), depth=14),
           stroke("M-110-44C-280-64-520-80-820-92", lighten(SLEEVE, 0.3), 12, opacity=0.5),
           stroke("M-110 42C-280 62-520 80-820 96", GOLD, 2.5, stroke_dasharray="9 8"),
           stroke("M-150-40q-50 10-90-6M-330 50q-60-24-120-8M-170 34q-30-12-62-6", darken(SLEEVE, 0.18), 5),
           block(-54, -50, 26, 102, CREAM, 9), solid(rect(-106, -66, 58, 134, soft(lighten(SLEEVE, 0.2)), 14)), knob(-77, 34, r=9),
           rotate=-24)
FIST = join(solid(blob([(-92, 4), (-56, -44), (0, -52), (40, -30), (42, 48), (0, 72), (-66, 72)], soft(SKIN)), depth=8),
            move(0, 120, solid(rect(-27, -306, 54, 306, rounded(ROSE), 8), depth=4),
                 path("M-27-300Q0-312 27-300V-268q-7 12-13 0v-8q-7-8-12 2v26q-8 16-15 0v-28q-7 8-14 0Z", lighten(BLUSH, 0.3)),
                 ellipse(0, -302, 26, 7, lighten(BLUSH, 0.6)), stroke("M0-302q-2-12 2-20", INK, 4)),
            (solid(rect(left, y, 52 - left - inset, 30, soft(SKIN), 15, stroke=ALBERT.colouring.skin_edge, stroke_width=1.5), depth=4)
             for left, y, inset in ((-14, 46, 9), (-24, 19, 3), (-28, -8, 0), (-24, -35, 2))),
            solid(path("M-78 0C-70-44-40-66 2-64C24-62 24-36 2-34C-22-32-32-22-36 0Q-52 26-78 0Z", soft(SKIN)), depth=4),
            ellipse(3, -50, 10, 8, lighten(SKIN, 0.5)))
cutout("CandleBurning_HandWithCandle.png", 244, 303, 776, 700, at(WICK[0], 372, ARM, FIST))

DROP = "M0 46C-34 42-24 0 0-48C24 0 34 42 0 46Z"
sprite("CandleBurning_CandleDFlame.png", 60, 100, path(DROP, linear("#ff8a3c", GOLD, "#ff9d3c")),
       move(0, 14, path(DROP, linear(BUTTER, WHITE)), scale=0.62), ellipse(0, 40, 7, 5, SKY, opacity=0.7))
sprite("CandleBurning_CandleGlow.png", 340, 340, glow(0, 14, 156, BUTTER, 0.6))

# Shown at a fifth of its opacity, 10 left of and 10 below the wick.
for frame in range(31):
    age = frame / 30
    wisp = [(10 + (3 + 26 * t) * math.sin(9 * t - 11 * age) * min(1, 5 * t), -14 - 180 * t)
            for t in spread(max(0, 2 * age - 1.05), min(1, 0.2 + 2.4 * age), 24)]
    sprite(f"Candle_Burning_BlowSmoke_{frame + 1}.png", 120, 220, fade(min(1, 3 * (1 - age)), (
        line(*a, *b, "#140c1e", 7 - 0.11 * b[1]) for a, b in zip(wisp, wisp[1:]))), origin=(0.5, 0))

# The strip lies where the head of the match passes; the open tray is the picture's left 50.
MATCH_HEAD = RED
SLEEVE_BOX = join(polygon([(-44, -52), (104, -52), (108, 6), (-50, 6)], soft(GOLD), 2),
                  polygon([(-34, -45), (94, -45), (97, -1), (-38, -1)], soft(TEAL), 1),
                  prop("fire", -16, -24, 32), text("Matches", 46, -22, 21, CREAM),
                  block(-52, 6, 162, 36, darken(GOLD, 0.12), 3), rect(-42, 12, 144, 22, dots(darken(WALNUT, 0.35), WALNUT, 7), 3))
TRAY = join(polygon([(-100, -48), (-30, -48), (-30, 8), (-106, 8)], darken(OAK, 0.4), 2),
            (line(x, y, -30, y, lighten(OAK, 0.5), 6) + ellipse(x, y, 8, 5, ball(MATCH_HEAD))
             for x, y in ((-88, -41), (-92, -30), (-89, -19), (-94, -8), (-92, 2))), block(-108, 8, 80, 32, CREAM, 3))
for number, tray in enumerate((None, TRAY), 1):
    sprite(f"CandleBurning_Machis_Box{number}.png", 228, 124, contact_shadow(28, 43, 170, 22), outlined(tray, SLEEVE_BOX, width=2.5))
picture("CandleBurning_Machis_Stick1.png", 44, 124, outlined(
    line(11, 18, 36, 116, OAK, 9), line(10, 18, 35, 116, lighten(OAK, 0.5), 5), move(11, 17, ellipse(0, 0, 8, 13, ball(MATCH_HEAD)), rotate=-14),
    width=1.5))

particles("Prtcl_FuseBoxSmoke.plist", "Particle_Puff.png", count=48, life=(2.4, 0.5), size=(44, 12), end_size=(130, 30),
          angle=(84, 14), speed=(60, 16), area=(22, 4), colour="#1c1424f0", end_colour="#3a304420")

# Tall enough that the label, which the game hangs below it, clears the fuse box.
for frame in (1, 2):
    sprite(f"CandleBlow_Hint_Anim{frame}.png", 340, 260, blowing(-16, 30, 74, 46 + 12 * frame))
