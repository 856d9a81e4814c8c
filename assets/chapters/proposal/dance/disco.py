"""The dance hall: its video wall, lit floor, loudspeakers and spotlights."""

from kit import *

DEEP = darken(NIGHT, 0.35)
NEON = (ROSE, AQUA, GOLD, LILAC, CORAL)
FLOOR = 300  # the board height at which the floor meets the wall
WALL_W, WALL_H = 500, 250  # the video wall


def tiles(draw):
    """Calls draw(corners, column, row) for each tile of the floor, in board coordinates."""
    rows = (FLOOR, 268, 228, 178, 114, 34, -60)

    def corner(column, y):
        return 504 + column * (78 + (FLOOR - y) * 0.3), y

    return on_board(draw([corner(column + 0.04, far - 2), corner(column + 0.96, far - 2),
                          corner(column + 0.96, near + 2), corner(column + 0.04, near + 2)], column, row)
                    for row, (far, near) in enumerate(zip(rows, rows[1:])) for column in range(-9, 9))


def neon(d, colour, width=5):
    return join(blur(7, stroke(d, colour, width * 3)), stroke(d, lighten(colour, 0.65), width))


def equaliser():
    heights = (2, 3, 5, 4, 2, 3, 4, 5, 3, 2, 4, 5, 3, 4, 2, 3, 5, 4, 3, 2)
    return [box(x, -13 * level, 19, 9, (AQUA, AQUA, LILAC, ROSE, GOLD)[level], 3, opacity=0.75)
            for x, height in zip(spread(-236, 236, len(heights)), heights) for level in range(height)]


def truss():
    return join(stroke("M0,6 " + " ".join(f"L{x},{6 + 24 * (n % 2)}" for n, x in enumerate(range(0, WIDTH + 32, 32))), SLATE, 3),
                rect(0, 2, WIDTH, 7, soft(lighten(SLATE, 0.3))), rect(0, 27, WIDTH, 7, soft(lighten(SLATE, 0.3))))


NEON_HEART = "M0,44 C-70,0 -52,-56 -18,-46 Q-4,-42 0,-26 Q4,-42 18,-46 C52,-56 70,0 0,44Z"
background(
    "DanceView_Bg_Ipad.jpg",
    rect(0, 0, WIDTH, HEIGHT, radial(mix(PLUM, BERRY, 0.2), (mix(PLUM, NIGHT, 0.6), 1, 0.55), DEEP, centre=(0.5, 0.4), r=0.7)),
    [rect(x, 0, 44, HEIGHT - FLOOR, linear((LILAC, 0), (LILAC, 0.1), (DEEP, 0.25), angle=90)) for x in range(0, WIDTH, 44)],
    scatter(0, 40, WIDTH, 400, 70, lambda x, y, chance: circle(
        x, y, chance.uniform(2, 7), lighten(chance.choice(NEON), 0.4), opacity=chance.uniform(0.15, 0.55))),
    at(-26, 500, neon(NEON_HEART, ROSE), rotate=-12, scale=1.2), at(1040, 500, neon(NEON_HEART, AQUA), rotate=12, scale=1.2),
    at(508, 573, glow(0, 0, 380, ROSE, 0.3), box(0, 0, WALL_W + 44, WALL_H + 44, soft(DEEP), 20), box(0, 0, WALL_W, WALL_H, PLUM, 8),
       [glow(x, y, 13, BUTTER, 0.9) + circle(x, y, 4.5, CREAM)
        for x, y in [*((x, y) for x in spread(-261, 261, 17) for y in (-136, 136)),
                     *((x, y) for x in (-261, 261) for y in spread(-102, 102, 7))]]),
    at(508, 335, equaliser()),
    rect(0, HEIGHT - FLOOR, WIDTH, FLOOR, DEEP),
    tiles(lambda corners, column, row: polygon(corners, radial(*(
        mix(NIGHT, (ROSE, TEAL, LILAC, BERRY, AQUA)[(column + 2 * row) % 5], strength) for strength in (0.85, 0.5)), r=0.7))),
    rect(0, HEIGHT - FLOOR, WIDTH, 110, linear((DEEP, 0.6), (DEEP, 0))),
    rect(0, HEIGHT - FLOOR - 16, WIDTH, 16, DEEP), rect(0, HEIGHT - FLOOR - 20, WIDTH, 24, linear((ROSE, 0), (ROSE, 0.7), (ROSE, 0))),
    rect(0, HEIGHT - FLOOR - 10, WIDTH, 3, BLUSH),
    at(497, 120, glow(0, 0, 330, CREAM, 0.45), scale=(1, 0.26)), truss(), room_light(0.4, DEEP))

for number in (1, 2):
    background(f"FloorLight_{number}.png", tiles(lambda corners, column, row: (column + row + number) % 2 and polygon(
        corners, radial((lighten(NEON[(column + 2 * row) % 5], 0.5), 0.85), (NEON[(column + 2 * row) % 5], 0.55), r=0.7))))


def strewn(draw, count, seed):
    return scatter(-240, -115, 480, 230, count, draw, seed)


SLIDES = (
    (BERRY, rays(330, 16, BUTTER, 0.6), move(0, -66, title("Let's dance", 58))),
    (PLUM, [heart(0, 0, size, (ROSE, BERRY, BLUSH)[n % 3]) for n, size in enumerate(range(860, 40, -90))]),
    (TEAL, strewn(lambda x, y, chance: prop(chance.choice(("musical-note", "musical-notes")), x, y, chance.uniform(40, 66),
                                            rotate=chance.uniform(-20, 20)), 14, 3)),
    (NIGHT, rays(330, 20, AQUA, 0.5), [line(x, -130, x, -40, STONE, 3) + prop("mirror-ball", x, y, 110) for x, y in ((-170, -6), (0, -50), (170, -6))]),
    (CORAL, strewn(lambda x, y, chance: glossy_heart(x, y, chance.uniform(34, 70), chance.choice((RED, ROSE, BUTTER)),
                                                     chance.uniform(-25, 25)), 16, 5)),
    (NIGHT, [move(x, y, glow(0, 0, 90, colour, 0.5), around(16, line(0, -24, 0, -56, colour, 4), circle(0, -68, 4, CREAM)))
             for x, y, colour in ((-170, -20, GOLD), (-40, 50, AQUA), (40, -60, ROSE), (176, 20, LILAC))]),
    (LILAC, rays(330, 12, WHITE, 0.5), strewn(lambda x, y, chance: star(x, y, chance.uniform(14, 32), chance.choice((GOLD, BUTTER, WHITE))), 18, 7)),
    (BERRY, strewn(lambda x, y, chance: prop("rose", x, y, chance.uniform(56, 76), rotate=chance.uniform(-30, 30)), 12, 9)),
)
for number, (colour, *art) in enumerate(SLIDES, 1):
    face = box(0, 0, WALL_W, WALL_H, radial(lighten(colour, 0.3), colour, r=0.7), 8)
    sprite(f"BG_Frame_{number}.png", WALL_W, WALL_H, face, clip(face, art, box(0, 0, WALL_W, WALL_H, dots("none", DEEP, 8), opacity=0.18)))


def cone(y, r, colour):
    return join(circle(0, y, r + 6, lighten(colour, 0.2)), circle(0, y, r + 2, DEEP), circle(0, y, r - 3, radial(DEEP, (SLATE, 1, 0.8), NIGHT)),
                circle(0, y, r * 0.36, ball(colour)))


for number, colour in enumerate((ROSE, AQUA), 1):
    sprite(f"Dance_Speaker_{number}.png", 146, 290, contact_shadow(0, 134, 146, 20, 0.7),
           block(-66, -140, 132, 274, mix(NIGHT, SLATE, 0.45), 14), inset(-58, -130, 116, 252, NIGHT, 9),
           cone(-76, 34, colour), cone(24, 46, colour), [circle(x, 102, 5, light) for x, light in zip(spread(-36, 36, 5), NEON)])
    # A lamp hangs mostly above the screen, and looks down and inwards.
    sprite(f"Dance_Top_Light_{number}.png", 130, 130, move(0, 8, box(0, -30, 10, 50, SLATE), move(
        0, 0, block(-24, -26, 48, 56, mix(NIGHT, SLATE, 0.7), 12), box(0, 28, 58, 10, lighten(SLATE, 0.3), 4),
        glow(0, 34, 26, BUTTER), ellipse(0, 33, 22, 8, CREAM), rotate=-30), flip=number == 2))

# A beam leaves its lamp a twentieth in from the picture's top corner.
for number, (colour, from_right) in enumerate(((BUTTER, False), (BLUSH, True), (AQUA, True), (ROSE, False)), 1):
    sprite(f"Dance_LightRays_{number}.png", 480, 660, move(0, 0, blur(6, polygon(
        [(-226, -290), (-204, -302), (226, 250), (10, 316)],
        linear((lighten(colour, 0.6), 0.7), (colour, 0.22, 0.45), (colour, 0, 0.92)))), flip=from_right))

sprite("Particle_Note.png", 48, 48, ellipse(-8, 13, 10, 8, WHITE), stroke("M0,12 V-18 Q4,-8 14,-6", WHITE, 4.5))
particles("SpeakerParticle.plist", "Particle_Note.png", count=9, life=(2.2, 0.4), size=(24, 6), end_size=(42, 8), angle=(90, 50),
          speed=(75, 20), spin=(0, 25), end_spin=(0, 30), colour="#ffd0c0", colour_variance=(0.1, 0.25, 0.4, 0))
