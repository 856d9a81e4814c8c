"""Sound effects, mixed from layers of tone, noise and sound-font notes.

    effect("pop.mp3", tone(0.1, 700, to=200), hiss(0.03, 2000, 6000).db(-9))

Every layer starts out with the same peak; `db` sets the balance. Times are seconds, pitches Hz.
"""

import shlex
import struct
from dataclasses import dataclass, replace

from . import studio
from .general_midi import DRUM_CHANNEL, key_number

# Envelopes, as sox effects: struck and dying away; growing and shrinking; steady.
HIT = "fade t 0.002 {seconds} {most} fade t 0 {seconds} {most} fade t 0 {seconds} {most}"
SWELL = "fade h {half} {seconds} {half}"
HOLD = "fade h 0.015 {seconds} 0.03"

_HEADROOM = -15  # of one layer, so that several can add up
_TICKS_A_SECOND = 1000


@dataclass(frozen=True)
class Layer:
    synth: str = ""  # what sox is to synthesise, or else
    score: tuple = ()  # (channel, instrument, ((start, length, key), ...)) for the sound font
    seconds: float = 0
    envelope: str = ""
    effects: str = ""
    starts: tuple = (0,)
    gain: float = 0

    def at(self, *starts):
        """Sounds at each of these times."""
        return replace(self, starts=starts)

    def every(self, period, count, start=0):
        return self.at(*(round(start + period * n, 4) for n in range(count)))

    def db(self, gain):
        return replace(self, gain=self.gain + gain)

    def band(self, low, high):
        return self._through(f"highpass {low} lowpass {high} lowpass {high}")

    def flutter(self, rate, depth=80):
        """Pulses `rate` times a second, by `depth` percent."""
        return self._through(f"tremolo {rate} {depth}")

    def _through(self, effects):
        return replace(self, effects=f"{self.effects} {effects}")


def tone(seconds, pitch, to=None, wave="sine", envelope=HIT):
    """A sine, triangle, square or sawtooth wave, gliding to the pitch `to` if there is one."""
    if not to:
        pitches = pitch
    elif to > pitch:
        pitches = f"{pitch}/{to}"
    else:  # Only a sine survives a falling sweep in sox, so rise and play it backwards.
        pitches = f"{to}/{pitch} reverse"
    return Layer(synth=f"{wave} {pitches}", seconds=seconds, envelope=envelope)


def hiss(seconds, low, high, envelope=HIT):
    """Noise between two pitches."""
    return Layer(synth="pinknoise", seconds=seconds, envelope=envelope).band(low, high)


def notes(instrument, names, step=0.07, hold=0.3):
    """Notes such as "C5 E5 G5+C6", `step` apart; "+" joins a chord and "." rests."""
    played = tuple((beat * step, hold, key_number(name))
                   for beat, chord in enumerate(names.split()) if chord != "."
                   for name in chord.split("+"))
    return Layer(score=(0, int(instrument), played))


def drum(which):
    return Layer(score=(DRUM_CHANNEL, 0, ((0, 0.3, int(which)),)))


def whoosh(seconds, pitch, to, start=0):
    """Layers of air rushing from one pitch to another."""
    centres = [round(pitch * (to / pitch) ** (n / 3)) for n in range(4)]
    return [hiss(seconds * 0.55, centre * 0.7, centre * 1.4, SWELL).at(start + seconds * 0.15 * n)
            .db((-4, 0, 0, -5)[n]) for n, centre in enumerate(centres)]


def rub(seconds, strokes, low, high, grain=0):
    """Layers of rubbing to and fro; `grain` is how often bristles or weave catch in a second."""
    stroke = seconds / strokes
    there = hiss(stroke, low, high, SWELL).every(2 * stroke, (strokes + 1) // 2)
    back = hiss(stroke, low * 0.7, high * 0.7, SWELL).every(2 * stroke, strokes // 2, stroke).db(-2)
    return [layer.flutter(grain, 55) if grain else layer for layer in (there, back)]


def effect(file, *layers, db=0, room=0, seconds=None, loop=False):
    """Declares the mix of `layers` (each a layer or a list of them).

    `db` is its loudness against other effects, `room` its reverberation in percent, and `seconds`
    where it is faded out at the latest. The layers of a `loop` are tones and noise of one length,
    holding whole cycles of every pitch and flutter; their envelopes are ignored.
    """
    layers = [layer for item in layers for layer in (item if isinstance(item, list) else [item])]

    def make(folder):
        inputs = []
        for number, layer in enumerate(layers):
            wav = folder / f"{number}.wav"
            _render(layer, wav, loop)
            for start in layer.starts:
                delayed = f"|sox {shlex.quote(str(wav))} -p pad {start:.4f}"
                inputs += ["-v", 1, delayed if start else wav]
        mixing = ["-m"] if sum(len(layer.starts) for layer in layers) > 1 else []
        studio.sox(mixing + inputs, folder / "mix.wav", "" if loop else _ending(room, seconds))
        studio.master(folder / "mix.wav", folder / file, studio.EFFECT_LEVEL + db)

    studio.declare(file, (layers, db, room, seconds, loop), make)


def _ending(room, seconds):
    reverb = f"pad 0 1 reverb {room} 60 60" if room else ""
    cut = f"pad 0 {seconds} fade h 0 {seconds} {min(0.3, seconds / 4)}" if seconds else ""
    return f"{reverb} {cut} gain -n -3 reverse silence 1 0.002 0.15% fade t 0.005 reverse"


def _render(layer, wav, loop):
    level = f"gain -n {_HEADROOM + layer.gain}"
    if layer.score:
        midi, played = wav.with_suffix(".mid"), wav.with_suffix(".played.wav")
        midi.write_bytes(_midi(*layer.score))
        studio.perform(midi, played, reverb=False)
        studio.sox([played], wav, f"remix - {layer.effects} {level}")
        return
    seconds = round(layer.seconds, 4)
    if loop:  # The middle one of three turns begins just as it ends, filters and all.
        shaping = f"repeat 2 {layer.effects} trim {seconds} {seconds}"
    else:
        envelope = layer.envelope.format(seconds=seconds, half=round(seconds * 0.49, 4),
                                         most=round(seconds - 0.003, 4))
        shaping = f"{layer.effects} {envelope}"
    studio.sox(["-r", studio.RATE, "-c", 1, "-n"], wav,
               f"synth {seconds} {layer.synth} gain -9 {shaping} {level}")


def _midi(channel, instrument, played):
    events = sorted((round(time * _TICKS_A_SECOND), bytes([status | channel, key, 100]))
                    for start, length, key in played
                    for time, status in ((start, 0x90), (start + length, 0x80)))
    track, now = bytes([0, 0xC0 | channel, instrument]), 0
    for tick, message in events:
        wait, now = tick - now, tick
        track += bytes([0x80 | wait >> 7, wait & 0x7F]) + message
    track += b"\0\xff\x2f\0"
    # One track at the default tempo, which has two beats to the second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, _TICKS_A_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track
