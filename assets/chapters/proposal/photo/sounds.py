"""The photo shoot."""

from pack.sound import MARIA, SWELL, effect, hiss, tone, voice, voices

voice("Capture some romantic poses.mp3", MARIA)
voices(MARIA, "fabulous.mp3", "outstanding!!.mp3", "superb.mp3", cheer=True)

effect("camera click.mp3", hiss(0.03, 1500, 9000), tone(0.04, 900, to=400).db(-6),
       hiss(0.06, 900, 6000).at(0.09), tone(0.06, 420, to=200).at(0.09).db(-4),
       tone(0.25, 520, to=700, wave="sawtooth", envelope=SWELL).band(600, 3000).flutter(60)
       .at(0.17).db(-16), db=-1)
