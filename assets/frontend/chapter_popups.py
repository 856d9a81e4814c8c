"""The panels and buttons of the popups that open, pause, fail and complete a chapter."""

from chapters.journey.cars import from_the_side
from kit import *


def corner_hearts(x, y, side=1):
    """Three hearts that spill over a panel's corner, clear of its text."""
    return [move(x, y, glossy_heart(0, 0, 50, ROSE), rotate=16 * side),
            move(x - 40 * side, y - 12, glossy_heart(0, 0, 28, GOLD), rotate=-14 * side),
            move(x + 10 * side, y + 40, glossy_heart(0, 0, 24, CORAL), rotate=24 * side)]


# The text is 480 by 310, 10 below the centre.
sprite("IntroductionPopup.png", 600, 410, move(0, 6, panel(544, 396)),
       fade(0.16, glossy_heart(184, 120, 110, BLUSH, 14), glossy_heart(96, 150, 52, BLUSH, -12)), corner_hearts(252, -172),
       move(-240, -180, prop("rose", 0, 0, 58), rotate=-24))

# The text is 450 by 210.
sprite("WellDone_Popup.png", 560, 300, move(0, 2, panel(540, 288, TEAL)), corner_hearts(244, -116),
       sparkle(-250, -120, 22, GOLD), sparkle(-222, -136, 12, GOLD), sparkle(250, 118, 16, GOLD))

# Its left end lies under a round button.
sprite("WellDone_Popup_ButtonTextPanel.png", 370, 88, panel(370, 88, GOLD, r=36, border=5, stitched=False))

sprite("Exit_Popup.png", 480, 300, move(0, 6, panel(480, 256, GOLD, face=BERRY, border=8)),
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
