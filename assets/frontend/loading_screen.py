"""The loading screen: a love letter on the wing."""

import math

from kit import *

background("Loading_BG.png", rect(0, 0, WIDTH, HEIGHT, linear("#c9a8ec", "#f5aac9", "#ffd9b8")),
           at(512, 490, rays(760, 18, WHITE, 0.35), glow(0, 0, 260, CREAM)),
           scatter(0, 20, WIDTH, 560, 26, lambda x, y, chance: heart(
               x, y, chance.uniform(14, 40), WHITE, chance.uniform(-25, 25), opacity=0.35)),
           (at(x, y, cloud(w, lighten(BLUSH, 0.7))) for x, y, w in (
               (-40, 120, 380), (1070, 130, 400), (230, 50, 420), (800, 50, 440), (510, 10, 420), (-60, 10, 380), (1100, 10, 380))))

WING = path("M0 0C10-50 70-76 118-70C122-54 110-44 100-42C108-30 96-18 82-18C86-4 70 4 56 2C50 18 14 20 0 0Z", linear(WHITE, lighten(LILAC, 0.5)))
LETTER = join(box(0, 0, 170, 116, soft(CREAM), 12), stroke("M-80 52L-22 2M80 52L22 2", darken(CREAM, 0.14), 3),
              polygon([(-78, -52), (78, -52), (0, 14)], WHITE, 5), stroke("M-80-48L0 19L80-48", darken(CREAM, 0.14), 3),
              glossy_heart(0, 10, 56, RED))

for frame in range(7):
    beat = 2 * math.pi * frame / 7
    sprite(f"Loading_BG_GAnim{frame + 1}.png", 440, 260, move(0, 18 - 8 * math.sin(beat), shadowed(
        mirrored(move(76, -4, WING, rotate=8 + 22 * math.cos(beat))), shadowed(LETTER, dy=2))))

for frame in range(3):
    sprite(f"Loading_BG_LoadinAnim{frame + 1}.png", 170, 56, (
        outlined(glossy_heart(54 * (i - 1), 0, *((42, RED) if i == frame else (26, ROSE))), width=3) for i in range(3)))

sprite("Loading_Text1.png", 330, 90, text("Loading", 0, -4, 66, WHITE, edge=BERRY, edge_width=10))
sprite("Loading_Text3.png", 330, 90, text("Loading", 0, -4, 66, linear(BUTTER, GOLD)))
sprite("Loading_Text_Shadow.png", 330, 30, contact_shadow(0, 0, 320, 22, 0.25))
