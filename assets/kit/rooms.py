"""The shell of a room. wall(), wainscot(), the floors and room_light() are whole scenes and take
board heights; the rest are drawn about their own origin, to be placed with at()."""

import random

from .board import *
from .effects import *
from .palette import *
from .shapes import *


def wallpaper(colour, style="sprigs"):
    """A quiet tone-on-tone paint: sprigs, stripes, hearts, dots, trellis, tiles, bricks or plain."""
    pale, deep = lighten(colour, 0.34), darken(colour, 0.07)
    if style == "sprigs":
        sprig = mirrored(path("M0 9Q-11 8-12 0Q-3 0 0 9", deep)) + heart(0, -4, 13, lighten(colour, 0.6))
        return pattern(96, 96, rect(0, 0, 96, 96, colour), rect(0, 0, 48, 96, lighten(colour, 0.16)),
                       (rect(x, 0, 2, 96, pale) for x in (0, 47)), move(25, 24, sprig), move(72, 72, sprig))
    if style == "trellis":
        return pattern(64, 88, rect(0, 0, 64, 88, colour),
                       mirrored(stroke("M32 0C32 22 0 22 0 44S32 66 32 88", pale, 2.5), x=32), sparkle(32, 44, 8, pale))
    if style == "tiles":
        return pattern(64, 64, rect(0, 0, 64, 64, lighten(colour, 0.6)), rect(2, 2, 60, 60, soft(colour), 6),
                       stroke("M9 20V9H20", pale, 3))
    if style == "bricks":
        return pattern(128, 56, rect(0, 0, 128, 56, pale),
                       (rect(x + 2, y + 2, 60, 24, tone, 4) for x, y, tone in (
                           (0, 0, colour), (64, 0, deep), (-32, 28, colour), (96, 28, colour),
                           (32, 28, lighten(colour, 0.1)))))
    return {"stripes": stripes(colour, lighten(colour, 0.22), 80), "hearts": hearts(colour, pale, 88),
            "dots": dots(colour, pale, 48), "plain": colour}[style]


def wall(colour=BLUSH, style="sprigs", floor=200, cornice=CREAM):
    """From the ceiling down to the board height `floor`."""
    h = HEIGHT - floor
    return join(rect(0, 0, WIDTH, h, wallpaper(colour, style)),
                rect(0, 0, WIDTH, h, linear((darken(colour, 0.55), 0.3), (colour, 0, 0.35), (darken(colour, 0.5), 0.12))),
                cornice and (rect(0, 26, WIDTH, 18, linear((INK, 0.2), (INK, 0))),
                             scallops(0, 25, WIDTH, 10, darken(cornice, 0.05)),
                             block(0, 12, WIDTH, 15, cornice, 0), block(0, -4, WIDTH, 20, cornice, 0)))


def skirting(floor=200, colour=CREAM):
    y = HEIGHT - floor
    return block(0, y - 28, WIDTH, 28, colour, 0) + block(0, y - 33, WIDTH, 9, colour, 0)


def wainscot(floor=200, h=130, colour=CREAM):
    """Panelling `h` high above the floor line, with its rail and skirting."""
    top = HEIGHT - floor - h
    return join(rect(0, top, WIDTH, h, darken(colour, 0.03)),
                (inset(x + 12, top + 24, 104, h - 68, colour) for x in range(0, WIDTH, 128)),
                rect(0, top + 8, WIDTH, 12, linear((INK, 0.16), (INK, 0))),
                block(0, top - 4, WIDTH, 15, colour, 0), skirting(floor, colour))


def _floor_quad(floor, left, right, far, near, fill, **more):
    """`left` and `right` are measured along the wall; depth runs from 0 there to 1 at the screen."""
    def point(x, depth):
        return WIDTH / 2 + (x - WIDTH / 2) * (1 + depth * floor / 330), HEIGHT - floor * (1 - depth)

    return polygon([point(left, far), point(right, far), point(right, near), point(left, near)], fill, **more)


def _floor_light(floor):
    top = HEIGHT - floor
    return (rect(0, top, WIDTH, floor, linear((INK, 0.3), (INK, 0.1, 0.14), (INK, 0, 0.55)))
            + ellipse(WIDTH / 2, top + 0.6 * floor, 560, 0.5 * floor, radial((CREAM, 0.25), (CREAM, 0))))


def plank_floor(floor=200, colour=OAK):
    chance, seam, parts = random.Random(3), darken(colour, 0.24), []
    for x in range(-32, WIDTH, 56):
        joint = chance.uniform(0.15, 0.8)
        for far, near in ((0, joint), (joint, 1.01)):
            tone = chance.choice((colour, lighten(colour, 0.09), darken(colour, 0.06), lighten(colour, 0.04)))
            parts.append(_floor_quad(floor, x, x + 56, far, near, tone, stroke=seam, stroke_width=1.4))
            for _ in range(2):
                grain, start = x + chance.uniform(8, 46), chance.uniform(far, (far + near) / 2)
                parts.append(_floor_quad(floor, grain, grain + 1.3, start, start + (near - far) * 0.4, seam, opacity=0.25))
    return join(parts, _floor_light(floor))


def tile_floor(floor=200, colour=CREAM, other=BLUSH):
    rows = max(3, round(floor / 42))
    depths = [t * (0.6 + 0.4 * t) for t in spread(0, 1, rows + 1)]
    return join((_floor_quad(floor, 80 * column, 80 * column + 80, depths[row], depths[row + 1],
                             other if (row + column) % 2 else colour, stroke=lighten(colour, 0.5), stroke_width=1.5)
                 for row in range(rows) for column in range(16)), _floor_light(floor))


def room(colour=BLUSH, style="sprigs", floor=200, boards=OAK, panelling=CREAM):
    """An empty room in one call. With panelling=None the wall has only a skirting."""
    return (wall(colour, style, floor) + (wainscot(floor, colour=panelling) if panelling else skirting(floor))
            + plank_floor(floor, boards))


def room_light(strength=0.25, colour=PLUM):
    """Darkens a scene's corners. Draw it last (but inside any cut())."""
    return rect(0, 0, WIDTH, HEIGHT, radial((colour, 0, 0.55), (colour, strength), r=0.75))


def window_opening(w, h, arched=False, fill=WHITE):
    """The glass of window(), by its centre. cut() it from a wall to see what lies behind."""
    rise = min(w / 2, h / 2) if arched else 0
    return path(f"M{-w / 2} {h / 2}V{rise - h / 2}A{w / 2} {rise} 0 0 1 {w / 2} {rise - h / 2}V{h / 2}Z", fill)


def window(w, h, view=None, colour=CREAM, panes=(2, 2), arched=False):
    """By the centre of its glass. `view` is a drawing about the same centre, such as view(w, h)."""
    glass = window_opening(w, h, arched)

    def rim(paint, width):
        return group(window_opening(w + width - 4, h + width - 4, arched, "none"),
                     stroke=paint, stroke_width=width, stroke_linejoin="round")

    bars = join((box(x, 0, 8, h, colour) for x in spread(-w / 2, w / 2, panes[0] + 1)[1:-1]),
                (box(0, y, w, 8, colour) for y in spread(-h / 2, h / 2, panes[1] + 1)[1:-1]))
    return join(clip(glass, view, sheen(-w / 2, -h / 2, w, h, 0.13), move(2, 2, bars, opacity=0.5), bars),
                shadowed(solid(rim(colour, 18), depth=3), rim(darken(colour, 0.14), 5),
                         block(-w / 2 - 28, h / 2 + 4, w + 56, 18, colour, 7)))


def curtains(w, h, colour=ROSE, trim=GOLD, valance=True):
    """A tied-back pair `w` wide in all, hanging `h` from the middle of their rod."""
    top, tie = 0.3 * w, 0.62 * h
    waist, hem = 0.3 * top, 0.56 * top

    def fold(a, b, paint):
        return path(f"M{top * a} 0H{top * b}C{top * b} {0.35 * h} {(top * 0.4 + waist) * b} {0.54 * h} {waist * b} {tie}"
                    f"Q{hem * b} {0.76 * h} {hem * b} {h}Q{hem * (a + b) / 2} {h + 11} {hem * a} {h}"
                    f"Q{hem * a} {0.76 * h} {waist * a} {tie}"
                    f"C{(top * 0.4 + waist) * a} {0.54 * h} {top * a} {0.35 * h} {top * a} 0Z", paint)

    drape = move(-w / 2, 0, fold(0, 1, colour),
                 (fold(a, a + 0.25, soft(colour)) + fold(a, a + 0.06, darken(colour, 0.16))
                  + fold(a + 0.13, a + 0.19, lighten(colour, 0.24)) for a in (0, 0.25, 0.5, 0.75)),
                 move(waist / 2, tie, block(-waist / 2 - 4, -7, waist + 8, 14, trim, 7), rotate=8),
                 line(2, tie, 2, tie + 26, trim), path(f"M2 {tie + 20}l7 24q-7 4-14 0Z", soft(trim)))
    swag = w / 3
    swags = valance and (
        move(x, -6, path(f"M{-swag / 2} 0H{swag / 2}V24Q0 84 {-swag / 2} 24Z", soft(darken(colour, 0.08))),
             stroke(f"M{-swag / 2 + 2} 25Q0 84 {swag / 2 - 2} 25", trim, 4),
             (stroke(f"M{-swag * 0.4} {y}Q0 {y * 2 + 22} {swag * 0.4} {y}", lighten(colour, 0.2), 3) for y in (9, 18)))
        for x in (-swag, 0, swag))
    return shadowed(mirrored(drape), swags, block(-w / 2 - 14, -12, w + 28, 11, trim, 5),
                    mirrored(circle(w / 2 + 18, -7, 11, ball(trim))), dy=6, soft=6)


def door(w=190, h=400, colour=TEAL, frame=CREAM):
    """By the middle of its threshold. frame=None gives the leaf alone."""
    half = w / 2
    return join(frame and shadowed(block(-half - 18, -h - 18, w + 36, h + 18, frame, 4),
                                   block(-half - 28, -h - 32, w + 56, 18, frame, 5), dy=2),
                rect(-half, -h, w, h, darken(colour, 0.3)), rect(-half + 3, -h + 4, w - 6, h - 5, soft(colour), 3),
                (inset(x * w, -h * y, 0.3 * w, h * tall, colour)
                 for x in (-0.36, 0.06) for y, tall in ((0.93, 0.4), (0.41, 0.33))),
                box(0.4 * w, -0.46 * h, 14, 40, darken(GOLD, 0.12), 7), circle(0.4 * w, -0.47 * h, 11, ball(GOLD)))


def rug(w, h=None, colour=ROSE, trim=CREAM):
    """An oval rug lying on the floor, by its centre."""
    h = h or w / 4.5
    return join(ellipse(0, 5, w / 2 + 6, h / 2 + 3, INK, opacity=0.16),
                (ellipse(x * w / 2, y * h / 2, w / 38, h / 22, trim) for x, y in (polar(0.97, a * 6) for a in range(60))),
                ellipse(0, 0, 0.48 * w, 0.475 * h, soft(colour)),
                ellipse(0, -1, 0.42 * w, 0.39 * h, "none", stroke=trim, stroke_width=3, stroke_dasharray="10 8"),
                ellipse(0, -2, 0.35 * w, 0.3 * h, lighten(colour, 0.25)),
                (move(x * w, y * h - 2, heart(0, 0, w / 22, trim), scale=(1, 2 * h / w))
                 for x, y in (polar(0.27, a * 30) for a in range(12)) for y in (y * 0.8,)),
                ellipse(0, -2, 0.19 * w, 0.14 * h, colour))
