"""Albert hands over his gift."""

from pack.sound import ALBERT, MARIA, voice

voice("Here's the little gift for little Maria and some colorful flowers as your colorful life.mp3",
      ALBERT,
      "Here's a little gift for my lovely maria and some colorful flowers to color your "
      "life.", 6.24)
voice("Awww!! That's so sweet of you. Thank you so much, Albert.mp3", MARIA, seconds=5.12)
voice("Pleasure is all mine, Maria.mp3", ALBERT, seconds=2.17)
voice("I loved it, Albert.mp3", MARIA, seconds=2.09)
voice("I know. After all, it's valentine's day. I have to bring something to the party.mp3",
      ALBERT, seconds=5.95)
voice("Hmm...Sweet boy!!.mp3", MARIA, seconds=2.51)
voice("You were so busy last day. So I guess there will be so many surprises.mp3", ALBERT,
      "You were so busy last day. So I guess there will be lots of surprises.", 5.22)
voice("Of course. Have patience. You'll see everything.mp3", MARIA, seconds=3.65)
voice("Okay Maria. Surprise me then.mp3", ALBERT, seconds=3.11)
voice("I bet you'll surprise today.mp3", MARIA, seconds=2.66)
