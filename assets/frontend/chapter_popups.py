"""The panels and buttons of the popups that open, pause, fail and complete a chapter."""

from chapters.journey.cars import from_the_side
from kit import *


def corner_hearts(x, y, side=1):
    """Three hearts that spill over a panel's corner, clear of its text."""
    return [move(x, y, glossy_heart(0, 0, 50, ROSE), rotate=16 * side),
            move(x - 40 * side, y - 12, glossy_heart(0, 0, 28, GOLD), rotate=-14 * side),
            move(x + 10 * side, y + 40, glossy_heart(0, 0, 24, CORAL), rotate=24 * side)]


def watermark(w, h, colour):
    """A pale town along the foot of a panel's face, as on writing paper: long texts run over it."""
    tone = lighten(colour, 0.35)
    town = move(-w / 2, h / 2, move(0, -8, skyline(w, 0.3 * h, tone, seed=5)), hills(w, 0.13 * h, lighten(colour, 0.1), 2),
                (move(w * across, -0.04 * h, tinted(colour, 0.8, tree(h * tall))) for across, tall in ((0.07, 0.27), (0.17, 0.19), (0.92, 0.24))))
    aloft = (move(w * x, h * y, tinted(colour, 0.6, balloon(h * size, colour, h * size, "heart")), rotate=lean)
             for x, y, size, lean in ((0.3, 0.04, 0.14, 10), (0.19, 0.1, 0.09, -8)))
    return fade(0.24, clip(box(0, 0, w, h, WHITE, 14), move(-0.2 * w, 0.13 * h, cloud(0.2 * w, tone)), town, aloft))


# The text is 480 by 310, 10 below the centre.
sprite("IntroductionPopup.png", 600, 410, move(0, 6, panel(544, 396, stitched=False)),
       move(0, 4, watermark(504, 354, ROSE)), corner_hearts(252, -172),
       move(-240, -180, prop("rose", 0, 0, 58), rotate=-24))

# The text is 450 by 210.
sprite("WellDone_Popup.png", 560, 300, move(0, 2, panel(540, 288, TEAL), watermark(492, 232, AQUA)), corner_hearts(244, -116),
       sparkle(-250, -120, 22, GOLD), sparkle(-222, -136, 12, GOLD), sparkle(250, 118, 16, GOLD))

# Its left end lies under a round button.
sprite("WellDone_Popup_ButtonTextPanel.png", 370, 88, panel(370, 88, GOLD, r=36, border=5, stitched=False))

sprite("Exit_Popup.png", 480, 300, move(0, 6, panel(480, 256, GOLD, border=8, stitched=False),
                                        # Dark, for the question is lettered in white.
                                        box(0, -2, 448, 222, linear(BERRY, darken(BERRY, 0.25)), 25),
                                        box(0, -2, 432, 206, "none", 18, stroke=ROSE, stroke_width=2, stroke_dasharray="7 7"),
                                        glossy_heart(0, 54, 54, ROSE), stroke("M1 40L-5 50L5 58L-1 68L0 78", darken(BERRY, 0.2), 3)),
       [glossy_heart(x, -116, size, colour) for x, size, colour in ((-44, 28, BLUSH), (44, 28, BLUSH), (0, 46, ROSE))])
sprite("Exit_PopupBtn.png", 132, 80, pill_button(132, 80, TEAL, r=26))

# Albert's car has knocked a cone over and met a barrier.
BUMP = join(line(-170, 0, 170, 0, STONE, 4), stroke("M78-1H128M92-5H150", SLATE, 2, opacity=0.5),
            prop("construction", -100, -31, 66), move(10, -1, from_the_side(flat=True), scale=0.21),
            prop("collision", -64, -34, 44), move(-150, -9, polygon([(-9, 0), (9, 0), (0, -28)], CORAL, 2), box(0, -11, 13, 6, WHITE),
                                                  box(0, 2, 28, 5, darken(CORAL), 2), rotate=-104),
            star(-44, -62, 7, GOLD), star(-68, -68, 5, GOLD), prop("broken-heart", 132, -44, 46, {"#f44336": ROSE}, rotate=12))

# The title stands at (254.5, 159) from the lower left corner.
sprite("CarRaceFail_Panel.png", 510, 224, panel(510, 224, CORAL), move(0, 76, BUMP))

# Their captions stand at (228.44, 74.48) from the lower left corner.
for name, colour, symbol in (("Restart", LEAF, "replay"), ("Menu", ROSE, "home")):
    sprite(f"CarRaceFail_{name}.png", 380, 118, move(22, 0, panel(336, 116, colour, border=6, stitched=False)),
           move(-130, 0, round_button(116, colour, icon(symbol))))
