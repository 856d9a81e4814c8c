"""The tabs that stand on the table's and the menu's trays."""

from kit import *


def tab(name, w, colour, words, emblem):
    """Its lowest 20 are hidden behind the tray, and its tick covers the top right corner.

    The game darkens the open tab by more than half, so only dark words on a pale face stay readable.
    """
    sprite(name, w, 84, shadowed(box(0, 16, w - 8, 106, WHITE, 24), dy=0, soft=1.8, opacity=0.45),
           box(0, 16, w - 18, 96, linear((WHITE, 1, 0.3), lighten(colour, 0.68)), 19, stroke=lighten(colour, 0.2), stroke_width=4),
           move(37 - w / 2, -5, emblem),
           text(words, 20, -4, 21, darken(mix(colour, INK, 0.85), 0.5)))


sprite("P11_Tick.png", 42, 42, round_button(42, LEAF, icon("tick", scale=1.2)))
