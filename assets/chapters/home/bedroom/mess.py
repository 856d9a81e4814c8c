"""Everything that is out of place in the bedroom."""

from chapters.home.bedroom.room import PILLOWS, diary
from chapters.home.common.grime import *
from kit import *

litter("Ph3", snack_packet(), crushed_can(), banana_peel(), apple_core(), paper_ball())

# Two webs: Maria stands before the right-hand corner, and the outer one shows beside her.
sprite("Ph2_MainDust_1.png", 280, 140, move(-115, -70, corner_cobweb()), move(76, -6, move(0, 0, hanging_cobweb(), scale=(-0.94, 0.94))))
ON_THE_WALL = (4, 5)
for n, (w, h) in enumerate(((96, 84), (92, 92), (140, 64), (116, 68), (130, 66), (104, 70), (104, 76), (110, 60)), 4):
    sprite(f"Ph2_MainDust_{n}.png", w, h, (smudge if n in ON_THE_WALL else dust)(w, h, n))

sprite("Ph2_FLoorDust_1.png", 130, 66, mud(130, 66, 1))
sprite("Ph2_FLoorDust_2.png", 150, 66, mud(150, 66, 5))

WATER = "#6cc4f0"
PUDDLE = [(-92, 4), (-70, -16), (-34, -18), (4, -30), (52, -22), (88, -10), (74, 8), (84, 22), (36, 30), (-8, 22), (-56, 26)]
sprite("Ph2_DustWater.png", 220, 76,
       solid(blob(PUDDLE, linear(lighten(WATER, 0.35), WATER)), ellipse(-96, 27, 11, 5, WATER), ellipse(99, 6, 9, 4, WATER), depth=4, shine=0.8),
       (ellipse(18, 0, r, 0.3 * r, "none", stroke=WHITE, stroke_width=2, opacity=1 - r / 64) for r in (14, 30, 46)),
       stroke("M-72 0Q-62-10-44-9", WHITE, 4), sparkle(58, -12, 9))

# Each is drawn askew by as much as the game turns it when it is tidied; the fifth gets a new picture.
for n, (drawing, size, askew) in enumerate(zip(PILLOWS, ((118, 118), (148, 104), (118, 118), (98, 98), (88, 88)),
                                               (16, -10, -16, 20, 60)), 1):
    sprite(f"Ph2_Pillow_{n}.png", *size, loose(move(0, 0, drawing, rotate=askew)))
sprite("Ph2_Pillow_55.png", 88, 88, loose(PILLOWS[4]))

sprite("Ph2_Pillow_6.png", 120, 110, loose(move(0, 2, move(0, 0, diary(), rotate=62), scale=(1.25, 0.72))))
# The tall margin lets the book, carried above the finger, reach the shelf when the finger does.
sprite("Ph2_UseBook.png", 90, 200, loose(diary()))
