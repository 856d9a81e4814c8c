"""Albert and Maria sitting on the floor by the gift, in the room and in the close-up.

Both scenes put the skeletons' origins below the screen, so each figure sits well above its own.
"""

from characters import *
from characters.gestures import *
from kit import contact_shadow, join, linear, path, stroke
from pack.parts import Drawing

# About her waist, spread over her folded legs.
POOLED_SKIRT = Drawing(join(
    path("M-26-8L-30 4C-42 26-78 44-106 60C-126 72-124 92-138 106Q-128 120-104 116Q-84 128-58 121Q-34 131-8 122Q18 130 42 119"
         "Q70 124 90 108C80 92 62 84 56 60C52 36 38 18 30 4L26-8Z", linear("#0d9bbd", "#00799c", angle=90)),
    path("M-10 12C-28 44-84 62-104 116L-94 118C-80 72-26 54-10 12ZM6 16C0 60-48 70-58 121L-47 124C-42 80 4 66 6 16Z"
         "M22 22C38 62 20 84-8 122L4 124C34 90 42 60 22 22ZM56 62C58 84 52 100 42 119L52 120C60 102 60 82 56 62Z", "#04506e", opacity=0.32),
    path("M-34 20C-56 44-102 54-114 82C-92 60-56 50-34 20Z", "#8fe0ee", opacity=0.4),
    stroke("M-130 99Q-120 110-102 107Q-84 119-58 112Q-34 122-8 113Q18 121 42 110Q66 115 82 102", "#fff3e2", 4.5)), (-142, -10, 94, 132))

# About his waist: the thighs, then the far shin and the near one.
_SEAM = dict(stroke="#2b375d", stroke_width=1.4)
CROSSED_LEGS = Drawing(join(
    path("M-42-6H42L45 14C70 14 100 14 120 22C142 34 136 62 112 70L0 84L-116 70C-140 62-146 34-124 22C-104 14-70 14-45 14Z", linear("#4b6096", "#34436f")),
    path("M0 26V56M-44 18Q-30 40-6 54M44 18Q30 40 6 54", "none", **_SEAM),
    path("M122 28C142 42 134 66 112 76C80 90 20 104-34 106L-42 76C10 64 70 34 104 26Q114 24 122 28Z", linear("#465a8c", "#34436f"), **_SEAM),
    path("M-126 28C-146 42-138 66-116 76C-80 94-20 110 34 114L42 84C-10 70-74 34-108 26Q-118 24-126 28Z", linear("#5269a2", "#3a4a79"), **_SEAM),
    stroke("M-120 38Q-100 36-66 54M116 37Q98 36 72 48", "#8399c9", 4, opacity=0.4), stroke("M37 85L30 111", "#8399c9", 8)), (-146, -10, 142, 120))

ON_FLOOR = Pose(hips=(0, -282), turn=-0.7, gaze="left")
CROSS_LEGGED = ON_FLOOR(seated=True, left=hand(80, -122, aim=20, elbow=(64, -68)), right=hand(72, -124, aim=5, elbow=(68, -68)),
                        left_leg=foot(38, -42, toe=-22, knee=(-80, 22), toes="right"), right_leg=foot(-42, -36, toe=-22, knee=(80, 22), toes="left"))
LEGS_TUCKED = ON_FLOOR(left=hand(56, -138, aim=35, elbow=(54, -80)), right=hand(-8, -136, aim=-55, elbow=(52, -84)), tilt=3,
                       left_leg=foot(60, 0, toe=70, knee=(-84, 18), toes="left"), right_leg=foot(84, -14, toe=70, knee=(-60, 8), toes="left"))

_EARNEST = LOVING(right=ON_HEART, brows="worried", lean=3)
_BASHFUL = SHY(right=ON_CHEEK, tilt=-6)

SHARED = {
    "Idle": clip(2.6),
    "Idle_EB": clip(3, {0.9: Pose(tilt=5), 2.2: Pose(tilt=5)}, blinks=(0.5, 2), move=0.9),
    "Happy": clip(2.4, {0.5: HAPPY(tilt=6), 1.4: HAPPY(tilt=-3)}, move=0.5),
    "Happy_EB": clip(2.8, {0.5: LOVING(mouth="grin", tilt=6, emote="hearts")}, blinks=(0.9, 2), move=0.5),
    "Random_1": clip(2.8, {0.5: PLEASED | LOOK_UP, 1.7: LOVING}, move=0.5),
    "Random_2": clip(2.8, {0.5: SHY(tilt=5), 1.7: LOVING}, move=0.5),
    "Random_3": clip(3, {0.6: PLEASED(right=BEHIND_HEAD, tilt=6, blush=0.9), 1.5: HAPPY(right=BEHIND_HEAD, tilt=9)}, move=0.6),
    "Happy_Thinking": clip(3, {0.6: THINK(mouth="smile", brows="raised", emote="hearts", left=LEGS_TUCKED["left"])}, move=0.6),
    "Oh": clip(2, {0.3: AMAZED(both=ON_CHEEK, shrug=4, mouth="oh", emote="sparkles"), 1.2: HAPPY(both=ON_CHEEK, emote="sparkles")}),
    "Lipsing_1": clip(2.4, {0.5: _EARNEST, 1.4: _EARNEST(left=PALM_LOW, tilt=4)}, talk=True),
    "Lipsing_2": clip(2.2, {0.45: EXPLAINING, 1.3: EXPLAINING(left=PALM_LOW, tilt=3)}, talk=True),
}

HIS = {
    "Maria, I want to tell you something.": clip(3.03, {0.5: SHY(right=BEHIND_HEAD), 1.6: _EARNEST}, talk=True, move=0.5),
    "Seriously?? So you love me, right???": clip(3.2, {0.3: AMAZED(both=PALM_UP, shrug=5), 1.5: PLEASED(right=ON_HEART, lean=5, emote="hearts")},
                                                 talk=(0.1, 2.8)),
}

HERS = {
    "What": clip(1.5, {0.25: Pose(eyes="wide", brows="puzzled", left=PALM_UP, tilt=-7)}, talk=(0.1, 0.8)),
    "Really": clip(1.8, {0.25: AMAZED(both=ON_CHEEK, shrug=5, blush=1, emote="sparkles")}, talk=(0.1, 0.9)),
    "I was going to tell you about my": clip(7.2, {0.6: _BASHFUL, 2: _EARNEST, 4: PLEASED | WELCOMING, 5.8: LOVING | CLASPED}, talk=True, move=0.6),
    "Of course I love you stupid": clip(3, {0.4: HAPPY | CLASPED(emote="hearts"), 1.8: PLEASED | CLASPED(eyes="wink", tilt=8, emote="hearts")},
                                        talk=(0.1, 2.6)),
}

for name, who, pose, floor, own in (("Cross_Boy_Sitting", ALBERT.wearing(skirt=CROSSED_LEGS, seat=None), CROSS_LEGGED, 330, HIS),
                                    ("Girl_Sitting", MARIA.wearing(skirt=POOLED_SKIRT), LEGS_TUCKED, 220, HERS)):
    shadow = Drawing(contact_shadow(0, 0, 420, 80, 0.5), (-210, -40, 210, 40))
    skeleton(name, {"Shadow": Prop(shadow, Pose(at=(0, floor + 8))), "figure": Figure(who, pose, at=(0, floor), scale=1.3)},
             {animation: {"figure": each} for animation, each in (SHARED | own).items()}, density=1.1)
