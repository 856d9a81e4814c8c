"""Albert with his presents and Maria who takes them. Each skeleton holds its own gift and flowers;
the game swaps them 2 s into "Give_gift", 2.2 s into "Awww", when both pairs lie on the same spots."""

import kit
from chapters.dinner.table.setting import rose_head
from characters import *
from characters.gestures import *
from pack.parts import Drawing

_BOUQUET = kit.join(
    (kit.move(0, -30, kit.leaf(92, kit.PINE, 0.2), rotate=angle) for angle in (-38, -14, 14, 38)),
    kit.path("M-5 10L-52-66Q0-96 52-66L5 10Z", kit.darken(kit.GOLD, 0.12)),
    (kit.move(x, y, rose_head(19, colour)) for x, y, colour in (
        (-17, -98, kit.GOLD), (17, -98, kit.LILAC), (-34, -72, kit.ROSE), (34, -72, kit.CORAL), (0, -72, kit.RED))),
    kit.solid(kit.path("M-6 6L-50-62Q-20-60 0-46Q20-60 50-62L6 6L14 32H-14Z", kit.soft(kit.mix(kit.GOLD, kit.BUTTER))), depth=4), kit.move(0, -16, kit.bow(40, kit.ROSE)))
_GIFT = kit.join(kit.solid(kit.rect(-40, -66, 80, 60, kit.dots(kit.RED, kit.WHITE, 22), 5), depth=5), kit.block(-44, -70, 88, 18, kit.RED, 4),
                 kit.rect(-7, -70, 14, 64, kit.soft(kit.GOLD)), kit.move(0, -74, kit.bow(52)))


def _with_presents(figure):
    return {"figure": figure,
            "Gift": Prop(Drawing(_GIFT, (-48, -94, 48, 0)), held=("figure", "left")),
            "New_folder/1": Prop(Drawing(_BOUQUET, (-64, -126, 64, 36)), held=("figure", "right"))}


def _offering(feet, gift, flowers, elbow):
    """Both hands out. The wrists, and the elbow of the arm that crosses the body, are on board points."""
    left, right, elbow = ((x - feet[0], y - feet[1]) for x, y in (gift, flowers, elbow))
    return SIDEWAYS(lean=7, left=reach(*left, "offer", aim=90, flip=True), right=reach(*right, "hold", aim=-90, elbow=elbow, layer="over"))


_LADEN = Pose(left=hand(84, -104, "offer", aim=90, elbow=(52, -86), flip=True), right=hand(52, -108, "hold", aim=-80, elbow=(84, -70)))
_FACING = Pose(turn=-0.8, gaze="left")
_IDLES = {"Idle": clip(2.4), "Idle_EB": clip(3, {0.9: Pose(tilt=3), 2.2: Pose(tilt=3)}, blinks=(0.5, 2), move=0.9), "Gift_Idle": clip(2.4, _LADEN)}

_GIVING = _offering((779.56, 162.36), (656, 506), (646, 394), (728, 432)) | PLEASED
skeleton("Cross_Boy_1", _with_presents(Figure(ALBERT, _FACING(nod=-0.3, right=IN_POCKET), at=(-26, -50), scale=0.8)), _IDLES | {
    "Give_gift": clip(2.2, {0: _LADEN, 0.5: _LADEN | PLEASED, 1.6: _GIVING, 2.2: _GIVING}, talk=(1, 2.2), move=1),
    "Lipsing_1": clip(2.6, {0: Pose(left=PALM_UP, lean=3), 0.7: EXPLAINING(right=ON_HEART), 1.6: EXPLAINING(left=PALM_LOW, tilt=3), 2.6: Pose()},
                      talk=True, move=0.6),
    "Happy": clip(2.4, {0.5: HAPPY(right=BEHIND_HEAD, tilt=6)}, move=0.5),
}, density=1.25)

_TAKING = _offering((463.08, 100.47), (614, 506), (604, 394), (532, 416)) | AMAZED
_TOUCHED = AMAZED(both=ON_CHEEK, shrug=4, emote="hearts")
_GLAD = _LADEN | HAPPY(emote="hearts")
_SMELLING = _LADEN(right=hand(48, -62, "hold", aim=-100, elbow=(78, -76)), eyes="closed", turn=0.6, nod=-0.6, tilt=-8, blush=0.9)
skeleton("Girl", _with_presents(Figure(MARIA, _FACING | DEMURE(nod=0.3), at=(30, 0), mirrored=True, scale=0.8)), _IDLES | {
    "Awww": clip(4, {0.4: _TOUCHED, 1.2: _TOUCHED | HAPPY(emote="hearts"), 2: _TAKING, 2.4: _TAKING, 3.2: _GLAD, 4: _GLAD(tilt=6)}, move=0.7),
    "Awww_to_Idle_Step": clip(0.8, {0: _GLAD(tilt=6), 0.8: _LADEN}, move=0.8),
    "Gift_Idle_EB": clip(3, {0: _LADEN, 1: _LADEN(tilt=4)}, blinks=(0.5, 2), move=0.9),
    "Gift_Lipsing_1": clip(2.2, {0: _LADEN, 0.5: _LADEN(tilt=5, brows="raised", blush=0.8), 1.3: _LADEN(tilt=-3, lean=2)}, talk=True, move=0.5),
    "Gift_Random": clip(3, {0: _LADEN, 0.8: _SMELLING}, move=0.8),
    "Gift_Random2": clip(3, {0: _LADEN, 0.6: _LADEN | AMAZED(gaze="down", nod=-0.8), 1.7: _GLAD(tilt=-5)}, move=0.6),
}, density=1.25)
