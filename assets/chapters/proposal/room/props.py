"""What lies on the bedroom floor on the evening of the proposal."""

from chapters.home.balloons.balloons import shred
from kit import *

sprite("Ph3_BGbox.png", 150, 150, move(0, 62, gift(112, 88, RED, GOLD)))
sprite("PH18_BaloonBlastPart.png", 200, 70, shadowed(
    scatter(-84, -20, 168, 40, 9, lambda x, y, chance: move(
        x, y, move(0, 0, shred(chance.uniform(18, 30), chance.choice((RED, ROSE, GOLD, WHITE))), rotate=chance.uniform(0, 360)), scale=(1, 0.65))),
    dy=2, soft=1.5))
background("BlackImg.png", rect(0, 0, 1280, 768, "#000000"))
