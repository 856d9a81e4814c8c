"""The seven poses of the photo shoot."""

import kit
from chapters.proposal.duets import *
from pack.parts import Drawing

SMILING = PLEASED(eyes="open", turn=-0.2)


def close_together():
    return couple(SMILING(left=reach(114, 408, "flat", aim=-70, layer="round"), right=ON_HIP, lean=2, tilt=8),
                  SMILING(left=AT_BACK, right=hand(112, -146, aim=60), flare=0.3, lean=3, tilt=11, blush=0.9, eyes="soft", right_leg=foot(46, 6, toe=24)), 140)


def back_to_back():
    """They lean on each other and glance over their shoulders, she with her flowers."""
    leaning = SMILING(turn=0.5, gaze="left", twist=0.6, sway=4, lean=3, tilt=2, hips=(-10, -2),
                      left_leg=facing_leg(4, -26), right_leg=facing_leg(44, 12, 4))
    pair = couple(leaning(eyes="wink", left=hand(-26, -78, "flat", aim=-100, elbow=(56, -82)), right=hand(-10, -92, aim=-85, elbow=(58, -84))),
                  leaning(left=hand(-26, -98, "hold", aim=-105, elbow=(44, -84), flip=True), right=hand(74, -104, "hold", aim=-110, elbow=(70, -70)),
                          tilt=7, blush=0.9, swish=5), 186)
    return {**pair, "flowers": held(kit.prop("bouquet", 8, -30, 140), (-64, -102, 80, 42), "girl", over=True)}


def in_a_heart():
    outline = "M0,190 C-150,110 -232,20 -226,-66 C-218,-190 -50,-206 0,-140 C50,-206 218,-190 226,-66 C232,20 150,110 0,190Z"
    frame = kit.join(kit.stroke(outline, kit.WHITE, 28), kit.stroke(outline, kit.ROSE, 20),
                     kit.stroke(outline, kit.BUTTER, 8, stroke_dasharray="0 26"),
                     kit.flower(178, -146, 28, kit.WHITE), kit.flower(208, -116, 20, kit.LILAC), kit.flower(146, -166, 18, kit.BLUSH))
    pair = couple(SMILING(left=AT_BACK, lean=3, tilt=7) | his_hand(-160, 500, -175, "right", elbow=(-150, 430), layer="over"),
                  SMILING(left=AT_BACK, lean=2, tilt=8, eyes="happy", mouth="laugh")
                  | her_hand(150, 494, -170, "right", layer="over"), 150)
    return {**pair, "frame": Prop(Drawing(frame, (-245, -200, 245, 210)), Pose(at=(-4, 596)))}


def lifted():
    return couple(SIDEWAYS | LOVING(mouth="laugh", hips=(-8, -2), lean=-11, tilt=-3, nod=0.6, left_leg=foot(-40, toes="left"),
                                    right_leg=foot(40, toes="left"), left=reach(72, 484, "flat", aim=-85, layer="round"),
                                    right=reach(-26, 466, "flat", aim=-100, elbow=(-108, 452), layer="over")),
                  SIDEWAYS | LOVING(step=(0, 110), mouth="laugh", sway=8, lean=-17, tilt=8, nod=-0.4, swish=10, flare=0.4,
                                    left=reach(-44, 552, "flat", aim=110, elbow=(-10, 520)),
                                    right=hand(186, 70, "offer", flip=True), left_leg=foot(64, 12, toe=70, knee=(20, 178), toes="left"),
                                    right_leg=foot(160, 66, toe=100, knee=(56, 180), toes="left")), 84)


def balloons():
    bunch = [kit.line(0, 10, x, y + 40, kit.WHITE, 2) + kit.move(x, y, kit.balloon(104, colour, 0, "heart"), rotate=x / 5)
             for x, y, colour in ((84, -190, kit.GOLD), (-6, -240, kit.RED), (40, -140, kit.ROSE))]
    return {**couple(SMILING(right=PEACE, lean=2, tilt=6, mouth="laugh") | his_hand(14, 500, 145),
                     SMILING(right=hand(112, 0, "hold", aim=165, elbow=(72, -70), flip=True), lean=2, tilt=6, mouth="laugh")
                     | her_hand(14, 496, 150), 240),
            "balloons": held(kit.join(bunch), (-70, -300, 150, 14), "girl", "right")}


def hand_kiss():
    return couple(ON_ONE_KNEE | KISSING(lean=15, tilt=0, nod=-0.3, right=AT_BACK)
                  | his_hand(-38, 394, 130, shape="offer", elbow=(-66, 310), flip=True),
                  SIDEWAYS | SHY(right=ON_CHEEK, lean=7, tilt=6, mouth="grin", emote="hearts")
                  | her_hand(-48, 412, 78, shape="relaxed"), 284)


def finale():
    """Hand in hand, they take their bow."""
    flourish = SMILING(right=hand(138, 118, "open", flip=True), lean=2, tilt=6, mouth="laugh", brows="raised",
                       left_leg=facing_leg(-20, -14), right_leg=facing_leg(60, 24, 12), hips=(4, 0))
    return couple(flourish | his_hand(10, 470, 120),
                  flourish(swish=5, flare=0.6, eyes="happy", emote="sparkles") | her_hand(8, 470, 125), 270)


PORTRAITS = (close_together(), back_to_back(), in_a_heart(), lifted(), balloons(), hand_kiss(), finale())
