"""The bones of a figure, and how a pose sets them."""

import math
from dataclasses import dataclass, field

from pack import PackError, define
from pack.parts import Drawing
from pack.skeleton import ORDER, Attachment, Skeleton

from . import face
from .cast import Character
from .hands import hand_drawing
from .poses import PLACED, STANDING, Pose, foot

SIDES = {"left": -1, "right": 1}

_BONES = {"root": None, "hips": "root", "skirt": "hips", "chest": "hips", "breath": "chest", "torso": "breath",
          "neck": "breath", "head": "neck", "skull": "head", "hair": "skull", "mane": "hair", "ears": "skull",
          "fringe": "skull", "face": "skull", "nose": "face", "emote": "skull"}
for _side in SIDES:
    # A limb's drawing hangs on a bone of its own, so that foreshortening it does not skew the rest.
    _BONES |= {f"{_side}_{bone}": parent.replace("*", f"{_side}_") for bone, parent in {
        "lock": "hair", "brow": "face", "shoulder": "breath", "arm": "*shoulder", "elbow": "*shoulder",
        "forearm": "*elbow", "hand": "*elbow", "hip": "hips", "thigh": "*hip", "knee": "*hip",
        "shin": "*knee", "foot": "*knee"}.items()}

# Slot -> bone, from back to front.
_SLOTS = {"mane": "mane", "seat": "hips",
          **{f"{side}_{part}": f"{side}_{part}" for side in SIDES for part in ("thigh", "foot", "shin")},
          "skirt": "skirt", "torso": "torso", "left_arm": "left_arm", "right_arm": "right_arm",
          "left_lock": "left_lock", "right_lock": "right_lock", "ears": "ears", "head": "skull",
          "cheeks": "face", "nose": "nose", "mouth": "face", "eyes": "face", "fringe": "fringe",
          "left_brow": "left_brow", "right_brow": "right_brow",
          **{f"{side}_{part}": f"{side}_{part}" for side in SIDES for part in ("forearm", "hand")},
          "emote": "emote"}
_DEPTH = {slot: depth for depth, slot in enumerate(_SLOTS)}
_EYES_ABOVE_NECK = 48
_VANISHED = 0.001  # scale keys multiply the setup scale, which therefore cannot be 0
_GRIP = 24  # from the wrist to the middle of the fingers


@dataclass
class Figure:
    who: Character
    pose: Pose = field(default_factory=Pose)  # what it does when an animation says nothing else
    at: tuple = (0, 0)
    mirrored: bool = False  # faces right
    scale: float = 1


@dataclass
class Prop:
    """A slot of its own name that shows one of some drawings, standing in the scene or held upright."""

    pictures: object  # a Drawing, or a list of them for `picture` to choose from
    pose: Pose = field(default_factory=Pose)
    held: tuple = None  # (the figure's name, "left" or "right")
    over: bool = False  # in front of the hand that holds it


class Scene:
    """Named figures and props, from back to front, on one skeleton."""

    def __init__(self, cast):
        self.cast = cast
        self.figures = {name: member for name, member in cast.items() if isinstance(member, Figure)}
        bones, slots = {"root": None}, {}
        for name in self.figures:
            bones |= {f"{name}.{bone}": f"{name}.{parent}" if parent else "root" for bone, parent in _BONES.items()}
            slots |= {f"{name}.{slot}": f"{name}.{bone}" for slot, bone in _SLOTS.items()}
        for name, prop in cast.items():
            if name not in self.figures:
                bones[f"{name}.grip"] = "{}.{}_hand".format(*prop.held) if prop.held else "root"
                bones[f"{name}.root"] = f"{name}.grip"
                slots[name] = f"{name}.root"
        self.skeleton = Skeleton(bones, slots, {})
        for name in cast:
            self.skeleton.setup |= self.state(name)
        self.skeleton.setup[ORDER] = self.order({})

    def settings(self, name, pose=None):
        return (STANDING if name in self.figures else PLACED) | dict(self.cast[name].pose) | dict(pose or {})

    def state(self, name, pose=None):
        """The channels of one member of the cast, with `pose` laid over its own."""
        settings = self.settings(name, pose)
        if name in self.figures:
            return _Poser(self, name, settings).state
        pictures = self.cast[name].pictures
        pictures = [pictures] if isinstance(pictures, Drawing) else pictures
        shown = None if settings["picture"] is None else Attachment(pictures[settings["picture"]])
        return {("translate", f"{name}.root"): settings["at"], ("rotate", f"{name}.root"): settings["angle"],
                ("scale", f"{name}.root"): (max(settings["scale"], _VANISHED),) * 2,
                ("attachment", name): shown, ("alpha", name): settings["alpha"]}

    def order(self, poses):
        """The draw order when the figures named in `poses` take them."""
        depths = {}
        for place, name in enumerate(self.cast):
            if name not in self.figures:
                depths[name] = (place, 0)
                continue
            settings = self.settings(name, poses.get(name))
            depths |= {f"{name}.{slot}": (place, depth) for slot, depth in _DEPTH.items()}
            for side in SIDES:
                layer = settings[side].layer or ("behind" if settings["back"] else None)
                front = len(self.cast) + place
                places = {None: (place,) * 3, "behind": (place,) * 3, "under": (-1,) * 3,
                          "over": (place, front, front), "round": (-1, -1, front)}[layer]
                for part, where in zip(("arm", "forearm", "hand"), places):
                    depth = _DEPTH[f"{side}_{part}"]
                    behind = _DEPTH["mane"] + depth / 100
                    depths[f"{name}.{side}_{part}"] = (where, behind if layer == "behind" else depth)
        for name, prop in self.cast.items():
            if name not in self.figures and prop.held:
                place, depth = depths["{}.{}_hand".format(*prop.held)]
                depths[name] = (place, depth + (0.001 if prop.over else -0.001))
        return tuple(sorted(depths, key=depths.get))


class _Poser:
    """Works out every channel of one figure from its settings."""

    def __init__(self, scene, name, settings):
        self.scene, self.name, self.pose, self.state = scene, name, settings, {}
        self.figure = scene.cast[name]
        self.who = self.figure.who
        try:
            self._body()
            self._head()
            for side in SIDES:
                self._arm(side)
                self._leg(side)
        except KeyError as error:
            raise PackError(f"{name} cannot do {error}") from error

    def _set(self, bone, at=(0, 0), angle=0, scale=(1, 1)):
        bone = f"{self.name}.{bone}"
        self.state |= {("translate", bone): tuple(at), ("rotate", bone): angle, ("scale", bone): scale}

    def _show(self, slot, drawing, scale=(1, 1)):
        self.state["attachment", f"{self.name}.{slot}"] = drawing and Attachment(drawing, scale)

    def _wear(self, slot, piece, variant="", scale=(1, 1)):
        self._show(slot, self.who.part(piece, variant, self.who.outfit.recolour), scale)

    def _world(self, bone):
        return self.scene.skeleton.world(f"{self.name}.{bone}", self.state)

    def _body(self):
        pose, who, figure = self.pose, self.who, self.figure
        self._set("root", (figure.at[0] + pose["step"][0], figure.at[1] + pose["step"][1]),
                  scale=(-figure.scale if figure.mirrored else figure.scale, figure.scale))
        self._set("hips", (pose["hips"][0] * who.size, who.waist + pose["hips"][1] * who.size), pose["sway"])
        self._set("skirt", angle=pose["swish"] - pose["sway"] * 0.5, scale=(1 + 0.36 * pose["flare"], 1 - 0.1 * pose["flare"]))
        self._set("chest", (0, pose["shrug"] * 0.4), pose["lean"])
        self._set("torso", scale=(1 - 0.14 * pose["twist"], 1))
        self._wear("torso", who.outfit.torso, "-behind" if pose["back"] else "")
        self._wear("skirt", who.outfit.skirt, "-seated" if pose["seated"] else "")
        self._wear("seat", who.outfit.seat)

    def _head(self):
        pose, who, colouring = self.pose, self.who, self.who.colouring
        turn, nod = pose["turn"], pose["nod"]
        self._set("neck", (0, who.neck - pose["shrug"] * 0.5))
        self._set("head", (turn * 2, min(nod, 0) * 3), pose["tilt"], (who.head_scale,) * 2)
        self._set("skull", (0, _EYES_ABOVE_NECK))
        # The head turns by parallax: what is nearest the viewer moves furthest.
        self._set("face", (turn * 9, nod * 5), scale=(1 - 0.07 * abs(turn), 1))
        self._set("nose", (turn * 3, nod))
        self._set("fringe", (turn * 2.5, min(nod, 0) * 2))
        self._set("ears", (-turn * 3, -nod * 2))
        self._set("hair", (-turn * 2, 0), -0.55 * (pose["tilt"] + pose["lean"] * 0.5) if who.long_hair else 0)
        self._set("emote", scale=(1, 1) if pose["emote"] else (0.7, 0.7))
        self.state["alpha", f"{self.name}.cheeks"] = pose["blush"] * (1 if colouring.made_up else 0.6)

        def front(slot, drawing, scale=(1, 1)):
            self._show(slot, None if pose["back"] else drawing, scale)

        for slot, part in (("mane", "hair-back"), ("ears", "ears"), ("head", "head"), ("nose", "nose")):
            front(slot, who.part(part))
        front("eyes", face.eyes(colouring, pose["eyes"], pose["gaze"]))
        front("mouth", face.mouth(colouring, pose["mouth"]))
        front("cheeks", face.cheeks())
        for (side, sign), (rise, slant) in zip(SIDES.items(), face.BROWS[pose["brows"]]):
            self._set(f"{side}_brow", (sign * face.EYE_SPACING, face.BROW_HEIGHT + rise), -sign * slant)
            front(f"{side}_brow", face.brow(colouring), (sign, 1))
            front(f"{side}_lock", who.part("lock") if who.long_hair else None, (-sign, 1))
        self._show("fringe", who.part("head-behind" if pose["back"] else "fringe"))
        self._show("emote", pose["emote"] and face.emote(pose["emote"]))

    def _arm(self, side):
        pose, who, sign = self.pose, self.who, SIDES[side]
        arm, to_chest = pose[side], self._world("breath").inverse()
        narrowing = who.shoulder[0] * 0.2 * pose["twist"]
        shoulder = (sign * (who.shoulder[0] - narrowing), who.shoulder[1] + pose["shrug"] * 0.4)

        def place(x, y):
            if arm.in_scene:
                return to_chest(x, y)
            return sign * (x * who.size - narrowing), who.shoulder[1] + y * who.size

        wrist = place(*arm.wrist)
        elbow, stretch = (place(*arm.elbow), True) if arm.elbow else _elbow(shoulder, wrist, who.arm, sign)
        forearm = self._limb(side, ("shoulder", "arm", "elbow", "forearm"), shoulder, elbow, wrist, who.arm, stretch)
        bend = 0 if arm.aim is None else _wrapped(sign * arm.aim - forearm.angle)
        self._set(f"{side}_hand", (0, -forearm.length), bend)
        self._wear(f"{side}_arm", who.outfit.arm, scale=(-sign, 1))
        self._wear(f"{side}_forearm", who.outfit.forearm, scale=(-sign, 1))
        width, length = who.hand_scale
        self._show(f"{side}_hand", hand_drawing(who.colouring, arm.shape),
                   (width * (sign if arm.flip else -sign), length))
        for name, prop in self.scene.cast.items():
            if isinstance(prop, Prop) and prop.held == (self.name, side):
                self.state["translate", f"{name}.grip"] = (0, -_GRIP * length)
                self.state["rotate", f"{name}.grip"] = -(forearm.angle + bend + pose["lean"] + pose["sway"])

    def _leg(self, side):
        pose, who, sign = self.pose, self.who, SIDES[side]
        leg = pose[f"{side}_leg"] or foot(sign * who.stance / who.size)
        to_hips = self._world("hips").inverse() @ self._world("root")
        hip = (sign * who.hip[0], who.hip[1])
        ankle = to_hips(leg.ankle[0] * who.size, who.ankle + leg.ankle[1] * who.size)
        knee = (to_hips(leg.knee[0] * who.size, leg.knee[1] * who.size) if leg.knee
                else min(_joints(hip, ankle, who.leg), key=lambda point: point[0] - point[1] * 0.3))
        shin = self._limb(side, ("hip", "thigh", "knee", "shin"), hip, knee, ankle, who.leg, bool(leg.knee))
        toes = SIDES[leg.toes or side]
        self._set(f"{side}_foot", (0, -shin.length), _wrapped(-toes * leg.toe - shin.angle - pose["sway"]))
        self._wear(f"{side}_thigh", "thigh", scale=(-sign, 1))
        self._wear(f"{side}_shin", "shin", scale=(-sign, 1))
        self._wear(f"{side}_foot", who.outfit.shoe, scale=(-toes, 1))

    def _limb(self, side, bones, start, joint, end, lengths, stretch):
        """Lays two bones through three points, and returns the second."""
        upper, lower = _Span(start, joint), _Span(joint, end)
        if not stretch:
            upper.length, lower.length = lengths
        first, first_drawing, second, second_drawing = (f"{side}_{bone}" for bone in bones)
        self._set(first, start, upper.angle)
        self._set(first_drawing, scale=(1, upper.length / lengths[0]))
        self._set(second, (0, -upper.length), _wrapped(lower.angle - upper.angle))
        self._set(second_drawing, scale=(1, lower.length / lengths[1]))
        lower.angle = upper.angle + _wrapped(lower.angle - upper.angle)
        return lower


class _Span:
    """A straight run from one point to another; its angle is counter-clockwise from hanging down."""

    def __init__(self, start, end):
        self.length = math.dist(start, end)
        self.angle = math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def _wrapped(degrees):
    return (degrees + 180) % 360 - 180


def _joints(start, end, lengths):
    """The two places where the joint of a limb can be. Out of reach, the limb points straight at `end`."""
    span, (upper, lower) = _Span(start, end), lengths
    cosine = (upper ** 2 + span.length ** 2 - lower ** 2) / (2 * upper * max(span.length, 1e-6))
    opening = math.acos(max(-1, min(1, cosine)))
    angles = (math.radians(span.angle) + way * opening for way in (-1, 1))
    return [(start[0] + upper * math.sin(angle), start[1] - upper * math.cos(angle)) for angle in angles]


def _elbow(shoulder, wrist, lengths, outwards):
    """Where an elbow falls, and whether the arm must be foreshortened to pass through it."""
    x, y = min(_joints(shoulder, wrist, lengths), key=lambda point: point[1] - outwards * point[0] * 0.3)
    beside_ribs = shoulder[0] + outwards * 10
    if outwards * x < outwards * beside_ribs < outwards * wrist[0]:
        return (beside_ribs, y), True
    return (x, y), False


def still(cast, x=0, y=0, scale=1, only=None, without=()):
    """A Figure, or a dict of figures and props, as an SVG fragment with its origin at (x, y) of the picture.

    `only` and `without` name slots ("eyes", "fringe"), to split one pose into layers that fit together.
    """
    skeleton = Scene(cast if isinstance(cast, dict) else {"figure": cast}).skeleton
    kinds = {slot: slot.rpartition(".")[2] for slot in skeleton.value(ORDER)}
    if unknown := {*(only or ()), *without} - {*kinds.values()}:
        raise PackError(f"no slot is called {', '.join(sorted(unknown))}")
    shown = [slot for slot, kind in kinds.items() if kind not in without and (only is None or kind in only)]
    return f'<g transform="translate({x} {y}) scale({scale})">{skeleton.svg({ORDER: shown})}</g>'


def locate(figure, bone, x=0, y=0):
    """Where a point of a bone ("skull" is between the eyes, "left_hand" a wrist) is in the skeleton, y up."""
    return Scene({"figure": figure}).skeleton.world(f"figure.{bone}")(x, y)


def portrait(figure, x, y, radius, backdrop="none"):
    """Head and shoulders in a disc, as an SVG fragment."""
    eyes_x, eyes_y = locate(figure, "skull")
    scale = radius / 108 / figure.scale
    disc = f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{backdrop}"/>'
    return (f'{disc}<g clip-path="{define(f"<clipPath>{disc}</clipPath>")}">'
            f'{still(figure, x - eyes_x * scale, y + eyes_y * scale + radius * 0.02, scale)}</g>')
