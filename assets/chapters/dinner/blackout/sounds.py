"""The search in the dark, the candle and the fuse box."""

from pack.sound import (ALBERT, MARIA, SWELL, Instrument, backing, effect, hiss, melody, notes,
                        tone, tune, voice, voices)

voices(MARIA, "I always put it in the showcase.mp3", "Light it up, Albert.mp3",
       "Oh god!! There's the smoke coming out of that electricity board.mp3",
       "Thank you so much, Albert. I was really scared.mp3")
voices(ALBERT, "Short circuit is must be there.mp3", "Let me open this electricity box.mp3",
       "Oh no!! There's a disconnection of wires.mp3", "Let's join it in a proper way.mp3",
       "Okay, let me light up your home.mp3")
voice("Yeah!! Here are the candles. I got it.mp3", ALBERT, seconds=3)
voice("Wow!! You did it, Albert. Now bring those lights back, please.mp3", MARIA, seconds=4.4)

effect("match box open.mp3", hiss(0.3, 700, 3500, SWELL).flutter(60, 40),
       hiss(0.025, 1500, 5000).at(0.26, 0.3, 0.37, 0.41), db=-5)
effect("stick hit match box.mp3", hiss(0.18, 1500, 7500, SWELL).flutter(85, 85).at(0, 0.32), db=-5)
effect("candle ignite.mp3", hiss(0.55, 100, 900, SWELL).flutter(15, 40),
       notes(Instrument.CELESTA, "A5 E6", step=0.1).at(0.2).db(-6), room=35, seconds=1.2, db=-3)
effect("electric board handle on off.mp3", hiss(0.03, 1200, 6000).db(-5),
       hiss(0.07, 500, 4500).at(0.09), tone(0.16, 190, to=80).at(0.09),
       tone(0.4, 100, wave="sawtooth").band(90, 900).at(0.12).db(-11))
effect("electric board open.mp3", hiss(0.03, 1500, 6000), tone(0.2, 830).db(-9),
       tone(0.8, 60, to=130, wave="sawtooth", envelope=SWELL).band(1000, 2600).at(0.1).db(-3),
       db=-4)
effect("electric board close.mp3",
       tone(0.6, 120, to=60, wave="sawtooth", envelope=SWELL).band(1000, 2600).db(-7),
       tone(0.2, 180, to=90).at(0.65), hiss(0.08, 600, 5000).at(0.65),
       tone(0.35, 830).at(0.65).db(-10), tone(0.25, 1370).at(0.65).db(-13), db=-2)
effect("common wire tap.mp3", tone(1, 100, wave="sawtooth").band(90, 1100).flutter(7, 30),
       hiss(1, 3000, 8000).flutter(23, 100).flutter(5, 90).db(-8), loop=True, db=-11)
effect("common wire joint.mp3", hiss(0.12, 2000, 8000).flutter(70, 90),
       tone(0.15, 300, to=1800, wave="triangle").db(-3),
       notes(Instrument.CELESTA, "C6 G6").at(0.1), seconds=0.7, db=-2)

SHADOWS = "A2 c2 e2 | a4 e2 | f3 e d2 | e6 | c2 f2 a2 | g3 e c2 | d2 f2 A2 | B6"
# The love theme's opening, turned to the minor.
STAY_WITH_ME = "E2 c3 B | G2 e3 B | c3 d cA | G6 | F2 d3 f | e3 c A2 | B2 d2 ^G2 | A6"
tune("15.candle burning view music.mp3", 84,
     "Am | Am | Dm | Am | F | C | Dm | E | Am | Em | F | C | Dm | Am | E7 | Am",
     melody(Instrument.CELESTA, SHADOWS),
     melody(Instrument.CLARINET, STAY_WITH_ME, first_bar=9),
     backing(Instrument.HARP, "R.13.2", pan=-25),
     backing(Instrument.WARM_PAD, "C", "E3", db=-10, pan=25), beats=3)
