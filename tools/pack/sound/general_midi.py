"""The sound font's instruments, by their General MIDI numbers, and the names of notes."""

import re
from enum import IntEnum

from ..errors import PackError


class Instrument(IntEnum):
    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    TUBULAR_BELLS = 14
    ORGAN = 16
    ACCORDION = 21
    NYLON_GUITAR = 24
    STEEL_GUITAR = 25
    JAZZ_GUITAR = 26
    MUTED_GUITAR = 28
    UPRIGHT_BASS = 32
    FINGER_BASS = 33
    VIOLIN = 40
    CELLO = 42
    PIZZICATO = 45
    HARP = 46
    STRINGS = 48
    SLOW_STRINGS = 49
    TRUMPET = 56
    HORN = 60
    BRASS = 61
    ALTO_SAX = 65
    OBOE = 68
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    WARM_PAD = 89
    KALIMBA = 108


class Drum(IntEnum):
    KICK = 36
    RIM = 37
    SNARE = 38
    CLAP = 39
    HI_HAT = 42
    LOW_TOM = 43
    OPEN_HAT = 46
    CRASH = 49
    RIDE = 51
    TAMBOURINE = 54
    HIGH_CONGA = 63
    LOW_CONGA = 64
    SHAKER = 70
    CLAVES = 75
    HIGH_BLOCK = 76
    LOW_BLOCK = 77
    TRIANGLE = 81


DRUM_CHANNEL = 9  # counted from 0


def pitch_class(name):
    """0 for "C", 1 for "C#" or "Db", ... 11 for "B"."""
    return ("C D EF G A B".index(name[0]) + name.count("#") - name.count("b")) % 12


def key_number(name):
    """60 for "C4", the middle C."""
    if not (found := re.fullmatch(r"([A-G][#b]?)(\d)", name)):
        raise PackError(f"{name!r} is not a note")
    return pitch_class(found[1]) + 12 * (int(found[2]) + 1)
