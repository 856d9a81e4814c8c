"""The gift box, the candles and the confession."""

from pack.sound import ALBERT, MARIA, SWELL, Instrument, effect, hiss, notes, tone, voice, whoosh

voice("Open it, Maria. That's for you.mp3", ALBERT, seconds=3.03)
voice("Let me light the candles, for you.mp3", ALBERT, seconds=2.32)
voice("Blow the candles, now.mp3", MARIA, seconds=1.72)
voice("Maria, I want to tell you something.mp3", ALBERT, seconds=3.03)
voice("What__.mp3", MARIA, "Whaat??", 0.84)
voice("From such a long time, we are best friends. But I never knew when.mp3", ALBERT,
      "From such a long time... we are best friends. But I never knew... "
      "when I started loving you.", 10.94)
voice("Really____.mp3", MARIA, seconds=0.91)
voice("Let me complete. I have tried so many times to tell you about my feeling but failed.mp3",
      ALBERT, seconds=6.84)
voice("Albert, I was going to tell you about my feelings.mp3", MARIA,
      "Albert, I was going to tell you about my feelings. And that's why I have arranged "
      "this valentine party.", 7.23)
voice("Seriously__ So you love me, right___.mp3", ALBERT, seconds=3.43)
voice("Of course I love you, stupid.mp3", MARIA, seconds=3.03)
voice("I love you, too Maria.mp3", ALBERT, seconds=2.3)

effect("ribbon tap.mp3", whoosh(0.4, 1800, 6000),
       notes(Instrument.HARP, "G5 C6 E6", step=0.06).at(0.15).db(2), seconds=0.9, db=-4)
effect("gift box open tap.mp3", hiss(0.16, 600, 3500, SWELL).flutter(50, 50).db(-5),
       tone(0.12, 260, to=640).at(0.1), notes(Instrument.CELESTA, "G5").at(0.13).db(-5),
       seconds=0.6, db=-2)
effect("balloon comeout from the box.mp3",
       tone(0.7, 300, to=1200, envelope=SWELL).flutter(11, 35).db(-5),
       notes(Instrument.HARP, "C5 D5 E5 G5 A5 C6 D6 E6", step=0.07),
       notes(Instrument.GLOCKENSPIEL, "G6+C7").at(0.6).db(-3), room=40, seconds=1.6)
