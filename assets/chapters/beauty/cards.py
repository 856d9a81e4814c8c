"""The cards of the make-up's and the dress-up's main panels."""

from kit import *


def labelled_card(w, h, label, art, colour=BLUSH):
    return card(w, h, move(0, -14, art), box(0, h / 2 - 23, w, 28, ROSE), text(label, 0, h / 2 - 25, 20, WHITE), colour=colour)
