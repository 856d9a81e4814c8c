"""The couple's poses, to the love theme as a waltz."""

from pack.sound import NARRATOR, Drum, Instrument, backing, drums, melody, tune, voice, voices
from shared import love_theme

voice("Tap on the different pose to make it romantic.mp3", NARRATOR)
voices(NARRATOR, "Such a lovely couple!.mp3", "They are so romantic.mp3", "Made for each other.mp3",
       "Love is in the air.mp3", cheer=True)

QUESTION = "G2 e3 d | B2 g3 e | f3 e dc | e4 G2 | A2 f3 e | G2 e3 c | d3 e fA | d4 B2 |"
ANSWER = "G2 e3 d | B2 ^g3 e | a3 g ec | g4 e2 | A2 a3 f | _A2 f3 d | e2 d2 B2 | c6"
tune("18_2.propose music.mp3", 108,
     love_theme.QUESTION_CHORDS + "C | E7 | Am | C7 | F | Fm6 | G7 | C",
     melody(Instrument.ACCORDION, QUESTION),
     melody(Instrument.STRINGS, ANSWER, first_bar=9),
     melody(Instrument.GLOCKENSPIEL, ANSWER, first_bar=9, octave=1, db=-9, pan=25),
     backing(Instrument.NYLON_GUITAR, ".CC", pan=-25),
     backing(Instrument.UPRIGHT_BASS, "R-.", db=-3),
     drums(Drum.TRIANGLE, "x..", bars=(9, 16), db=-18), beats=3, transpose=3)
