"""Posing and export, checked by reading the written files as the engine does."""

import itertools
import json
import math
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools"), str(ROOT / "assets")]

from characters import ALBERT, MARIA, Figure, Pose, Prop, clip, hand, locate, reach
from characters.motion import animate
from pack import PackError
from pack.parts import Affine, drawing

BALL = drawing('<circle r="10" fill="#f00"/>')


def held(keys, time, default):
    """The last key at or before a time; the tests look only at times when nothing is moving."""
    return ([default] + [key for key in keys if key["time"] <= time])[-1]


def bone_at(data, animation, time, name):
    bone = next(bone for bone in data["bones"] if bone["name"] == name)
    timelines = data["animations"][animation]["bones"].get(name, {})
    move, turn, scale = (held(timelines.get(kind, []), time, rest) for kind, rest in (
        ("translate", {"x": 0, "y": 0}), ("rotate", {"angle": 0}), ("scale", {"x": 1, "y": 1})))
    local = Affine.of((bone["x"] + move["x"], bone["y"] + move["y"]), bone["rotation"] + turn["angle"],
                      (bone["scaleX"] * scale["x"], bone["scaleY"] * scale["y"]))
    return bone_at(data, animation, time, bone["parent"]) @ local if "parent" in bone else local


class CharactersTest(unittest.TestCase):
    def export(self, cast, **animations):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        animate(cast, animations).write(folder, "test")
        return json.loads((folder / "test.json").read_text()), (folder / "test.atlas").read_text()

    def test_a_wrist_reaches_its_point_however_the_figure_stands(self):
        bent = Pose(lean=12, sway=-4, twist=0.5, hips=(6, -10), left=reach(10, 430))
        for figure in (Figure(MARIA, bent, at=(120, 0)),
                       Figure(ALBERT, bent, at=(-130, 20), mirrored=True, scale=0.9),
                       Figure(MARIA, bent(left=reach(10, 430, elbow=(40, 420))), at=(120, 0))):
            self.assertLess(math.dist(locate(figure, "left_hand"), (10, 430)), 0.01)

    def test_the_files_play_a_pose_with_its_prop_upright_and_in_front(self):
        pose = Pose(lean=8, left=reach(10, 470, "hold", aim=120, layer="over"))
        data, _ = self.export({"boy": Figure(ALBERT, at=(-120, 0), mirrored=True),
                               "Ball": Prop(BALL, held=("boy", "left")), "girl": Figure(MARIA)},
                              Give={"boy": clip(2, {0.5: pose})})
        wrist, ball = (bone_at(data, "Give", 0.5, bone) for bone in ("boy.left_hand", "Ball.root"))
        self.assertLess(math.dist((wrist.x, wrist.y), (10, 470)), 0.1)
        self.assertAlmostEqual(ball.d, 1, 3)

        setup = [slot["name"] for slot in data["slots"]]
        offsets = held(data["animations"]["Give"]["drawOrder"], 0.5, None)["offsets"]
        moved = {entry["slot"]: entry["offset"] for entry in offsets}
        order = sorted(setup, key=lambda slot: setup.index(slot) + moved.get(slot, 0))
        self.assertLess(setup.index("Ball"), setup.index("girl.torso"))
        self.assertEqual(order[-3:], ["boy.left_forearm", "Ball", "boy.left_hand"])

    def test_a_clip_keeps_its_length_and_keys_only_what_moves(self):
        data, _ = self.export({"Ball": Prop(BALL)}, Fade={"Ball": clip(3, {1: Pose(alpha=0), 3: Pose(alpha=0)})})
        fade = data["animations"]["Fade"]
        self.assertEqual(max(map(float, re.findall(r'"time": ([\d.]+)', json.dumps(fade)))), 3)
        self.assertNotIn("bones", fade)
        self.assertEqual([(key["time"], key["color"]) for key in fade["slots"]["Ball"]["color"]],
                         [(0, "ffffffff"), (0.6, "ffffffff"), (1, "ffffff00")])

    def test_a_hand_on_its_way_up_stays_near_the_body(self):
        data, _ = self.export({"girl": Figure(MARIA)}, Lift=clip(1, {0.4: Pose(right=hand(128, 134))}))
        self.assertLess(bone_at(data, "Lift", 0.2, "girl.right_hand").x, 150)  # a straight arm reaches 206

    def test_a_wide_swing_never_relies_on_the_long_way_round(self):
        out, across = (Pose(left=hand(x, -50, elbow=(50, -85))) for x in (115, -15))
        data, _ = self.export({"girl": Figure(MARIA, out)}, Swing=clip(1, {0.5: across}))
        angles = [key["angle"] for key in data["animations"]["Swing"]["bones"]["girl.left_elbow"]["rotate"]]
        self.assertGreater(max(angles) - min(angles), 180)
        self.assertLess(max(abs(a - b) for a, b in itertools.pairwise(angles)), 180)

    def test_speech_and_blinks_end_and_their_pictures_lie_apart_on_the_page(self):
        data, atlas = self.export({"girl": Figure(MARIA)}, Talk=clip(2, talk=True))
        for slot in data["slots"]:
            if slot["name"] in ("girl.eyes", "girl.mouth"):
                names = [key["name"] for key in data["animations"]["Talk"]["slots"][slot["name"]]["attachment"]]
                self.assertGreaterEqual(len(set(names)), 3)
                self.assertEqual(names[-1], slot["attachment"])

        boxes = {name: tuple(map(int, numbers)) for name, *numbers in re.findall(
            r"(\S+)\n  rotate: false\n  xy: (\d+), (\d+)\n  size: (\d+), (\d+)", atlas)}
        self.assertEqual(boxes.keys(), {attachment["path"] for slot in data["skins"]["default"].values()
                                        for attachment in slot.values()})
        for a, b in itertools.combinations(boxes.values(), 2):
            self.assertTrue(any(a[i] + a[i + 2] + 2 <= b[i] or b[i] + b[i + 2] + 2 <= a[i] for i in (0, 1)))

    def test_mistakes_are_named(self):
        girl = {"girl": Figure(MARIA)}
        for word, mistake in (("tlit", lambda: Pose(tlit=3)),
                              ("smirk", lambda: animate(girl, {"A": clip(1, Pose(mouth="smirk"))})),
                              ("boy", lambda: animate(girl, {"A": {"boy": clip(1)}})),
                              ("beyond", lambda: clip(1, {2: Pose()}))):
            with self.subTest(word), self.assertRaisesRegex(PackError, word):
                mistake()


if __name__ == "__main__":
    unittest.main()
