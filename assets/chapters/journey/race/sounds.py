"""The drive through the traffic."""

from pack.sound import (ALBERT, HOLD, NARRATOR, SWELL, Drum, Instrument, backing, drums, effect,
                        hiss, melody, tone, tune, voice, whoosh)

voice("Touch on the right or left side of the screen to change the side of the car.mp3",
      NARRATOR, seconds=4.54)
voice("Tap to start button.mp3", NARRATOR)
voice("Boy Excellent Work.mp3", ALBERT, "Excellent work!", 1)

# Played at the start tap. The count's pictures come half a second later, one a second.
effect("321go.mp3",
       tone(0.25, 523, wave="triangle", envelope=HOLD).every(1, 3, 0.5),
       tone(0.7, 1047, wave="triangle", envelope=HOLD).at(3.5),
       tone(0.8, 55, to=105, wave="sawtooth", envelope=SWELL).band(50, 600).flutter(27, 55)
       .every(1, 3, 0.6).db(-6),
       tone(1.6, 65, to=210, wave="sawtooth", envelope=SWELL).band(50, 900).flutter(34, 45)
       .at(3.3).db(-3))
for number, pitch in enumerate((130, 165, 105), 1):
    effect(f"pass by car_{number}.mp3", whoosh(0.9, pitch * 12, pitch * 3),
           tone(0.9, pitch, to=pitch * 0.6, wave="sawtooth", envelope=SWELL).band(60, 700).db(-2),
           db=-6)
# Played on every frame of a collision, so it is short and soft enough to pile up.
effect("car_accident.mp3", tone(0.22, 150, to=55), hiss(0.25, 400, 3500).flutter(45, 60).db(-2),
       tone(0.2, 617, wave="square").band(400, 2500).db(-14), db=-4)
effect("tire puncture.mp3", hiss(0.1, 300, 6000), tone(0.16, 240, to=60),
       hiss(1.4, 2500, 8000).at(0.06).db(-6),
       tone(0.11, 110, to=65).at(0.35, 0.55, 0.79, 1.08).db(-5), db=1)

FAST_LANE = """A2 Ac z e z d | c2 A2 z2 GA | c2 cf z a z g | d2 B2 z2 GB |
               A2 Ac z e z g | a2 e2 z2 ce | f2 af z c f2 | e4 ^G2 B2"""
OPEN_ROAD = """g3 e g2 c'2 | b3 g d4 | a3 e a2 c'2 | a3 f c4 |
               g3 e g2 c'2 | d'3 b g2 b2 | c'2 a2 f2 a2 | ^g2 e2 d2 B2"""
tune("12.mini game race music.mp3", 152,
     "Am | Am | F | G | Am | Am | F | E | C | G | Am | F | C | G | F | E7",
     melody(Instrument.ORGAN, FAST_LANE),
     melody(Instrument.BRASS, OPEN_ROAD, first_bar=9, octave=-1),
     backing(Instrument.MUTED_GUITAR, "CCCCCCCC", "E3", pan=-30),
     backing(Instrument.STRINGS, "C", "E4", bars=(9, 16), db=-10, pan=30),
     backing(Instrument.FINGER_BASS, "RRORRROR", db=-3),
     drums(Drum.KICK, "x..xx...", db=-3),
     drums(Drum.SNARE, ".x.x", db=-8),
     drums(Drum.HI_HAT, "xxxxxxxx", db=-18),
     drums(Drum.CRASH, "x...", bars=(9, 9)), drums(Drum.LOW_TOM, ".....xxx", bars=(16, 16), db=-8))
