"""Decorating the bedroom."""

from pack.sound import MARIA, voices

voices(MARIA, "Please help me to decorate my bedroom.mp3", "Select the decorations of balloons.mp3",
       "Choose a lovely heart strips.mp3", "Put a cute cushion on the bed.mp3",
       "Select a design of love.mp3", "Put some presents of your choice.mp3",
       "Choose beautiful hanging objects.mp3")
voices(MARIA, "lovely decorations.mp3", "that's a cute one.mp3", "love is everywhere.mp3",
       cheer=True)
