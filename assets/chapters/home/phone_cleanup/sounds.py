"""Cleaning the phone."""

from pack.sound import (MARIA, SWELL, Drum, Instrument, backing, drum, drums, effect, hiss, melody,
                        rub, tone, tune, voice, voices)

voices(MARIA, "First, wipe the water.mp3", "Wipe it up.mp3", "Spray dirt mark remover.mp3",
       "Apply scratch remover cream.mp3", "Apply tuffen glass.mp3", "Remove air gap.mp3",
       "Now put some cute stickers on my phone.mp3")
voice("It works.mp3", MARIA, "It works!", 1.5)
voice("nice work.mp3", MARIA, "Nice work!", 1.5)
voice("cool stickers.mp3", MARIA, "Cool stickers!", 3)

effect("liquid spray.mp3", hiss(2, 3000, 9000).flutter(2.5, 65), hiss(2, 900, 2500).db(-14),
       loop=True, db=-9)
effect("liquid apply.mp3", rub(0.95, 3, 300, 1400, grain=23),
       tone(0.07, 280, to=720).at(0.08, 0.42, 0.71).db(-5), db=-6)
effect("screen guard put.mp3", hiss(0.25, 2000, 7000, SWELL).db(-8), drum(Drum.CLAVES).at(0.22),
       tone(0.35, 2640).at(0.22).db(-9), seconds=0.7, db=-3)
effect("screen guard rub.mp3", rub(0.68, 2, 1500, 5000),
       tone(0.16, 1100, to=1600, envelope=SWELL).flutter(55, 50).at(0.09).db(-6),
       tone(0.16, 1450, to=1000, envelope=SWELL).flutter(55, 50).at(0.43).db(-7), db=-9)

BUBBLES = """eg z e g2 e2 | fa z f a2 f2 | dg z d b2 ag | e2 c2 z4 |
             eg z e g2 c'2 | c'a z f a2 f2 | gf z d B2 d2 | c4 z4"""
SHINE = """a3 a z f a2 | g3 g z e g2 | d3 d z B df | e3 g z e c2 |
           a3 a z f ac' | g3 e z c eg | f2 d2 B2 d2 | c4 z4"""
tune("5.mobile cleanup.mp3", 116,
     "C | F | G | C | C | F | G7 | C | F | C | G7 | C | F | C | Dm G7 | C",
     melody(Instrument.MARIMBA, BUBBLES),
     melody(Instrument.FLUTE, SHINE, first_bar=9),
     backing(Instrument.NYLON_GUITAR, ".C.C.CC.", pan=-25),
     backing(Instrument.MARIMBA, "1.23.2.3", "C4", bars=(9, 16), pan=25),
     backing(Instrument.FINGER_BASS, "R--F--R-", db=-3),
     drums(Drum.SHAKER, "xxxxxxxx", db=-18), drums(Drum.HIGH_CONGA, "...x..xx"), transpose=-5)
