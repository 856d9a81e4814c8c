"""The title screen: a dance floor in a lakeside rose garden at sunset, the logo and the lights."""

import math

from kit import *
from runtime.launch import logo

HORIZON = 300
FLOOR = 305, 135  # the couple dances here


def rose(x, y, r, colour):
    """A bloom seen from above."""
    return move(x, y, around(6, circle(0, -5.5, 5, darken(colour, 0.1))), circle(0, 0, 7.6, ball(colour)),
                stroke("M0 0a1.6 1.6 0 1 1 2 1.6a3.4 3.4 0 1 1 1.4-5.4M5.4 1a5.6 5.6 0 0 1-9.6 3.4", darken(colour, 0.28), 1),
                scale=r / 10, rotate=x * 7)


def rose_heart(size):
    """An arch of roses in the shape of a heart, by its centre."""
    def point(t):
        headroom = 4 * max(0, math.cos(t)) ** 14  # lifts the cleft clear of the couple
        return (size / 32 * 14 * math.sin(t) ** 3,
                -size / 32 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t) + headroom))

    stations = [point(0)]
    for t in spread(0, 2 * math.pi, 1500):
        if math.dist(point(t), stations[-1]) > 23:
            stations.append(point(t))
    tones = (ROSE, BLUSH, RED, CREAM, ROSE, BERRY, BLUSH)
    return join(path(curve(stations, closed=True), radial((CREAM, 0.75), (BUTTER, 0.25))),
                stroke(curve(stations, closed=True), darken(PINE, 0.15), 26),
                (move(x, y, leaf(38, mix(PINE, LEAF, i % 3 / 3), 0.4), rotate=i * 137 + turn)
                 for i, (x, y) in enumerate(stations) for turn in (0, 160)),
                (rose(x + 6 * math.sin(i * 2.4), y + 6 * math.cos(i * 1.7), 15 + i * 5 % 6, tones[i % 7])
                 for i, (x, y) in enumerate(stations)))


def sunset():
    shore = HEIGHT - HORIZON
    return join(
        rect(0, 0, WIDTH, shore, linear("#c9a8ec", "#f5aac9", "#ffc4ae", "#ffe6ae")),
        at(800, HORIZON + 40, rays(900, 20, WHITE, 0.3), glow(0, 0, 330, "#fff6cf", 0.95), circle(0, 0, 74, "#fffbe8")),
        (at(x, y, cloud(w, lighten(BLUSH, 0.55)), opacity=0.75, flip=x > 500)
         for x, y, w in ((-50, 560, 210), (1090, 690, 220), (560, 735, 150), (1110, 500, 150), (610, 425, 130))),
        at(BOARD_LEFT, HORIZON, hills(WIDTH, 84, mix(LILAC, BLUSH, 0.55), seed=4)),
        at(BOARD_LEFT, HORIZON, skyline(790, 150, mix(LILAC, ROSE, 0.4), lit=True, seed=5)),
        at(930, HORIZON, skyline(230, 130, mix(LILAC, ROSE, 0.4), lit=True, seed=8)),
        rect(0, shore, WIDTH, 120, linear("#ffd6b4", "#e79ac4", "#a888d6")),
        scatter(0, shore + 8, WIDTH, 80, 60, lambda x, y, chance: box(
            x, y, chance.uniform(20, 70), 3, WHITE, 2, opacity=0.55 if abs(x - 928) < 130 else 0.25)))


def terrace():
    rail = mix(CREAM, BLUSH, 0.45)
    baluster = path("M-7 0C-15-16-4-30-4-44H4C4-30 15-16 7 0Z", rounded(rail))
    return join(tile_floor(205, mix(PLUM, ROSE, 0.42), mix(PLUM, ROSE, 0.3)),
                rect(0, HEIGHT - 205, WIDTH, 205, linear((PLUM, 0.25), (NIGHT, 0.45))),
                at(BOARD_LEFT, 205, (move(x, -6, baluster) for x in range(10, WIDTH, 28)),
                   block(0, -9, WIDTH, 13, rail, 0), block(0, -60, WIDTH, 13, rail, 0),
                   (block(x - 15, -68, 30, 72, rail, 4) + circle(x, -76, 12, ball(rail)) for x in (80, 710, 1120))))


def dance_floor():
    return at(*FLOOR, contact_shadow(0, 34, 700, 210, 0.5),
              ellipse(0, 22, 292, 92, darken(BERRY, 0.2)), rect(-292, 2, 584, 20, darken(BERRY, 0.2)),
              ellipse(0, 2, 292, 92, soft(GOLD)), ellipse(0, 1, 283, 86, radial(mix(LILAC, ROSE, 0.35), mix(PLUM, ROSE, 0.25))),
              move(0, 0, rays(270, 12, WHITE, 0.3), scale=(1, 0.3)),
              ellipse(0, 0, 250, 72, "none", stroke=BUTTER, stroke_width=2, stroke_dasharray="2 12", stroke_linecap="round"),
              (glow(x * 290, 14 + y * 92, 20) + circle(x * 290, 14 + y * 92, 4.5, CREAM)
               for x, y in (polar(1, angle) for angle in spread(98, 262, 17))))


def privacy_sign():
    """The board that the game letters its privacy link on, hung from above the screen."""
    sprig = join((move(0, 0, leaf(26, tone, 0.4), rotate=turn) for turn, tone in ((20, PINE), (100, LEAF), (165, PINE))), rose(0, 0, 13, ROSE))
    return at(142, 727, mirrored(line(104, -44, 104, -24, GOLD, 4)), panel(304, 74, ROSE, r=26, border=5, stitched=False),
              mirrored(move(143, 0, sprig)))


def rose_bush(w, colour):
    return bush(w, darken(PINE, 0.1), None) + scatter(
        -0.36 * w, -0.46 * w, 0.72 * w, 0.36 * w, 9, lambda x, y, chance: rose(x, y, chance.uniform(0.05, 0.07) * w, colour), seed=w)


background(
    "MS_Bg.png", sunset(), terrace(),
    at(-85, 170, tree(430, mix(BLUSH, ROSE, 0.25), WHITE)),
    at(595, 190, street_lamp(215)), at(5, 190, street_lamp(215)),
    at(FLOOR[0] - 18, 446, rose_heart(490)), dance_floor(), privacy_sign(),
    (at(x, y, balloon(size, colour, 90, "heart"), rotate=lean)
     for x, y, size, colour, lean in ((1100, 665, 58, ROSE, 10), (1052, 700, 40, GOLD, -8), (1122, 585, 36, AQUA, 8))),
    (at(x, y, glow(0, -10, 60, GOLD, 0.25), contact_shadow(0, 0, 46, 12, 0.6), ellipse(0, -1, 17, 5, GOLD), candle(h, CREAM, 20)) for x, y, h in ((640, 70, 52), (668, 56, 34), (616, 44, 26))),
    scatter(560, 590, 640, 160, 26, lambda x, y, chance: move(
        x, y, heart(0, 0, chance.uniform(10, 17), chance.choice((BLUSH, ROSE)), chance.uniform(-50, 50)), scale=(1, 0.55), opacity=0.8)),
    at(-60, -25, rose_bush(290, ROSE)), at(1095, -25, rose_bush(320, BLUSH)), at(930, -40, rose_bush(200, ROSE)))


sprite("MS_Title_Android.png", 700, 330, move(30, 0, logo()))

sprite("MS_Play.png", 220, 220, glow(0, 0, 110, BUTTER, 0.9),
       shadowed(outlined(heart(0, 4, 186, soft(GOLD)), width=5), dy=6, opacity=0.4),
       solid(heart(0, 3, 168, ball(mix(ROSE, RED, 0.4))), depth=7),
       stroke("M-68-24Q-68-54-42-58", WHITE, 9, opacity=0.7),
       text("Play", 0, -12, 50, WHITE, edge=darken(BERRY, 0.15)), move(1, 38, icon("play"), scale=0.72))

# Light

background("Ph18_LayerEffect.png", room_light(0.16), scatter(0, 60, WIDTH, 640, 22, lambda x, y, chance: circle(
    x, y, chance.uniform(6, 20), radial((CREAM, 0.08), (CREAM, 0.2, 0.8), (CREAM, 0)))))

picture("MS_Rays.png", 560, 780, blur(7, (
    polygon([(280, 0), (280 + x - 62, 760), (280 + x + 62, 760)], linear((colour, 0.55), (colour, 0.22, 0.6), (colour, 0)))
    for x, colour in ((-190, WHITE), (0, "#fff8d0"), (190, WHITE)))))


def glints(w, h, count, size, seed):
    return scatter(20 - w / 2, 20 - h / 2, w - 40, h - 40, count, lambda x, y, chance: (
        glow(x, y, 1.5 * size, CREAM, 0.7) + sparkle(x, y, size * chance.uniform(0.5, 1))), seed)


sprite("MS_Stars.png", 460, 110, glints(460, 110, 8, 13, 2))
sprite("MS_Glitter.png", 420, 170, glints(420, 170, 26, 6, 5))
