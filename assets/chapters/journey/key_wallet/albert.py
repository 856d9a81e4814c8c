"""Albert making up his mind, and wondering where he put things."""

from characters import *
from characters.gestures import *
from characters.solo import ALBERT_ANIMATIONS, SHARED

BASHFUL = SHY(right=BEHIND_HEAD, tilt=7)
RESOLVED = Pose(left=FIST_READY, right=ON_HIP, brows="cross", lean=2, nod=0.4)
PATTING_POCKETS = WORRIED(both=IN_POCKET, gaze="down", nod=-0.7, emote="sweat")

# The numbered speeches follow the narration's sentences from 7 down, and last as long in all.
skeleton("Phase10_11", Figure(ALBERT, Pose(sway=2, lean=-3, tilt=-2, hips=(3, 1), left_leg=foot(-36), right_leg=foot(27))), {
    "Idle": clip(3),
    "Idle_EB": SHARED["Idle_EB"],
    "Think": clip(3, {0.5: THINK, 1.7: THINK(gaze="left", turn=-0.8)}, move=0.5),
    "Woried": clip(3.2, {0.5: PATTING_POCKETS(turn=-0.7), 1.2: PATTING_POCKETS(turn=0.6),
                         2.1: WORRIED(both=PALM_UP, shrug=6, tilt=6, emote="sweat")}, move=0.5),
    "Happy": ALBERT_ANIMATIONS["Happy"],
    "7_Lipsing": clip(4.2, {0.5: EXPLAINING, 2.4: WELCOMING(blush=0.7, emote="hearts")}, talk=True, move=0.5),
    "6_Lipsing": clip(3, {0.6: BASHFUL, 1.8: BASHFUL(gaze="ahead", tilt=3)}, talk=True, move=0.6),
    "5_Lipsing": clip(2.8, {0.5: Pose(both=PALM_LOW, brows="worried", shrug=4, tilt=5)}, talk=True, move=0.5),
    "4_Lipsing": clip(2, {0.4: RESOLVED, 1.2: RESOLVED(left=FINGER_UP, tilt=-4)}, talk=True),
    "3_Lipsing": clip(1.6, {0.4: Pose(right=ON_HEART, eyes="soft", blush=0.9, tilt=4, emote="hearts")}, talk=True),
    "1_Lipsing": clip(2.3, {0.45: EXPLAINING(turn=-0.8, gaze="left"), 1.4: EXPLAINING(tilt=3)}, talk=True),
}, density=1)
