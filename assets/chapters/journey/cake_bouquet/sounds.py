"""Choosing the cake and the bouquet."""

from pack.sound import ALBERT, voice

voice("you need to select as per the combo offer.mp3", ALBERT)
voice("Wow...It's a beautiful combo.mp3", ALBERT, "Wow! It's a beautiful combo!", 3.4)
