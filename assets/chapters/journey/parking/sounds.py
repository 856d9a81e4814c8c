"""Parking, and sounding the horn outside Maria's house."""

from pack.sound import HOLD, MARIA, Drum, drum, effect, hiss, tone, voice

voice("Character_Yeah.mp3", MARIA, "Yeah!")

effect("car hit with any object.mp3", tone(0.3, 140, to=50), hiss(0.3, 300, 3000).flutter(38, 60),
       drum(Drum.CRASH).band(300, 5000).db(-11), tone(0.15, 2800).at(0.2, 0.33, 0.41).db(-17),
       seconds=0.9, db=1)
effect("car horn.mp3",
       [tone(length, pitch, wave="sawtooth", envelope=HOLD).band(300, 2200).at(start)
        for start, length in ((0, 0.2), (0.29, 0.48)) for pitch in (349, 440)], db=-1)
