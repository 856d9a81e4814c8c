"""Poses to build on. Lay one over another with `|`, or call one to change it: `WAVE(eyes="wink")`."""

from .poses import Pose, foot, hand

# Faces
HAPPY = Pose(eyes="happy", mouth="laugh", brows="raised", blush=0.6)
PLEASED = Pose(eyes="soft", mouth="grin", blush=0.5)
AMAZED = Pose(eyes="wide", mouth="laugh", brows="raised", blush=0.6)
SHOCKED = Pose(eyes="wide", mouth="gasp", brows="worried", blush=0.15)
SAD = Pose(eyes="sad", gaze="down", mouth="frown", brows="sad", blush=0.2, nod=-0.8)
WORRIED = Pose(eyes="wide", mouth="wince", brows="worried", blush=0.2)
CROSS = Pose(eyes="half", mouth="frown", brows="cross")
PUZZLED = Pose(gaze="up", mouth="flat", brows="puzzled", nod=0.5)
SHY = Pose(eyes="soft", gaze="down", mouth="smile", brows="worried", blush=1, nod=-0.5)
LOVING = Pose(eyes="soft", gaze="left", mouth="smile", blush=0.8, turn=-0.9)
KISSING = Pose(eyes="closed", mouth="kiss", brows="raised", blush=1, turn=-1)
LOOK_LEFT = Pose(turn=-1, gaze="left", tilt=3, lean=1.5)
LOOK_RIGHT = Pose(turn=0.9, gaze="right", tilt=-3, lean=-1.5)
LOOK_UP = Pose(nod=1, gaze="up", brows="raised", mouth="soft", tilt=-5)

# Single arms, for `left=`, `right=` or `both=`
ON_HIP = hand(52, -106, "fist", aim=-55, elbow=(98, -58))
IN_POCKET = hand(42, -150, "fist", aim=-30, layer="behind")
AT_BACK = hand(14, -128, layer="behind", elbow=(56, -80))
ON_HEART = hand(20, -48, "flat", aim=-125, elbow=(58, -84), flip=True)
ON_CHEEK = hand(35, 22, "flat", aim=168, elbow=(44, -66), flip=True)
AT_CHIN = hand(14, 4, "point", aim=-172, elbow=(42, -72), flip=True)
ACROSS = hand(-14, -82, "relaxed", aim=-95, elbow=(54, -82))
PALM_UP = hand(108, -62, "offer", aim=108, elbow=(54, -84), flip=True)
PALM_NEAR = hand(90, -64, "offer", aim=122, elbow=(54, -88), flip=True)
PALM_FORWARD = hand(88, -100, "offer", aim=84, elbow=(56, -86), flip=True)
PALM_LOW = hand(104, -112, "offer", aim=72, elbow=(58, -85), flip=True)
POINTING = hand(203, 16, "point", aim=100, flip=True)
FINGER_UP = hand(98, 4, "point", aim=178, elbow=(68, -70), flip=True)
THUMB_UP = hand(92, -30, "thumb", aim=100, elbow=(58, -82), flip=True)
PEACE = hand(94, 8, "peace", aim=170, elbow=(66, -66), flip=True)
RAISED = hand(128, 134, "open", flip=True)
FIST_UP = hand(120, 132, "fist", flip=True)
FIST_READY = hand(84, -10, "fist", aim=172, elbow=(62, -80), flip=True)
BEHIND_HEAD = hand(46, 76, "relaxed", aim=-110, elbow=(112, 40), layer="behind")

# Bodies
AT_EASE = Pose(right=ON_HIP, hips=(4, 0), sway=2, lean=-3, tilt=3)
DEMURE = Pose(both=hand(12, -150, aim=-26, elbow=(50, -86)))
CLASPED = Pose(both=hand(13, -36, "hold", aim=-160, elbow=(52, -84), flip=True), shrug=3)
EXPLAINING = Pose(left=PALM_UP, lean=1.5, tilt=-3, brows="raised")
WELCOMING = Pose(both=PALM_UP, shrug=3, tilt=4, brows="raised")
POINT = Pose(left=POINTING, right=ON_HIP, lean=4, turn=-0.9, gaze="left", brows="raised", mouth="grin")
CHEER = HAPPY(both=RAISED, shrug=5, nod=0.5, emote="sparkles")
THINK = PUZZLED(right=AT_CHIN, left=ACROSS, tilt=-6, emote="thought")
SLUMP = SAD(both=hand(42, -166), shrug=-4, lean=3, tilt=8)
GASP = SHOCKED(both=ON_CHEEK, shrug=5, turn=0, emote="alarm")
WAVE = PLEASED(left=hand(128, 20, "open", aim=150, elbow=(86, -50), flip=True), tilt=-4, brows="raised")
WAVE_BACK = WAVE(left=hand(102, 32, "open", aim=188, elbow=(90, -46), flip=True))
CROUCH = Pose(hips=(0, -14), left_leg=foot(-22, knee=(-30, 172)), right_leg=foot(22, knee=(30, 172)))
JUMP = Pose(step=(0, 26), left_leg=foot(-32, -4, toe=25), right_leg=foot(52, 22, toe=40, knee=(26, 160)))

# Legs. A seated figure's seat is SEAT_HEIGHT * size above its origin, and it faces left.
SEAT_HEIGHT = 165
SIT = Pose(seated=True, hips=(0, -135),
           left=hand(78, -132, aim=50, elbow=(54, -80)), right=hand(66, -150, aim=40, elbow=(60, -80)),
           left_leg=foot(-104, knee=(-106, 176), toes="left"), right_leg=foot(-58, knee=(-68, 164), toes="left"))
KNEEL = Pose(hips=(0, -140), twist=0.6, turn=-0.9, gaze="left", seated=True,
             left_leg=foot(-128, knee=(-136, 166), toes="left"),
             right_leg=foot(160, 14, toe=80, knee=(36, 18), toes="left"))
SIDEWAYS = Pose(twist=0.8, turn=-1, gaze="left", left_leg=foot(-20, toes="left"), right_leg=foot(20, toes="left"))
FOOT_POPPED = Pose(right_leg=foot(110, 80, toe=100, toes="left"))
STRIDE = SIDEWAYS(hips=(0, -6), swish=-3, left=hand(40, -164, layer="behind"), right=hand(40, -164),
                  left_leg=foot(-78, 0, toe=-12, toes="left"), right_leg=foot(80, 2, toe=20, toes="left"))
PASSING = SIDEWAYS(left_leg=foot(-8, toes="left"), right_leg=foot(40, 14, toe=30, toes="left"))
STRIDE_BACK = STRIDE(swish=3, left=hand(90, -156, layer="behind"), right=hand(84, -158),
                     left_leg=foot(48, 2, toe=20, toes="left"), right_leg=foot(-44, 0, toe=-12, toes="left"))
PASSING_BACK = SIDEWAYS(left_leg=foot(10, 14, toe=30, toes="left"), right_leg=foot(10, toes="left"))


def alternate(start, end, every, *poses):
    """{time: pose} that goes round `poses`, one each `every` seconds: waving, clapping, dancing."""
    count = int((end - start) / every + 1e-6) + 1
    return {round(start + index * every, 3): poses[index % len(poses)] for index in range(count)}


def walk(seconds, pace=0.25):
    """{time: pose} for walking on the spot; give the clip `move=pace`."""
    return alternate(0, seconds, pace, STRIDE, PASSING, STRIDE_BACK, PASSING_BACK)
