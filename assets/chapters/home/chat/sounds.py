"""Chatting with Albert."""

from pack.sound import MARIA, Instrument, effect, notes, tone, voice

voice("I need to chat with Albert.mp3", MARIA, seconds=1.93)
voice("Tap on the contacts.mp3", MARIA)
voice("Hmm.. (Sad).mp3", MARIA, "Hmmm.")

effect("message tone.mp3", tone(0.25, 1175), tone(0.45, 1568).at(0.09),
       notes(Instrument.CELESTA, "D6 G6", step=0.09).db(-6), room=25, seconds=0.7, db=-4)
