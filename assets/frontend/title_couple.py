"""The couple of the title screen. Albert holds a rose ("B_R"), gives it ("Pose15"), and Maria keeps it ("G_R")."""

from characters import *
from characters.cast import ALBERT_EVENING, MARIA_EVENING
from characters.gestures import *
from kit import contact_shadow, prop
from pack.parts import Drawing

SCALE = 1.28  # the game shows the skeleton at half size
ROSE = Drawing(prop("rose", 0, -36, 104), (-52, -88, 52, 16))

HOLDING = hand(92, -66, "hold", aim=125, elbow=(54, -86), flip=True)
HOPEFUL = LOVING(left=HOLDING, right=AT_BACK, tilt=3, nod=-0.3)
EXPECTANT = LOVING | CLASPED(tilt=-3, nod=0.3)
OFFERING = PLEASED(left=reach(-22 * SCALE, 440 * SCALE, "hold", aim=100, flip=True), lean=5)
TAKING = AMAZED(left=reach(22 * SCALE, 436 * SCALE, "hold", aim=100, flip=True), right=ON_HEART)
PROUD = LOVING(left=AT_BACK, right=ON_HEART, mouth="grin")
TOUCHED = LOVING(left=hand(66, -78, "hold", aim=140, elbow=(52, -88), flip=True), right=ON_HEART, mouth="grin", blush=1)
SEEN, UNSEEN = Pose(alpha=1), Pose(alpha=0)


def idle(seconds, his=Pose(), hers=Pose(), she_has_it=False, glance=False):
    """With `glance` they turn to the player for a moment, and blink."""
    def standing(pose):
        return clip(seconds, {0: pose, 0.7: pose(turn=0, gaze="ahead", mouth="grin", tilt=5), 2.3: pose} if glance else pose,
                    blinks=(0.4, 2) if glance else (), move=0.6)

    return {"boy": standing(his), "girl": standing(hers), "His rose": clip(seconds, UNSEEN if she_has_it else SEEN),
            "Her rose": clip(seconds, SEEN if she_has_it else UNSEEN)}


CAST = {
    "Shadow": Prop(Drawing(contact_shadow(0, -8, 620, 80, 0.35), (-312, -50, 312, 34))),
    "boy": Figure(ALBERT_EVENING, HOPEFUL, at=(-112 * SCALE, 0), mirrored=True, scale=SCALE),
    "girl": Figure(MARIA_EVENING, EXPECTANT, at=(112 * SCALE, 0), scale=SCALE),
    "His rose": Prop(ROSE, held=("boy", "left")),
    "Her rose": Prop(ROSE, UNSEEN, held=("girl", "left")),
}
skeleton("pose 15", CAST, {
    "B_R_Idle": idle(2),
    "B_R_Idle_EB": idle(2.95, glance=True),
    "G_R_Idle": idle(2, PROUD, TOUCHED, she_has_it=True),
    "G_R_Idle_EB": idle(2.95, PROUD, TOUCHED, she_has_it=True, glance=True),
    # It ends as it starts, for chapter 17 loops it: each time he finds a fresh rose behind his back.
    "Pose15": {
        "boy": clip(5, {0: PROUD, 0.6: HOPEFUL, 1.3: OFFERING, 2.4: PROUD | HAPPY, 4: PROUD}),
        "girl": clip(5, {0: TOUCHED, 0.4: EXPECTANT, 1.1: AMAZED, 1.7: TAKING,
                         2.4: TOUCHED | HAPPY(emote="hearts", tilt=8, swish=3),
                         3.3: TOUCHED | HAPPY(emote="hearts", tilt=-7, swish=-3), 4.2: TOUCHED}),
        "His rose": clip(5, {0: UNSEEN, 0.45: SEEN, 1.9: UNSEEN}, move=0.1),
        "Her rose": clip(5, {0: SEEN, 0.15: UNSEEN, 1.85: SEEN}, move=0.15),
    },
}, density=0.9)
