"""The five tools and the twenty stickers. A tool is drawn about the point that the game moves."""

from kit import *


def towel():
    cloth = "M-74-52Q-30-70 8-58T78-60Q88 0 76 74Q30 88-6 76T-80 80Q-66 10-74-52Z"
    return join(move(7, 7, path(cloth, darken(GOLD, 0.16)), rotate=4),
                solid(clip(path(cloth, WHITE), box(0, 0, 200, 200, dots(mix(BUTTER, GOLD, 0.45), BUTTER, 13)),
                           (stroke(f"M-90 {y + 4}Q-40 {y + 10}-6 {y}T90 {y - 6}", colour, width) for y, colour, width in ((50, WHITE, 12), (50, ROSE, 5), (-34, WHITE, 6)))), depth=6),
                heart(2, 8, 38, ROSE), heart(2, 8, 27, "none", stroke=WHITE, stroke_width=6, stroke_dasharray="12 12"))


def spray(squeeze=0):
    """Its nozzle is at (45, -185)."""
    bottle = "M-36-140H-4Q-2-104 20-72Q34-50 34-20V44Q34 62 16 62H-56Q-74 62-74 44V-20Q-74-50-60-72Q-38-104-36-140Z"
    return join(move(8, -170, solid(path("M-6 0H10Q8 30 24 50Q22 58 14 54Q-8 34-6 0Z", ROSE), depth=2), rotate=squeeze),
                solid(clip(path(bottle, WHITE), box(-20, -40, 120, 220, rounded(lighten(MINT, 0.4))), rect(-74, -68, 108, 132, rounded(AQUA))), depth=5),
                box(-20, 2, 82, 72, CREAM, 14), prop("bubbles", -20, 2, 56), stroke("M-60-52Q-54-70-44-84", WHITE, 5, opacity=0.7),
                block(-42, -158, 44, 22, GOLD, 5), block(26, -196, 20, 22, GOLD, 5),
                solid(path("M-62-166Q-66-204-26-204H30V-168H4L0-156H-40Q-46-170-62-166Z", soft(ROSE)), depth=4))


def cream():
    """Level, with the dab at its nozzle on the origin and the tube to the right."""
    return join(solid(path("M40-18Q50-30 66-31L212-42V42L66 31Q50 30 40 18Z", linear(lighten(LILAC, 0.5), LILAC, darken(LILAC, 0.12))), depth=4),
                polygon([(92, -32), (168, -38), (168, 38), (92, 32)], CREAM), sparkle(126, 0, 24, ROSE), sparkle(150, -16, 10, GOLD),
                block(204, -45, 18, 90, PLUM, 4), block(18, -13, 26, 26, GOLD, 4),
                solid(circle(10, 0, 12, WHITE), circle(-6, 2, 17, WHITE), path("M-18-8Q-26-12-24-24Q-8-22 2-12Z", WHITE), depth=4))


def glass(w, h, opacity):
    return join(box(0, 0, w, h, linear((lighten(SKY, 0.4), opacity), (AQUA, opacity)), w / 14, stroke=WHITE, stroke_width=3),
                clip(box(0, 0, w, h, WHITE, w / 14), sheen(-w / 2, -h / 2, w, h, 0.5)), box(0, 0.05 * h - h / 2, w / 4, h / 45, WHITE, 4),
                box(0.44 * w, 0.36 * h, 0.24 * w, 0.08 * h, ROSE, 4), sparkle(0.26 * w, -0.26 * h, w / 8))


def squeegee():
    """Its blade lies on the origin."""
    return move(0, 0, rect(-13, 20, 26, 96, rounded(CORAL), 13), circle(0, 102, 5, CREAM), block(-66, -16, 132, 18, PLUM, 5),
                solid(path("M-62-2H62V12Q24 22 14 46H-14Q-24 22-62 12Z", soft(CORAL)), depth=4), heart(0, 17, 20, CREAM), rotate=-22)


def sticker(name, size, x=0, y=0, rotate=0):
    return shadowed(outlined(prop(name, x, y, size, rotate=rotate), width=size / 17), dy=size / 36, soft=size / 44, opacity=0.45)


def _lifted(*body):
    return shadowed(outlined(body, width=2.5), dx=3, dy=6, soft=3)


sprite("PhoneClean_UseTool_1.png", 200, 260, _lifted(towel()), origin=(0.5, 0.7))
sprite("PhoneClean_UseTool_2.png", 200, 440, _lifted(spray()))
sprite("PhoneClean_UseTool_2_2.png", 200, 440, _lifted(spray(squeeze=20)))
sprite("PhoneClean_UseTool_3.png", 320, 240, _lifted(move(-125, -80, cream(), rotate=32.6)))
sprite("PhoneClean_UseTool_4.png", 280, 410, glass(240, 390, 0.5))
sprite("PhoneClean_UseTool_5.png", 170, 250, _lifted(squeegee()))

# The game mirrors it, so it blows to the right.
particles("PhoneClean_Spray.plist", "Particle_Puff.png", count=150, life=(0.42, 0.1), size=(12, 4), end_size=(46, 14),
          angle=(166, 20), speed=(260, 70), gravity=(0, -120), colour="#b8f4ffff")

for n, (colour, art) in enumerate((
        (SKY, move(-1, -5, towel(), scale=0.44, rotate=-8)),
        (BUTTER, move(0, 22, spray(), scale=0.32, rotate=10)),
        (MINT, move(-27, -27, cream(), scale=0.37, rotate=45)),
        (LILAC, move(0, 0, glass(48, 76, 0.95), rotate=12)),
        (MINT, move(-3, -22, squeegee(), scale=0.52)),
        (BLUSH, join(sticker("star", 42, 20, -18, 14), sticker("rainbow", 42, -20, -16, -10), sticker("sparkling-heart", 50, 0, 17)))), 1):
    sprite(f"PhoneClean_PanelTool_{n}.png", 112, 116, card(112, 116, shadowed(art, dy=2, soft=1.5), colour=colour))

STICKERS = ("sparkling-heart", "star", "cat-face", "strawberry", "rainbow", "unicorn", "butterfly", "cherry-blossom",
            "crown", "doughnut", "panda", "cherries", "ribbon", "gem-stone", "front-facing-baby-chick", "four-leaf-clover",
            "soft-ice-cream", "sunflower", "spouting-whale", "smiling-face-with-heart-eyes")
for n, name in enumerate(STICKERS, 1):
    sprite(f"PhoneClean_StickerThumb_{n}.png", 104, 104, sticker(name, 82))
    sprite(f"PhoneClean_StickerUse_{n}.png", 52, 52, sticker(name, 39, rotate=(-8, 7, 0)[n % 3]))

sprite("Arrow_Indication.png", 56, 60, shadowed(outlined(solid(polygon(
    [(-6, -21), (6, -21), (6, -3), (17, -3), (0, 17), (-17, -3), (-6, -3)], linear(BUTTER, GOLD), 3), depth=3), colour=BERRY, width=2.5), dy=2, soft=1.5))
