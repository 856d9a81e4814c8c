"""Cleaning the bedroom."""

from pack.sound import (MARIA, Drum, Instrument, backing, drums, effect, melody, rub, tone, tune,
                        voice, voices)

voice("Give me a hand to clean up this bedroom.mp3", MARIA, seconds=3)
voices(MARIA, "Put all the garbage into the dustbin.mp3", "Clean water from the floor.mp3",
       "Put all the things properly in its place.mp3")
voice("It's looking great.mp3", MARIA, "It's looking great!", 3)

effect("mop.mp3", rub(1.66, 4, 300, 1900, grain=17),
       tone(0.05, 500, to=1200).at(0.2, 0.66, 1.02, 1.45).db(-8),
       tone(0.04, 800, to=1800).at(0.31, 0.58, 1.13).db(-11), db=-5)

SLEEVES_UP = """G>A c>d e2 g2 | e>d c>A G4 | F>A d>e f2 a2 | g>f d>B G4 |
                A>d f>a f2 d2 | B>d g>b g2 f2 | e2 g2 c2 e2 | d4 z4 |"""
SPICK_AND_SPAN = """G>A c>d e2 g2 | _b2 g>e c4 | A>c f>g a2 f2 | _a2 f>d c4 |
                    g>e c>e g2 e2 | ^c>e a>g e4 | f2 d2 B2 d2 | c2 G2 C2 z2"""
tune("2.room cleaning up music.mp3", 126,
     "C | C | Dm | G7 | Dm | G7 | C | G7 | C | C7 | F | Fm | C | A7 | Dm G7 | C",
     melody(Instrument.CLARINET, SLEEVES_UP + SPICK_AND_SPAN),
     melody(Instrument.XYLOPHONE, SPICK_AND_SPAN, first_bar=9, octave=1, db=-9, pan=25),
     backing(Instrument.PIANO, "..C...C.", pan=-25),
     backing(Instrument.UPRIGHT_BASS, "R.F.", db=-3),
     drums(Drum.HI_HAT, "x..x.xx..x.x", db=-18),
     drums(Drum.LOW_BLOCK, ".x.x", bars=(9, 16)), transpose=-2)
