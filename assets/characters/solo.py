"""The two standing skeletons that most screens use."""

from . import ALBERT, MARIA, Figure, Pose, clip, foot, hand, reach, skeleton
from .gestures import *

SHARED = {
    "Idle": clip(2.2),
    "Idle_EB": clip(3, {0.9: Pose(tilt=3, hips=(-2, 0)), 2.2: Pose(tilt=3, hips=(-2, 0))}, blinks=(0.5, 2), move=0.9),
    "Left": clip(2.4, {0.5: LOOK_LEFT}, move=0.5),
    "Right": clip(2.4, {0.5: LOOK_RIGHT}, move=0.5),
    "Up": clip(2.4, {0.5: LOOK_UP}, move=0.5),
    # Sadness is played in loops and chains, so it never straightens up in between.
    "Sad": clip(3, {0: SLUMP, 1.4: SLUMP(eyes="closed", tilt=11, shrug=-7)}, move=1),
    "Sad_EB": clip(3, SLUMP(emote="tear"), blinks=(0.8, 2.2)),
}

_APPLAUSE = HAPPY(emote="sparkles", shrug=3)
_CLAP = _APPLAUSE(both=hand(8, -30, "flat", aim=180, elbow=(52, -82), flip=True))
_UNCLAP = _APPLAUSE(both=hand(36, -28, "open", aim=165, elbow=(58, -82), flip=True))
_DELIGHT = HAPPY | CLASPED(emote="hearts")
_BASHFUL = SHY | DEMURE(shrug=3)
_FRETTING = WORRIED | CLASPED(emote="sweat")
_AT_A_LOSS = WORRIED(both=PALM_UP, shrug=6, tilt=6)
_SMITTEN = LOVING | CLASPED(tilt=7)
_BREATHE_OUT = Pose(eyes="closed", mouth="oh", brows="worried", right=ON_HEART, blush=0.8)
_THUMBS_UP = PLEASED(left=THUMB_UP, right=ON_HIP, tilt=-5)
_HURRAH = {0.25: PLEASED | CROUCH(both=FIST_READY), 0.55: CHEER | JUMP, 0.85: CHEER | CROUCH, 1.1: CHEER}


def _showing(x, y, aim):
    return POINT(left=hand(x, y, "point", aim=aim, flip=True))


def _swaying(pose, degrees=6):
    return pose(tilt=degrees, lean=degrees / 3, swish=-2), pose(tilt=-degrees, lean=-degrees / 3, swish=2)


# The popups stand the two shoulder to shoulder, so what they play there keeps off the side a figure faces.
_FOLDED = hand(20, -112, "relaxed", aim=-62, elbow=(58, -84))
_CONFIDING = Pose(left=_FOLDED, right=PALM_NEAR, brows="raised", tilt=-4, lean=-1)

MARIA_ANIMATIONS = SHARED | {
    "Lipsing_1": clip(2, {0.45: _CONFIDING, 0.9: _CONFIDING(right=PALM_FORWARD, tilt=1, nod=-0.3, brows="calm"),
                          1.35: _CONFIDING(tilt=4, turn=0)}, talk=True, move=0.45),
    "Lipsing_2": clip(2, {0.5: Pose(right=ON_HEART, tilt=5, lean=-1), 1.2: Pose(
        right=ON_HEART, left=_FOLDED, tilt=-3, turn=0.1, shrug=3, brows="raised")}, talk=True, move=0.5),
    "Lipsing_3": clip(2.5, {0.5: AT_EASE | EXPLAINING, 1.1: AT_EASE(left=PALM_FORWARD, nod=-0.3),
                            1.75: WELCOMING(both=PALM_NEAR)}, talk=True, move=0.5),
    "Lipsing_ Mobile Clean Up_1": clip(2.6, {0.45: _AT_A_LOSS, 1.6: _AT_A_LOSS(both=PALM_FORWARD, tilt=-4, shrug=-2)}, talk=True),
    "Lipsing_ Mobile Clean Up_2": clip(3, {0: Pose(brows="worried", left=PALM_LOW),
                                           1: Pose(brows="worried", left=PALM_UP, right=ON_HEART, tilt=5),
                                           2: CLASPED(brows="worried", tilt=-4)}, talk=True, move=0.5),
    "Lipsing_Find the Phone_2": clip(1.8, alternate(
        0.35, 1.3, 0.3, *(Pose(left=FINGER_UP, brows="worried", mouth="flat", turn=turn) for turn in (-0.9, 0.5))),
        talk=(0.1, 1.4)),
    "Oh_my_god_House_Clean_Up": clip(3, {0.3: GASP, 1.3: GASP(turn=-0.9, gaze="left", tilt=4),
                                         2.1: GASP(turn=0.7, gaze="right", tilt=-4), 3: Pose(brows="worried")},
                                     talk=(0.6, 3)),
    "Oh_my_god_Extra": clip(3.7, {0.3: GASP | AMAZED, 1.5: _DELIGHT, 2.5: _BREATHE_OUT(shrug=6, nod=0.5),
                                  3.2: _BREATHE_OUT(shrug=-3, nod=-0.4)}, talk=(0.3, 2.6)),
    "Pointing_House_Decoration": clip(2.4, {0.45: _showing(188, 12, 104), 1: _showing(164, 24, 116)(turn=0, gaze="ahead"),
                                            1.5: _showing(188, 12, 104)}, talk=(0.2, 2)),
    "Idea": clip(2.2, {0.25: AMAZED(left=FINGER_UP, right=ON_HIP, emote="idea", tilt=-5, nod=0.5)}, talk=(0.5, 2.2)),
    "Hi": clip(1.8, alternate(0.35, 1.4, 0.25, WAVE, WAVE_BACK), talk=(0.1, 1.1)),

    "Wow": clip(2, {0.3: AMAZED(both=ON_CHEEK, shrug=4, turn=0, emote="sparkles"),
                    1.2: HAPPY(both=ON_CHEEK, tilt=6, turn=0, emote="sparkles")}),
    "Bravo": clip(2, alternate(0.35, 1.6, 0.15, _UNCLAP, _CLAP)),
    "Excellent": clip(1.8, {0.35: _THUMBS_UP(both=THUMB_UP, emote="sparkles"),
                            0.9: _THUMBS_UP | HAPPY(both=THUMB_UP, tilt=5, emote="sparkles")}, talk=(0.1, 0.8)),
    "Nice": clip(1.6, {0.35: _THUMBS_UP(eyes="wink")}, talk=(0.1, 0.6)),
    "Yeah": clip(1.9, _HURRAH),
    "Yeah_Find the Phone": clip(2.4, _HURRAH | {1.6: HAPPY(both=FIST_READY, tilt=5, emote="hearts")}),
    "Happy": clip(2.4, alternate(0.4, 1.9, 0.5, *_swaying(_DELIGHT))),
    "Happy_Mobile Clean Up": clip(2.2, alternate(0.4, 1.7, 0.4, *_swaying(HAPPY(both=FIST_READY, emote="sparkles")))),
    "Love_Is_Every_Where": clip(2.4, {0.4: _DELIGHT, 1.1: HAPPY(
        both=hand(170, 30, "open", flip=True), nod=0.6, tilt=5, emote="hearts")}, talk=(0.1, 1.6)),
    "Blushing": clip(3, alternate(0.6, 2.3, 0.8, *_swaying(_BASHFUL(right=ON_CHEEK))), move=0.7),
    "Smile_Lookaround": clip(3.2, {0.5: PLEASED | LOOK_LEFT | DEMURE, 1.9: PLEASED | LOOK_RIGHT | DEMURE}, move=0.5),
    "Pose_2": clip(2.4, {0.5: AT_EASE | PLEASED(left=PEACE, eyes="wink", tilt=7, emote="hearts")}, move=0.5),

    "Sad_Lookaround": clip(3.4, {0.5: SLUMP | LOOK_LEFT(nod=0), 1.6: SLUMP | LOOK_RIGHT(nod=0), 2.5: SLUMP}, move=0.5),
    "Worried_Mobile Clean Up_1": clip(2.8, {0.4: _FRETTING(gaze="left", turn=-0.8),
                                            1.5: _FRETTING(gaze="right", turn=0.5)}),
    "Worried_Mobile Clean Up_2": clip(2.8, {0.45: WORRIED(right=ON_CHEEK, left=ACROSS, tilt=-8, emote="sweat"),
                                            1.6: SAD(right=ON_CHEEK, left=ACROSS, tilt=-10)}),
    "Think_Find the Phone": clip(3, {0.5: THINK, 1.7: THINK(gaze="right", turn=0.4)}, move=0.5),
    "think_Message View": clip(3, {0.5: THINK(gaze="left", nod=-0.3), 1.7: THINK(mouth="smile", brows="raised")},
                               move=0.5),

    "Story_Idle": clip(2.6, LOVING | DEMURE),
    "Story_Idle_EB": clip(2.6, LOVING | DEMURE, blinks=(0.5, 1.8)),
    "Story_Blushing": clip(3, {0: LOVING | DEMURE, 0.7: _BASHFUL(right=ON_CHEEK, tilt=-7, turn=0.2)}, move=0.7),
    "Story_Happy": clip(2.8, {0: LOVING | DEMURE, 0.5: _SMITTEN, 1.3: _SMITTEN | HAPPY}, move=0.5),
}

_AT_THE_BELL = Pose(turn=-1, gaze="left", brows="raised", lean=2, right=IN_POCKET)
_TELLING = Pose(right=PALM_NEAR, brows="raised", tilt=-3, lean=-2)
_EARNEST = Pose(right=ON_HEART, tilt=4, lean=1)
_GLANCING = LOVING(right=ON_HIP, nod=-0.3, tilt=4, lean=1, eyes="open", blush=0.5)
_FUMING = CROSS | SIDEWAYS(nod=-0.7, both=hand(76, -156, "fist"))
_BASHFUL_GRIN = Pose(right=hand(35, 18, "point", aim=168, elbow=(52, -68), flip=True),
                     tilt=6, brows="worried", gaze="left", mouth="grin", blush=0.9, shrug=3)
_SCRATCHING = _BASHFUL_GRIN(right=hand(35, 14, "point", aim=178, elbow=(52, -70), flip=True))

ALBERT_ANIMATIONS = SHARED | {
    "Idle": clip(3, {0.9: Pose(tilt=2, turn=-0.6, brows="raised", hips=(0, 1)), 2.1: Pose(tilt=1, turn=0, hips=(0, 1))}, move=0.9),
    "Popup_Lipsing_1": clip(1.8, {0.45: _TELLING, 0.85: _TELLING(right=PALM_FORWARD, tilt=1, nod=-0.3, brows="calm"),
                                  1.25: _TELLING(tilt=3, turn=0)}, talk=True, move=0.45),
    "Popup_Lipsing_2": clip(2, {0.5: _EARNEST, 1.2: _EARNEST(tilt=-3, turn=0.1, shrug=3, brows="raised")},
                            talk=True, move=0.5),
    "Normal_Lipsing": clip(2, {0.5: Pose(left=PALM_LOW, tilt=-3), 1.2: EXPLAINING(tilt=2)}, talk=True),
    "Sad_Lipsing": clip(2.4, {0: SLUMP, 0.5: SAD(both=PALM_UP, shrug=6, nod=0, gaze="ahead", emote="sweat"),
                              2.4: Pose(brows="worried")}, talk=True),
    "Popup_Random_1": clip(3, alternate(0.6, 1.5, 0.18, _BASHFUL_GRIN, _SCRATCHING)
                           | {1.9: _BASHFUL_GRIN(eyes="happy", tilt=9)}, move=0.6),
    "Popup_Random_2": clip(3, {0.5: _GLANCING, 1.7: PLEASED(right=ON_HIP, tilt=-4, turn=0.3)}, move=0.5),
    "Happy": clip(2.2, {0.4: _THUMBS_UP | HAPPY}),
    "Yehh": clip(1.2, {0: PLEASED | CROUCH(both=FIST_READY, emote="sparkles"), 0.35: CHEER | JUMP(both=FIST_UP),
                       0.7: CHEER(both=FIST_UP)}),
    "Kick_Tyer": clip(2.6, {
        0: SLUMP, 0.4: _FUMING,
        0.8: _FUMING(lean=6, left_leg=foot(50, 40, toe=40, toes="left")),
        0.98: _FUMING(lean=-8, mouth="wince", left_leg=foot(-150, 44, toe=-35, toes="left")),
        1.4: _FUMING | SHOCKED(lean=5, emote="alarm", left_leg=foot(-30, 70, toe=20, toes="left")),
        2: SLUMP(emote="sweat")}),
    # The fingertip lands on the bell, which both views of the door put at (-220, 574).
    "Indicate_RingBell": clip(2.4, alternate(0.5, 1.9, 0.35, *(
        _AT_THE_BELL(left=reach(x, 560, "point", aim=102, flip=True)) for x in (-150, -168)))),
    "RingBell_Hi": clip(1.64, alternate(0.35, 1.3, 0.23, WAVE, WAVE_BACK), talk=(0.1, 1.1)),
}

_RELAXED = Pose(left=IN_POCKET, right=hand(58, -156, aim=-8, elbow=(62, -82)), tilt=-3, sway=2, lean=-3, hips=(3, 1),
                left_leg=foot(-36), right_leg=foot(27), blush=0.5)

skeleton("Girl_Phase2to6-13-14", Figure(MARIA, Pose(tilt=-2, sway=2, lean=-3, left_leg=foot(-24))), MARIA_ANIMATIONS)
skeleton("Boy_Phase12-13-14", Figure(ALBERT, _RELAXED), ALBERT_ANIMATIONS)
