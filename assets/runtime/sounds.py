"""The sounds of the shared helpers and of the completion bursts."""

from pack.sound import SWELL, Drum, Instrument, drum, effect, hiss, notes, tone, whoosh

for spelling in ("Other button.mp3", "otherbutton.mp3"):
    effect(spelling, tone(0.11, 480, to=980), notes(Instrument.MARIMBA, "G5").db(-4),
           seconds=0.3, db=-2)
effect("common pick.mp3", tone(0.13, 320, to=900), tone(0.12, 640, to=1500).at(0.05).db(-6), db=-2)
effect("put sound.mp3", tone(0.16, 260, to=110), drum(Drum.LOW_BLOCK).db(-7), seconds=0.3)
effect("tool entry.mp3", whoosh(0.3, 600, 2600), notes(Instrument.CELESTA, "G5").at(0.22), db=-3)
effect("window pop up open.mp3", whoosh(0.25, 500, 2400),
       notes(Instrument.MARIMBA, "C5 G5 C6").at(0.05).db(4), db=-2)
effect("window pop up close.mp3", whoosh(0.25, 2400, 500),
       notes(Instrument.MARIMBA, "C6 G5 C5").at(0.05).db(4), db=-2)

for number, run in enumerate(("C6 E6 G6 C7", "D6 G6 A6 D7", "G6 E6 A6 E7", "E7 C7 G6 C7"), 2):
    effect(f"Sparkle {number}.mp3", notes(Instrument.CELESTA, run, step=0.05),
           hiss(0.5, 7000, 12000).flutter(24).db(-16), room=40, seconds=1.1, db=-3)

# A chapter is complete: a harp sweeps up into a fanfare.
effect("PARTICLE.mp3",
       notes(Instrument.HARP, "C4 E4 G4 C5 E5 G5 C6 E6", step=0.04, hold=0.6),
       notes(Instrument.GLOCKENSPIEL, "G5 C6 E6 G6 . E6 G6+C7", step=0.1).at(0.3).db(-2),
       notes(Instrument.BRASS, "C4+G4+C5+E5", hold=0.55).at(0.9).db(-3),
       hiss(1.4, 6000, 12000, SWELL).flutter(18).at(0.3).db(-20), room=50, seconds=2.4, db=1)
# One step of a chapter is complete.
effect("PARTICLE 1.mp3", notes(Instrument.CELESTA, "E5 G5 C6 E6", step=0.06),
       notes(Instrument.GLOCKENSPIEL, "G6").at(0.24).db(-6), room=40, seconds=1.2, db=-2)
