"""The clean phone on Maria's desk at dusk, and what its screen shows."""

from chapters.home.common.handset import *
from characters import ALBERT, Figure, portrait


def message_icon(colour, ink):
    """About 40 across."""
    return join(box(0, -2, 40, 30, colour, 12), polygon([(-10, 10), (0, 10), (-12, 19)], colour, 1.5), (circle(x, -2, 3, ink) for x in (-10, 0, 10)))


def bubble(name, colour, tail):
    """Its tail is at the lower left, or with a `tail` of -1 at the lower right."""
    shape = "M-85-29H89q14 0 14 14V17q0 14-14 14H-85q-6 0-9-3q-4 4-9 3q4-4 4-12V-15q0-14 14-14Z"
    sprite(name, 212, 76, shadowed(move(0, 0, path(shape, linear(lighten(colour, 0.4), colour)), scale=(tail, 1)), dy=1.5, soft=0.8, opacity=0.3))


background("P6_BG.png", desk(
    "dusk", at(1030, 168, table_lamp(290, PEACH, TEAL)), at(900, 92, standing("hot-beverage", 0, 0, 104)), at(-50, 150, pencil_pot()),
    at(-128, 768, string_lights(470, 70), move(830, 0, string_lights(450, 70))), wash=(mix(PLUM, LILAC, 0.35), 0.42)))
# Laid twice over the room and the phone, so it is clear where the screen is.
background("P6_DarkImg.png", rect(0, 0, WIDTH, HEIGHT, radial((NIGHT, 0, 0.55), (NIGHT, 0.3), centre=(0.515, 0.44), r=0.72)))

cutout("P6_Mobile.png", 607.84, 421.94, 466, 590, handset())
cutout("P6_MobileWallpaper.png", 532.97, 443.9, 274, 432, at(X, Y, wallpaper_art()), on_screen(
    box(0, 196, W - 16, 84, WHITE, 22, opacity=0.35),
    (fade(0.75, box(x, 184, 42, 42, lighten(colour, 0.5), 12), prop(name, x, 184, 29))
     for x, name, colour in ((-84, "camera", SKY), (84, "musical-notes", BUTTER)))))
sprite("P6_ContactBtn.png", 84, 100, move(0, -17, shadowed(
    box(0, 0, 68, 66, WHITE, 19), solid(box(0, 0, 62, 60, soft(LEAF), 16), depth=3), circle(0, -13, 10, WHITE),
    path("M-17 14Q-17-1 0-1T17 14Z", WHITE), text("Contacts", 0, 21, 11, WHITE, font=SANS, font_weight="bold"), dy=2, soft=2)))

cutout("P6_MobileWhiteBg.png", 608.84, 414.95, 426, 484, at(X, Y, box(0, 0, W + 4, H + 4, hearts("#fffdfb", "#fdf0f2", 44)),
       rect(-W / 2 - 2, -H / 2 - 2, W + 4, 20, BERRY), status_bar()))
cutout("P6_MobileContactpanel.png", 534.96, 618.61, 276, 44, at(X, 618.61, box(0, 0, W + 4, 46, soft(ROSE)), move(106, 0, message_icon(WHITE, ROSE), scale=0.7)))
cutout("P6_MobileMsgNamePanel.png", 544.95, 584.67, 296, 54, at(
    X, 584.67, box(0, 0, W + 4, 48, soft(TEAL)), circle(106, 6, 15.5, WHITE), circle(106, 6, 14, MINT),
    portrait(Figure(ALBERT), 106, 6, 14), circle(76, 6, 4.5, lighten(LEAF, 0.3))))

picture("P6_MobileContactListpanel.png", 244, 76, shadowed(rect(1, 3, 242, 63, linear(WHITE, lighten(BLUSH, 0.6), angle=90), 11, stroke=BLUSH, stroke_width=1.5),
                                                           dy=1.5, soft=1, opacity=0.2))
sprite("P6_text_icon.png", 76, 56, move(14, -3, circle(0, 0, 22, soft(AQUA)), move(0, 0, message_icon(WHITE, TEAL), scale=0.68)))

bubble("LeftChatBox.png", mix(BLUSH, ROSE, 0.15), tail=-1)
bubble("RightChatBox.png", mix(SKY, MINT, 0.4), tail=1)
sprite("P6_MessageLaughEmoji.png", 56, 24, prop("face-with-tears-of-joy", 17, -1, 19))
sprite("P6_MessageCryEmoji.png", 44, 52, prop("loudly-crying-face", 0, -5, 40))
sprite("P6_MessageSadEmoji.png", 44, 52, prop("pensive-face", 0, -5, 40))
sprite("P6_MessageNext.png", 116, 116, round_button(116, LEAF, icon("next")))
