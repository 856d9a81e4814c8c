"""The house front from close by: the same drawing, enlarged about Albert's feet."""

from kit import *
from shared.porch import FACADE, WINDOWS, lit_room

ZOOM = 1 / 0.52
FEET_FAR, FEET_NEAR = to_canvas(525, 235), (543, -51)

# The edge of this view runs through Maria, so here she keeps behind a net curtain.
NET = join(rect(-110, -120, 220, 240, hearts(lighten(BUTTER, 0.55), WHITE, 22)),
           (rect(x, -120, 16, 240, linear((PEACH, 0.5), (WHITE, 0.1), (PEACH, 0.2), angle=90)) for x in range(-112, 112, 16)))

background("RTb_Outside_ZoomBg.png", at(*FEET_NEAR, move(
    -FEET_FAR[0], -FEET_FAR[1], at(*WINDOWS["RTB_Outside_Window2.png"], lit_room()),
    (at(x, y, NET, move(0, -126, curtains(236, 260, ROSE, valance=False))) for x, y in WINDOWS.values()), FACADE), scale=ZOOM))
cutout("RTb_Outside_Zoom_WindowBack.png", 1195, 572, 560, 540, at(1155, 557, lit_room(), scale=ZOOM))

for frame, pressed in ((1, False), (2, True)):
    sprite(f"RTb_Outside_Zoom_Bell{frame}.png", 120, 140,
           pressed and mirrored(stroke("M42-20Q52 0 42 20M51-32Q65 0 51 32", WHITE, 4)),
           shadowed(outlined(block(-31, -54, 62, 108, GOLD, 22), width=3), dy=3, soft=2),
           prop("bell", 0, -35, 22, WALNUT), heart(0, 36, 16, darken(GOLD, 0.3)),
           circle(0, 0, 23, darken(GOLD, 0.25)), circle(0, 0, 21, CREAM),
           circle(0, 0, 14 if pressed else 17, ball(CORAL if pressed else RED)), pressed and glow(0, 0, 40, WHITE, 0.7))
