"""The hall by candlelight: the hand that holds the candle, the matches, and blowing it out."""

import math

from chapters.dinner.common.fuse_box import conduit
from chapters.dinner.door_bell.hall import coat_rack, hall_shell
from characters import ALBERT, MARIA, Figure, portrait
from characters.gestures import HAPPY, PLEASED
from kit import *
from shared.blowing import blowing

WICK = (548, 570)
DARK = darken(NIGHT, 0.55)
SKIN, SLEEVE = ALBERT.colouring.skin, "#0f93ba"


def umbrella(colour):
    return join(stroke("M0-150V-196a13 13 0 0 0-26 0", WALNUT, 7), polygon([(0, -160), (17, -140), (6, 0), (-6, 0), (-17, -140)], rounded(colour), 2))


def sleeping_cat():
    fur, stripe = mix(OAK, CORAL, 0.3), mix(WALNUT, CORAL, 0.35)
    return join(contact_shadow(0, 0, 130, 14), solid(path("M-40 0C-50-62 56-68 56-16Q56 0 40 0Z", soft(fur)), depth=4),
                (stroke(f"M{x} {y}q6 7 4 16", stripe, 4) for x, y in ((2, -47), (17, -47), (32, -42))),
                stroke("M50-10Q50 4 4-2", stripe, 12), stroke("M10-1.5L2-2", CREAM, 12), ellipse(-46, -3, 13, 6, CREAM),
                move(-30, -22, mirrored(polygon([(7, -16), (21, -28), (22, -8)], fur, 2), polygon([(13, -16), (19, -22), (20, -12)], BLUSH)),
                     ellipse(0, 0, 26, 20, ball(fur)), ellipse(0, 9, 12, 8, CREAM), heart(0, 5, 6, ROSE),
                     mirrored(stroke("M6-2q5 5 11 0", INK, 2), stroke("M13 8l17-1M13 11l15 4", CREAM, 1.2)), rotate=-10))


BENCH = join(table(250, 104, CREAM), shadowed(block(-116, -132, 232, 30, ROSE, 14), dy=2, soft=2), move(-62, -160, cushion(84, GOLD), rotate=-8),
             move(52, -128, sleeping_cat()),
             standing("womans-boot", -40, 2, 70), standing("running-shoe", 44, 6, 70))
UMBRELLAS = join(contact_shadow(0, 0, 110), move(-2, -14, umbrella(BERRY), rotate=-7), move(0, -6, umbrella(LILAC), rotate=7, flip=True),
                 solid(rect(-34, -104, 68, 104, rounded(GOLD), 10), depth=4), heart(0, -52, 28, CREAM))



def photo(who, pose, colour, mount):
    return framed(84, 100, box(0, 0, 84, 100, mount), portrait(Figure(who, pose), 0, 2, 54), colour=colour)


# The wall stays plain behind the flame and behind the black word that the game writes to the right of it.
background("CandleBurning_BG.png", hall_shell(70), conduit(*to_canvas(872, 630), 140),
           at(300, 500, window(190, 290, view(190, 290, "night"), panes=(2, 3), arched=True), standing("potted-plant", -34, 150, 74)),
           at(300, 700, curtains(310, 400, ROSE)), at(-128, 736, bunting(262, 26)), at(470, 736, bunting(390, 24)), at(886, 736, bunting(266, 24)),
           at(-52, 572, photo(MARIA, HAPPY(tilt=5), GOLD, MINT)), at(66, 590, photo(ALBERT, PLEASED, TEAL, BLUSH)),
           at(6, 452, coat_rack(), scale=1.1), at(430, 26, rug(620, 56, BERRY)), at(0, 40, BENCH), at(670, 40, UMBRELLAS, scale=0.9),
           at(1078, 600, framed(96, 126, prop("rose", 0, 0, 70), colour=ROSE, oval=True)),
           at(930, 20, drawers(400, 272, CREAM, 3, 2, fronts=AQUA), move(150, -272, vase_of("tulip", 170))), room_light(0.22))


def gloom(name, *stops):
    """Darkness round the candle."""
    background(name, at(WICK[0] + 60, WICK[1] + 20, circle(0, 0, 960, radial(*stops))))


gloom("CandleBurning_DarkBG.png", (DARK, 0.66), (DARK, 0.84))
gloom("CandleBurning_GlowFullScreen.png", (GOLD, 0.2), (mix(CORAL, DARK, 0.6), 0.3, 0.28), (DARK, 0.62, 0.6), (DARK, 0.84))
gloom("CandleBurning_DarkBg_Up.png", (DARK, 0.06), (DARK, 0.16, 0.3), (DARK, 0.5))

def along_arm(*body):
    """Drawn level about the wrist, with the elbow to the left."""
    return move(-66, 72, body, rotate=-52)


CREASE = ALBERT.colouring.skin_edge
FOREARM = solid(along_arm(path("M20-41C-50-36-120-66-230-68V68C-130 66-50 38 20 42Z", SKIN)),
                path("M-104 56C-104 10-84-36-40-50L20-44L34 60C10 78-16 84-32 98Z", SKIN), depth=9, shade=0.16)
WATCH = along_arm(block(-50, -47, 27, 94, WALNUT, 8), circle(-36, -6, 24, ball(GOLD)), circle(-36, -6, 18, CREAM), stroke("M-36-19V-6l9 4", INK, 2.5))
CUFFED_SLEEVE = along_arm(
    solid(path("M-230-76C-300-98-400-106-520-108V108C-400 104-300 96-230 76Z", soft(SLEEVE)), depth=12),
    stroke("M-262 62C-330 78-420 86-520 88", GOLD, 2.5, stroke_dasharray="9 8"),
    stroke("M-268-50q-40-2-76-22M-270 8q-44 12-92 2", darken(SLEEVE, 0.2), 5),
    shadowed(solid(rect(-256, -86, 66, 172, soft(lighten(SLEEVE, 0.32)), 24), depth=6), dx=4, dy=2, soft=3),
    stroke("M-226-78q10 78 0 156", darken(SLEEVE, 0.05), 3))
WAX = lighten(BLUSH, 0.3)
CANDLE = join(solid(rect(-26, -186, 52, 300, stripes(ROSE, lighten(ROSE, 0.3), 34, rotate=55), 8), depth=7),
              path("M-27-180Q0-192 27-180V-148q-7 12-13 0v-8q-7-8-12 2v26q-8 16-15 0v-28q-7 8-14 0Z", WAX),
              ellipse(0, -182, 26, 7, lighten(WAX, 0.5)), stroke("M0-182q-2-12 2-20", INK, 4),
              path("M-52-88Q-40-64 0-64Q40-64 52-88Q0-72-52-88Z", rounded(GOLD)), stroke("M-52-88Q0-72 52-88", lighten(GOLD, 0.45), 5))
FINGERS = join(
    (move(0, y, solid(rect(left, -15, right - left, 30, SKIN, 15, stroke=CREASE, stroke_width=1.5), depth=4, shade=0.16),
          box(left + 13, 0, 14, 14, lighten(SKIN, 0.45), 6), rotate=-8)
     for left, right, y in ((-12, 42, 62), (-26, 48, 36), (-32, 52, 8), (-26, 49, -20))),
    stroke("M-40-22Q-36 22-62 48", CREASE, 2.5),
    path("M-88-4C-74-42-42-62 0-60C24-58 22-32 0-32C-20-31-34-26-42-16Z", SKIN), stroke("M-44-55Q-22-62 0-60C24-58 22-32 0-32C-20-31-34-28-40-22", CREASE, 1.5),
    ellipse(2, -47, 10, 8, lighten(SKIN, 0.45)))
# Drawn about the middle of the fist; the picture's size puts the game's flame on the wick.
cutout("CandleBurning_HandWithCandle.png", 244, 303, 776, 700, at(WICK[0], 372, FOREARM, WATCH, CUFFED_SLEEVE, CANDLE, FINGERS))

DROP = "M0 46C-34 42-24 0 0-48C24 0 34 42 0 46Z"
sprite("CandleBurning_CandleDFlame.png", 60, 100, path(DROP, linear("#ff8a3c", GOLD, "#ff9d3c")),
       move(0, 14, path(DROP, linear(BUTTER, WHITE)), scale=0.62), ellipse(0, 40, 7, 5, SKY, opacity=0.7))
sprite("CandleBurning_CandleGlow.png", 340, 340, glow(0, 14, 156, BUTTER, 0.6))

# Shown at a fifth of its opacity, 10 left of and 10 below the wick.
for frame in range(31):
    age = frame / 30
    rise = spread(max(0, 2 * age - 1.05), min(1, 0.2 + 2.4 * age), 32)
    strands = ([(10 + (2 + sway * t) * math.sin(waves * t - 11 * age) * min(1, 5 * t), -14 - 180 * t) for t in rise]
               for sway, waves in ((26, 9), (-18, 7), (32, 12)))
    sprite(f"Candle_Burning_BlowSmoke_{frame + 1}.png", 120, 220, fade(min(1, 3 * (1 - age)), blur(1.6, (
        line(*a, *b, "#140c1e", 1 + 11 * math.sin(math.pi * i / 31) * (0.3 + t)) for wisp in strands
        for i, (t, a, b) in enumerate(zip(rise, wisp, wisp[1:]))))), origin=(0.5, 0))

# The strip lies where the head of the match passes; the open tray is the picture's left 50.
MATCH_HEAD = RED
SLEEVE_BOX = join(polygon([(-46, -52), (96, -52), (100, 6), (-52, 6)], soft(GOLD), 2),
                  polygon([(-37, -45), (87, -45), (90, -1), (-41, -1)], soft(TEAL), 1),
                  prop("fire", -21, -24, 30), text("Matches", 40, -22, 20, CREAM),
                  block(-54, 6, 156, 36, darken(GOLD, 0.12), 3), rect(-45, 12, 140, 22, dots(darken(WALNUT, 0.35), WALNUT, 7), 3))
TRAY = join(polygon([(-94, -48), (-30, -48), (-30, 8), (-100, 8)], darken(OAK, 0.4), 2),
            (line(x, y, -30, y, lighten(OAK, 0.5), 6) + ellipse(x, y, 8, 5, ball(MATCH_HEAD))
             for x, y in ((-82, -41), (-86, -30), (-83, -19), (-88, -8), (-86, 2))), block(-102, 8, 80, 32, CREAM, 3))
for number, tray in enumerate((None, TRAY), 1):
    sprite(f"CandleBurning_Machis_Box{number}.png", 210, 124, contact_shadow(22, 43, 164, 22), outlined(tray, SLEEVE_BOX, width=2.5))
picture("CandleBurning_Machis_Stick1.png", 44, 124, outlined(
    line(11, 18, 36, 116, OAK, 9), line(10, 18, 35, 116, lighten(OAK, 0.5), 5), move(11, 17, ellipse(0, 0, 8, 13, ball(MATCH_HEAD)), rotate=-14),
    width=1.5))

particles("Prtcl_FuseBoxSmoke.plist", "Particle_Puff.png", count=48, life=(2.4, 0.5), size=(44, 12), end_size=(130, 30),
          angle=(84, 14), speed=(60, 16), area=(22, 4), colour="#1c1424f0", end_colour="#3a304420")

# Tall enough that the label, which the game hangs below it, clears the fuse box.
for frame in (1, 2):
    sprite(f"CandleBlow_Hint_Anim{frame}.png", 340, 260, blowing(-16, 30, 74, 46 + 12 * frame))
