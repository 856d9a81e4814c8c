"""Effects, praise and music that several chapters use."""

from pack.sound import (MARIA, SWELL, Drum, Instrument, backing, drum, drums, effect, hiss, melody,
                        notes, rub, tone, tune, voice, voices, whoosh)

# Panels and choices
effect("main panel tap.mp3", notes(Instrument.MARIMBA, "C5 G5", step=0.06),
       tone(0.08, 400, to=800).db(-6), seconds=0.4, db=-2)
effect("sub panel tap.mp3", notes(Instrument.KALIMBA, "E5 C6", step=0.05),
       tone(0.07, 700, to=1400).db(-8), seconds=0.4, db=-2)
effect("ui button entry.mp3", whoosh(0.3, 700, 3000), tone(0.1, 500, to=900).at(0.2), db=-5)
effect("wrong put.mp3", notes(Instrument.MARIMBA, "E4 C4", step=0.14),
       notes(Instrument.BASSOON, "E3 C3", step=0.14, hold=0.13).db(-4), seconds=0.55, db=-1)
for number, run in enumerate(("G5 C6 E6", "A5 D6 G6", "C6 E6 A6", "E6 G6 C7"), 1):
    effect(f"tap sparkle {number}.mp3", notes(Instrument.CELESTA, run, step=0.05),
           hiss(0.35, 7000, 12000).flutter(26).db(-16), room=35, seconds=0.9, db=-3)

# Tidying
effect("object in.mp3", whoosh(0.45, 400, 2000), tone(0.14, 220, to=130).at(0.36), db=-3)
effect("object out.mp3", whoosh(0.5, 2000, 350), db=-4)
effect("object put.mp3", tone(0.18, 520, to=150), hiss(0.12, 900, 4000).db(-9),
       drum(Drum.LOW_BLOCK).at(0.04).db(-8), seconds=0.35)
effect("duster clean.mp3", rub(2.15, 10, 1800, 6000, grain=31), db=-8)
effect("broom stick.mp3", rub(0.88, 2, 1100, 6500, grain=67), db=-6)
effect("towel rub.mp3", rub(0.74, 4, 450, 2200, grain=43), db=-6)

# Balloons and candles
effect("balloon blast.mp3", hiss(0.09, 500, 7000), tone(0.11, 420, to=90).db(-1), room=20,
       seconds=0.4, db=2)
effect("match stick ingnite.mp3", hiss(0.14, 1800, 8000, SWELL).flutter(70),
       hiss(0.9, 700, 6000).at(0.11), hiss(0.9, 90, 600, SWELL).flutter(13, 45).at(0.14).db(-7),
       hiss(0.012, 2000, 8000).at(0.33, 0.47, 0.52, 0.74).db(-7), db=-2)
effect("Blow.mp3", hiss(0.75, 350, 1900, SWELL), hiss(0.9, 80, 450).flutter(21, 50).at(0.08).db(-3),
       db=-2)

# Praise. Where a time is given, the phone's clean-up speaks its next instruction then.
voices(MARIA, "beautiful.mp3", "bravo!!.mp3", "excellent!!.mp3", "nice!!.mp3", "perfect!!.mp3",
       "Wonderful!!.mp3", "wow!!.mp3", "Wow.mp3", "Wow...Nice choice.mp3", cheer=True)
voice("excellent.mp3", MARIA, "Excellent!", 1.5)
voice("fantastic.mp3", MARIA, "Fantastic!", 1.5)
voice("nice.mp3", MARIA, "Nice!", 1)

voices(MARIA, "Use duster & clean up the dust and webs.mp3", "Remove Dirt From the Floor.mp3")

# Choosing pretty things: the bedroom's decorations, the cake and the bouquet.
CHOOSING = """e g2 e d2 c2 | c e2 c A4 | A c2 f a2 gf | g6 z2 |
              g b2 g e2 d2 | c e2 a e4 | f2 e2 d2 c2 | d6 z2"""
CHOSEN = """a3 g f2 c2 | b3 a g2 d2 | g3 e B2 e2 | c2 e2 a4 |
            a2 f2 d2 ef | g2 d2 f2 B2 | c8 | z4 G2 cd"""
tune("3.room decoration.mp3", 104,
     "C | Am | F | G | Em | Am | Dm7 | G7 | F | G | Em | Am | Dm7 | G7 | C | C",
     melody(Instrument.VIBRAPHONE, CHOOSING),
     melody(Instrument.FLUTE, CHOSEN, first_bar=9),
     backing(Instrument.STEEL_GUITAR, "C-CC-CC-", pan=-25),
     backing(Instrument.SLOW_STRINGS, "C", "C4", bars=(9, 16), db=-10, pan=25),
     backing(Instrument.FINGER_BASS, "R--RF-R-", db=-3),
     drums(Drum.SHAKER, "xxxxxxxx", db=-18), drums(Drum.RIM, ".x.x"), transpose=-3)

# Expectant and fond: at Maria's door, and the photo shoot.
DING_DONG = """e2 c4 GA | c2 A4 ce | f2 d4 AB | d2 B2 G4 |
               e2 c4 eg | a2 e4 dc | d2 ^f2 a2 c2 | B6 z2"""
WELCOME = """A2 cf a3 f | B2 dg b3 g | g3 e B2 e2 | g3 e ^c4 |
             d2 f2 a4 | _a3 f c2 d2 | e2 g2 f2 d2 | c6 z2"""
tune("14.ring the bell view music.mp3", 100,
     "C | Am | Dm | G | C | Am | D7 | G | F | G | Em | A7 | Dm | Fm | C G7 | C",
     melody(Instrument.CELESTA, DING_DONG),
     melody(Instrument.OBOE, WELCOME, first_bar=9),
     backing(Instrument.PIZZICATO, ".C.C", pan=25),
     backing(Instrument.HARP, "12343232", bars=(9, 16), pan=-30),
     backing(Instrument.UPRIGHT_BASS, "R.F.", db=-3),
     drums(Drum.TRIANGLE, "x...", db=-18), transpose=-2)
