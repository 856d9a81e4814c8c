"""The face spa, and the bossa nova that it shares with the dress-up."""

from pack.sound import (MARIA, Drum, Instrument, backing, drums, effect, hiss, melody, notes, rub,
                        tone, tune, voice, voices, whoosh)

voice("Heyy!! Show me some skills in face spa treatment.mp3", MARIA, seconds=3.79)
voices(MARIA, "Apply cleansing cream.mp3", "Wash using shower.mp3", "Wipe using towel.mp3",
       "I just hate dark spots.mp3", "Use pimple remover.mp3",
       "Clean it using alcohol cotton swab.mp3", "Use dark circle remover.mp3",
       "Set the eyebrows.mp3", "Put cucumber slices on her eyes.mp3", "Use steamer .mp3",
       "Apply whitening cream.mp3", "use the spray.mp3", "Hmm.mp3", "Hmmm.mp3")
voices(MARIA, "Finally, dark circles are gone.mp3", "Nice face mask.mp3", "Ouch.mp3",
       "It's cool eyebrow.mp3", "Wow!!.mp3", "Refreshing.mp3", "Aha... It's Burning.mp3",
       "Shiny.mp3", cheer=True)

effect("Tool Entry & Exit 4.mp3", whoosh(0.3, 700, 2800),
       tone(0.08, 520, to=950).every(0.07, 3, 0.12), db=-5)
effect("Shower.mp3", hiss(3, 1800, 9000), hiss(3, 500, 1800).flutter(11, 45).flutter(17, 40).db(-3),
       hiss(3, 3500, 6000).flutter(29, 90).flutter(7, 60).db(-4), loop=True, db=-7)
effect("steam machine.mp3", hiss(3, 2800, 7000).flutter(1, 30),
       hiss(3, 150, 500).flutter(9, 85).flutter(14, 60).db(-2), loop=True, db=-9)
effect("dark circle remove machine.mp3", tone(1, 160, wave="triangle").flutter(24, 45),
       tone(1, 320, wave="sawtooth").band(200, 1400).flutter(6, 30).db(-9), loop=True, db=-8)
effect("mask common.mp3", rub(1.05, 3, 250, 1300, grain=19),
       tone(0.06, 260, to=600).at(0.15, 0.52, 0.86).db(-8), db=-7)
effect("mark remover.mp3", rub(0.6, 4, 900, 3400), db=-9)
effect("pimple remove.mp3", tone(0.09, 350, to=1500), hiss(0.05, 1200, 4500).db(-10), db=-2)
effect("eyebrow.mp3", hiss(0.02, 3000, 9000), notes(Instrument.PIZZICATO, "E6").at(0.02),
       seconds=0.35, db=-3)
effect("Cucumber put.mp3", hiss(0.1, 600, 3500), tone(0.12, 330, to=160),
       tone(0.05, 700, to=1400).at(0.07).db(-9), db=-2)
effect("spray.mp3", hiss(0.02, 800, 3000).db(-5), hiss(0.48, 3000, 10000).at(0.015), db=-6)

WARM_TOWELS = """g3 e z B d2 | e6 z2 | a3 f z c e2 | d6 z2 |
                 b3 g z d e2 | g3 e ^c4 | d2 f2 a3 f | g6 z2"""
MIRROR = "a3 g a2 e2 | _a3 g f2 d2 | g3 e g2 B2 | c3 d e4 | f3 e f2 A2 | B3 d f2 d2 | e8"
tune("7.spa and dressup music.mp3", 108,
     """Cmaj7 | Cmaj7 | Dm7 | G7 | Em7 | A7 | Dm7 | G7 |
        Fmaj7 | Fm6 | Em7 | Am7 | Dm7 | G7 | Cmaj7 | G7""",
     melody(Instrument.FLUTE, WARM_TOWELS),
     melody(Instrument.VIBRAPHONE, MIRROR, first_bar=9),
     backing(Instrument.NYLON_GUITAR, "C-.C-.C-", pan=-25),
     backing(Instrument.WARM_PAD, "C", "C4", bars=(9, 16), db=-10, pan=25),
     backing(Instrument.UPRIGHT_BASS, "R--FF--R", db=-3),
     drums(Drum.SHAKER, "xxxxxxxx", db=-18), drums(Drum.RIM, "x..x..x."), transpose=-4)
