"""Ringing the bell, the chain lock, the hug and the short circuit."""

from pack.sound import (ALBERT, HOLD, MARIA, SWELL, Instrument, backing, effect, hiss, melody,
                        notes, tone, tune, voice)
from shared import love_theme

voice("Let me ring the doorbell.mp3", ALBERT, seconds=1.77)
voice("Ohh...It's him. Catch your breath, you crazy girl. Fuhh.mp3", MARIA,
      "Ohh! It's him! Catch your breath, you crazy girl. Fuhh!", 4.7)
voice("Hey! Help me to open this door.mp3", MARIA, seconds=2.45)
voice("Hi Albert!.mp3", MARIA, seconds=1.38)
voice("Oh my god!! What was that__.mp3", MARIA, seconds=2.64)
voice("Hey Maria!.mp3", ALBERT, seconds=1.64)
voice("Happy Valentines Day, Albert. I am glad you came.mp3", MARIA, seconds=4.15)
voice("It's my pleasure, Maria. Happy Valentines Day.mp3", ALBERT, seconds=3.5)
voice("Hmm...I think that's a short circuit. That's why lights are gone.mp3", ALBERT, seconds=4.88)
voice("Albert, I am so scared with darkness. Please stay with me.mp3", MARIA, seconds=5.06)
voice("Chill Maria. I am here with you. Just don't worry. I will fix it out.mp3", ALBERT,
      "Chill Maria. I am here with you. Just don't worry okay. I will take care of this.", 6.9)
voice("Alright. But, we'll fix it together. First, we need to search candles.mp3",
      MARIA, seconds=5.25)

effect("door bell.mp3", notes(Instrument.TUBULAR_BELLS, "E5 C5", step=0.5, hold=1.2),
       notes(Instrument.VIBRAPHONE, "E5 C5", step=0.5, hold=1.2), room=35, seconds=2.3, db=2)
effect("chain lock tap.mp3", tone(0.12, 3100).at(0, 0.06), tone(0.1, 4630).at(0.025).db(-4),
       hiss(0.02, 2000, 8000).at(0, 0.06), db=-6)
effect("chain lock move.mp3", hiss(0.6, 2200, 6000, SWELL).flutter(34, 85).db(-5),
       tone(0.07, 3100).at(0.02, 0.19, 0.3, 0.52), tone(0.06, 4270).at(0.09, 0.24, 0.43).db(-3),
       tone(0.08, 2480).at(0.13, 0.37, 0.57).db(-3), db=-9)
effect("door open.mp3", hiss(0.03, 1000, 5000).at(0, 0.08), tone(0.1, 210, to=120).at(0.08),
       tone(0.6, 42, to=95, wave="sawtooth", envelope=SWELL).band(600, 1700).at(0.15).db(-2),
       hiss(0.6, 150, 700, SWELL).at(0.15).db(-12), room=25, db=-2)
effect("wire burn.mp3",
       tone(0.22, 100, wave="sawtooth", envelope=HOLD).band(200, 4000).flutter(31, 70)
       .at(0, 0.3, 0.62).db(-3),
       hiss(0.03, 2000, 9000).at(0, 0.07, 0.19, 0.33, 0.38, 0.51, 0.66, 0.8),
       hiss(0.15, 300, 5000).at(0.9), tone(0.9, 330, to=45, wave="triangle").at(0.9), db=-2)

tune("14_2.hug music.mp3", 72, love_theme.ANSWER_CHORDS,
     melody(Instrument.VIOLIN, love_theme.ANSWER),
     melody(Instrument.CELLO, love_theme.ANSWER_COUNTERPOINT, db=-5, pan=25),
     backing(Instrument.HARP, "R1234321", pan=-25),
     backing(Instrument.SLOW_STRINGS, "R"), transpose=-2)
