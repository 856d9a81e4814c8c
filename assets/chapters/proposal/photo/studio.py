"""The photo shoot: the studio, the couple's pictures, the camera and the frame."""

from dataclasses import replace

from chapters.proposal.photo.portraits import PORTRAITS
from characters import locate, still
from kit import *

FLOOR = 130
GARLAND = (WHITE, ROSE, BUTTER, BERRY, BLUSH)


def arch():
    """A bower of flowers round the couple, by the middle of its foot."""
    opening = "M-340,0 V-310 A340,326 0 0 1 340,-310 V0Z"
    points = [*((-340, -y) for y in range(10, 310, 34)), *((polar(340, a)[0], polar(326, a)[1] - 310) for a in range(-90, 91, 6)),
              *((340, -y) for y in range(282, 0, -34))]
    return join(path(opening, radial(CREAM, (lighten(PEACH, 0.4), 1, 0.6), BLUSH, r=0.7)),
                clip(path(opening, WHITE), move(0, -380, rays(560, 18, WHITE, 0.7))),
                [move(x, y, leaf(44, (PINE, LEAF)[n % 2], 0.36), rotate=n * 137 + turn) for n, (x, y) in enumerate(points) for turn in (0, 150)],
                shadowed([flower(x + (n % 3 - 1) * 7, y, 16 + n * 7 % 9, GARLAND[n % 5]) for n, (x, y) in enumerate(points)], dy=2, soft=2))


STUDIO = join(room(mix(AQUA, MINT, 0.55), "hearts", FLOOR, boards=lighten(OAK, 0.25)), at(530, FLOOR - 6, arch()),
              at(530, 48, rug(840, 130, LILAC)),
              at(-30, 84, round_table(170, 130), move(0, -128, vase_of("rose", 130, WHITE))),
              at(1060, 80, gift(120, 96, LILAC), move(4, -98, gift(80, 62, ROSE))),
              scatter(240, 690, 860, 70, 22, lambda x, y, chance: heart(x, y, chance.uniform(9, 15), chance.choice(GARLAND), chance.uniform(-60, 60))))
background("Photoshoot_Bg.png", STUDIO, room_light(0.2))
background("Photoshoot_Strip.png", at(-140, 770, bunting(430, 60)), at(760, 770, bunting(410, 60)),
           at(-140, 720, string_lights(400, 70)), at(790, 720, string_lights(380, 70)))

for number, (colour, shape) in enumerate(((GOLD, "round"), (RED, "heart"), (LILAC, "round"), (GOLD, "round"), (ROSE, "heart"),
                                          (ROSE, "heart"), (BLUSH, "round"), (RED, "heart"), (CORAL, "heart")), 1):
    sprite(f"PhotoShoot_Ballon_{number}.png", 140, 340, balloon(112 if shape == "heart" else 96, colour, 104, shape))

# The game fixes where each pose stands, and the centres of its two blinks from the picture's lower left corner.
STANDS = ((554, 15), (499, 11), (523, 6), (497, 3), (539, -2), (569, -2), (534, 6))
BLINKS = (((97, 636), (164, 594)), ((180, 649), (105, 638)), ((66, 653), (220, 612)), ((226, 631), (304, 622)),
          ((137, 651), (200, 624)), ((506, 527), (143, 609)), ((464, 660), (140, 618)))
POSE_W, POSE_H, SIZE = 760, 760, 0.87
MIDDLE, FEET = 530, 36  # the board point between their feet

for number, (cast, (stand_x, stand_y), blinks) in enumerate(zip(PORTRAITS, STANDS, BLINKS), 1):
    x, y = POSE_W / 2 + MIDDLE - stand_x, POSE_H - FEET + stand_y
    picture(f"Photoshoot_pose{number}.png", POSE_W, POSE_H, contact_shadow(x, y - 6, 440, 52), still(cast, x, y, SIZE))

    for pair, (who, (centre_x, centre_y)) in enumerate(zip(("boy", "girl"), blinks), 1):
        figure = cast[who]
        shut = cast if figure.pose.get("eyes") == "happy" else {**cast, who: replace(figure, pose=figure.pose(eyes="closed"))}
        eyes = [locate(figure, "face", side * 25, 0) for side in (-1, 1)]
        lids = [(x + eye_x * SIZE - centre_x, y - eye_y * SIZE - (POSE_H - centre_y)) for eye_x, eye_y in eyes]
        w, h = (2 * round(max(abs(lid[axis]) for lid in lids) + 30) for axis in (0, 1))
        sprite(f"Photoshoot_pose{number}EyeBlink{pair}.png", w, h, clip(
            [circle(*lid, 24, WHITE) for lid in lids], still(shut, x - centre_x, y - (POSE_H - centre_y), SIZE)))

    screen = box(0, 0, 164, 120, WHITE, 6)
    sprite(f"PhotoshootCameraImg{number}.png", 164, 120, clip(screen, move(
        -(MIDDLE + 128) * 0.24, -(HEIGHT - 500) * 0.24, STUDIO, still(cast, *to_canvas(MIDDLE, FEET), SIZE), scale=0.24)))


def camera():
    """From behind, on its tripod; by the middle of its body."""
    body, metal = mix(TEAL, NIGHT, 0.25), lighten(STONE, 0.4)
    legs = [line(0, 110, x, 290, darken(SLATE, 0.3), 15) + line(0, 110, x * 0.55, 209, lighten(SLATE, 0.25), 19) for x in (-104, 104, 0)]
    return join(legs, block(-16, 70, 32, 34, SLATE), block(-36, 96, 72, 24, darken(SLATE, 0.3)), shadowed(outlined(
        block(-62, -104, 70, 36, metal), block(48, -94, 42, 24, RED), block(-108, -88, 30, 18, SLATE, 5),
        block(-126, -78, 252, 164, body, 22), width=4)),
        box(-27, -89, 40, 16, NIGHT, 5), box(-30, 9, 178, 134, darken(NIGHT, 0.4), 11),
        circle(92, -38, 19, ball(ROSE)), heart(92, -37, 20, WHITE),
        circle(92, 16, 21, soft(metal)), circle(92, 16, 9, ball(SLATE)), [circle(x, 58, 7, ball(GOLD)) for x in (81, 103)])


cutout("Photoshoot_Camera.png", 583, 180, 440, 400, at(508, 260, camera()))
sprite("PhotoshootFrontFrameCam.png", 172, 124, move(
    2, 0, mirrored([stroke(f"M-72,{36 * way} V{50 * way} H-58", WHITE, 3) for way in (-1, 1)]), circle(60, -39, 4.5, RED),
    sheen(-82, -60, 164, 120, 0.1)))
sprite("PhotoshootCameraFlash.png", 760, 760, glow(0, 0, 380, WHITE, 1), rays(380, 12, WHITE, 0.9), sparkle(0, 0, 190))

# The photo is 717 by 538, and lies 25 below the frame's centre.
WINDOW = box(0, 25, 708, 530, WHITE, 10)


def posy():
    return join([move(0, 0, leaf(62, colour, 0.34), rotate=turn) for turn, colour in ((4, PINE), (86, PINE), (24, LEAF), (66, LEAF))],
                flower(0, -34, 17, BUTTER, CORAL), flower(34, 0, 17, LILAC), flower(0, 0, 27, ROSE))


def spray():
    """For a top corner. Its heart hides the Done button, which is in every photo after the first."""
    return join([move(0, 0, leaf(92, colour, 0.3), rotate=turn) for turn, colour in ((62, PINE), (96, LEAF), (178, LEAF), (208, PINE), (-44, PINE))],
                flower(-44, -42, 29, ROSE), flower(8, -56, 20, WHITE), flower(-58, 8, 20, LILAC), flower(58, -34, 17, BUTTER, CORAL),
                flower(-36, 54, 17, WHITE), circle(0, 0, 44, CREAM), around(16, circle(0, -43, 9, CREAM)),
                circle(0, 0, 41, "none", stroke=GOLD, stroke_width=2.5), glossy_heart(0, 2, 56, RED, -10))


sprite("Photoshoot_Frame.png", 830, 660,
       cut(WINDOW, box(0, 15, 800, 624, linear(BUTTER, GOLD, darken(GOLD, 0.15), angle=150), 28),
           box(0, 15, 782, 606, hearts(CREAM, lighten(BLUSH, 0.2), 26), 21), box(0, 25, 722, 544, GOLD, 15)),
       shadowed(mirrored(move(-366, 296, posy()), move(-315, -196, spray())), dy=2, soft=2),
       move(0, -282, banner(420, 66, "Maria & Albert")))
sprite("Photoshoot_Close.png", 84, 84, round_button(84, RED, icon("cross")))
sprite("Photoshoot_Share.png", 84, 84, round_button(84, TEAL, icon("share")))
