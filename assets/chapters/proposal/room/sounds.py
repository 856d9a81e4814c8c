"""The room full of balloons, and the music of the proposal."""

from pack.sound import (ALBERT, MARIA, Drum, Instrument, backing, drum, effect, melody, tone, tune,
                        voice)
from shared import love_theme

voice("Oh my god!! This room is heavenly decorated. It looks so amazing.mp3", ALBERT, seconds=6.11)
voice("Let's pop these balloons first.mp3", MARIA, seconds=3)
voice("Oh wow!! There's a gift over here.mp3", MARIA, seconds=3)
voice("Tap on the gift.mp3", MARIA)

effect("common tap.mp3", tone(0.1, 420, to=840), drum(Drum.LOW_BLOCK).db(-6), seconds=0.25, db=-2)

tune("18.propose music.mp3", 88, love_theme.CHORDS,
     melody(Instrument.PIANO, love_theme.QUESTION + love_theme.ANSWER),
     melody(Instrument.STRINGS, love_theme.ANSWER, first_bar=9, db=-5, pan=-20),
     melody(Instrument.CELLO, love_theme.ANSWER_COUNTERPOINT, first_bar=9, db=-5, pan=25),
     backing(Instrument.PIANO, ".1232123", "E3", pan=-15),
     backing(Instrument.PIANO, "R"),
     backing(Instrument.WARM_PAD, "C", bars=(5, 16), db=-10, pan=20), transpose=1)
