"""The opening story's narration and its music-box waltz."""

from pack.sound import MARIA, NARRATOR, Instrument, backing, melody, tune, voice

voice("Story - 1(Narrator)_1.mp3", NARRATOR,
      "Once upon a time in college, there was a girl named Maria and a boy named Albert.", 5.19)
voice("Story - 1(Narrator)_2.mp3", NARRATOR,
      "Both were best friends forever. And both were liking each other but was unable to share "
      "their feelings.", 7.42)
voice("Story - 2(Narrator).mp3", NARRATOR,
      "On the day of 13th february, Maria's parents went out of town to attend a marriage "
      "function for 2 days.", 7.73)
voice("I am alone in this house for two days. What will I do_.mp3", MARIA, seconds=4.25)
voice("Idea!! Let me invite Albert. He'll give me acompany and we'll have lots of fun.mp3", MARIA,
      "Idea!! Let me invite Albert. He'll give me a company and we'll have lots of fun.", 6.26)
voice("And also tomorrow is valentine day. May be I will tell her my feelings.mp3", MARIA,
      "And also tomorrow is valentine day. May be I will tell him my feelings.", 5.82)
voice("Tap the button for next story.mp3", NARRATOR)

# The second half opens with a first hint of the love theme.
ONCE_UPON_A_TIME = "e3 f g2 | d4 G2 | c3 d e2 | B4 G2 | A2 c2 f2 | g3 e c2 | d2 f2 e2 | d6 |"
BEST_FRIENDS = "G2 e3 d | B2 ^g3 e | a4 e2 | f2 a2 c'2 | g3 e c2 | d2 f2 B2 | c6 | z2 G2 c2"
tune("1.story music.mp3", 100,
     "C | G/B | Am | Em | F | C/E | Dm | G | C | E7 | Am | F | C/G | G7 | C | C",
     melody(Instrument.MUSIC_BOX, ONCE_UPON_A_TIME + BEST_FRIENDS),
     backing(Instrument.HARP, "R12321", pan=-25),
     backing(Instrument.SLOW_STRINGS, "C", bars=(9, 16), db=-10, pan=25),
     beats=3, transpose=5)
