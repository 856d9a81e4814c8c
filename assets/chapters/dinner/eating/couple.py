"""The two at dinner: one skeleton with the table in all its cloths, their plates and every forkful."""

import math

from chapters.dinner.menu.dishes import BITES
from chapters.dinner.table import setting
from chapters.proposal.duets import swell, wave
from characters import *
from characters.gestures import *
from kit import move, outlined, shadowed, sprite
from pack.parts import Drawing

_DENSITY = 1.25

# Dragged 80 above the finger, which so holds the fork's handle.
for name, bite in BITES.items():
    sprite(f"{name}.png", 110, 176, shadowed(outlined(move(0, 14, setting.fork(80)), move(0, -8, bite), width=3), dy=3, soft=2))


def _place(x, y):
    """From the board to the skeleton."""
    return x - 494, y + 76


def _still(art, box, x, y):
    """Furniture is never turned, so one texture pixel to a unit is enough."""
    return Prop(Drawing(move(0, 0, art, scale=1 / _DENSITY), tuple(side / _DENSITY for side in box)), Pose(at=_place(x, y), scale=_DENSITY))


def _arm(wrist, elbow, aim):
    return reach(*_place(*wrist), "hold", aim=aim, elbow=elbow and _place(*elbow), flip=True, layer="over")


# Where each holds the glass (left) and the fork (right).
_HOLDS = {
    "boy": {"glass": _arm((362, 402), (330, 452), 70), "lifted": _arm((396, 500), (346, 446), 110), "toast": _arm((466, 580), None, 110),
            "sip": _arm((362, 536), (352, 448), 200), "fork": _arm((232, 404), (200, 446), -70), "bite": _arm((206, 552), (186, 452), -125)},
    "girl": {"glass": _arm((682, 402), (716, 452), 70), "lifted": _arm((662, 498), (708, 448), 110), "toast": _arm((562, 580), None, 110),
             "sip": _arm((678, 528), (698, 452), 200), "fork": _arm((808, 402), (828, 448), -70), "bite": _arm((826, 544), (836, 456), -125)},
}
_FEET_TUCKED = Pose(left_leg=foot(-104, 36, knee=(-106, 176)), right_leg=foot(-58, 36, knee=(-68, 164)))  # out of sight behind the cloth
_FORKFUL = Pose(at=(-50, 16))


def _seated(who, name, x, y, **more):
    holds = _HOLDS[name]
    return Figure(who, SIT(left=holds["glass"], right=holds["fork"], turn=-0.7, gaze="left", blush=0.5) | _FEET_TUCKED, at=_place(x, y), **more)


def _tableware(name):
    yield f"{name}_glass", Prop(Drawing(setting.GLASS, (-20, -70, 20, 26)), held=(name, "left"))
    yield f"{name}_fork", Prop(Drawing(move(-38, -11, setting.fork(66), rotate=-74), (-58, -26, 22, 12)), held=(name, "right"))
    for bite, art in BITES.items():
        yield f"{name.title()}_Use/{bite}", Prop(Drawing(move(0, 0, art, scale=0.7), (-28, -28, 28, 28)), _FORKFUL, held=(name, "right"), over=True)


_CAST = {
    **{f"{name}_chair": _still(move(0, 0, setting.dining_chair(), scale=(1.2, 1)), (-140, -440, 140, 24), x, 160)
       for name, x in (("boy", 268), ("girl", 772))},
    "boy": _seated(ALBERT, "boy", 272, 146, mirrored=True),
    "girl": _seated(MARIA, "girl", 768, 190),
    **{slot: _still(setting.tablecloth(*cloth), (-382, -80, 382, 360), setting.TABLE_TOP[0], setting.TABLE_TOP[1] - 33)
       for slot, cloth in zip(("Table", "Table_3", "Table_4", "Table_2", "Table_5"), setting.CLOTHS)},
    "candle_tray": _still(setting.CANDLE_TRAY, (-80, -35, 80, 40), 510, 353),
    **{f"{name}_plate/{n + 1}": _still(setting.laid_plate(n), (-70, -32, 70, 32), x, 390)
       for name, x in (("Boy", 300), ("Girl", 744)) for n in range(len(setting.PLATES))},
    **dict(_tableware("boy")), **dict(_tableware("girl")),
}


def _holding(name, hold, pose=Pose()):
    return pose(left=_HOLDS[name][hold])


def _both(act):
    return {name: act(name) for name in _HOLDS}


def _forking(name, height):
    """The arm with the fork `height` (0 to 1) of the way from the plate to the mouth, passing in front of the chest."""
    low, high = _HOLDS[name]["fork"], _HOLDS[name]["bite"]

    def between(a, b):
        return a + (b - a) * height

    x, y = map(between, low.wrist, high.wrist)
    inwards = 1 if name == "boy" else -1
    return Pose(right=low._replace(wrist=(x + inwards * 34 * math.sin(math.pi * height), y), aim=between(low.aim, high.aim),
                                   elbow=tuple(map(between, low.elbow, high.elbow))))


def _eating(name):
    def pose(time):
        height = swell(time, 0, 1.9, 0.7)
        face = (Pose(mouth="ah" if time > 0.3 else "smile", gaze="ahead") if time < 1 else Pose(mouth="kiss", eyes="closed") if time < 1.5
                else Pose(mouth="soft" if wave(time, 0.6) > 0 else "kiss", eyes="happy", blush=0.8) if time < 3.1 else Pose())
        return _forking(name, height) | face(turn=-0.7 + 0.6 * height, tilt=3 * wave(time, 1.2) * swell(time, 1.4, 3.4, 0.4))

    eaten = clip(3.4, {1: _FORKFUL, 1.2: _FORKFUL(scale=0), 3: _FORKFUL(scale=0)})
    return {name: flow(3.4, pose, 15), **{f"{name.title()}_Use/{bite}": eaten for bite in BITES}}


def _toast(name):
    return _holding(name, "toast", PLEASED(lean=9, gaze="up", nod=0.4))


def _lifted(name):
    return _holding(name, "lifted", PLEASED)


def _tipped(seconds, degrees, start, end):
    return {f"{name}_glass": clip(seconds, {start: Pose(angle=degrees), end: Pose()}) for name in _HOLDS}


def _talking(name, seconds, *poses):
    return {name: clip(seconds, alternate(0.5, seconds - 0.5, 0.8, *poses), talk=True, move=0.5)}


_SMITTEN = LOVING(lean=4, tilt=6, emote="hearts")

skeleton("Date_View", _CAST, {
    "Idle": clip(2.2),
    "Idle_Eb": clip(1.6, blinks=(0.7,)),
    "Random": clip(3, {0.7: _SMITTEN}, move=0.7),
    "Random_2": {"boy": clip(3, {0.6: LOOK_UP, 1.8: LOVING}, move=0.6), "girl": clip(3, {1: SHY(tilt=-6)}, move=0.6)},
    "Rendom_3": {"boy": clip(3, {0.5: PLEASED(eyes="wink", tilt=5)}), "girl": clip(3, {1: HAPPY(shrug=4, tilt=-6)})},
    **{f"{name.title()}_Happy": {name: clip(2.4, alternate(0.4, 1.9, 0.5, HAPPY(tilt=5), HAPPY(tilt=-4)))} for name in _HOLDS},
    **{f"{name.title()}_Down": {name: clip(2.4, {0.6: Pose(gaze="down", nod=-1, turn=-0.3, tilt=3)}, move=0.6)} for name in _HOLDS},

    "Boy_Girl_Glass_pick": _both(lambda name: clip(1, {0.8: _lifted(name), 1: _lifted(name)}, move=0.7)),
    "Cheer_up_Step_1": _both(lambda name: clip(1, {0: _lifted(name), 1: _toast(name)}, move=0.9)),
    "Cheer_up_Step_2": _both(lambda name: clip(1.2, {0: _toast(name), 0.3: _toast(name) | HAPPY(emote="sparkles")})) | _tipped(1.2, 7, 0.2, 1.1),
    "Cheer_up_Step_3": _both(lambda name: clip(2.8, {0: _toast(name), 0.8: _holding(name, "sip", Pose(eyes="closed", mouth="kiss")),
                                                     2.1: _lifted(name), 2.8: Pose()}, move=0.7)) | _tipped(2.8, -58, 0.9, 2),

    "B_Lipsing_1": _talking("boy", 2.8, _lifted("boy")(brows="raised", tilt=-3), _lifted("boy")(tilt=4, lean=3)),
    "B_Lipsing_2": _talking("boy", 1.6, Pose(lean=4, tilt=4, brows="raised")),
    "G_Lipsing_2": _talking("girl", 1.8, Pose(tilt=5, brows="raised"), Pose(tilt=-3, lean=3)),
    "G_Lipsing_3": _talking("girl", 2.2, _lifted("girl")(tilt=-4), _lifted("girl")(tilt=5, blush=0.9)),
    "Etting_Boy": _eating("boy"),
    "Eatting_Girl": _eating("girl"),
    "Boy_Girl_Etting": _eating("boy") | _eating("girl"),
}, density=_DENSITY)
