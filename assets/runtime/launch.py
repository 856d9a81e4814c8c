"""The splash, the loading overlay and the mask between screens."""

import base64

from kit import *
from pack import declare, render


def kindled_heart():
    """The game's emblem: a heart with a flame on it."""
    fire = "M0 0C-40-4-44-42-22-66C-22-52-14-48-10-48C-16-72-2-92 14-102C10-76 40-66 36-34C34-14 20-2 0 0Z"
    return join(glow(0, -40, 95, BUTTER, 0.9),
                shadowed(outlined(move(0, -14, path(fire, linear(GOLD, "#ff7a3c")),
                                       move(1, -2, path(fire, linear(WHITE, BUTTER)), scale=0.58), scale=0.82),
                                  glossy_heart(0, 12, 104, RED), width=7)))


def scroll():
    return stroke("M48 34C100 44 130 -6 176 4C204 12 194 42 172 36C160 32 164 20 173 21", GOLD, 6) + heart(222, 30, 24, ROSE, 18)


def logo():
    """The emblem, the game's name and its ribbon, by their centre; about 630 by 330."""
    return join(move(0, -56, shadowed(outlined(mirrored(scroll()), width=4), dy=3), kindled_heart()),
                move(0, 42, title("Kindleheart", 97, mix(BERRY, RED, 0.45))),
                move(0, 126, banner(400, 60, "A Valentine's Story", TEAL)))


def valentine_ground():
    def drifting(x, y, chance):
        return heart(x, y, chance.uniform(26, 74), WHITE, chance.uniform(-25, 25), opacity=chance.uniform(0.12, 0.3))

    return join(rect(0, 0, WIDTH, HEIGHT, radial(CREAM, BLUSH, mix(ROSE, LILAC, 0.3), centre=(0.5, 0.4), r=0.8)),
                move(640, 270, rays(760, 18, opacity=0.55)), scatter(0, 0, WIDTH, 660, 34, drifting),
                (move(x, y, cloud(w, colour)) for colour, y, w, xs in (
                    (lighten(BLUSH, 0.4), 705, 400, spread(60, 1220, 5)), (WHITE, 765, 380, spread(-60, 1340, 6))) for x in xs))


def unsqueezed(name, *scene):
    """A scene for a screen that is not squeezed: the wide window stretches it back into shape."""
    body = join(scene)

    # Drawn first and narrowed afterwards, because the rasteriser miscentres narrowed lettering.
    def make(folder):
        render(WIDTH, HEIGHT, body, folder / name)
        data = base64.b64encode((folder / name).read_bytes()).decode()
        render(1024, HEIGHT, element("image", width=1024, height=HEIGHT, preserveAspectRatio="none",
                                     href=f"data:image/png;base64,{data}"), folder / name)

    declare(name, body, make)


unsqueezed("Splash.png", valentine_ground(), move(640, 330, logo(), scale=1.45),
           (sparkle(x, y, r) for x, y, r in ((480, 140, 24), (810, 160, 30), (745, 84, 15), (210, 300, 18), (1090, 480, 20))))

unsqueezed("Loading_Bgipad.png", valentine_ground())
sprite("Loading_Loading.png", 130, 130,
       (move(*polar(46, 40 * i), heart(0, 0, 16 + 2 * i, mix(WHITE, BERRY, 0.25 + i / 12), 40 * i)) for i in range(9)))

# The game's name is the same in every language.
for language in ("Arabic", "Chinese(Simplified)", "Dutch", "Engilsi", "French", "German", "Hindi", "Japanese",
                 "Korean", "Russian", "Spanish"):
    sprite(f"Title_{language}.png", 640, 340, move(0, 4, logo(), scale=0.96))

# Wholly clear of the screen at scale 17, so nothing may reach inside the hole.
sprite("SkTransitionRoundFade.png", WIDTH, HEIGHT, cut(
    circle(0, 0, 40, WHITE), box(0, 0, WIDTH, HEIGHT, hearts(BERRY, mix(BERRY, ROSE, 0.4), 96)),
    glow(0, 0, 330, ROSE, 1), around(12, heart(0, -66, 15, BLUSH)), circle(0, 0, 51, CREAM), circle(0, 0, 45, GOLD)))
