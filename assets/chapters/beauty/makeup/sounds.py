"""The make-up."""

from pack.sound import MARIA, Drum, Instrument, backing, drums, melody, tune, voice, voices

voices(MARIA, "Please help to make some glamorous choices for makeup.mp3",
       "Choose a nice blush.mp3", "Choose eyeshadow.mp3", "Make a nice hairstyle.mp3",
       "Select the shade of lips .mp3", "Give shape to eyebrows.mp3", "Choose eyelash.mp3",
       "Select eyeliner .mp3", "Choose eye lens.mp3", "Select a beautiful earrings.mp3",
       "Choose a beautiful neckless.mp3")
voices(MARIA, "It's a nice blush.mp3", "It's a stylish eyeshadow.mp3", "Nice Hairstyle.mp3",
       "Cool eyebrows!!.mp3", "Good Eyeliner.mp3", "I love this eye lens.mp3",
       "Beautiful earrings!!.mp3", "Beautiful necklace!!.mp3", "Excellent Make up.mp3", cheer=True)
# Played for the eyelashes only, whatever its name begins with.
voice("Cool eyebrows!!I like this eyelash.mp3", MARIA, "I like this eyelash!")

POWDER = """gg z e g2 c'2 | b2 gd z d g2 | aa z e a2 c'2 | a2 fc z4 |
            gg z e g2 c'2 | d'2 bg z g b2 | c'2 a2 f2 a2 | g4 z4"""
GLAMOUR = """e3 c e2 a2 | a3 g f2 c2 | e3 c e2 g2 | g3 e d4 |
             e3 c e2 a2 | c'3 a f2 a2 | f2 a2 g2 d2 | c4 z4"""
tune("8.makeup music.mp3", 112,
     "C | G | Am | F | C | G | F | G | Am | F | C | G | Am | F | Dm7 G | C",
     melody(Instrument.CELESTA, POWDER),
     melody(Instrument.ALTO_SAX, GLAMOUR, first_bar=9, octave=-1),
     melody(Instrument.CELESTA, GLAMOUR, first_bar=9, db=-5, pan=20),
     backing(Instrument.ELECTRIC_PIANO, "C--C--C-", pan=-25),
     backing(Instrument.FINGER_BASS, "R..R.OR.", db=-3),
     drums(Drum.KICK, "x..xx...", db=-3),
     drums(Drum.CLAP, ".x.x", db=-8),
     drums(Drum.HI_HAT, "xxxxxxxx", db=-18),
     transpose=1)
