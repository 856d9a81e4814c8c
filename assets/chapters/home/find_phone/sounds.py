"""Searching for the phone."""

from pack.sound import MARIA, Drum, Instrument, backing, drums, melody, tune, voice, voices

voices(MARIA, "Please help me to find my phone.mp3", "Not there.mp3",
       "That was fast!! Thank you so much for finding my phone.mp3",
       "Put all the things properly.mp3")
voice("THAT'S NOT THE RIGHT PLACE1.mp3", MARIA, "That's not the right place.")
voice("Character_Yeah_Find the Phone.mp3", MARIA, "Yeah!")

TIPTOE = """Az cz ez ^de | cz Az E2 z2 | Dz Fz Az ^GA | ez cz A2 z2 |
            Az cz ez ^de | az ez c2 z2 | Bz ^dz ^fz ^dz | e2 d2 B2 ^G2"""
GETTING_WARMER = """f3 e d2 A2 | B3 c d2 f2 | e3 d c2 G2 | A3 B c4 |
                    dz fz az fz | ez cz Az cz | Bc BA ^G2 B2 | A2 z2 E2 z2"""
tune("4.finding phone music.mp3", 108,
     "Am | Am | Dm | Am | Am | Am | B7 | E7 | Dm | G7 | C | F | Dm | Am | E7 | Am",
     melody(Instrument.PIZZICATO, TIPTOE),
     melody(Instrument.CLARINET, GETTING_WARMER, first_bar=9),
     backing(Instrument.VIBRAPHONE, "..C...C.", pan=25),
     backing(Instrument.BASSOON, "O...F...", db=-3, pan=-15),
     drums(Drum.HI_HAT, ".x.x", db=-18), drums(Drum.HIGH_BLOCK, "......xx", bars=(5, 16)))
