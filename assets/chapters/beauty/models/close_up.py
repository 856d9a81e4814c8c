"""Maria seen close, in layers that fit together at any size.

Everything is in the units of her head: the origin is between the eyes, y down, the chin at 59.
Back to front: a `body`, `bare_head`, `eye_whites`, `irises`, `features`, then what cosmetics.py and
hairstyles.py draw.
"""

from characters import MARIA, Figure, Pose, face, locate, still
from kit import *
from pack import define
from pack.parts import Drawing

from .trail import Trail, brush

COLOURING = MARIA.colouring
SKIN, SKIN_EDGE = COLOURING.skin, COLOURING.skin_edge
SKIN_SHADE = mix(SKIN_EDGE, CORAL, 0.12)
FACING = Pose(turn=0)

LID, EYE_OPENING, _ = face.eye_outline(9.4, 8.8, 0)
UPPER_LID = Trail(LID)
LOWER_LID = Trail("M-12,4 C-10,7.5 -5,8.8 1,8.8 C7,8.8 13,6.6 13.5,.5")
# All eye make-up stays inside this, so that closed lids can cover it.
_EYE_SOCKET = "M-16,6 C-17,-8 -10,-18 1,-18.6 C12,-19.4 21,-17 24,-10 L24,5 C21,17 -12,19 -16,6Z"


def piece(name, *recolour):
    """A part of Maria's sheet, with each (old, new) colour swapped."""
    return MARIA.part(name, recolour=recolour).svg


def within(outline, *body):
    """The drawing trimmed to path data."""
    return group(body, clip_path=define(f'<clipPath><path d="{outline}"/></clipPath>'))


def both_eyes(*eye):
    """One eye, drawn about its centre with its outer corner on the right, on both sides of the face."""
    return mirrored(move(face.EYE_SPACING, 1, within(_EYE_SOCKET, eye)))


def body(who, pose, *slots):
    """Some slots of a posed figure, brought into the units of its head, which must be upright."""
    figure, scale = Figure(who, pose), 1 / who.head_scale
    x, y = locate(figure, "skull")
    return still(figure, -x * scale, y * scale, scale, only=slots)


_COLLAR_BONES = mirrored(brush("M5,-99 C10,-102 18,-102.5 26,-101", SKIN_SHADE, 0, 1.1, 0.7, 0, opacity=0.45))
_THROAT = clip(piece("m-neck"), blur(2, ellipse(2, -122, 13, 9, SKIN_SHADE, opacity=0.4)))
# The rig's trunk and arms in plain skin, for a dress to go over.
BARE = MARIA.wearing(arm="m-arm", torso=Drawing(
    piece("m-neck") + group(piece("m-bodice"), fill=SKIN) + _THROAT + _COLLAR_BONES, (-50, -142, 50, 4)))


def _skin():
    return join(piece("head"), clip(piece("head"), blur(2.6, mirrored(
        ellipse(29, 20, 12, 7, ROSE, opacity=0.13), ellipse(10, -3, 3.5, 8, SKIN_SHADE, opacity=0.22)),
        ellipse(-2, -32, 17, 7, WHITE, opacity=0.26), ellipse(0, 4, 2, 9, WHITE, opacity=0.4),
        ellipse(0, 50, 6, 2.6, WHITE, opacity=0.3))))


def bare_head():
    return mirrored(piece("m-bare-ear")) + _skin()


def head_outline():
    return mirrored(piece("m-bare-ear")) + piece("head")


def eye_whites():
    return both_eyes(path(EYE_OPENING, radial(WHITE, "#fffdfb", "#eadde0", r=0.6)))


def irises(dark=COLOURING.iris[0], light=COLOURING.iris[1]):
    def eye(side):
        fibres = around(22, line(0, 4.9, 0, 7.3, lighten(light, 0.5), 0.35, opacity=0.4))
        iris = join(ellipse(0, 0, 8.4, 9.4, linear((dark, 1, 0.18), light), stroke=darken(dark, 0.25), stroke_width=0.8),
                    move(0, 0, fibres, scale=(1, 1.12)),
                    brush("M-5.6,4.2 Q0,9.6 5.6,4.2", lighten(light, 0.6), 0, 1.9, 0, opacity=0.7),
                    ellipse(0, -0.4, 3.9, 4.5, "#20141f"))
        glints = join(circle(-3.1, -3.6, 2.3, WHITE), circle(3.6, 2.8, 1.1, WHITE, opacity=0.9),
                      circle(-4.9, 0, 0.55, WHITE, opacity=0.8))
        # The light falls from the left on both eyes.
        return move(side * face.EYE_SPACING, 1, within(
            EYE_OPENING, iris, stroke(LID, "#4a2a48", 5, opacity=0.18), move(0, 0, glints, flip=side < 0)),
            flip=side < 0)

    return eye(-1) + eye(1)


def features():
    """The nose, and the creases round the eyes."""
    return join(
        blur(0.5, fade(0.45, piece("nose"))), brush("M-4,19.6 Q0,23.2 4,19.6", "#d98c72", 0.3, 1.2, 0.3),
        both_eyes(brush("M-10.5,-6.5 C-6,-14.6 6,-15.4 13,-7", SKIN_EDGE, 0, 0.8, 0.7, 0, opacity=0.8),
                  brush("M-11.6,4.6 C-10,7.6 -5,8.9 1,8.9 C7,8.9 13,6.7 13.6,.6", mix(SKIN_EDGE, COLOURING.brow, 0.45),
                        0.1, 0.3, 0.7, 1)))


def lids():
    """Skin that hides the open eyes and all their make-up without a seam."""
    return clip(both_eyes(path(_EYE_SOCKET, WHITE, stroke=WHITE)) + mirrored(
        move(face.EYE_SPACING, 1, stroke(_EYE_SOCKET, WHITE, 1.6))), _skin())
