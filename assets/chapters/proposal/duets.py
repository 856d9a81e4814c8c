"""Words for posing the two together, and for making skeletons and thumbnails of the result.

A *duet* is a function from a time in seconds to a cast, as `couple` makes one, at the rigs' own size.
"""

import functools
import math
from dataclasses import replace

import kit
from characters import *
from characters.cast import ALBERT_EVENING, MARIA_EVENING
from characters.gestures import *
from characters.poses import PLACED, STANDING
from pack.parts import Drawing

_SHADOW = Drawing(kit.contact_shadow(0, -6, 300, 56, 0.4), (-152, -36, 152, 24))
_HIS_GRIP, _HER_GRIP = 30, 24  # from the wrist to the middle of the fingers

ON_ONE_KNEE = KNEEL(hips=(0, -146), left_leg=foot(-128, knee=(-122, 158), toes="left"),
                    right_leg=foot(158, 18, toe=80, knee=(46, 16), toes="left"))


def couple(his, hers, apart):
    """Albert on the left and Maria on the right, the origin on the floor between them.

    He is mirrored, so for both of them `left` is the arm nearer the other.
    """
    return {"boy": Figure(ALBERT_EVENING, his, at=(-apart / 2, 0), mirrored=True), "girl": Figure(MARIA_EVENING, hers, at=(apart / 2, 0))}


def wave(time, period, late=0):
    """A sine from -1 to 1."""
    return math.sin(2 * math.pi * (time - late) / period)


def ramp(time, start, end):
    """Eases from 0 at `start` to 1 at `end`."""
    return (1 - math.cos(math.pi * min(1, max(0, (time - start) / (end - start))))) / 2


def swell(time, start, end, ease):
    """Rises to 1 after `start` and is back at 0 by `end`, taking `ease` seconds each way."""
    return ramp(time, start, start + ease) - ramp(time, end - ease, end)


def _fingers_at(x, y, aim, grip, towards, side, shape, more):
    wrist = x - towards * grip * math.sin(math.radians(aim)), y + grip * math.cos(math.radians(aim))
    return Pose(**{side: reach(*wrist, shape, aim=aim if side == "left" else -aim, **more)})


def his_hand(x, y, aim, side="left", shape="hold", **more):
    """Puts the middle of his fingers on a point. They point down at `aim` 0, her way at 90 and up at 180."""
    return _fingers_at(x, y, aim, _HIS_GRIP, 1, side, shape, more)


def her_hand(x, y, aim, side="left", shape="hold", **more):
    """The same for her; at 90 they point his way."""
    return _fingers_at(x, y, aim, _HER_GRIP, -1, side, shape, more)


def facing_leg(x, hip, lift=0, bend=0):
    """A leg seen from the front, under a hip at x = `hip`: its knee gives by `bend` to the right."""
    return foot(x, lift, toe=lift * 1.5, knee=((x + hip) / 2 + bend, 174 + lift))


def held(drawing, box, by, side="left", **more):
    return Prop(Drawing(drawing, box), held=(by, side), **more)


def _with_shadows(cast):
    def under(figure):
        sway = figure.pose.get("hips", (0, 0))[0] * figure.who.size
        return Prop(_SHADOW, Pose(at=(figure.at[0] + (-sway if figure.mirrored else sway), 0)))

    return {f"{who}'s shadow": under(cast[who]) for who in ("boy", "girl")} | cast


def _staged(member, scale, origin):
    """The member at `scale` about `origin`, with its place written into its pose so that it can be animated."""
    def point(xy):
        return xy and (origin[0] + xy[0] * scale, origin[1] + xy[1] * scale)

    if isinstance(member, Prop):
        pose = Pose(**PLACED) | member.pose
        return member if member.held else replace(member, pose=pose(at=point(pose["at"]), scale=pose["scale"] * scale))

    pose = Pose(**STANDING) | member.pose
    arms = {side: pose[side]._replace(wrist=point(pose[side].wrist), elbow=point(pose[side].elbow))
            for side in ("left", "right") if pose[side].in_scene}
    place = point([at + step for at, step in zip(member.at, pose["step"])])
    return replace(member, pose=pose(step=place, **arms), at=(0, 0), scale=scale)


def duet_skeleton(name, duets, scale, origin=(0, 0), seconds=4, rate=4):
    """Declares a skeleton with one looping animation for each of {name: duet}; all have the same cast."""
    @functools.cache
    def staged(duet, time):
        return {who: _staged(member, scale, origin) for who, member in _with_shadows(duet(time)).items()}

    cast = staged(next(iter(duets.values())), 0)
    skeleton(name, cast, {title: {who: flow(seconds, lambda time: staged(duet, time)[who].pose, rate) for who in cast}
                          for title, duet in duets.items()}, density=1)


def thumbnail(name, cast, colour, centre=(0, 470), scale=0.2, flip=False):
    """A tile of the side panel, with the point `centre` of the cast in its middle."""
    kit.sprite(name, 122, 148, kit.card(122, 148, kit.heart(0, 0, 104, kit.WHITE, opacity=0.55), kit.move(
        0, 0, still(cast, -centre[0] * scale, centre[1] * scale, scale), flip=flip), colour=colour))
