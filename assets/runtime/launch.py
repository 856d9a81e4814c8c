"""The splash, the loading overlay and the mask between screens."""

import base64

from kit import *
from pack import declare, render


def logo():
    """A heart with a flame in it, over the game's name; about 700 by 400."""
    emblem = (shadowed(heart(0, 0, 216, WHITE), dy=8, soft=6) + glossy_heart(0, 0, 194, ROSE)
              + move(0, 46, flame(88)))
    return move(0, -84, emblem) + move(0, 96, title("Kindleheart", 112))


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


unsqueezed("Splash.png", valentine_ground(), move(640, 350, logo(), scale=1.2),
           text("A Valentine's Story", 640, 584, 38, BERRY),
           (sparkle(x, y, r) for x, y, r in ((450, 170, 24), (835, 215, 30), (790, 110, 15), (405, 290, 14))))

unsqueezed("Loading_Bgipad.png", valentine_ground())
sprite("Loading_Loading.png", 130, 130,
       (move(*polar(46, 40 * i), heart(0, 0, 16 + 2 * i, mix(WHITE, BERRY, 0.25 + i / 12), 40 * i)) for i in range(9)))

# The game's name is the same in every language.
for language in ("Arabic", "Chinese(Simplified)", "Dutch", "Engilsi", "French", "German", "Hindi", "Japanese",
                 "Korean", "Russian", "Spanish"):
    sprite(f"Title_{language}.png", 640, 340, move(0, 14, logo(), scale=0.85))

# Wholly clear of the screen at scale 17, so nothing may reach inside the hole.
sprite("SkTransitionRoundFade.png", WIDTH, HEIGHT, cut(
    circle(0, 0, 40, WHITE), box(0, 0, WIDTH, HEIGHT, hearts(BERRY, mix(BERRY, ROSE, 0.4), 96)),
    glow(0, 0, 330, ROSE, 1), around(12, heart(0, -66, 15, BLUSH)), circle(0, 0, 51, CREAM), circle(0, 0, 45, GOLD)))
