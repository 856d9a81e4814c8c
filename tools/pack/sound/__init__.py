"""Voices, effects and music. Every sound ends as an mp3 at the mixer's rate and a set loudness."""

from .effects import HIT, HOLD, SWELL, drum, effect, hiss, notes, rub, tone, whoosh
from .general_midi import Drum, Instrument
from .music import backing, drums, melody, tune
from .speech import ALBERT, MARIA, NARRATOR, voice, voices

__all__ = ["ALBERT", "HIT", "HOLD", "MARIA", "NARRATOR", "SWELL", "Drum", "Instrument", "backing",
           "drum", "drums", "effect", "hiss", "melody", "notes", "rub", "tone", "tune", "voice",
           "voices", "whoosh"]
