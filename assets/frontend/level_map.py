"""The level map: the town from above, with a place for each of the ten levels.

The game sets its small figures and moving things at fixed points, so those are drawn where they
belong in the scene and cut out of it.
"""

from typing import NamedTuple

from chapters.home.story.scenery import college
from chapters.journey.cars import from_the_side
from kit import *

GRASS, PATH, WATER, TARMAC = "#9fd67c", "#fbe6bd", "#74cdea", "#8a86a6"
ARROWS = ((25, 370), (119, 323), (201, 283), (268, 255), (335, 220), (391, 193), (478, 150), (569, 109), (649, 70), (746, 24))
HIGH_STREET = ((-170, 590), (60, 578), (250, 578), (330, 545), (300, 490), (120, 478), (0, 455), (-22, 408),
               ARROWS[0], ARROWS[2], ARROWS[6], ARROWS[9], (880, -42))


# The ground

def ground():
    tuft = stroke("M-4 0l-2-5M0 0v-7M4 0l2-5", darken(GRASS, 0.14), 1.6)
    return join(rect(0, 0, WIDTH, HEIGHT, radial(lighten(GRASS, 0.22), GRASS, darken(GRASS, 0.04), r=0.8)),
                scatter(0, 0, WIDTH, HEIGHT, 26, lambda x, y, chance: ellipse(
                    x, y, chance.uniform(60, 120), chance.uniform(22, 44), darken(GRASS, 0.1), opacity=0.2)),
                scatter(0, 0, WIDTH, HEIGHT, 190, lambda x, y, _: move(x, y, tuft), seed=2),
                scatter(0, 0, WIDTH, HEIGHT, 150, lambda x, y, chance: flower(
                    x, y, 3.6, chance.choice((WHITE, WHITE, BLUSH, BUTTER))), seed=9))


def ways():
    footpaths = [curve(points) for points in (
        ((655, 605), (668, 560), (715, 528), (805, 528), (880, 500), (960, 490), (1060, 470), (1090, 380), (1060, 290), (980, 280)),
        ((715, 528), (660, 505), (560, 505)), ((640, 505), (625, 460), (690, 405)),
        ((690, 405), (770, 350), (850, 360)), ((770, 350), (850, 290), (960, 285)), ((850, 290), (860, 180), (800, 125), (730, 120)),
        ((500, 520), (420, 540), (340, 540)), ((59, 115), (130, 170), (190, 270)))]
    roads = curve(HIGH_STREET), curve(((640, 74), (672, 100), (730, 122)))
    return on_board((stroke(d, darken(PATH, 0.12), 25) for d in footpaths), (stroke(d, PATH, 21) for d in footpaths),
                    (stroke(d, WHITE, 4, stroke_dasharray="0.1 13") for d in footpaths),
                    (move(0, -3, stroke(d, darken(GRASS, 0.2), w + 14)) for d, w in zip(roads, (50, 34))),
                    (stroke(d, CREAM, w + 12) for d, w in zip(roads, (50, 34))),
                    stroke(curve(HIGH_STREET[6:]), ROSE, 62, stroke_dasharray="16 16", stroke_linecap="butt"),
                    (stroke(d, TARMAC, w) for d, w in zip(roads, (50, 34))),
                    stroke(curve(HIGH_STREET[:8]), CREAM, 3, stroke_dasharray="14 14"))


def water(shape):
    """`shape(paint, **outline)` draws the water's edge."""
    return join(shape(PATH, stroke=PATH, stroke_width=9, stroke_linejoin="round"),
                shape(linear(darken(WATER, 0.1), WATER, lighten(WATER, 0.25)), stroke=lighten(WATER, 0.6), stroke_width=2))


def ripple(x, y):
    return at(x, y, stroke("M-12 0q4-4 8 0t8 0t8 0", WHITE, 2, opacity=0.7))


def waters():
    lake = ((900, 60), (915, 140), (990, 195), (1100, 205), (1200, 170), (1200, -40), (980, -30))
    return join(on_board(water(lambda paint, **outline: blob(lake, paint, **outline))),
                at(560, 368, water(lambda paint, **outline: heart(0, 0, 100, paint, **outline)), scale=(1.5, 0.95)),
                (ripple(*point) for point in ((960, 120), (1100, 60), (1010, 40), (1110, 165), (530, 385), (558, 345))),
                at(1045, 125, prop("sailboat", 0, 0, 78)), at(975, 75, prop("duck", 0, 0, 28, flip=True)))


# Buildings. Each stands on its origin.

def open_room(colour, style, roof, depth, *furniture, w=144, h=74):
    """A doll's-house room with its front off; the origin is where its floor meets the back wall."""
    x = w / 2
    tiles = pattern(12, 8, rect(0, 0, 12, 8, roof), stroke("M0 2q6 9 12 0", darken(roof, 0.2), 1))
    floor = [(-x + 8, 0), (x - 8, 0), (x, depth), (-x, depth)]
    return join(contact_shadow(0, depth + 4, w * 1.3, 26), block(-x - 3, depth - 2, w + 6, 9, CREAM, 3),
                polygon(floor, stripes(lighten(OAK, 0.3), lighten(OAK, 0.18), 16)), polygon(floor, linear((INK, 0.2), (INK, 0, 0.4))),
                move(-x, -h, rect(0, 0, w * 3, h * 3, wallpaper(colour, style)), scale=1 / 3), rect(-x, -5, w, 5, CREAM),
                mirrored(polygon([(x, -h), (x - 9, -h), (x - 9, 0), (x, depth)], darken(colour, 0.14)), rect(x - 1, -h, 4, h + depth, CREAM)),
                rect(-x, -h, w, 16, linear((INK, 0.25), (INK, 0))), furniture,
                polygon([(-x - 5, -h), (-x + 16, -h - 30), (x - 16, -h - 30), (x + 5, -h)], tiles, 2), block(-x - 8, -h - 1, w + 16, 6, CREAM, 3))


def marias_rooms():
    return join(
        at(648, 646, open_room(BLUSH, "sprigs", lighten(ROSE, 0.3), 40, move(-24, 26, bed(), scale=0.19), move(52, 6, drawers(110, 130, rows=2), scale=0.22),
                               prop("wastebasket", -58, 27, 22), w=146, h=62)),
        at(802, 626, open_room(MINT, "hearts", lighten(CORAL, 0.3), 76, move(-64, -56, bunting(400, 36), scale=0.32),
                               move(-20, 32, ellipse(0, 0, 48, 38, CREAM), ellipse(0, 0, 44, 34, lighten(BLUSH, 0.3))),
                               move(52, -26, balloon(20, GOLD, 22)), move(-54, -22, balloon(20, ROSE, 20, "heart")), w=142, h=62)),
        at(958, 566, open_room(LILAC, "stripes", lighten(AQUA, 0.2), 50, move(14, 38, rug(300), scale=0.26),
                               line(16, -46, 64, -46, GOLD, 3), (line(x, -46, x, 10, GOLD, 3) for x in (16, 64)),
                               prop("dress", 30, -22, 44, ROSE), prop("dress", 50, -20, 44, GOLD),
                               prop("high-heeled-shoe", 44, 26, 20), w=146, h=62)))


def shop(colour, canopy, *wares, w=124):
    x = w / 2
    return join(contact_shadow(0, 0, 1.3 * w, 18), block(-x, -96, w, 96, colour, 4), block(-x - 5, -104, w + 10, 14, CREAM, 4),
                rect(6 - x, -62, w - 46, 52, WHITE, 4), rect(9 - x, -59, w - 52, 46, linear(lighten(SKY, 0.4), CREAM), 3),
                move(x - 20, 0, door(170, 360, canopy), scale=0.15), move(-20, -33, wares), move(0, -88, awning(2 * w + 16, 44, canopy), scale=0.5))


def shops():
    return join(on_board(rect(-2, 612, 316, 34, PATH, 14)),
                at(64, 636, shop(MINT, TEAL, prop("bouquet", -12, 0, 42), prop("tulip", 20, 4, 30), w=112)),
                at(188, 634, shop(PEACH, ROSE, prop("birthday-cake", 0, -2, 46))),
                (at(x, 620, vase_of(name, 36)) for x, name in ((18, "tulip"), (40, "sunflower"))),
                at(280, 620, round_table(), standing("shortcake", 0, -140, 130), scale=0.19))


def race_start():
    chequers = pattern(12, 12, rect(0, 0, 12, 12, WHITE), rect(0, 0, 6, 6, INK), rect(6, 6, 6, 6, INK))
    tyre = ellipse(0, 0, 15, 8, darken(SLATE, 0.5)) + ellipse(0, -3, 15, 7, darken(SLATE, 0.3)) + ellipse(0, -3, 7, 3, INK)
    return join(at(301, 238, box(0, 0, 18, 50, chequers), rotate=26),
                at(282, 290, prop("chequered-flag", 0, 0, 46, flip=True)),
                at(396, 270, house(260, 170, CREAM, RED, SLATE), scale=0.3), at(336, 288, prop("fuel-pump", 0, 0, 36)),
                (at(492, 236 + 8 * i, tyre) for i in range(3)))


def marias_house(lit):
    home = house(280, 200, PEACH, BERRY, TEAL, lit=lit)
    return at(730, 136, move(0, 0, home if lit else tinted(NIGHT, 0.1, home), scale=0.5),
              lit and (glow(side * 42, -44, 36, BUTTER, 0.6) for side in (-1, 1)))


def patio(rx, ry, colour):
    return join(contact_shadow(0, 7, 2.4 * rx, 2.5 * ry), ellipse(0, 6, rx, ry, darken(CREAM, 0.2)), ellipse(0, 0, rx, ry, CREAM),
                ellipse(0, 0, rx - 5, ry - 4, radial(lighten(colour, 0.45), colour)))


def garden():
    arch = [(x, y - 52) for x, y in (polar(47, angle) for angle in spread(-90, 90, 12))] + [
        (side * 47, y) for side in (-1, 1) for y in (-39, -26, -13, 0)]
    return join(
        at(556, 530, patio(66, 28, BLUSH), move(4, -8, (circle(x, y, 9, PINE) for x, y in arch),
                                                (flower(x, y, 6.5, (ROSE, WHITE, RED)[i % 3]) for i, (x, y) in enumerate(arch))),
           prop("ring", -62, -22, 36, rotate=-14)),
        at(712, 416, patio(74, 30, PEACH), (move(x, 4, chair(), scale=0.2) for x in (-10, 54)),
           move(22, 16, round_table(), standing("spaghetti", -45, -140, 95), standing("wine-glass", 75, -140, 80),
                move(20, -160, candle(80)), scale=0.27)),
        at(975, 296, patio(68, 28, AQUA), move(0, -10, mirrored(line(44, 0, 44, -80, WALNUT, 4)),
                                               rect(-44, -84, 88, 80, hearts(ROSE, BLUSH, 26), 3), block(-48, -88, 96, 7, GOLD, 3))))


def big_wheel():
    """Stands on its origin."""
    cabins = (move(*polar(44, 45 * i), line(0, 0, 0, 6, PLUM, 1.5), path("M-8 5H8Q8 16 0 16Q-8 16-8 5Z", BRIGHTS[i % 5]), box(0, 5, 18, 3, WHITE, 1.5))
              for i in range(8))
    return join(patio(48, 13, BUTTER), move(0, -68, around(8, line(0, 0, 0, -44, WHITE, 2)),
                                            (circle(0, 0, r, "none", stroke=tone, stroke_width=3) for r, tone in ((44, ROSE), (28, WHITE))),
                                            mirrored(line(0, 0, 22, 68, PLUM, 4)), cabins, glossy_heart(0, 1, 20, RED)))


def tulip_field():
    """By its centre."""
    def row(y, colour):
        return join(box(0, y + 4, 112, 8, PINE, 4), (flower(x, y, 5, colour, BUTTER) for x in spread(-50, 50, 11)))

    return join(box(0, 2, 126, 62, mix(OAK, WALNUT, 0.3), 12, stroke=PATH, stroke_width=4),
                (row(y, colour) for y, colour in zip(spread(-19, 19, 4), (ROSE, WHITE, RED, LILAC))))


def landmarks():
    return join(at(412, 690, contact_shadow(0, 0, 1200, 120), college(), scale=0.17), at(232, 28, big_wheel()), at(96, 50, tulip_field()))


HOUSES = ((70, 508, PEACH, TEAL), (165, 512, MINT, BERRY), (-75, 490, BUTTER, PLUM), (250, 402, BLUSH, PLUM), (345, 420, SKY, BERRY),
          (-70, 260, LILAC, TEAL), (1104, 610, BUTTER, BERRY))
TREES = ((530, 700, 0), (296, 690, 1), (965, 716, 1), (1030, 712, 0), (1120, 716, 1), (1066, 545, 1),
         (1130, 500, 0), (1132, 330, 1), (1105, 240, 0), (905, 178, 1), (610, 215, 1), (565, 240, 0), (445, 440, 1), (440, 345, 0),
         (255, 512, 1), (-100, 370, 0), (-60, 330, 1), (25, 235, 0), (90, 215, 1), (-105, 140, 1), (-95, 30, 0), (200, 176, 0),
         (330, 80, 1), (385, 40, 0), (455, 20, 1), (850, 50, 0), (-112, 625, 1))
BUSHES = ((480, 480), (640, 330), (1040, 215), (830, 128), (628, 142), (530, 30), (-10, 24), (500, 300))


def neighbourhood():
    things = [(y, at(x, y, house(280, 170, colour, roof), scale=0.23)) for x, y, colour, roof in HOUSES]
    things += [(y, at(x, y, tree(66 + x % 17, *((BLUSH, ROSE) if blossoming else (LEAF, None))))) for x, y, blossoming in TREES]
    things += [(y, at(x, y, bush(38))) for x, y in BUSHES]
    things.append((125, at(-2, 125, house(280, 200, SKY, TEAL, ROSE), scale=0.32)))
    return [drawing for _, drawing in sorted(things, key=lambda thing: -thing[0])]


# The signs

class Sign(NamedTuple):
    words: str
    colour: str
    foot: tuple  # the point of the board that the game swings it about
    offset: tuple  # from there to the middle of the plate

    @property
    def width(self):
        return 56 + 11.4 * len(self.words)


SIGNS = (Sign("Tidy Up", BERRY, (652, 658), (-14, 78)), Sign("Decorate", RED, (804, 615), (16, 106)),
         Sign("Dress Up", PLUM, (951, 556), (14, 108)), Sign("Shopping", TEAL, (117, 644), (44, 97)),
         Sign("Car Race", RED, (170, 334), (10, 44)), Sign("Doorbell", PLUM, (705, 242), (20, 72)),
         Sign("Dinner", RED, (728, 444), (0, 72)), Sign("Proposal", BERRY, (531, 557), (-72, 72)),
         Sign("Dance", TEAL, (857, 422), (18, 64)), Sign("Photos", BERRY, (983, 339), (36, 74)))


def plate(number, sign):
    w, badge = sign.width, 21 - sign.width / 2
    return join(shadowed(outlined(box(6, 0, w - 12, 32, WHITE, 16), colour=sign.colour, width=3),
                         heart(badge, -1, 46, ball(sign.colour), -8, stroke=WHITE, stroke_width=4), dy=2, soft=1.5, opacity=0.3),
                text(str(number), badge, -2, 25 if number < 10 else 20, WHITE),
                text(sign.words, 19, 0, 19, darken(sign.colour, 0.8)))


def cloud_behind(sign):
    """A closed level's sign is half transparent, and is read against this."""
    x = sign.width / 2
    puffs = [circle(across, side * 14, 10, WHITE) for across in spread(4 - x, x - 4, round(x / 7)) for side in (-1, 1)]
    return at(sign.foot[0] + sign.offset[0], sign.foot[1] + sign.offset[1], shadowed(
        box(0, 0, 2 * x, 30, WHITE), puffs, mirrored(circle(x - 1, 0, 11, WHITE)), dy=3, soft=2, opacity=0.25))


background("LS_BG.png", ground(), waters(), ways(), neighbourhood(), landmarks(), shops(), marias_rooms(), race_start(), garden(),
           at(632, 150, fence(60, 44), scale=0.5), at(800, 150, fence(90, 44), scale=0.5), room_light(0.2, PINE),
           [cloud_behind(sign) for sign in SIGNS])

for number, sign in enumerate(SIGNS, 1):
    across, up = sign.offset
    sprite(f"LS_Levels_{number}.png", sign.width + 12 + 2 * abs(across), up + 26, move(across, -up, plate(number, sign)), origin=(0.5, 0))

# Wide enough to lie behind any plate, however far that floats from the middle of its picture.
sprite("LSGlow.png", 340, 250, move(0, -28, move(0, 0, rays(168, 18, "#fff59a", 1), glow(0, 0, 168, "#ffd21f", 1), scale=(1, 0.56)),
                                    blur(9, box(0, 0, 216, 70, "#ffc81f", 35)),
                                    (sparkle(x, y, r) for x, y, r in ((-112, -24, 12), (116, -20, 10), (92, 40, 12), (-90, 42, 9), (14, -48, 9)))))


# What moves

def item(number, w, h, *drawing, **more):
    sprite(f"LS_OtherItem_{number}.png", w, h, drawing, **more)


def item_in_scene(number, x, y, w, h, *scene):
    cutout(f"LS_OtherItem_{number}.png", x, y, w, h, scene)


item(1, 60, 60, move(6, 6, wall_clock(), scale=0.24))
item(2, 60, 60, prop("teddy-bear", -22, -12, 20))
item(3, 90, 70, prop("broom", 32, 10, 40, rotate=-24))
item(4, 50, 70, move(6, -14, glow(0, 0, 20, WHITE, 1), prop("mobile-phone", 0, 0, 22, rotate=12)))
for number, colour in enumerate((ROSE, RED, BERRY, CORAL, GOLD), 5):
    item(number, 14, 14, glossy_heart(0, 0, 13, colour))
item(31, 70, 60, move(18, -2, gift(), scale=0.25))
item(32, 80, 100, move(-14, 10, move(0, -190, mirror()), drawers(170, 110, rows=2), prop("lipstick", 56, -145, 70), scale=0.23))
for number, lit in ((33, True), (34, False)):
    item_in_scene(number, 730, 213, 200, 190, marias_house(lit))
item(35, 90, 40, (move(x, y, candle(50, CREAM, 26), scale=0.24) for x, y in ((-30, -7), (-15, -3), (26, -3), (38, -8))),
     glossy_heart(5, -11, 20, RED), origin=(0.5, 0))
item_in_scene(36, 841, 497, 240, 220, at(925, 398, stroke("M0 0V-52Q0-62-10-62H-16V-56", GOLD, 3), glow(-16, -44, 22, WHITE),
                                        prop("mirror-ball", -16, -46, 26)))
for number, lift in ((37, 0), (38, 6)):
    item_in_scene(number, 901, 492, 260, 160, at(800, 432 + lift, prop("musical-notes", 0, 0, 24, PLUM, rotate=-2 * lift)),
                  at(944, 450 - lift, prop("musical-note", 0, 0, 22, BERRY, rotate=2 * lift)))
for number, shift in ((39, 0), (40, 2)):
    tiles = (rect(-70 + 20 * i, -36 + 12 * j, 19, 11, lighten(BRIGHTS[(i + 2 * j + shift) % 5], 0.15)) for i in range(7) for j in range(6))
    item_in_scene(number, 852, 391, 190, 130, at(860, 378, patio(70, 36, PLUM), clip(ellipse(0, 0, 63, 30, WHITE), tiles)))
item(41, 24, 24, glow(0, 0, 12, WHITE, 0.9), sparkle(0, 0, 7))
item(42, 70, 60, move(-10, 0, block(-9, -16, 18, 28, darken(PLUM, 0.3), 3),
                      (circle(0, y, r, LILAC) + circle(0, y, r / 2, INK) for y, r in ((-9, 3.5), (2, 6)))))
item(43, 120, 90, move(-32, -8, (line(0, 0, x, 30, WALNUT, 3) for x in (-11, 0, 11)), prop("camera-with-flash", 0, -10, 36)))
item(44, 50, 50, prop("swan", 0, -6, 40))
item_in_scene(45, 229, 310, 240, 110, at(158, 292, from_the_side(), scale=0.105, flip=True, rotate=25))
item(46, 36, 36, move(0, 0, stroke("M-5-8L5 0L-5 8", BUTTER, 5), rotate=25))
