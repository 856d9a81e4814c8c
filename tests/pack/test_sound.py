"""The built pack's sounds, decoded and measured, and the faults that the sound tools refuse."""

import runpy
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from pack import paths, run
from pack.sound import speech, studio


def decode(mp3):
    with tempfile.TemporaryDirectory() as folder:
        run("lame", "--quiet", "--decode", mp3, Path(folder, "sound.wav"))
        return studio.Clip.read(Path(folder, "sound.wav"))


class BuiltSoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sys.path.insert(0, str(paths.SOURCES))
        for module in paths.SOURCES.glob("**/sounds.py"):
            runpy.run_path(module)
        files = sorted(paths.OUT.glob("*.mp3"))
        with ThreadPoolExecutor() as pool:
            cls.clips = dict(zip((file.name for file in files), pool.map(decode, files)))

    def test_none_is_silent_or_clipped(self):
        self.assertTrue(self.clips, "the pack is not built")
        for name, clip in self.clips.items():
            with self.subTest(name):
                self.assertGreater(clip.loudness, -38)
                self.assertLess(clip.peak, -0.3)

    def test_timed_lines_end_in_time_and_are_evenly_loud(self):
        self.assertTrue(speech.allowed_seconds)
        for name, seconds in speech.allowed_seconds.items():
            with self.subTest(name):
                self.assertLessEqual(self.clips[name].seconds, seconds)
                self.assertAlmostEqual(self.clips[name].loudness, studio.VOICE_LEVEL, delta=2)

    def test_the_dance_loops_in_whole_bars_without_a_gap(self):
        dance = self.clips["19.couple dance music.mp3"]
        self.assertEqual(dance.seconds, 32)
        edge = dance.rate * dance.channels // 100
        for samples in (dance.samples[:edge], dance.samples[-edge:]):
            self.assertGreater(dance._replace(samples=samples).loudness, dance.loudness - 15)


class RefusalTest(unittest.TestCase):
    def test_a_sound_that_cannot_be_right_stops_the_build(self):
        for code, reason in (
            ("voice('x.mp3', MARIA, 'Far too many words for one short second.', 1)", "clearly"),
            ("tune('x.mp3', 120, 'C | C | C', melody(0, 'c8 | c6 | c8'))", "time units"),
            ("tune('x.mp3', 120, 'C | H7', backing(0, 'C'))", "not a chord"),
        ):
            with self.subTest(reason), tempfile.TemporaryDirectory() as folder:
                sources = Path(folder, "sources")
                sources.mkdir()
                (sources / "sounds.py").write_text("from pack.sound import *\n" + code)
                build = [sys.executable, "-B", paths.TOOL, "--sources", sources,
                         "--out", Path(folder, "out")]
                result = subprocess.run(build, capture_output=True, text=True)
                self.assertRegex(result.stderr, f"^assets: x.mp3.*{reason}")
