"""Choosing the dishes."""

from pack.sound import MARIA, voice, voices

voices(MARIA, "Excellent Work!! Now, help me to fix the dinner menu for us.mp3",
       "Select a tasty starter.mp3", "Choose a delicious main course.mp3",
       "Select a yummy dessert.mp3", "Select a drink.mp3",
       "Wow!! Those choices are perfect for the dinner. I loved it. Thank you so much.mp3")
voices(MARIA, "FAVORITE .mp3", "TASTY.mp3", "LOVE IT.mp3", "DELICIOUS.mp3", "YUMMY.mp3", cheer=True)

# Calling an idle player back
voice("Hey come back where are you.mp3", MARIA, "Hey, come back! Where are you?")
voice("Hey come back.mp3", MARIA, "Hey, come back!")
voice("Hey where are you.mp3", MARIA, "Hey! Where are you?")
voices(MARIA, "Hey, the preparations are incomplete, where are you_.mp3",
       "The table should look amazing but where are you_.mp3")
