"""Albert and Maria sitting on the floor by the gift, in the room and in the close-up.

Both scenes put the skeletons' origins below the screen, so each figure sits well above its own, and
a little further from the gift, which leaves room for the matches and the dialogue panel.
"""

from characters import *
from characters.cast import ALBERT_EVENING, MARIA_EVENING
from characters.gestures import *
from kit import contact_shadow, join, linear, move, path, sparkle, stroke
from pack.parts import Drawing

# About her waist, spread over her folded legs.
POOLED_GOWN = Drawing(join(
    path("M-26-8L-30 4C-42 26-78 44-106 60C-126 72-124 92-138 106Q-128 120-104 116Q-84 128-58 121Q-34 131-8 122Q18 130 42 119"
         "Q70 124 90 108C80 92 62 84 56 60C52 36 38 18 30 4L26-8Z", linear("#ee4670", "#c4204f", angle=90)),
    path("M-10 12C-28 44-84 62-104 116L-94 118C-80 72-26 54-10 12ZM6 16C0 60-48 70-58 121L-47 124C-42 80 4 66 6 16Z"
         "M22 22C38 62 20 84-8 122L4 124C34 90 42 60 22 22ZM56 62C58 84 52 100 42 119L52 120C60 102 60 82 56 62Z", "#7e1140", opacity=0.32),
    path("M-1 6C-10 44-62 78-122 84C-118 72-114 65-106 60C-78 44-42 26-30 4ZM-1 6C6 44 34 76 68 82C62 76 58 70 56 60C52 36 38 18 30 4Z",
         "#ff9db2", opacity=0.42),
    stroke("M-122 84C-62 78-10 44-1 6C6 44 34 76 68 82", "#ffd9a0", 1.6),
    (sparkle(x, y, 4.5, "#ffe9b0") for x, y in ((-88, 97), (-52, 88), (-30, 103), (10, 98), (46, 96))),
    stroke("M-130 99Q-120 110-102 107Q-84 119-58 112Q-34 122-8 113Q18 121 42 110Q66 115 82 102", "#f8cb62", 3.6)), (-142, -10, 94, 132))

# About his waist: the thighs, then the far shin and the near one.
_SEAM = dict(stroke="#282138", stroke_width=1.4)
# From the ankle, lying on its side.
_FOOT = join(path("M-8-10L16-10L18 10L-8 11Z", "#ee4670"),
             path("M9-12C22-16 34-14 44-17C60-21 72-14 70-3C68 8 52 13 36 15L14 18C6 18 5 10 9 4Z", linear("#96593a", "#6e3d28")),
             stroke("M12 18L36 15C52 13 68 8 70-3", "#3d2118", 4), stroke("M47-17Q53-4 47 11M22-12l2 8M28-12l2 8M34-12l2 8", "#4f2a1c", 1.4),
             stroke("M55-13Q63-13 64-7", "#d9a47e", 2.5, opacity=0.7))
CROSSED_LEGS = Drawing(join(
    path("M-42-6H42L46 12C72 14 98 22 118 34C138 48 130 72 108 78L0 88L-112 78C-134 72-142 48-122 34C-102 22-72 14-46 12Z", linear("#4d4468", "#332c47")),
    path("M0 30V62M-46 16Q-30 42-6 60M46 16Q30 42 6 60", "none", **_SEAM),
    move(-44, 96, _FOOT, flip=True, rotate=-8),
    path("M120 38C138 52 128 76 106 83C76 94 20 104-40 104L-44 76C10 68 66 44 102 35Q112 33 120 38Z", linear("#453c5e", "#332c47"), **_SEAM),
    move(42, 99, _FOOT, rotate=2),
    path("M-124 38C-142 52-132 76-110 84C-76 98-16 112 38 113Q48 100 42 85C-10 76-70 44-106 35Q-116 33-124 38Z", linear("#524870", "#3c3453"), **_SEAM),
    stroke("M34 85Q40 99 31 112", "#282138", 1.2, opacity=0.6),
    stroke("M-119 47Q-98 45-64 63M114 46Q96 45 72 56", "#8a7fb0", 4, opacity=0.35)), (-142, -10, 138, 124))

ON_FLOOR = Pose(hips=(0, -282), turn=-0.7, gaze="left")
CROSS_LEGGED = ON_FLOOR(seated=True, lean=3, tilt=1, twist=0.3,
                        left=hand(80, -124, aim=38, elbow=(60, -76)), right=hand(70, -130, aim=-28, elbow=(82, -68)),
                        left_leg=foot(48, -41, toe=-26, knee=(-80, 22), toes="right"), right_leg=foot(-46, -35, toe=-26, knee=(80, 22), toes="left"))
LEGS_TUCKED = ON_FLOOR(left=hand(56, -138, aim=35, elbow=(54, -80)), right=hand(-8, -136, aim=-55, elbow=(52, -84)), lean=2, tilt=3,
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

for name, who, pose, (x, floor), own in (("Cross_Boy_Sitting", ALBERT_EVENING.wearing(skirt=CROSSED_LEGS, seat=None, shoe=None), CROSS_LEGGED, (44, 330), HIS),
                                         ("Girl_Sitting", MARIA_EVENING.wearing(skirt=POOLED_GOWN), LEGS_TUCKED, (56, 220), HERS)):
    shadow = Drawing(contact_shadow(0, 0, 420, 80, 0.5), (-210, -40, 210, 40))
    skeleton(name, {"Shadow": Prop(shadow, Pose(at=(x, floor + 8))), "figure": Figure(who, pose, at=(x, floor), scale=1.3)},
             {animation: {"figure": each} for animation, each in (SHARED | own).items()}, density=1.1)
