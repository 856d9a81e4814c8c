"""The tabs that stand on the table's and the menu's trays."""

from kit import *


def tab(name, w, colour, words, emblem):
    """Its lowest 20 are hidden behind the tray, and its tick covers the top right corner."""
    sprite(name, w, 84, shadowed(box(0, 16, w - 8, 106, WHITE, 24), dy=0, soft=1.8, opacity=0.45),
           solid(box(0, 16, w - 15, 99, soft(colour), 20), depth=3),
           move(35 - w / 2, -7, outlined(emblem, width=2)),
           text(words, 20, -4, 21, WHITE, edge=darken(colour, 0.35)))


sprite("P11_Tick.png", 42, 42, round_button(42, LEAF, icon("tick", scale=1.2)))
