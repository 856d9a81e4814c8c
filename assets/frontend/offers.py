"""The rate-us and update popups and the more-games panel. The game letters them itself."""

from kit import *


def gold_star(x, y, r, rotate=0):
    return move(x, y, shadowed(outlined(solid(star(0, 0, r, ball(GOLD)), depth=r / 9), width=3), dy=3, soft=2), rotate=rotate)


def writing_ground(x, y, w, h):
    """For white lettering to stand out on."""
    return box(x, y, w, h, linear(CORAL, mix(CORAL, BERRY, 0.45)), 22)


sprite("RateUs_Popup1.png", 700, 500, move(0, 14, panel(700, 430, ROSE, PEACH), move(0, -92, rays(120, 14, WHITE, 0.8), scale=(2.6, 0.7))),
       move(0, -185, banner(420, 84)),
       writing_ground(0, 12, 540, 104),
       (gold_star(92 * i, -100 + 3 * i * i, 48 - 4 * abs(i), 9 * i) for i in range(-2, 3)),
       mirrored(glossy_heart(282, 150, 44, ROSE, 16), glossy_heart(250, 176, 24, CORAL, -10)))

sprite("Update_Popup.png", 490, 390, move(0, 12, panel(490, 366, ROSE, PEACH)), writing_ground(0, 2, 436, 146),
       move(-10, -140, banner(380, 92)))
sprite("Update_BtnYes.png", 188, 76, pill_button(188, 76, mix(GOLD, CORAL, 0.45)))
sprite("Update_BtnNo.png", 188, 76, pill_button(188, 76, mix(TEAL, AQUA, 0.5)))

sprite("MGPopupBG.png", 660, 510, panel(660, 510, TEAL), move(0, -202, block(-250, -36, 500, 74, AQUA, 30), box(-213, 0, 62, 52, BUTTER, 16)),
       move(0, -10, box(0, 0, 560, 296, hearts(lighten(BLUSH, 0.55), lighten(BLUSH, 0.2)), 20), prop("video-game", 0, 0, 150, LILAC, opacity=0.6)))
sprite("MGClose.png", 76, 76, round_button(76, RED, icon("cross")))
sprite("MGDownloadBTN.png", 290, 94, pill_button(290, 94, LEAF))
sprite("MGDownloadSymbol.png", 56, 56, move(3, -3, icon("download"), scale=0.85))
sprite("MGCancelBTN.png", 190, 84, pill_button(190, 84, BERRY))
sprite("MGPopupSlideDot1.png", 26, 26, circle(0, 0, 8, STONE))
sprite("MGPopupSlideDot2.png", 26, 26, glossy_heart(0, 0, 24))

# What the more-apps button shows when it is opened by itself, with no app to hand it a picture.
sprite("MoreApps_Sample.png", 120, 120, shadowed(outlined(box(0, 0, 104, 104, soft(AQUA), 24), width=4), dy=3, soft=2),
       prop("video-game", 0, -14, 72, BUTTER), text("More", 0, 30, 26, WHITE, edge=TEAL, edge_width=5))
