"""What voices, effects and music share: the tools, measuring, and the last step to an mp3."""

import math
import wave
from array import array
from pathlib import Path
from typing import NamedTuple

from .. import registry
from ..errors import PackError, run

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

# Loudness in dB below full scale, as `loudness` measures it.
VOICE_LEVEL = -17
EFFECT_LEVEL = -22
MUSIC_LEVEL = -29
CEILING = -2  # for peaks; the encoder overshoots a little

_TOOLING = [registry.file_digest(module) for module in sorted(Path(__file__).parent.glob("*.py"))]


class Clip(NamedTuple):
    samples: array  # 16 bits, channels interleaved
    rate: int
    channels: int = 1

    @classmethod
    def read(cls, path):
        with wave.open(str(path)) as file:
            samples = array("h", file.readframes(file.getnframes()))
            return cls(samples, file.getframerate(), file.getnchannels())

    def write(self, path):
        with wave.open(str(path), "wb") as file:
            file.setparams((self.channels, 2, self.rate, 0, "NONE", ""))
            file.writeframes(self.samples.tobytes())

    @property
    def seconds(self):
        return len(self.samples) / self.rate / self.channels

    @property
    def peak(self):
        return _decibels(max(max(self.samples, default=0), -min(self.samples, default=0)))

    @property
    def loudness(self):
        """The mean power of the stretches that sound, so that pauses and tails do not count."""
        size = self.rate * self.channels // 20
        # A sparse pick of the samples has the same power as all of them.
        blocks = [self.samples[start:start + size:7] for start in range(0, len(self.samples), size)]
        powers = [math.hypot(*block) ** 2 / len(blocks[0]) for block in blocks] or [0]
        gate = max(powers) / 30
        sounding = [power for power in powers if power >= gate]
        return _decibels(math.sqrt(sum(sounding) / len(sounding)))


def _decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-3) / 32768)


def declare(file, recipe, make):
    """Declares a sound; it is made again when any of the sound tooling changes."""
    registry.declare(file, (_TOOLING, recipe), make)


def sox(inputs, output, effects=""):
    """Runs sox with repeatable noise and no dither. `effects` is its command-line text."""
    run("sox", "-R", "-D", *inputs, "-b", 16, output, *effects.split())


def perform(midi, output, reverb=True, rate=RATE):
    """Plays a MIDI file on the sound font into a stereo wav, with some seconds of tail."""
    if not SOUND_FONT.is_file():
        raise PackError(f"{SOUND_FONT.name} is not installed")
    room = {"active": int(reverb), "room-size": 0.6, "damp": 0.4, "width": 0.9, "level": 0.7}
    settings = [f"synth.reverb.{name}={value}" for name, value in room.items()]
    run("fluidsynth", "-niq", "-C", 0, "-g", 0.4, "-r", rate, "-F", output,
        *(word for setting in settings for word in ("-o", setting)), SOUND_FONT, midi)


def master(wav, mp3, level):
    """Encodes at the given loudness, or as near as the peaks allow.

    The encoder's header records its padding, so a decoder gives back exactly the samples that
    went in and a loop has no gap.
    """
    clip = Clip.read(wav)
    loudness = clip.loudness
    if loudness < -70:
        raise PackError("came out silent")
    gain = min(level - loudness, CEILING - clip.peak)
    run("lame", "--quiet", "--noreplaygain", "-V", 4, "--resample", RATE / 1000,
        "--scale", f"{10 ** (gain / 20):.4f}", wav, mp3)
