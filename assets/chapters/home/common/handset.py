"""Maria's phone, upright in its stand on her desk, as the clean-up and the chat both show it.

Everything here is a scene, or a drawing about the middle of the screen for on_screen().
"""

from chapters.home.bedroom.room import bedroom
from kit import *

X, Y = 531, 443  # the middle of the screen
W, H = 262, 422
CASE = mix(BLUSH, ROSE, 0.3)
SCREEN = box(0, 0, W, H, WHITE, 10)
BODY = box(0, 4, 292, 540, WHITE, 44)


def on_screen(*body):
    return at(X, Y, clip(SCREEN, body))


def _charm():
    """Hangs from the case's upper right corner."""
    beads = ((22, 8, GOLD), (38, 24, WHITE), (48, 44, AQUA), (53, 66, WHITE), (55, 88, LILAC))
    return shadowed(stroke("M-6 0Q52 4 55 120", darken(GOLD, 0.2), 3), circle(2, 0, 8, "none", stroke=GOLD, stroke_width=4),
                    (circle(x, y, 8, ball(colour)) for x, y, colour in beads), glossy_heart(55, 128, 58), dx=4, dy=6)


def handset(*face):
    """The case, with `face` on it and a hole for the screen."""
    case = join(box(147, -120, 8, 62, darken(CASE, 0.2), 4), (box(-147, y, 8, 40, darken(CASE, 0.2), 4) for y in (-150, -98)),
                solid(box(0, 4, 292, 540, soft(CASE), 44), depth=5),
                box(0, 3, 278, 526, linear(WHITE, lighten(BLUSH, 0.55), angle=160), 37),
                box(0, 0, W + 6, H + 6, darken(PLUM, 0.3), 13),
                box(0, -236, 62, 8, mix(SLATE, BLUSH), 4), circle(-54, -236, 7, NIGHT), circle(-56, -238, 2.2, SKY),
                circle(3, 240, 19, soft(WHITE), stroke=darken(CASE, 0.08), stroke_width=3), heart(3, 241, 16, CASE))
    lip = join(block(-112, 266, 224, 24, OAK, 9), heart(0, 277, 12, darken(OAK, 0.3)))
    return at(X, Y, move(142, -214, _charm()), cut(SCREEN, case, face), lip)


def wallpaper_art():
    return join(box(0, 0, W, H, linear(mix(LILAC, PLUM, 0.45), LILAC, BLUSH, PEACH)),
                scatter(-125, -200, 250, 230, 16, lambda x, y, chance: sparkle(x, y, chance.uniform(2, 6), opacity=0.8)),
                glow(0, 20, 150, CREAM, 0.6), move(-84, 72, cloud(130)), move(92, 30, cloud(100)),
                move(-26, -14, balloon(84, ROSE, 80, "heart"), rotate=-10), move(40, 8, balloon(62, GOLD, 64, "heart"), rotate=12),
                move(-W / 2, H / 2, hills(W, 110, mix(LILAC, ROSE, 0.4))),
                text("13 February", 0, -98, 17, WHITE, font=SANS, font_weight="bold"), shadowed(text("4:30", 0, -142, 56, WHITE), dy=2, soft=2), status_bar())


def status_bar():
    return move(0, -203, (rect(-120 + 5 * i, 2 - 2 * i, 3, 3 + 2 * i, WHITE, 1) for i in range(4)),
                rect(98, -4, 19, 9, WHITE, 2.5), rect(118, -1.5, 2, 4, WHITE, 1))


def desk(time, *things, wash=(CREAM, 0.3)):
    """The desk and the stand, with the bedroom out of focus behind them."""
    # The blur thins out at the picture's edges, so the sharp room lies under it.
    room_behind = move(-150, -110, sky(time), bedroom(), blur(3.5, sky(time), bedroom()), scale=1.24)
    top = HEIGHT - 214
    grain = (stroke(f"M{x} {top + y}q{w / 2} {-5 if y % 3 else 6} {w} 0", darken(OAK, 0.1), 2, opacity=0.5)
             for x, y, w in ((30, 30, 300), (880, 22, 340), (160, 84, 260), (960, 100, 280), (-20, 122, 240), (1040, 126, 300)))
    # Maria stands before the desk, whose edge is at her waist.
    front = move(0, top + 146, rect(0, 0, WIDTH, 70, CREAM), (inset(x - 180, 28, 360, 60, BLUSH, 10) + knob(x, 52, GOLD, 9) for x in (239, 659, 1079)),
                 rect(0, 16, WIDTH, 22, linear((INK, 0.3), (INK, 0))), block(-10, 0, WIDTH + 20, 20, OAK, 0))
    mat = join(ellipse(0, 4, 290, 66, darken(TEAL, 0.1), opacity=0.25),
               move(0, 0, around(44, circle(0, -278, 22, CREAM)), scale=(1, 0.23)),
               ellipse(0, 0, 280, 62, CREAM), ellipse(0, 0, 262, 54, gingham(lighten(MINT, 0.5), AQUA, 26)))
    return join(room_behind, rect(0, 0, WIDTH, HEIGHT, wash[0], opacity=wash[1]),
                rect(0, top - 14, WIDTH, 14, linear((INK, 0), (INK, 0.2))),
                rect(0, top, WIDTH, 150, linear(lighten(OAK, 0.1), lighten(OAK, 0.42))), rect(0, top, WIDTH, 4, lighten(OAK, 0.6)),
                grain, front,
                at(X, 142, mat, contact_shadow(4, 4, 380, 26, 0.55), block(-152, -40, 304, 48, darken(OAK, 0.1), 10)),
                at(X + 12, Y - 10, fade(0.3, blur(12, tinted(PLUM, 1, BODY)))), things)


def pencil_pot():
    """Stands on its origin."""
    pencils = (move(x, -60, rect(-5, -h, 10, h, rounded(colour)), polygon([(-5, -h), (5, -h), (0, -h - 15)], PEACH),
                    circle(0, -h - 13, 2.2, colour), rotate=x * 0.7)
               for x, h, colour in ((-20, 66, TEAL), (-6, 84, GOLD), (8, 72, ROSE), (21, 60, LEAF)))
    return join(contact_shadow(0, -2, 110), pencils, solid(rect(-36, -84, 72, 84, dots(LILAC, CREAM, 22), 12), depth=5),
                block(-39, -88, 78, 12, CREAM, 6))
