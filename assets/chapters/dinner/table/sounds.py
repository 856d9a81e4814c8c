"""Laying the table, and the music of the whole dinner."""

from pack.sound import MARIA, Drum, Instrument, backing, drums, melody, tune, voices

voices(MARIA, "Now let's decorate the dining table beautifully.mp3",
       "Choose a nice tablecloth.mp3", "Select a beautiful flower pot.mp3",
       "Choose some romantic candles.mp3", "Select some good plates.mp3")
voices(MARIA, "Hmm...It's beautiful.mp3", cheer=True)

TABLE_FOR_TWO = """e4 (3d2e2g2 | c6 z2 | f4 (3e2f2a2 | d6 z2 |
                   g4 (3e2d2B2 | ^c2 e2 a2 g2 | f4 (3e2d2A2 | B6 z2"""
CANDLELIGHT = """A2 e2 d2 c2 | d2 _a4 f2 | g6 e2 | (3g2e2^c2 A4 |
                 d2 f2 a2 c'2 | b4 (3g2f2d2 | c8"""
tune("17.dinner view music.mp3", 92,
     """Cmaj7 | Am7 | Dm7 | G7 | Em7 | A7 | Dm7 | G7 |
        Fmaj7 | Bb7 | Em7 | A7 | Dm7 | G7 | C6 | G7""",
     melody(Instrument.PIANO, TABLE_FOR_TWO),
     melody(Instrument.VIBRAPHONE, CANDLELIGHT, first_bar=9),
     backing(Instrument.JAZZ_GUITAR, "C---.C----..", pan=-25),
     backing(Instrument.UPRIGHT_BASS, "RFOF", db=-3),
     drums(Drum.RIDE, "x..x.xx..x.x", db=-18), transpose=-2)
