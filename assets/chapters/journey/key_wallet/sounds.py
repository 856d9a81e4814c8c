"""Finding the car key and the wallet."""

from pack.sound import ALBERT, voice, voices

voice("Maria has invited me to her home & today is valentine day.mp3", ALBERT,
      "Maria has invited me to her home and today is valentines day. I think I should tell her "
      "about my feelings. Because college time is about to over. It will be now or never. I have "
      "to tell her about my feelings.", 15.87)
voices(ALBERT, "It's time to go now. But where's my wallet and car key_.mp3",
       "I think I have left wallet near the leather bag.mp3",
       "I always put my car key around the lamp.mp3")
