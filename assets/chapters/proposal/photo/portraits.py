"""The seven poses of the photo shoot."""

import kit
from chapters.proposal.duets import *
from characters.couples import side_by_side
from pack.parts import Drawing

SMILING = PLEASED(eyes="open", turn=-0.2)


def bouquet():
    pair = couple(SMILING(left=reach(112, 410, "flat", aim=-70, layer="round"), right=AT_BACK, lean=2, tilt=8, mouth="smile"),
                  SMILING(both=hand(14, -92, "hold", aim=-115, elbow=(54, -80), flip=True), lean=3, tilt=11, blush=0.9,
                          mouth="smile", eyes="soft"), 140)
    return {**pair, "flowers": held(kit.prop("bouquet", 0, -26, 132), (-66, -92, 66, 40), "girl", over=True)}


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
    return couple(SIDEWAYS | LOVING(mouth="laugh", lean=-5, tilt=-3, nod=0.4, left_leg=foot(-30, toes="left"),
                                    right_leg=foot(36, toes="left"), left=reach(96, 490, "flat", aim=-80, layer="round"),
                                    right=reach(-4, 478, "flat", aim=-105, elbow=(-92, 452), layer="over")),
                  SIDEWAYS | LOVING(step=(0, 104), mouth="laugh", sway=8, lean=-12, tilt=6, nod=-0.3, swish=12,
                                    left=reach(-24, 552, "flat", aim=110, elbow=(14, 510)),
                                    right=hand(180, 56, "offer", flip=True), left_leg=foot(84, 16, toe=70, toes="left"),
                                    right_leg=foot(176, 90, toe=110, toes="left")), 124)


def balloons():
    bunch = [kit.line(0, 10, x, y + 40, kit.WHITE, 2) + kit.move(x, y, kit.balloon(104, colour, 0, "heart"), rotate=x / 5)
             for x, y, colour in ((84, -190, kit.GOLD), (-6, -240, kit.RED), (40, -140, kit.ROSE))]
    return {**couple(SMILING(right=PEACE, lean=2, tilt=6, mouth="laugh") | his_hand(6, 344, 25),
                     SMILING(right=hand(112, 0, "hold", aim=165, elbow=(72, -70), flip=True), lean=2, tilt=6, mouth="laugh")
                     | her_hand(6, 340, 45), 216),
            "balloons": held(kit.join(bunch), (-70, -300, 150, 14), "girl", "right")}


def hand_kiss():
    return couple(KNEEL | KISSING(lean=15, tilt=0, nod=-0.3, right=AT_BACK)
                  | his_hand(-48, 404, 140, shape="offer", elbow=(-62, 316), flip=True),
                  SIDEWAYS | SHY(right=ON_CHEEK, lean=5, tilt=6, mouth="grin", emote="hearts")
                  | her_hand(-58, 424, 80, shape="relaxed"), 284)


def finale():
    flourish = SMILING(right=hand(168, 92, "open", flip=True), lean=-5, tilt=3, mouth="laugh", brows="raised",
                       left_leg=facing_leg(-24, -14), right_leg=facing_leg(76, 24, 12), hips=(6, 0))
    return couple(flourish | his_hand(10, 470, 95), flourish(swish=6, emote="sparkles") | her_hand(8, 470, 100), 340)


PORTRAITS = (side_by_side(), bouquet(), in_a_heart(), lifted(), balloons(), hand_kiss(), finale())
