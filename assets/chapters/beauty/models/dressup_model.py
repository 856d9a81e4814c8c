"""The layers of DressupCharacter: Maria from head to foot, a hand on her hip."""

import math

from characters import MARIA, Figure, foot, hand, locate
from kit import *
from pack.parts import Drawing

from . import looks
from .close_up import *
from .cosmetics import eyebrows, eyelashes, eyeliner, lips, shut_eyes, shut_eyeshadow
from .jewellery import BRACELETS
from .placing import Stand
from .wardrobe import DRESSES, PUFF, SHOES

STAND = Stand(541, 652, 0.935)
POSE = FACING(left=hand(78, -158, aim=34), right=hand(56, -104, "relaxed", aim=-48, elbow=(96, -56)),
              left_leg=foot(-17), right_leg=foot(17))
_UPPER_BODY = ("torso", "left_arm", "right_arm")
_LEGS = ("left_thigh", "right_thigh", "left_shin", "right_shin")
# Sets her off from the busy room.
_SHADE = ellipse(0, 180, 230, 360, radial((PLUM, 0.4), (PLUM, 0.33), (PLUM, 0.17), (PLUM, 0.05), (PLUM, 0)))
_PUFFS = MARIA.wearing(arm=Drawing(path(PUFF, WHITE), (-30, -20, 30, 40)))
_SHOULDERS = body(BARE, POSE, *_UPPER_BODY) + body(_PUFFS, POSE, "left_arm", "right_arm")
_ARMS = ("left_forearm", "left_hand", "right_forearm", "right_hand")
_WITHOUT_BANGLE = MARIA.wearing(recolour=(("#efb640", "none"),))
_DRESS_BOX = (-140, 66, 140, 510)
_FEET_BOX = (-62, 490, 62, 578)


def dress(n):
    return body(DRESSES[n].worn(), POSE, "skirt", *_UPPER_BODY)


def on_feet(drawing):
    return body(MARIA.wearing(shoe=Drawing(drawing, (-40, -50, 20, 40))), POSE, "left_foot", "right_foot")


def _on_wrist(drawing):
    figure = Figure(MARIA, POSE)
    (eyes_x, eyes_y), (x, y), (elbow_x, elbow_y) = (locate(figure, bone) for bone in ("skull", "right_hand", "right_elbow"))
    turn = math.degrees(math.atan2(elbow_x - x, elbow_y - y))
    return move(0, 0, move(x - eyes_x, eyes_y - y, move(0, -4, drawing, scale=1.1), rotate=turn), scale=1 / MARIA.head_scale)


for n, (point, extent, drawing) in enumerate((
        ((539, 652), (-230, -124, 230, 545), (_SHADE, body(BARE, POSE, *_UPPER_BODY, *_LEGS), bare_head(), eye_whites())),
        ((539, 652), looks.EYES, irises()),
        ((546, 438), (-50, -20, 50, 26), features()),
        ((561, 372), _DRESS_BOX, dress(0)),
        ((541, 675), looks.EYEBROWS.box, eyebrows(0)),
        ((540, 652), looks.EYES, eyeliner(0)),
        ((540, 653), looks.EYES, eyelashes(0)),
        ((541, 655), looks.EYES, shut_eyes(0)),
        ((537, 616), looks.LIPS.box, lips(0)),
        ((580, 440), (-125, 130, 125, 305), body(_WITHOUT_BANGLE, POSE, *_ARMS)),
        ((549, 600), looks.HAIR.box, looks.HAIR.on(_SHOULDERS, 1))), 1):
    STAND.layer(f"Dressup_Girl_3_{n}.png", point, extent, drawing)

for category, point in ((looks.BLUSH, (553, 628)), (looks.EYESHADOW, (545, 657)), (looks.HAIR, (549, 600)),
                        (looks.LIPS, (537, 616)), (looks.EYEBROWS, (541, 675)), (looks.EYELASHES, (540, 653)),
                        (looks.EYELINER, (540, 652)), (looks.LENS, (539, 652)), (looks.EARRINGS, (600, 611)),
                        (looks.NECKLACE, (548, 554))):
    for n in category.choices:
        STAND.layer(f"DressUp_MaintainMakeup_{category.number}_{n}.png", point, category.box, category.on(_SHOULDERS, n))

for n in looks.EYELASHES.choices:
    STAND.layer(f"DressUp_EyeBlink_{n}.png", (541, 655), looks.EYES, shut_eyes(n))
for n in (0, *looks.EYESHADOW.choices):
    STAND.layer(f"DressUp_EyeBlink_EyeShaodw_{n}.png", (539, 655), looks.EYES, n and shut_eyeshadow(n))

for n in range(1, len(DRESSES)):
    STAND.layer(f"Dressup_Used_1_{n}.png", (561, 372), _DRESS_BOX, dress(n))
for n, (heel, upper) in enumerate(SHOES):
    STAND.layer(f"Dressup_BackSide_{n}.png", (544, 142), _FEET_BOX, on_feet(heel + piece("m-foot")))
    STAND.layer(f"Dressup_Used_2_{n}.png", (544, 142), _FEET_BOX, on_feet(upper))
for n, bracelet in enumerate(BRACELETS, 1):
    STAND.layer(f"Dressup_Used_3_{n}.png", (603, 453), (40, 170, 85, 215), _on_wrist(bracelet))
