"""The start panel and the countdown."""

from chapters.journey.cars import *
from chapters.journey.race.track import ASPHALT, chequers

sprite("Race_text-Hint.png", 760, 170, panel(760, 170),
       text("Touch on the right or left side of the screen\nto change the side of the car", 0, -2, 29, PLUM))
sprite("Race_Start.png", 250, 104, pill_button(250, 104, LEAF, "Start"))

# The tablet lies over Albert's car, and hides all of it.
sprite("Race_Device-Hint.png", 330, 240, move(
    0, 20, shadowed(box(0, -2, 310, 176, CREAM, 24), dy=4, soft=3),
    box(0, -2, 274, 152, ASPHALT, 10), line(0, -70, 0, 68, CREAM, 3, stroke_dasharray="12 11"),
    move(0, 4, from_above(w=44, h=92)), circle(146, -2, 4, STONE),
    mirrored(circle(86, -20, 30, WHITE, opacity=0.25), circle(86, -20, 19, GOLD, opacity=0.9), move(44, -20, icon("chevron", scale=0.5)),
             prop("backhand-index-pointing-up-light-skin-tone", 96, 22, 92))))

_CLOTH = "M0-78Q26-92 50-78T100-78V-8Q76 6 50-8T0-8Z"
FLAG = move(-46, 8, outlined(
    clip(path(_CLOTH, WHITE), move(50, -42, chequers(100, 100, 20)),
         rect(0, -95, 100, 100, linear((INK, 0), (INK, 0.05), (INK, 0.22), (INK, 0), angle=90))),
    rect(-6, -84, 8, 160, rounded(GOLD), 4), circle(-2, -86, 8, ball(GOLD)), width=2.5), rotate=14)
ARROW = shadowed(outlined(solid(polygon([(-58, -17), (2, -17), (2, -46), (60, 0), (2, 46), (2, 17), (-58, 17)], soft(GOLD), 7))))
for suffix, flip in (("", False), ("1", True)):
    sprite(f"Race_Arrow{suffix}.png", 156, 136, move(0, 0, ARROW, flip=flip))
sprite("Race_Flag.png", 160, 200, FLAG)
sprite("Race_flag1.png", 160, 200, move(0, 0, FLAG, flip=True))

for n, (words, size, colour) in enumerate((("3", 150, RED), ("2", 150, CORAL), ("1", 150, GOLD), ("GO!", 88, LEAF)), 1):
    sprite(f"Racesount{n}.png", 260, 260, pill_button(250, 252, colour), text(words, 0, -6, size, WHITE, edge=darken(colour, 0.35), edge_width=14))
