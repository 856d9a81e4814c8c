"""Maria and Albert's theme: eight bars that ask, eight that answer. Several tunes arrange it."""

QUESTION_CHORDS = "C | Em | F | C | Dm | C/E | Dm7 | G7 |"
QUESTION = """G2 e3 d c2 | B2 g4 e2 | f3 e d2 c2 | e6 G2 |
              A2 f3 e d2 | G2 e3 d c2 | d3 e f2 A2 | d4 B2 z2 |"""

ANSWER_CHORDS = "C | E7 | Am | C7 | F | Fm6 | C/G G7 | C |"
ANSWER = """G2 e3 d c2 | B2 ^g4 e2 | a3 g e2 c2 | g6 e2 |
            A2 a3 g f2 | _A2 f3 d c2 | e3 c d3 B | c6 z2 |"""
ANSWER_COUNTERPOINT = "E8 | D4 B,4 | C4 E4 | _B,4 C4 | C8 | C4 D4 | G4 F4 | E8 |"

CHORDS = QUESTION_CHORDS + ANSWER_CHORDS
