"""The dance tune. The dances step in time with it: four beats to two seconds."""

from pack.sound import Drum, Instrument, backing, drums, melody, tune
from shared import love_theme

TAKE_MY_HAND = """g2 eg z c' z g | a2 ea z e c2 | f2 cf z a z f | g3 d z B d2 |
                  g2 eg z c' z g | a2 c'a z e a2 | a2 f2 d2 f2 | g2 f2 d2 B2"""
tune("19.couple dance music.mp3", 120,
     "C | Am | F | G | C | Am | Dm7 | G7 |" + love_theme.ANSWER_CHORDS,
     melody(Instrument.ALTO_SAX, TAKE_MY_HAND, octave=-1),
     melody(Instrument.STRINGS, love_theme.ANSWER, first_bar=9),
     melody(Instrument.GLOCKENSPIEL, love_theme.ANSWER, first_bar=9, octave=1, db=-9, pan=25),
     backing(Instrument.PIANO, "C-.C-.C-", "A3", pan=-25),
     backing(Instrument.MUTED_GUITAR, ".C.C.C.C", "C4", pan=30),
     backing(Instrument.FINGER_BASS, "RORORORO", db=-3),
     drums(Drum.KICK, "xxxx", db=-3),
     drums(Drum.CLAP, ".x.x", db=-8),
     drums(Drum.OPEN_HAT, ".x.x.x.x", db=-18),
     drums(Drum.HI_HAT, "xxxx", db=-18), drums(Drum.CRASH, "x...", bars=(9, 9)))
