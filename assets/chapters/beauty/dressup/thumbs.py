"""The dress-up's panels and their cards."""

from chapters.beauty.cards import labelled_card
from chapters.beauty.models.close_up import SKIN, SKIN_EDGE, piece
from chapters.beauty.models.jewellery import BRACELETS
from chapters.beauty.models.wardrobe import DRESSES, SHOES
from characters import MARIA
from characters.hands import hand_drawing
from kit import *

sprite("Dressup_MainPanel.png", 164, 560, move(0, 9, panel(164, 542, ROSE, r=44, border=9)))
sprite("Dressup_SubPanel.png", 150, 570, panel(150, 570, AQUA, r=44, border=9))
sprite("Dressup_Previous.png", 72, 72, round_button(72, TEAL, icon("chevron", rotate=-90, scale=1.15)))


def _dress(n, height):
    dress, length = DRESSES[n], (190, 320, 190, 320, 315, 215, 225, 255)[n] + 115
    hanger = stroke("M-40,-100 L0,-116 L40,-100 M0,-116 C0,-128 10,-126 8,-134", WALNUT, 5)
    scale = min(height / (length + 24), 0.33)
    return move(0, (126 - length / 2) * scale, hanger, dress.skirt, dress.torso, mirrored(move(-40, -88, dress.sleeve, rotate=14)), scale=scale)


def _shoe(n, scale):
    heel, upper = SHOES[n]
    leg = path("M-7,4 C-7,-20 -11,-50 -13,-80 L12,-80 C10,-50 7,-20 7,4Z", SKIN)
    return move(9 * scale, -5 * scale, contact_shadow(-8, 35, 56, 9), heel, piece("m-foot"), leg, upper, scale=scale)


def _bracelet(n, scale):
    arm = path("M-5.8,1 L-8,-50 L8,-50 L5.8,1Z", SKIN, stroke=SKIN_EDGE, stroke_width=0.8)
    return move(0, 8, arm, hand_drawing(MARIA.colouring, "flat").svg, move(0, -2, BRACELETS[n - 1]), scale=scale, rotate=196)


for row, (label, colour, symbol, draw, count) in enumerate((
        ("Dress", MINT, _dress(1, 100), lambda n: _dress(n, 124), len(DRESSES) - 1),
        ("Shoes", SKY, move(0, -12, _shoe(2, 1.7)), lambda n: _shoe(n, 1.55), len(SHOES) - 1),
        ("Bracelet", LILAC, _bracelet(3, 2.3), lambda n: _bracelet(n, 3.1), len(BRACELETS))), 1):
    sprite(f"Dressup_MainPanelThumb_{row}.png", 128, 152, labelled_card(128, 152, label, symbol, colour))
    for n in range(1, count + 1):
        sprite(f"Dressup_SubPanelThumb_{row}_{n}.png", 114, 150, card(114, 150, draw(n), colour=colour))
