"""Tool trays, the dialogue strip and the veils behind popups."""

from kit import *

# The paging arrows sit on a tray's two ends.
for name, w, h, colour in (("CommonPennal", 140, 590, ROSE), ("CommonPanel1", 170, 570, ROSE),
                           ("CommonPanel2", 150, 600, AQUA)):
    sprite(f"{name}.png", w, h, panel(w, h, colour, r=44, border=9))

# Text is placed from a strip's lower-left corner; the speaker's medallion overlaps its left end
# and the Next button its right.
for name, w, h in (("CommonStory_Panel", 580, 144), ("CommonStory_Panel1", 820, 180)):
    sprite(f"{name}.png", w, h, panel(w, h, border=7, stitched=False))
sprite("CommonStory_Round.png", 160, 160,
       shadowed(around(20, circle(0, -63, 11, WHITE)), circle(0, 0, 64, WHITE), dy=2, soft=2, opacity=0.4),
       circle(0, 0, 64, soft(GOLD)), circle(0, 0, 58, radial(lighten(MINT, 0.6), AQUA, r=0.65)))


def veil(name, centre, edge, opacity, lights):
    def light(x, y, chance):
        return heart(x, y, chance.uniform(30, 90), lights, chance.uniform(-25, 25), opacity=chance.uniform(0.05, 0.12))

    background(name, rect(0, 0, WIDTH, HEIGHT, radial((centre, opacity), (edge, opacity + 0.14), r=0.75)),
               blur(2, scatter(0, 0, WIDTH, HEIGHT, 26, light)))


veil("Complete_PopupBg.png", "#7c3490", mix(PLUM, NIGHT, 0.6), 0.7, BLUSH)
veil("Complete_PopupBgNEW.png", NIGHT, darken(NIGHT, 0.6), 0.8, LILAC)  # during the blackout
