"""The talk over dinner."""

from pack.sound import ALBERT, MARIA, effect, voice, whoosh

voice("Excellent Work!! You have done it really well. We are ready for the perfect dinner.mp3",
      MARIA)
voice("Do you like the decorations_.mp3", MARIA, seconds=2.14)
voice("Yeah. It's so beautiful. Thank you so much for inviting me, Maria.mp3", ALBERT, seconds=5.85)
voice("My pleasure. Now let's start this delicious dinner.mp3", MARIA, seconds=4.33)
voice("Sure. It feels like we are on a date.mp3", ALBERT, seconds=3.03)
voice("Hmm...I also feel like that.mp3", MARIA, seconds=3.08)
voice("By the way, food is really tasty.mp3", ALBERT, seconds=3.68)
voice("Thank you, Albert. I was waiting for you so long because I was really hungry.mp3",
      MARIA, seconds=5.14)
voice("Sorry my car Tyre was punctured. That's why it took me so long.mp3", ALBERT, seconds=4.96)
voice("It's okay, Albert. Now I having my food. So I'm fine.mp3", MARIA, seconds=3.84)
voice("Okay, Maria.mp3", ALBERT, seconds=1.7)

effect("panel entry.mp3", whoosh(0.5, 400, 2400), db=-6)
effect("panel exit.mp3", whoosh(0.5, 2400, 400), db=-6)
