"""Mending the puncture."""

from pack.sound import ALBERT, HOLD, SWELL, effect, hiss, rub, tone, voice, voices

voice("Oh no!!! Car Tyre is punctured. Now I need to repair it.mp3", ALBERT, seconds=6.5)
voices(ALBERT, "Open all the bolt.mp3", "Drag the wheel out.mp3", "Remove spikes.mp3",
       "Wipe the punctured area of the tube.mp3", "Rub the brush.mp3", "Apply gum solution.mp3",
       "Now apply strips.mp3", "Blow air in the tube.mp3", "Drag the wheel in.mp3",
       "put all bolts in their place.mp3", "now Close all the bolt.mp3")

effect("screw driver.mp3",
       tone(0.5, 190, to=430, wave="sawtooth", envelope=HOLD).band(200, 2600).flutter(42, 55),
       tone(0.3, 430, to=150, wave="sawtooth").band(200, 2200).at(0.47),
       hiss(0.02, 1500, 6000).every(0.045, 7, 0.2), db=-3)
effect("screw put.mp3", tone(0.2, 2350).at(0, 0.09), tone(0.14, 3710).at(0, 0.09, 0.15).db(-5),
       hiss(0.02, 1500, 7000).at(0, 0.09).db(-2), db=-6)
effect("wheel take out.mp3", hiss(0.4, 250, 1600, SWELL).flutter(37, 65).db(-3),
       tone(0.25, 150, to=70).at(0.36), tone(0.3, 735).at(0.36).db(-14))
effect("plier and nail pick.mp3", hiss(0.025, 2000, 8000), tone(0.1, 2900).db(-7),
       tone(0.28, 380, to=620, wave="sawtooth", envelope=SWELL).band(400, 2000).flutter(33)
       .at(0.1, 0.46).db(-9),
       tone(0.12, 300, to=1300).at(0.82), db=-3)
effect("towel clean.mp3", rub(1.16, 6, 400, 2000, grain=41), db=-6)
effect("brush rub.mp3", rub(1.2, 8, 1600, 7000, grain=83), db=-7)
effect("liquid apply_tube.mp3", hiss(0.5, 250, 1300, SWELL).flutter(26, 90).db(-4),
       tone(0.09, 200, to=560).at(0.1, 0.26), tone(0.12, 300, to=900).at(0.45), db=-3)
effect("stripe apply.mp3", hiss(0.26, 1500, 6500, SWELL).flutter(90, 90).db(-4),
       tone(0.1, 260, to=130).at(0.28), hiss(0.05, 500, 2500).at(0.28).db(-4), db=-3)
effect("tire air fill.mp3", hiss(0.42, 1500, 6000, SWELL).every(0.7, 4),
       hiss(0.22, 400, 1400, SWELL).every(0.7, 4, 0.44).db(-6),
       tone(0.08, 170, to=100).every(0.7, 4, 0.38).db(-3),
       tone(2.8, 180, to=520, envelope=SWELL).db(-18), db=-4)
