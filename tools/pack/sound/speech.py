"""Spoken lines. Each sentence is synthesised alone, in the mood that its punctuation gives."""

import re
from array import array
from typing import NamedTuple

from ..errors import PackError, run
from . import studio
from .studio import Clip


class Speaker(NamedTuple):
    voice: str  # the synthesiser's
    pitch: int  # mean, in Hz
    swing: int  # how far the pitch strays from the mean, in Hz
    youth: float  # playing faster by this much makes the speaker smaller; the pace is kept
    pace: float  # stretch of the synthesiser's own timing at ease


MARIA = Speaker("slt", pitch=184, swing=34, youth=1.0, pace=1.14)
ALBERT = Speaker("rms", pitch=100, swing=20, youth=1.09, pace=0.98)
NARRATOR = Speaker("awb", pitch=124, swing=28, youth=1.0, pace=1.1)

# Words that the synthesiser would spell out or get wrong, as its phones.
PRONUNCIATIONS = {
    "ahaa": "aa0 hh aa1",
    "awww": "aa1 ao1",
    "bravo": "b r aa1 v ow1",
    "cucumber": "k y uw1 k ah1 m b er0",
    "fuhh": "f y uw1",
    "hahaha": "hh aa1 hh aa1 hh aa1",
    "heyy": "hh ey1",
    "hmm": "hh m m m",
    "hmmm": "hh m m m m",
    "kindleheart": "k ih1 n d ax0 l hh aa1 r t",
    "neckless": "n eh1 k l ax0 s",
    "ohh": "ow1",
    "tuffen": "t ah1 f ax0 n d",
    "tyre": "t ay1 er0",
    "use": "y uw1 z",
    "valentines": "v ae1 l ax0 n t ay1 n z",
    "whaat": "w ah1 ah1 t",
}

_PAUSE = 0.24  # seconds between sentences
_LONGEST_PAUSE = 0.7
_MARGIN = 0.08  # a line ends this long before its time is up
_FASTEST = 1.5  # times the easy pace; beyond it the words blur
_TONE = ("highpass 75 equalizer 220 1q 1.5 equalizer 3200 0.8q 3 "
         "compand 0.004,0.09 6:-70,-70,-32,-27,-12,-14,0,-9 0 -20 0.004")

allowed_seconds = {}  # file name -> the time the game gives it, for the pack's checks


def voice(file, speaker, text=None, seconds=None):
    """Declares a line that says `text`, or else its file's name ("_" is read as "?").

    With `seconds` the line is hurried as far as needed to end in time; if that would make it
    hard to follow, the build fails.
    """
    text = text or file.removesuffix(".mp3").replace("_", "?")
    if seconds:
        allowed_seconds[file] = seconds

    def make(folder):
        _speak(folder, speaker, _sentences(text), seconds).write(folder / "dry.wav")
        studio.sox([folder / "dry.wav"], folder / "line.wav", f"gain -4 {_TONE} rate {studio.RATE}")
        studio.master(folder / "line.wav", folder / file, studio.VOICE_LEVEL)

    studio.declare(file, (speaker, text, seconds), make)


def voices(speaker, *files, cheer=False):
    """Declares lines that say their names and have no time limit; `cheer` exclaims them."""
    for file in files:
        voice(file, speaker, file.removesuffix(".mp3").strip() + "!" if cheer else None)


def _sentences(text):
    """(words, mark) pairs, the mark being ".", "!" or "?"."""
    found = re.findall(r"(\w[^.!?]*)([.!?]*)", text.lower().replace("&", "and"))
    return [(words.strip(), marks[:1] or ".") for words, marks in found]


def _speak(folder, speaker, sentences, seconds):
    limit = seconds - _MARGIN if seconds else float("inf")
    gaps = len(sentences) - 1
    hurry = 1
    while True:
        clips = [_say(folder, speaker, *sentence, hurry) for sentence in sentences]
        talk = sum(clip.seconds for clip in clips)
        pause = _PAUSE / hurry ** 2
        overrun = (talk + gaps * pause) / limit
        if overrun <= 1:
            break
        hurry *= overrun * 1.01
        if hurry > _FASTEST:
            raise PackError(f"cannot be said clearly in {seconds} s")
    if seconds and gaps:  # Spare time goes between the sentences, to keep step with typed text.
        pause = max(pause, min(_LONGEST_PAUSE, (limit - talk) / (gaps + 1)))
    line = clips[0]
    for clip in clips[1:]:
        line.samples.extend(array("h", [0]) * int(pause * line.rate) + clip.samples)
    return line


def _say(folder, speaker, words, mark, hurry):
    excited = mark == "!"
    # Albert's voice ignores the pitch settings, so more youth is what lifts his exclamations.
    youth = speaker.youth ** (1.35 if excited else 1)
    lingering = 1 if " " in words else 1.3 if mark != "?" else 1.7  # on a word that stands alone
    settings = {
        "int_f0_target_mean": speaker.pitch * (1.1 if excited else 1),
        "int_f0_target_stddev": speaker.swing * (1.3 if excited else 1),
        "duration_stretch": speaker.pace * youth * lingering / hurry,
    }
    (folder / "words.ssml").write_text(_markup(words + mark) + "\n")
    raw, trimmed = folder / "raw.wav", folder / "trimmed.wav"
    raw.unlink(missing_ok=True)
    run("flite", "-voice", speaker.voice,
        *(word for name, value in settings.items() for word in ("--setf", f"{name}={value:.3f}")),
        "-ssml", folder / "words.ssml", "-o", raw)
    trim_an_end = "silence 1 0.005 0.25% fade t 0.006 reverse"
    studio.sox([raw], trimmed, f"gain -3 speed {youth:.3f} {trim_an_end} {trim_an_end}")
    clip = Clip.read(trimmed)
    wants_yes_or_no = mark == "?" and not re.search(r"\b(what|where|how|why) ", words)
    return _rising(clip) if wants_yes_or_no else clip


def _markup(sentence):
    def phones(found):
        spelt = PRONUNCIATIONS.get(found[1])
        return f'<phoneme ph="{spelt}">{found[0]}</phoneme>' if spelt else found[0]

    return re.sub(r"([\w']+)[,.!?]?", phones, sentence)


def _rising(clip, seconds=0.45, rise=0.3):
    """Plays the end ever faster, which lifts it as a question does; the synthesiser only falls."""
    old = clip.samples
    start = max(0, len(old) - int(seconds * clip.rate))
    new, position = old[:start], float(start)
    while (index := int(position)) < len(old) - 1:
        new.append(round(old[index] + (old[index + 1] - old[index]) * (position - index)))
        position += 1 + rise * (position - start) / (len(old) - start)
    return clip._replace(samples=new)
