"""Looping music: melodies in ABC notation over backing parts that follow a chord chart.

Everything is written in C major or A minor with the eighth as the unit, and moved to its key by
`transpose`. Bars are counted from 1.
"""

import re
from fractions import Fraction
from typing import NamedTuple

from ..errors import PackError, run
from . import studio
from .general_midi import DRUM_CHANNEL, key_number, pitch_class

_CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "sus": (0, 5, 7), "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
}
_LOWEST_BASS = key_number("G1")
_SPELLINGS = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
_LEAD_LEVEL = -39  # the softest instruments just reach it
_TRIAL_VOLUME = 80
_TAIL = 3  # seconds that the last bar rings on into the first


class Chord(NamedTuple):
    tones: tuple  # pitch classes, the root first
    bass: int

    @classmethod
    def parse(cls, symbol):
        found = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", symbol)
        if not found or found[2] not in _CHORDS:
            raise PackError(f"{symbol!r} is not a chord")
        root = pitch_class(found[1])
        return cls(tuple((root + step) % 12 for step in _CHORDS[found[2]]),
                   pitch_class(found[3] or found[1]))

    def keys(self, sign, floor):
        """What a sign of a backing pattern plays. Keeping to one register leads the voices."""
        if sign in ".x":
            return [floor] if sign == "x" else []
        if sign in "RFO":
            bass = _LOWEST_BASS + (self.bass - _LOWEST_BASS) % 12
            fifth = _LOWEST_BASS + (self.tones[2] - _LOWEST_BASS) % 12
            return [{"R": bass, "F": fifth, "O": bass + 12}[sign]]
        # The bass has the root of a four-note chord, which would only rub against the seventh.
        ladder = [key for key in range(floor, floor + 36) if key % 12 in self.tones[-3:]]
        return ladder[:3] if sign == "C" else [ladder[int(sign) - 1]]


class Melody(NamedTuple):
    instrument: int
    abc: str
    first_bar: int
    octave: int
    db: float
    pan: int

    def write(self, chart, beats):
        bars = [bar.strip() for bar in self.abc.split("|") if bar.strip()]
        rest = [f"z{2 * beats}"]
        bars = rest * (self.first_bar - 1) + bars
        if len(bars) > len(chart):
            raise PackError(f"a melody runs to bar {len(bars)} of {len(chart)}")
        return bars + rest * (len(chart) - len(bars))


class Backing(NamedTuple):
    instrument: int
    pattern: str
    floor: int  # the lowest key above the bass; for a drum, its key
    bars: tuple
    db: float
    pan: int
    octave: int = 0

    def write(self, chart, beats):
        first, last = self.bars or (1, len(chart))
        return [self._bar(chords, beats) if first <= number <= last else f"z{2 * beats}"
                for number, chords in enumerate(chart, 1)]

    def _bar(self, chords, beats):
        steps = len(self.pattern)
        signs = list(self.pattern)
        for change in range(1, len(chords)):  # A held note is struck anew on a new chord.
            step = change * steps // len(chords)
            if signs[step] == "-":
                signs[step] = self.pattern[:step].rstrip("-")[-1]
        written = []
        for note in re.finditer(r"[^-]-*", "".join(signs)):
            sign, chord = note[0][0], chords[note.start() * len(chords) // steps]
            length = Fraction(2 * beats * len(note[0]), steps)
            written.append(_abc_note(chord.keys(sign, self.floor), length))
        return " ".join(written)


def melody(instrument, abc, first_bar=1, octave=0, db=0, pan=0):
    """A part written out in ABC. `db` is against the lead; `pan` goes from -63 (left) to 63."""
    return Melody(int(instrument), abc, first_bar, octave, db, pan)


def backing(instrument, pattern, floor="G3", bars=None, db=-6, pan=0):
    """A part that plays `pattern` in each of the `bars` (first, last), on that bar's chords.

    The signs divide the bar evenly: R, F and O are the bass note, the fifth and the bass note's
    octave; C is the chord and 1 to 9 its notes, counted up from `floor`; "-" holds, "." rests.
    """
    return Backing(int(instrument), pattern, key_number(floor), bars, db, pan)


def drums(which, pattern, bars=None, db=-14):
    """One drum, struck at each "x" of a pattern that divides the bar evenly."""
    return Backing(None, pattern, int(which), bars, db, 0)


def tune(file, tempo, chords, *parts, beats=4, transpose=0):
    """Declares a loop as long as its chart, "C | Am | F G7", at `tempo` quarter notes a minute."""

    def make(folder):
        chart = [[Chord.parse(symbol) for symbol in bar.split()]
                 for bar in chords.split("|") if bar.strip()]
        played, tail, loop = (folder / f"{name}.wav" for name in ("played", "tail", "loop"))

        def midi(volumes):
            return _compile(folder, _score(chart, volumes, tempo, beats, transpose))

        # Instruments differ widely in strength, so each part is heard alone to set its volume.
        volumes = {}
        for part in parts:
            studio.perform(midi({part: _TRIAL_VOLUME}), played, reverb=False, rate=8000)
            lacking = _LEAD_LEVEL + part.db - studio.Clip.read(played).loudness
            volumes[part] = min(127, round(_TRIAL_VOLUME * 10 ** (lacking / 40)))
        studio.perform(midi(volumes), played)
        length = round(len(chart) * beats * 60 / tempo * studio.RATE)
        studio.sox([played], tail, f"pad 0 {_TAIL} trim {length}s {_TAIL} fade h 0 {_TAIL} 1")
        studio.sox(["-m", "-v", 1, played, "-v", 1, tail], loop, f"trim 0 {length}s")
        studio.master(loop, folder / file, studio.MUSIC_LEVEL)

    studio.declare(file, (tempo, chords, parts, beats, transpose), make)


def _compile(folder, score):
    abc, midi = folder / "tune.abc", folder / "tune.mid"
    abc.write_text(score)
    said = run("abc2midi", abc, "-o", midi).decode()
    if faults := re.findall(r"(?:Error|Warning).*", said):
        raise PackError("; ".join(faults[:3]))
    return midi


def _score(chart, volumes, tempo, beats, transpose):
    lines = ["X:1", "T:Loop", f"M:{beats}/4", "L:1/8", f"Q:1/4={tempo}", "K:C"]
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for number, (part, volume) in enumerate(volumes.items(), 1):
        lines.append(f"V:{number}")
        if part.instrument is None:  # Drums share a channel, so their volume is in the stroke.
            setup = [f"channel {DRUM_CHANNEL + 1}", "control 91 30",
                     f"beat {volume} {volume * 9 // 10} {volume * 3 // 4} 1"]
        else:
            setup = [f"channel {next(channels) + 1}", f"program {part.instrument}",
                     f"transpose {transpose + 12 * part.octave}", f"control 7 {volume}",
                     f"control 10 {64 + part.pan}", "control 91 60", "beat 92 84 76 1"]
        lines += [f"%%MIDI {setting}" for setting in setup]
        lines += [f"{bar} |" for bar in part.write(chart, beats)]
    return "\n".join(lines) + "\n"


def _abc_note(keys, length):
    """A note, a chord or, with no keys, a rest, of `length` eighths."""
    if length.denominator % 3 == 0:  # ABC has thirds only as notes of a triplet.
        return "(3:2:1" + _abc_note(keys, length * 3 / 2)
    names = [f"{_abc_pitch(key)}{length.numerator}/{length.denominator}" for key in keys or [None]]
    return f"[{''.join(names)}]" if len(names) > 1 else names[0]


def _abc_pitch(key):
    if key is None:
        return "z"
    name, octave = _SPELLINGS[key % 12], key // 12 - 1
    return name + "," * (4 - octave) if octave <= 4 else name.lower() + "'" * (octave - 5)
