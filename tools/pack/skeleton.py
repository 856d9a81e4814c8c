"""Skeletons: bones that carry drawings, written as the json, atlas and page the engine reads.

A *state* maps channels to values, and an animation maps channels to lists of `Key`:

    ("translate", bone)   (x, y) in the parent, y up      ("attachment", slot)  an Attachment or None
    ("rotate", bone)      degrees, counter-clockwise      ("alpha", slot)       0 to 1
    ("scale", bone)       (x, y)                          ORDER                 slot names, back to front

Values are absolute. Offsets from the setup pose are worked out here, and whatever never moves is left out.
"""

import json
import math
from dataclasses import dataclass, field
from typing import NamedTuple

from .errors import PackError
from .parts import Affine, Drawing
from .pictures import render

ORDER = ("order", None)
EASE = (0.35, 0, 0.3, 1)
SINE = (0.37, 0, 0.63, 1)

_UNSET = {"translate": (0, 0), "rotate": 0, "scale": (1, 1), "attachment": None, "alpha": 1}
_GAP = 2
_MAX_PAGE = 4096


class Attachment(NamedTuple):
    drawing: Drawing
    scale: tuple = (1, 1)  # about the drawing's pivot


class Key(NamedTuple):
    time: float
    value: object
    curve: tuple = None  # of the way to the next key; None is a straight line


def file_names(name):
    return f"{name}.json", f"{name}.atlas", f"{name}.png"


@dataclass
class Skeleton:
    bones: dict  # name -> parent's name or None, parents first
    slots: dict  # name -> bone
    setup: dict  # a state
    animations: dict = field(default_factory=dict)

    def value(self, channel, state=None):
        if state and channel in state:
            return state[channel]
        return self.setup.get(channel, tuple(self.slots) if channel == ORDER else _UNSET[channel[0]])

    def world(self, bone, state=None):
        """From a bone's space to the skeleton's."""
        local = Affine.of(*(self.value((kind, bone), state) for kind in ("translate", "rotate", "scale")))
        return self.world(self.bones[bone], state) @ local if self.bones[bone] else local

    def svg(self, state=None):
        """One state as an SVG fragment, with the skeleton's origin at (0, 0) and y down."""
        upside_down, layers = Affine(d=-1), []
        for slot in self.value(ORDER, state):
            shown, alpha = (self.value((kind, slot), state) for kind in ("attachment", "alpha"))
            if shown and alpha:
                matrix = (upside_down @ self.world(self.slots[slot], state) @ upside_down
                          @ Affine.of(scale=shown.scale))
                numbers = " ".join(f"{number:.4f}" for number in matrix)
                layers.append(f'<g transform="matrix({numbers})" opacity="{alpha:.3g}">'
                              f'{shown.drawing.svg}</g>')
        return "".join(layers)

    def write(self, folder, name, density=1.5):
        """Writes the three `file_names(name)`, with `density` texture pixels to a unit."""
        json_name, atlas_name, page_name = file_names(name)
        writer = _Writer(self, density)
        (folder / json_name).write_text(json.dumps(writer.document(), separators=(",", ":")))
        _write_atlas(writer.regions, density, folder / atlas_name, folder / page_name)


class _Writer:
    def __init__(self, skeleton, density):
        self.skeleton, self.density = skeleton, density
        self.regions = {}  # Drawing -> name
        self.skin = {}  # slot -> {Attachment: name}

    def document(self):
        skeleton = self.skeleton
        bones = [self._bone(name, parent) for name, parent in skeleton.bones.items()]
        slots = [self._slot(name) for name in skeleton.value(ORDER)]
        animations = {name: self._animation(name, keys) for name, keys in skeleton.animations.items()}
        skin = {slot: {name: self._region(attachment) for attachment, name in names.items()}
                for slot, names in self.skin.items()}
        return {"skeleton": {}, "bones": bones, "slots": slots, "skins": {"default": skin},
                "animations": animations}

    def _bone(self, name, parent):
        (x, y), rotation, (scale_x, scale_y) = (
            _rounded(self.skeleton.value((kind, name))) for kind in ("translate", "rotate", "scale"))
        return {"name": name, **({"parent": parent} if parent else {}), "x": x, "y": y,
                "rotation": rotation, "scaleX": scale_x, "scaleY": scale_y}

    def _slot(self, name):
        slot = {"name": name, "bone": self.skeleton.slots[name],
                "color": _colour(self.skeleton.value(("alpha", name)))}
        if shown := self._name(name, self.skeleton.value(("attachment", name))):
            slot["attachment"] = shown
        return slot

    def _name(self, slot, attachment):
        if attachment:
            names = self.skin.setdefault(slot, {})
            return names.setdefault(attachment, str(len(names)))

    def _region(self, attachment):
        drawing, (scale_x, scale_y) = attachment
        width, height = (pixels / self.density for pixels in _pixels(drawing, self.density))
        left, top = drawing.box[:2]
        numbers = {"x": (left + width / 2) * scale_x, "y": -(top + height / 2) * scale_y,
                   "scaleX": scale_x, "scaleY": scale_y, "width": width, "height": height}
        return {"path": self.regions.setdefault(drawing, f"part{len(self.regions)}"),
                **{key: _rounded(number) for key, number in numbers.items()}}

    def _animation(self, name, timelines):
        result, written_until = {}, 0
        for channel, keys in timelines.items():
            kind, target = channel
            of_slot = kind in ("attachment", "alpha")
            if channel != ORDER and target not in (self.skeleton.slots if of_slot else self.skeleton.bones):
                raise PackError(f'animation "{name}" moves "{target}", which the skeleton lacks')
            setup = _rounded(self.skeleton.value(channel))
            if not (keys := _needed(keys, setup, stepped=kind in ("attachment", "order"))):
                continue
            written = [self._key(channel, key, setup) for key in keys]
            written_until = max(written_until, keys[-1].time)
            if channel == ORDER:
                result["drawOrder"] = written
            else:
                owner = result.setdefault("slots" if of_slot else "bones", {}).setdefault(target, {})
                owner["color" if kind == "alpha" else kind] = written
        # An animation lasts until its last key, so one that ends on a hold needs a key to mark it.
        end = max(keys[-1].time for keys in timelines.values())
        if written_until < end:
            order = result.setdefault("drawOrder", [{"time": 0, "offsets": []}])
            order.append({**order[-1], "time": _rounded(end)})
        return result

    def _key(self, channel, key, setup):
        (kind, target), value = channel, key.value
        if kind == "rotate":
            fields = {"angle": _rounded(value - setup)}
        elif kind == "translate":
            fields = {"x": _rounded(value[0] - setup[0]), "y": _rounded(value[1] - setup[1])}
        elif kind == "scale":
            fields = {"x": _rounded(value[0] / setup[0]), "y": _rounded(value[1] / setup[1])}
        elif kind == "alpha":
            fields = {"color": _colour(value)}
        elif kind == "attachment":
            fields = {"name": self._name(target, value)}
        else:
            fields = {"offsets": [{"slot": slot, "offset": value.index(slot) - index}
                                  for index, slot in enumerate(setup) if value[index] != slot]}
        return {"time": _rounded(key.time), **fields, **({"curve": key.curve} if key.curve else {})}


def _needed(keys, setup, stepped):
    """The keys without which the timeline would play differently."""
    values = [_rounded(key.value) for key in keys]
    if all(value == setup for value in values):
        return []
    needed = []
    for index, (key, value) in enumerate(zip(keys, values)):
        arrives = index == 0 or value != values[index - 1]
        leaves = not stepped and index + 1 < len(keys) and value != values[index + 1]
        if arrives or leaves:
            needed.append(Key(key.time, value, key.curve if leaves else None))
    return needed


def _rounded(value):
    if type(value) is tuple:
        return tuple(map(_rounded, value))
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value.is_integer() else value
    return value


def _colour(alpha):
    return f"ffffff{round(alpha * 255):02x}"


def _pixels(drawing, density):
    left, top, right, bottom = drawing.box
    return math.ceil((right - left) * density), math.ceil((bottom - top) * density)


def _arrange(sizes):
    """Lays (width, height) sizes on shelves, tallest first. Returns the page's size and their corners."""
    area = sum((width + _GAP) * (height + _GAP) for width, height in sizes)
    page_width = max(math.ceil(math.sqrt(area) * 1.25), *(width + 2 * _GAP for width, _ in sizes))
    corners, x, y, bottom = [None] * len(sizes), _GAP, _GAP, _GAP
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        if x + width + _GAP > page_width:
            x, y = _GAP, bottom
        corners[index] = x, y
        x, bottom = x + width + _GAP, max(bottom, y + height + _GAP)
    return (page_width, bottom), corners


def _write_atlas(regions, density, atlas, page):
    sizes = [_pixels(drawing, density) for drawing in regions]
    (page_width, page_height), corners = _arrange(sizes)
    if max(page_width, page_height) > _MAX_PAGE:
        raise PackError(f"the page would be {page_width} by {page_height}; lower the density")
    lines = ["", page.name, f"size: {page_width},{page_height}", "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    body = []
    for (drawing, name), (width, height), (x, y) in zip(regions.items(), sizes, corners):
        lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {width}, {height}",
                  f"  orig: {width}, {height}", "  offset: 0, 0", "  index: -1"]
        view = f"{drawing.box[0]} {drawing.box[1]} {width / density} {height / density}"
        body.append(f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{view}">'
                    f'{drawing.svg}</svg>')
    atlas.write_text("\n".join(lines) + "\n")
    render(page_width, page_height, "".join(body), page)
