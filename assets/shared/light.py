"""Light, dark and the night outside, for the chapters that share them."""

import math

from kit import *

sprite("DropShadow.png", 220, 44, contact_shadow(0, 0, 220, 44, 0.45))
sprite("Pencil_Brush.png", 50, 50, circle(0, 0, 25, radial((WHITE, 1, 0.6), (WHITE, 0))))

# The torch: big enough to cover the room wherever it is dragged.
DARK = darken(NIGHT, 0.75)
sprite("CandleFind_BlackTransparent.png", 2048, 1536, circle(0, 0, 1300, radial(
    (BUTTER, 0, 0.06), (mix(GOLD, DARK, 0.6), 0.25, 0.095), (DARK, 0.82, 0.13), (DARK, 0.95, 0.19), (DARK, 0.97))))

# Seen through windows, centred near board (640, 640): it reaches both edges and down to y = 240.
picture("Ph4_BG1.png", 1560, 800, move(0, -60, sky("night", 1560, 860)), move(830, 370, moon(34)),
        move(0, 720, skyline(1560, 230, mix(NIGHT, PLUM, 0.55), lit=True)),
        move(0, 800, hills(1560, 190, mix(PINE, NIGHT, 0.72))))


def glints(phase):
    """Fairy light in the air; `phase` runs from 0 to 1 and loops."""
    def glint(x, y, chance):
        strength = 0.7 + 0.3 * math.sin(2 * math.pi * (phase + chance.random()))
        return glow(x, y, 26, BUTTER, 0.7 * strength) + sparkle(x, y, chance.uniform(6, 12) * strength, lighten(BUTTER, 0.7))

    return scatter(-200, -70, 400, 140, 13, glint)


for frame in range(6):
    sprite(f"LightingEffect_{frame + 1}.png", 460, 200, glints(frame / 6))

# Pools of coloured light that wander over the floor.
for frame, colour in enumerate((ROSE, GOLD, AQUA), 1):
    sprite(f"Ph18_Lighting_{frame}.png", 220, 90, move(
        0, 0, glow(0, 0, 110, lighten(colour, 0.2), 0.95), heart(0, 4, 84, lighten(colour, 0.7), opacity=0.6),
        move(0, 0, around(10, circle(0, -76, 6, WHITE, opacity=0.65)), rotate=12 * frame), scale=(1, 0.4)))
