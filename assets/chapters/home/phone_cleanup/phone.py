"""The phone to be cleaned, and all that lies on it on the way."""

from chapters.home.common.handset import *

MUD = mix(WALNUT, OAK, 0.25)
STICKER_SLOTS = ((621, 676), (440, 203), (478, 203), (590, 203), (635, 203))


def on_phone(*body):
    return at(X, Y, clip(BODY, body))


def splat(x, y, r, colour, chance):
    rim = (polar(r * chance.uniform(0.6, 1), 40 * i) for i in range(9))
    tips = (polar(r * chance.uniform(0.8, 1.3), 72 * i + chance.uniform(0, 50)) for i in range(5))
    arms = (line(0, 0, *tip, colour, r * 0.26) + circle(*tip, r * chance.uniform(0.14, 0.26), colour) for tip in tips)
    specks = (circle(*polar(r * chance.uniform(1.25, 1.6), chance.uniform(0, 360)), chance.uniform(1.5, 4.5), colour) for _ in range(5))
    return move(x, y, blob(rim, colour), arms, specks)


def fingerprint(x, y, chance):
    return move(x, y, (ellipse(0, 0, r, 1.35 * r, "none", stroke=PEACH, stroke_width=1.5, stroke_dasharray=f"{2.2 * r} 3")
                       for r in range(3, 20, 4)), rotate=chance.uniform(-50, 50), opacity=0.45)


def droplet(x, y, chance):
    r = chance.choice((6, 8, 10, 13, 17, 21))
    tail = chance.uniform(1.1, 2.3)
    shape = f"M0{-10 * tail:.1f}C4{-7 * tail:.1f} 10-6 10 1A10 10 0 0 1-10 1C-10-6-4{-7 * tail:.1f} 0{-10 * tail:.1f}Z"
    return move(x, y, move(0.6, 1.2, path(shape, NIGHT, opacity=0.25)), path(shape, linear((SKY, 0.6), (AQUA, 0.9))),
                stroke("M-5 7Q1 11 7 4", WHITE, 1.2, opacity=0.6), ellipse(-4, -2, 1.8, 3.2, WHITE), scale=r / 10)


def foam(x, y, chance):
    """A patch of lather with soap bubbles on it."""
    def soap_bubble(x, y, r):
        return move(x, y, circle(0, 0, r, radial((WHITE, 0.35), (SKY, 0.55, 0.7), (LILAC, 0.7)), stroke=WHITE, stroke_width=1.2),
                    ellipse(-0.35 * r, -0.4 * r, 0.26 * r, 0.18 * r, WHITE))

    lather = [(chance.uniform(-30, 30), chance.uniform(-15, 15), chance.uniform(8, 17)) for _ in range(12)]
    return move(x, y, (circle(dx, dy + 3, r, lighten(SKY, 0.3)) for dx, dy, r in lather), (circle(dx, dy, r, WHITE) for dx, dy, r in lather),
                (soap_bubble(*polar(chance.uniform(8, 34), angle), chance.uniform(3, 11)) for angle in spread(0, 300, 6)))


def air_bubble(x, y, chance):
    r = chance.uniform(11, 28)
    return move(x, y, ellipse(0, 0, r, r * 0.82, radial((WHITE, 0.1), (SKY, 0.3, 0.7), (WHITE, 0.8))),
                stroke(f"M{-0.6 * r:.1f} {-0.15 * r:.1f}Q{-0.5 * r:.1f} {-0.5 * r:.1f} {-0.1 * r:.1f} {-0.55 * r:.1f}", WHITE, 2.5),
                rotate=chance.uniform(-25, 35))


def scratch(x, y, chance):
    """A scuffed patch with a few gouges across it, each tapering to both ends."""
    def gouge(offset, reach):
        bow, shift = chance.uniform(-9, -3), chance.uniform(-12, 12)
        shape = f"M{-reach:.1f} 0Q0 {bow - 3.2:.1f} {reach:.1f} 0Q0 {bow + 3.2:.1f} {-reach:.1f} 0Z"
        return move(shift, offset, move(0, 1.6, path(shape, INK, opacity=0.7)), path(shape, WHITE, opacity=0.92), rotate=chance.uniform(-6, 6))

    return move(x, y, ellipse(0, -3, 52, 26, radial((WHITE, 0.2), (WHITE, 0))),
                (gouge(offset, chance.uniform(24, 54)) for offset in (-10, 0, 10)),
                line(-14, -20, 10, 18, WHITE, 1, opacity=0.55), rotate=chance.choice((-52, -35, -20, 28, 46)))


background("PhoneClean_BG.png", desk(
    "day", at(150, 150, pencil_pot()), at(250, 96, standing("tangerine", 0, 0, 64)),
    at(1074, 160, vase_of("tulip", 230))), room_light(0.18))

cutout("PhoneClean_Phone.png", 610, 440, 470, 590,
       at(X, Y, box(0, 0, W + 2, H + 2, linear(mix(NIGHT, SLATE, 0.45), NIGHT, angle=160))), on_screen(sheen(-W / 2, -H / 2, W, H, 0.06)),
       handset(move(x - X, Y - y, circle(0, 0, 15, BLUSH, fill_opacity=0.4, stroke=ROSE, stroke_width=1.6, stroke_dasharray="4 4"))
               for x, y in STICKER_SLOTS))
cutout("PhoneClean_wallpaper.png", 535, 441, 274, 430, on_screen(wallpaper_art(), sheen(-W / 2, -H / 2, W, H, 0.1)))

cutout("PhoneClean_Dust1.png", 599, 444, 432, 560, on_phone(
    blur(9, scatter(-140, -250, 280, 510, 11, lambda x, y, chance: ellipse(x, y, chance.uniform(30, 60), chance.uniform(20, 40), MUD, opacity=0.45), seed=5)),
    scatter(-105, -180, 210, 360, 6, fingerprint, seed=8),
    solid(scatter(-125, -245, 250, 500, 10, lambda x, y, chance: splat(x, y, chance.uniform(14, 36), mix(MUD, WALNUT, chance.random()), chance), seed=3),
          depth=3, shine=0.25)))
cutout("PhoneClean_Dust2.png", 581, 478, 396, 624, on_phone(box(0, 0, 300, 560, MINT, opacity=0.25)),
       at(X, Y, shadowed(scatter(-104, -228, 208, 460, 22, foam, seed=2), dy=2, soft=2, colour=TEAL)))
cutout("PhoneClean_Dust3.png", 606, 459, 416, 460, on_screen(scatter(-92, -178, 184, 356, 8, scratch)))
cutout("PhoneClean_Dust4.png", 585, 480, 404, 628,
       on_phone(blur(5, scatter(-130, -230, 260, 470, 7, lambda x, y, chance: ellipse(x, y, 62, 44, SKY, opacity=0.3), seed=4))),
       at(X, Y, scatter(-124, -228, 248, 470, 36, droplet, seed=6)))

# It never gets beyond half its opacity, so it is drawn thick.
_SWIRL = curve((side * 84, y) for side, y in zip((-1, 1) * 5, spread(-170, 170, 9)))
cutout("PhoneClean_CreamOnPhone.png", 537, 441, 278, 430,
       on_screen(box(0, 0, W, H, CREAM, opacity=0.18), stroke(_SWIRL, BLUSH, 46), stroke(_SWIRL, WHITE, 36)))
cutout("PhoneClean_ScreenGaurd1.png", 536, 441, 276, 430,
       on_screen(box(0, 0, W, H, linear((SKY, 0.3), (AQUA, 0.1))), sheen(-W / 2, -H / 2, W, H, 0.2),
                 box(0, 0, W - 5, H - 5, "none", 8, stroke=WHITE, stroke_width=2, opacity=0.6), sparkle(92, -166, 17), sparkle(70, -138, 8)))
cutout("PhoneClean_ScreenGaurd2.png", 540, 444, 282, 430, on_screen(scatter(-104, -184, 208, 368, 15, air_bubble, seed=4)))
