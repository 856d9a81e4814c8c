"""Animations written as timed poses, with breath, blinks, swaying hair and speech added for free."""

import math
import random
from pathlib import Path
from typing import NamedTuple

from pack import PackError, declare, parts, skeleton as exporter
from pack.registry import file_digest
from pack.skeleton import EASE, ORDER, SINE, Attachment, Key

from . import face
from .poses import Pose
from .rig import SIDES, Scene

_MADE_FROM = [*sorted(Path(__file__).parent.glob("*.*[yg]")), exporter.__file__, parts.__file__]
_BREATH_SECONDS = 2.6
_WIDE_SWING = 80  # degrees that a forearm turns
_BLINK = (("half", 0), ("closed", 0.04), ("half", 0.13))
_BLINK_SECONDS = 0.18
_SYLLABLES = ("ah", "ee", "oh", "ah", "soft", "ee")
_GLUM_SYLLABLES = ("wail", "wince", "oh", "wail", "flat", "wince")
_GLUM_MOUTHS = ("frown", "flat", "wail", "wince", "gasp")


class Clip(NamedTuple):
    seconds: float
    poses: tuple  # (time, Pose), in order
    talk: tuple
    blinks: tuple
    move: float
    eased: bool = True


def clip(seconds, poses=None, talk=False, blinks=None, move=0.4):
    """What one member of the cast does for `seconds`.

    `poses` is {time: Pose}: each is laid over the member's own, reached at its time by a movement
    of at most `move` seconds, and held until the next. Unless they say otherwise, the clip starts
    in the member's own pose and ends as it started. One Pose alone is held throughout.
    `talk` is True or (from, until); `blinks` is a list of times, by default one every three seconds.
    """
    poses = {0: poses} if isinstance(poses, Pose) else {0: Pose(), **(poses or {})}
    poses.setdefault(seconds, poses[0])
    if max(poses) > seconds:
        raise PackError(f"a pose at {max(poses)} s lies beyond a clip of {seconds} s")
    if blinks is None:
        count = max(1, round(seconds / 3))
        blinks = [seconds * (index + 0.6) / count for index in range(count)]
    talk = (0.05, seconds - 0.05) if talk is True else talk
    return Clip(seconds, tuple(sorted(poses.items())), talk, tuple(blinks), move)


def flow(seconds, pose_at, rate=8):
    """A clip of unbroken motion: `pose_at(time)` is asked `rate` times a second, and joined without easing."""
    times = [step / rate for step in range(round(seconds * rate))]
    return clip(seconds, {time: pose_at(time) for time in times}, move=seconds)._replace(eased=False)


def skeleton(name, cast, animations, density=1.5):
    """Declares name.json, name.atlas and name.png.

    `cast` is a Figure, or {name: Figure or Prop} from back to front. Each animation is a clip, which
    every figure plays, or {name: clip}; a figure left out stays in its own pose, breathing and blinking.
    """
    cast = cast if isinstance(cast, dict) else {"figure": cast}
    declare(exporter.file_names(name), (cast, animations, density, [file_digest(file) for file in _MADE_FROM]),
            lambda folder: animate(cast, animations).write(folder, name, density))


def animate(cast, animations):
    scene = Scene(cast)
    for name, clips in animations.items():
        clips = dict.fromkeys(scene.figures, clips) if isinstance(clips, Clip) else clips
        if strangers := clips.keys() - cast.keys():
            raise PackError(f'"{name}" animates {", ".join(sorted(strangers))}, who is not in the cast')
        seconds = max(each.seconds for each in clips.values())
        clips = dict.fromkeys(scene.figures, clip(seconds)) | clips
        timelines = {ORDER: _draw_order(scene, clips)}
        for member, each in clips.items():
            timelines |= _posing(scene, member, each)
            if member in scene.figures:
                timelines |= _life(scene, member, each, seconds)
                _blink(scene, member, each, timelines["attachment", f"{member}.eyes"])
                _speak(scene, member, each, timelines["attachment", f"{member}.mouth"], random.Random(name))
        scene.skeleton.animations[name] = timelines
    return scene.skeleton


def _moves(clip):
    """Yields (start, change, end, pose) for each pose; what cannot glide is swapped at `change`."""
    previous = 0
    for time, pose in clip.poses:
        start = max(previous, time - clip.move)
        yield start, start + (time - start) * 0.4, time, pose
        previous = time


def _pose_at(clip, time):
    return [pose for _, change, _, pose in _moves(clip) if change <= time][-1]


def _posing(scene, member, clip):
    timelines, last_pose, last_state = {}, None, None
    for start, change, end, pose in _moves(clip):
        state = scene.state(member, pose)
        halfway = _halfway(scene, member, (last_pose, pose), (last_state, state)) if last_state else {}
        for channel, value in state.items():
            keys = timelines.setdefault(channel, [])
            if channel[0] == "attachment":
                keys.append(Key(change, value))
                continue
            if keys:
                before = keys[-1].value
                if keys[-1].time == start:
                    keys.pop()
                if not clip.eased:
                    keys.append(Key(start, before))
                elif channel[0] == "rotate" and abs(value - before) > 175:
                    # The engine turns the shorter way, which would fold a joint backwards.
                    halfway.setdefault(channel, (before + value) / 2)
                if channel in halfway:
                    keys += [Key(start, before, (0.5, 0, 1, 1)), Key((start + end) / 2, halfway[channel], (0, 0, 0.5, 1))]
                else:
                    keys.append(Key(start, before, EASE if end - start < 0.6 else SINE))
            keys.append(Key(end, value))
        last_pose, last_state = pose, state
    return timelines


def _halfway(scene, member, poses, states):
    """Where a figure's arms are in the middle of a wide move between two poses.

    Left to turn evenly, an arm would sweep round like a windmill's sail. A real hand travels in front of the
    body: the elbow stays low and the forearm, pointing at the viewer, looks short.
    """
    if member not in scene.figures:
        return {}
    channels = {}
    for side, outwards in SIDES.items():
        if any(scene.settings(member, pose)[side].in_scene for pose in poses):
            continue
        shoulder, elbow = ("rotate", f"{member}.{side}_shoulder"), ("rotate", f"{member}.{side}_elbow")
        low, high = sorted((state[shoulder] for state in states), key=abs)
        first, last = (state[shoulder] + state[elbow] for state in states)
        if abs(last - first) < _WIDE_SWING:
            continue
        forearm = (first + last) / 2
        # A forearm that crosses the body needs the elbow out of its way.
        channels[shoulder] = low + 0.25 * (high - low) + (10 * outwards if forearm * outwards < 0 else 0)
        channels[elbow] = forearm - channels[shoulder]
        shortened = max(0.4, math.cos(math.radians(min(abs(last - first), 180)) * 0.4))
        for channel in ("scale", f"{member}.{side}_forearm"), ("translate", f"{member}.{side}_hand"):
            channels[channel] = states[0][channel][0], shortened * sum(state[channel][1] for state in states) / 2
    return channels


def _draw_order(scene, clips):
    times = sorted({change for each in clips.values() for _, change, _, _ in _moves(each)})
    return [Key(time, scene.order({name: _pose_at(each, time) for name, each in clips.items()})) for time in times]


def _life(scene, member, clip, seconds):
    def wave(period, *values):
        steps = max(1, round(seconds / period)) * len(values)
        return [Key(seconds * step / steps, values[step % len(values)], SINE) for step in range(steps + 1)]

    timelines = {("translate", f"{member}.breath"): wave(_BREATH_SECONDS, (0, 0), (0, 1.8)),
                 ("rotate", f"{member}.neck"): wave(1.3, 0, 1.8, -1.2) if clip.talk else wave(3, 0, 1.2)}
    if scene.cast[member].who.long_hair:
        for bone, degrees in (("mane", -1.6), ("left_lock", -2.6), ("right_lock", -1.8)):
            timelines["rotate", f"{member}.{bone}"] = wave(_BREATH_SECONDS, 0, degrees)
    return timelines


def _overlay(keys, interruption, until):
    """Plays some attachment keys in place of a timeline's own, and then goes back to those."""
    start = interruption[0].time
    resumed = Key(until, [key for key in keys if key.time <= until][-1].value)
    keys[:] = [*(key for key in keys if key.time < start), *interruption, resumed,
               *(key for key in keys if key.time > until)]


def _blink(scene, member, clip, keys):
    colouring = scene.cast[member].who.colouring
    for time in clip.blinks:
        pose = scene.settings(member, _pose_at(clip, time))
        if pose["eyes"] in face.OPEN_EYES and not pose["back"] and time + _BLINK_SECONDS < clip.seconds:
            _overlay(keys, [Key(time + delay, Attachment(face.eyes(colouring, shape, pose["gaze"])))
                            for shape, delay in _BLINK], time + _BLINK_SECONDS)


def _speak(scene, member, clip, keys, chance):
    if not clip.talk:
        return
    colouring, (time, until), spoken, syllable = scene.cast[member].who.colouring, clip.talk, [], 0
    while time < until - 0.05:
        pose = scene.settings(member, _pose_at(clip, time))
        shapes = _GLUM_SYLLABLES if pose["mouth"] in _GLUM_MOUTHS else _SYLLABLES
        syllable = (syllable + chance.choice((1, 1, 2))) % len(shapes)
        spoken.append(Key(time, None if pose["back"] else Attachment(face.mouth(colouring, shapes[syllable]))))
        time += chance.uniform(0.1, 0.17)
    _overlay(keys, spoken, until)
