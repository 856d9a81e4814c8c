"""The poses of chapter 17. The first, with the rose, is the title screen's."""

import kit
from chapters.proposal.duets import *
from frontend import title_couple

SIZE = 0.7

RING_BOX = kit.join(
    kit.glow(0, -44, 58, kit.BUTTER, 0.9), kit.box(0, -52, 54, 46, kit.BERRY, 12), kit.box(0, -51, 42, 34, kit.CREAM, 8),
    kit.prop("ring", 0, -48, 50), kit.solid(kit.box(0, -19, 58, 28, kit.RED, 8), depth=3), kit.box(0, -25, 58, 4, kit.GOLD),
    kit.sparkle(26, -80, 13), kit.sparkle(-28, -68, 8))
BIG_HEART = Drawing(kit.glow(0, 0, 120, kit.BLUSH, 0.7) + kit.glossy_heart(0, 0, 150, kit.RED), (-122, -122, 122, 122))
LITTLE_HEART = Drawing(kit.outlined(kit.glossy_heart(0, 0, 40), width=3), (-28, -28, 28, 28))
PARASOL = kit.join(kit.line(0, 90, 0, -350, kit.GOLD, 6), kit.stroke("M0,84 V104 Q0,122 -14,122 Q-26,122 -26,108", kit.CREAM, 8),
                   kit.scallops(-215, -252, 430, 21, kit.WHITE),
                   kit.path("M-215,-250 Q-170,-362 0,-366 Q170,-362 215,-250Z", kit.soft(kit.AQUA)),
                   kit.path("M-130,-250 Q-100,-350 0,-366 Q-44,-330 -44,-250Z M130,-250 Q100,-350 0,-366 Q44,-330 44,-250Z",
                            kit.lighten(kit.MINT, 0.4)),
                   *(kit.heart(x, -280, 30, kit.ROSE) for x in (-84, 84)), kit.heart(0, -284, 34, kit.WHITE),
                   kit.circle(0, -370, 9, kit.GOLD))


def rising_hearts(time, x, y):
    """Three little hearts that float up from a point in turn."""
    def heart(age, drift):
        return Prop(LITTLE_HEART, Pose(at=(x + drift * (0.4 + age), y + 110 * age), angle=-drift * 0.3,
                                       scale=0.6 + 0.6 * age, alpha=swell(age, 0, 0.93, 0.25)))

    return {f"heart {n}": heart((time / 4 + late) % 1, drift) for n, (late, drift) in enumerate(((0, 20), (0.375, 70), (0.625, -14)))}


def ring(time):
    """On one knee he holds up the ring, and she can hardly believe it."""
    offer, yes = swell(time, 0, 4, 1.2), 1.5 < time < 3.4
    his = ON_ONE_KNEE | LOVING(right=ON_HEART, nod=0.9, lean=1 + 4 * offer, tilt=-4, mouth="grin" if yes else "smile")
    hers = SIDEWAYS | (HAPPY(emote="hearts") if yes else AMAZED(gaze="down", mouth="oh"))
    return {**couple(his | his_hand(34 + 18 * offer, 388 + 22 * offer, 100, shape="offer", flip=True),
                     hers(both=ON_CHEEK, twist=0.3, turn=-0.8, nod=-0.5, shrug=5 * offer, lean=1 + 4 * offer, tilt=6 * offer,
                          swish=2 * wave(time, 2), blush=1), 330),
            "ring": held(RING_BOX, (-60, -104, 60, 16), "boy")}


def embrace(time):
    """In each other's arms, rocking, her heel in the air."""
    rock, dreaming = wave(time, 4), 1 < time < 3
    face = LOVING(eyes="closed" if dreaming else "soft")
    x = 5 * rock
    return rising_hearts(time, 60, 680) | couple(
        SIDEWAYS | face(lean=1 + 2 * rock, tilt=9, nod=-0.7, left=reach(112 + x, 420, aim=-70, layer="round"),
                        right=reach(20 + x, 402, "flat", aim=-80, elbow=(-66 + x, 440), layer="over")),
        SIDEWAYS | face(lean=1 - 2 * rock, tilt=3, nod=0.7, swish=-4 - rock,
                        right_leg=foot(128, 70 + 10 * rock, toe=100, toes="left"),
                        left=reach(-60 + x, 450, layer="under"),
                        right=reach(-14 + x, 500, "flat", aim=-135, elbow=(52 + x, 440))), 128)


def shared_heart(time):
    """They hold one beating heart between them."""
    y, beat = 440 + 10 * wave(time, 4), max(0, wave(time, 1))
    face = LOVING(mouth="grin") if time < 2 else HAPPY(turn=-0.4)
    lean = 3 + 1.5 * wave(time, 4)
    pair = couple(face(lean=lean, tilt=6, right=ON_HIP) | his_hand(-48, y - 14, 105, shape="flat", flip=True, layer="over", elbow=(-124, 446)),
                  face(lean=lean, tilt=6, right=PALM_LOW, swish=2 * wave(time, 4))
                  | her_hand(48, y - 14, 110, shape="flat", flip=True, layer="over"), 340)
    return {**pair, "heart": Prop(BIG_HEART, Pose(at=(0, y), scale=1 + 0.08 * beat))}


def forehead_kiss(time):
    """She nestles against him, and he kisses the top of her head."""
    near = swell(time, 0, 4, 1)
    kissing = near > 0.7
    pair = couple(
        SIDEWAYS | (KISSING if kissing else LOVING)(lean=3 + 7 * near, tilt=2, nod=-0.5, right=AT_BACK,
                                                    left=reach(112 - 10 * near, 500, aim=10, layer="round")),
        SHY(eyes="closed" if kissing else "soft", gaze="left", brows="raised", lean=1 + 3 * near, tilt=4 + 6 * near,
            hips=(0, -5), turn=0.2, swish=-2 * near) | CLASPED, 146)
    return {**rising_hearts(time, 80, 670), "girl": pair["girl"], "boy": pair["boy"]}


def flying(time):
    """He holds her by the waist from behind, and she spreads her arms like wings."""
    soar = wave(time, 4)
    x = 6 * soar
    return couple(
        PLEASED(turn=-0.8, gaze="left", lean=2 + 1.5 * soar, tilt=5, hips=(-x / 1.22, 0), nod=-0.4,
                left=reach(106 + x, 404, "flat", aim=-70, layer="round"),
                right=reach(-12 + x, 398, "flat", aim=-85, elbow=(-92 + x, 440), layer="over")),
        (HAPPY if time % 4 < 2.5 else PLEASED)(
            turn=0.5, nod=0.6, hips=(x, 0), lean=-5 - 2 * soar, tilt=-3, swish=-4 * soar,
            left=hand(196, 6 + 16 * soar, "offer", aim=100, flip=True), right=hand(196, 30 - 16 * soar, "offer", aim=104, flip=True)),
        118)


def dip(time):
    """He lunges, and she sinks back over his arm."""
    low = 0.7 + 0.3 * swell(time, 0, 4, 1.6)
    return couple(
        SIDEWAYS | LOVING(hips=(-44 * low, -26 * low), lean=22 * low, tilt=6, nod=-0.7, mouth="grin",
                          left_leg=foot(-96, toes="left"), right_leg=foot(92, 4, toe=14, toes="left"),
                          left=reach(100 + 56 * low, 400 - 20 * low, "flat", aim=-60, layer="round"),
                          right=hand(184, 40 + 30 * low, "offer", aim=120, flip=True)),
        SIDEWAYS | LOVING(hips=(34 * low, -10 * low), sway=-18 * low, lean=-20 * low, tilt=2, nod=0.5, swish=-9 * low,
                          mouth="grin", eyes="happy" if low > 0.97 else "soft",
                          left_leg=foot(-56 - 54 * low, 6 + 16 * low, toe=40, knee=(-20 - 14 * low, 176), toes="left"),
                          right_leg=foot(-20, knee=(0, 176), toes="left"),
                          left=reach(-28 + 76 * low, 504 - 22 * low, "flat", aim=130),
                          right=hand(186, 10 + 50 * low, "offer", aim=120, flip=True)), 150)


def carried(time):
    """He has swept her off her feet."""
    rock = wave(time, 4)
    lift, kick = 5 * rock, 10 * wave(time, 2)
    return rising_hearts(time, 70, 700) | couple(
        LOVING(mouth="grin", lean=-4, tilt=8, nod=-0.3, left_leg=foot(-38), right_leg=foot(38),
               left=reach(102, 414 + lift, "flat", aim=-120, layer="round"),
               right=reach(-40, 318 + lift, "flat", aim=160, elbow=(-132, 430), layer="round")),
        SIT | (HAPPY if 1 < time < 3 else LOVING(mouth="grin"))(
            step=(4, 180 + lift), sway=-34, lean=10, tilt=12, turn=-0.8, swish=-21,
            left_leg=foot(-248 - kick, 116, toe=20, knee=(-100, 250), toes="left"),
            right_leg=foot(-212 + kick, 88, toe=25, knee=(-84, 226), toes="left"),
            left=reach(-40, 540, layer="under"), right=hand(180, -30 + 14 * rock, "offer", aim=105, flip=True)),
        100)


def parasol(time):
    """Close under one parasol, her hand beneath his on its handle."""
    rock = wave(time, 4)
    x = 3 * rock
    pair = couple(
        LOVING(lean=1.5 * rock, tilt=2, nod=-0.5, left=AT_BACK) | his_hand(x, 492, 110, "right", "fist", elbow=(-112, 450), layer="over"),
        PLEASED(eyes="closed" if 1.2 < time < 3.2 else "soft", mouth="smile", blush=0.9, lean=1 - 1.5 * rock, tilt=7, turn=-0.6,
                swish=2 * rock, right=ON_HEART, right_leg=foot(56, 8, toe=30))
        | her_hand(x, 462, 125, shape="fist", elbow=(52, 396), layer="over"), 184)
    shade = Prop(Drawing(PARASOL, (-218, -382, 218, 128)), Pose(at=(x, 530), angle=-rock))
    return {"boy": pair["boy"], "parasol": shade, "girl": pair["girl"]}


thumbnail("Ph18_Part3_Thumb_1.png", title_couple.CAST, kit.BLUSH, (0, 660), 0.21)

# Skeleton, animation, duet; where the game puts it and at what scale across; the thumbnail's colour, centre and scale.
POSES = (
    ("pose 17", "Pose_17", ring, (481, 54), 1, kit.BUTTER, (14, 420), 0.225),
    ("pose 18", "Pose18", embrace, (481, 54), 1, kit.MINT, (4, 560), 0.3),
    ("pose 16", "Pose", shared_heart, (481, 54), -0.5, kit.LILAC, (0, 520), 0.21),
    ("pose 13", "Pose13", forehead_kiss, (313, 63), -1, kit.PEACH, (10, 570), 0.32),
    ("pose 14", "Pose14", flying, (367, 81), -1, kit.SKY, (56, 500), 0.21),
    ("pose 12", "Pose12", dip, (316, 96), -1, kit.MINT, (90, 470), 0.23),
    ("pose 11", "Pose11", carried, (421, 88), -1, kit.BLUSH, (-10, 500), 0.24),
    ("pose 19", "Pose", parasol, (421, 88), -0.5, kit.BUTTER, (0, 630), 0.22),
)
RUG = (481, 54)
for number, (name, animation, duet, (x, y), across, *tile) in enumerate(POSES, 2):
    duet_skeleton(name, {animation: duet}, SIZE / abs(across), ((RUG[0] - x) / across, (RUG[1] - y) / abs(across)))
    thumbnail(f"Ph18_Part3_Thumb_{number}.png", duet(2), *tile, flip=across < 0)

# Ten hearts that peep out round a thumbnail, clockwise from its top.
RIM = ((0, -72), (52, -66), (59, -24), (59, 24), (52, 64), (0, 70), (-52, 64), (-59, 24), (-59, -24), (-52, -66))
for number, (x, y) in enumerate(RIM, 1):
    kit.sprite(f"Ph18_Part3_ThumbBack_{number}.png", 150, 174, kit.glossy_heart(
        x, y, 22, kit.ROSE if number % 2 else kit.GOLD, math.degrees(math.atan2(x, -y))))


def beam(x, spread, colour, strength):
    """From the top of the picture to `x` on the floor, fading before it gets there."""
    return kit.polygon([(480, 0), (520, 0), (500 + x + spread, 830), (500 + x - spread, 830)],
                       kit.linear((colour, strength), (colour, strength * 0.9, 0.7), (colour, 0)))


# The broad beam falls behind the two and lifts them off the busy room.
kit.picture("Ph18_rays.png", 1000, 840, kit.blur(9, beam(-190, 50, kit.BLUSH, 0.3), beam(-50, 34, kit.BUTTER, 0.3)),
            kit.blur(16, beam(260, 200, kit.CREAM, 0.5)))
