"""What lies on the bedroom floor on the evening of the proposal."""

from chapters.home.balloons.balloons import shred
from chapters.proposal.close_up.gift_box import WRAPPED
from kit import *

sprite("Ph3_BGbox.png", 160, 180, contact_shadow(0, 62, 158, 52, 0.5), move(0, 58, WRAPPED, scale=0.36))


def _scrap(x, y, chance):
    colour = chance.choice((RED, ROSE, GOLD, WHITE, AQUA))
    return move(x, y, move(0, 0, shred(chance.uniform(15, 24), colour), rotate=chance.uniform(0, 360)), scale=(1, 0.65))


# In two drifts: in the close-up the gift stands between them.
sprite("PH18_BaloonBlastPart.png", 600, 190,
       shadowed((scatter(x, -76, 150, 152, 15, _scrap, seed) for x, seed in ((-284, 2), (134, 5))), dy=2, soft=1.5))
background("BlackImg.png", rect(0, 0, 1280, 768, "#000000"))
