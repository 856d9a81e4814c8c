"""The layers of MakeupCharacter: Maria's head and shoulders."""

from characters import hand
from kit import picture

from . import looks
from .close_up import *
from .cosmetics import shut_eyes, shut_eyeshadow
from .placing import Stand
from .wardrobe import DRESSES

STAND = Stand(510, 452, 3.1)
_POSE = FACING(both=hand(62, -162))
_UPPER_BODY = ("torso", "left_arm", "right_arm")
SHOULDERS = body(BARE, _POSE, *_UPPER_BODY) + body(DRESSES[0].worn(), _POSE, *_UPPER_BODY)

STAND.layer("Makeup_Character_3_1.png", (499, 474), (-70, -70, 70, 150), SHOULDERS, bare_head(), eye_whites())
STAND.layer("Makeup_Character_3_2.png", (580, 367), (-50, -20, 50, 26), features())
picture("Makeup_Character_4_4.png", 2, 2)  # a spare layer that is never shown

for category, point in ((looks.BLUSH, (554, 380)), (looks.EYESHADOW, (491, 496)), (looks.HAIR, (530, 293.5)),
                        (looks.LIPS, (482, 340)), (looks.EYEBROWS, (502, 550)), (looks.EYELASHES, (500, 476)),
                        (looks.EYELINER, (501, 475)), (looks.LENS, (503, 480)), (looks.EARRINGS, (696, 310)),
                        (looks.NECKLACE, (523, 130))):
    for n in category.items:
        STAND.layer(f"Makeup_Used_3_{category.number}_{n}.png", point, category.box, category.on(SHOULDERS, n))

for n in looks.EYELASHES.items:
    STAND.layer(f"MakupCharacter_EB_3_{n}.png", (501, 481), looks.EYES, shut_eyes(n))
for n in looks.EYESHADOW.items:
    STAND.layer(f"MakupCharacter_ShadowEB_3_{n}.png", (501, 481), looks.EYES, shut_eyeshadow(n))
