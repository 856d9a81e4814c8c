"""The pack's build, driven through its command line on small source folders."""

import plistlib
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "pack"


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = folder / "sources", folder / "out"
        self.sources.mkdir()

    def build(self, code):
        (self.sources / "things.py").write_text("from pack import *\n" + code)
        return subprocess.run([sys.executable, "-B", TOOL, "--sources", self.sources, "--out", self.out],
                              capture_output=True, text=True)

    def outputs(self):
        return {file.name: file.stat().st_ino for file in self.out.glob("[!.]*")}

    def test_redoes_only_what_changed_and_removes_only_its_own(self):
        self.build("for n in 'abcd': text_file(n, 'old')")
        before = self.outputs()
        (self.out / "d").unlink()
        (self.out / "stranger").touch()
        self.build("text_file('a', 'old'); text_file('b', 'new'); text_file('d', 'old')")
        self.assertEqual(self.outputs().keys(), {"a", "b", "d", "stranger"})
        self.assertEqual(self.outputs()["a"], before["a"])
        self.assertEqual((self.out / "b").read_text(), "new")

    def test_a_fault_names_the_asset_and_leaves_no_file(self):
        for code, reason in (
            ("text_file('x.png', ''); picture('x.png', 1, 1, '')", "declared twice"),
            ("""picture('x.png', 9, 9, '<use href="prop:rosse"/>')""", 'unknown prop "rosse"'),
            ("picture('x.png', 9, 9, '<g>')", "rsvg-convert failed"),
            ("declare('x.png', 1, lambda f: run('sh', '-c', 'echo >x.png; exit 3', cwd=f))", "status 3"),
            ("declare(['x.png', 'y'], 1, lambda f: (f / 'x.png').touch())", "y was not written"),
        ):
            with self.subTest(reason):
                result = self.build(code)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"^assets: x.png.*{reason}")
                self.assertEqual(self.outputs(), {})

    def test_a_drawing_file_becomes_a_picture_with_its_props(self):
        for name, extra in (("Red", ""), ("Blue", 'data-recolour="#f44336~#0084a8"')):
            (self.sources / f"{name}.svg").write_text(
                '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">'
                f'<use href="prop:red-heart" width="30" height="30" {extra}/></svg>')
        self.build("")
        red, blue = ((self.out / name).read_bytes() for name in ("Red.png", "Blue.png"))
        self.assertEqual(struct.unpack_from(">2I", red, 16), (40, 30))
        self.assertNotEqual(red, blue)

    def test_lettering_finds_the_display_face(self):
        self.build("""for face in ('Caprasimo', 'Unknown'):
            picture(face + '.png', 60, 20, f'<text y="15" font-family="{face}">Love</text>')""")
        self.assertNotEqual((self.out / "Caprasimo.png").read_bytes(),
                            (self.out / "Unknown.png").read_bytes())

    def test_a_cutout_falls_into_place_on_the_board(self):
        (self.sources / "kit").symlink_to(TOOL.parents[1] / "assets" / "kit")
        self.build("from kit import *\n"
                   "cutout('cut.png', 300, 200, 40, 20, at(305, 212, rect(0, 0, 4, 4, RED)), anchor=(0.5, 0))\n"
                   "picture('plain.png', 40, 20, rect(25, 8, 4, 4, RED))")
        self.assertEqual((self.out / "cut.png").read_bytes(), (self.out / "plain.png").read_bytes())

    def test_particles_fade_out_and_keep_their_size_by_default(self):
        self.build("particles('p.plist', 't.png', count=5, life=(2, 1), size=8, colour='#ff0000')")
        values = plistlib.loads((self.out / "p.plist").read_bytes())
        expected = {"particleLifespanVariance": 1, "finishParticleSize": 8, "startColorAlpha": 1,
                    "finishColorRed": 1, "finishColorAlpha": 0, "blendFuncDestination": 771}
        self.assertEqual({key: values[key] for key in expected}, expected)
