"""The bin and the three tools that clean Maria's home."""

from kit import *

# The bin's mouth lies 24 right of the pictures' centre and 69 above it.
MOUTH = (24, -69)


def _rim(d):
    return stroke(d, lighten(AQUA, 0.55), 8)


BIN_BACK = move(*MOUTH, contact_shadow(0, 138, 150, 34, 0.5),
                solid(ellipse(0, -40, 52, 36, TEAL), depth=4), ellipse(0, -38, 42, 27, soft(darken(TEAL, 0.14))),
                ellipse(0, 0, 56, 17, linear(darken(TEAL, 0.7), darken(TEAL, 0.4))), _rim("M-56 0A56 17 0 0 1 56 0"))
BIN_FRONT = move(*MOUTH, path("M-57 0A57 17 0 0 0 57 0L46 130A46 13 0 0 1-46 130Z", rounded(AQUA)),
                 (line(x, 32 - abs(x) / 6, 0.84 * x, 116 - abs(x) / 8, darken(AQUA, 0.16), 4) for x in (-42, -28, 28, 42)),
                 path("M-47 120A47 13 0 0 0 47 120L46 131A46 13 0 0 1-46 131Z", rounded(TEAL)),
                 circle(0, 68, 22, CREAM), heart(0, 69, 26, ROSE), block(-15, 134, 30, 11, GOLD, 5), _rim("M-56 0A56 17 0 0 0 56 0"))
sprite("Ph2_DustbinDown.png", 200, 300, BIN_BACK)
sprite("Ph2_DustbinFront.png", 200, 300, BIN_FRONT)


# A tool is drawn upright about its working end, its handle rising `length`; `sway` swings the head.

def _handle(length, colour, grip):
    return join(rect(-5, -length, 10, length - 20, rounded(colour), 5), rect(-8, -length - 4, 16, 52, rounded(grip), 8),
                circle(0, 5 - length, 3, CREAM))


def duster(length, sway=0):
    def ruff(y, reach, colour):
        tufts = "".join(f"M0 {y}q{0.7 * x:.1f} {0.3 * down:.1f} {x:.1f} {down:.1f}"
                        for x, down in (polar(reach, angle) for angle in spread(105, 255, 13)))
        return move(sway * (y + 44) / 60, 0, stroke(tufts, darken(colour, 0.16), 8), stroke(tufts, lighten(colour, 0.15), 4.5))

    return join(_handle(length, GOLD, PLUM),
                (ruff(*row) for row in ((18, 24, LILAC), (4, 29, AQUA), (-11, 31, GOLD), (-26, 30, CORAL), (-40, 25, ROSE))),
                block(-9, -48, 18, 14, PLUM, 6))


def mop(length, sway=0):
    strands = [f"M{12 * t:.1f}-30Q{34 * t:.1f}-14 {32 * t + sway / 2:.1f} 6T{42 * t + sway:.1f} {30 - 8 * t * t:.1f}"
               for t in (-1, 1, -0.75, 0.75, -0.5, 0.5, -0.25, 0.25, 0)]
    return join(_handle(length, AQUA, TEAL), (stroke(d, "#a9bfe0", 12) + stroke(d, "#f4f8ff", 7) for d in strands),
                solid(path("M-25-22Q-24-46 0-48Q24-46 25-22Z", TEAL), depth=3))


def broom(length, sway=0):
    return join(_handle(length, WALNUT, ROSE),
                solid(path(f"M-13-52H13Q30-16 {40 + sway} 28Q{sway} 40 {sway - 40} 28Q-30-16-13-52Z", GOLD), depth=4),
                (stroke(f"M{12 * t:.1f}-40Q{26 * t:.1f}-10 {36 * t + sway:.1f} {32 - 5 * t * t:.1f}", darken(GOLD, 0.24), 1.8)
                 for t in spread(-0.85, 0.85, 8)),
                block(-16, -58, 32, 15, ROSE, 6), stroke("M-23-24Q0-18 23-24", BERRY, 4))


# drawing, size, the anchor under the finger, the working end from there (y down), length, lean, each frame's sway
TOOLS = (
    (duster, (160, 196), (0.2, 0.2), (75, -100), 148, 217, (-7, 9)),
    (mop, (170, 304), (0.1, 0.9), (90, 225), 252, -21.8, (0, -13, 11)),
    (broom, (130, 344), (0.9, 0.9), (-40, 265), 280, 8.6, (-10, 8)),
)

for n, (tool, size, anchor, end, length, lean, sways) in enumerate(TOOLS, 1):
    for frame, sway in enumerate(sways, 1):
        sprite(f"Ph2_MoveTool_{n}{frame if frame > 1 else ''}.png", *size,
               outlined(move(*end, tool(length, sway), rotate=lean), width=2.5), origin=anchor)

for n, (colour, art) in enumerate(((MINT, move(12, -24, duster(108), rotate=208, scale=0.8)),
                                   (BLUSH, move(7, 30, mop(130), rotate=-18, scale=0.66)),
                                   (SKY, move(-8, 30, broom(134), rotate=20, scale=0.66))), 1):
    sprite(f"Ph2_PanelTool_{n}.png", 102, 146, card(102, 146, shadowed(move(0, 0, art, scale=0.93), dy=3, soft=2), colour=colour))
