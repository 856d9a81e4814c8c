"""Light and shade: what turns flat shapes into things."""

import random

from pack import define

from .palette import *
from .shapes import *


def _filtered(body, *steps, margin=0.5):
    return group(body, filter=define(element(
        "filter", steps, x=-margin, y=-margin, width=1 + 2 * margin, height=1 + 2 * margin,
        color_interpolation_filters="sRGB")))


def _coloured(colour, opacity):
    """Filter steps that paint the previous step's silhouette."""
    red, green, blue = (f"0 0 0 0 {level / 255:.3f}" for level in bytes.fromhex(mix(colour, colour)[1:]))
    return element("feColorMatrix", values=f"{red} {green} {blue} 0 0 0 {opacity} 0")


def _over(source):
    return f'<feComposite in="{source}" operator="over"/>'


def blur(amount, *body):
    return _filtered(body, element("feGaussianBlur", stdDeviation=amount), margin=1)


def solid(*body, depth=6, shade=0.2, shine=0.4):
    """Gives any flat drawing the props' look: a shaded lower right and a lit upper-left rim."""
    def rim(dx, dy, colour, opacity, onto, result):
        return (element("feOffset", **{"in": "SourceAlpha"}, dx=dx, dy=dy)
                + element("feGaussianBlur", stdDeviation=depth / 9)
                + '<feComposite in="SourceAlpha" operator="out"/>' + _coloured(colour, opacity)
                + f'<feComposite in2="{onto}" operator="atop" result="{result}"/>')

    return _filtered(body, rim(-0.7 * depth, -depth, "#6a1f45", shade, "SourceGraphic", "shaded"),
                     rim(0.3 * depth, 0.5 * depth, WHITE, shine, "shaded", "lit"), margin=0.25)


def shadowed(*body, dx=0, dy=5, soft=4, opacity=0.28, colour=INK):
    """The drawing over its own soft shadow. With dy=0 and a bright colour, a halo."""
    return _filtered(body, element("feGaussianBlur", stdDeviation=soft), element("feOffset", dx=dx, dy=dy),
                     _coloured(colour, opacity), _over("SourceGraphic"), margin=0.75)


def outlined(*body, colour=WHITE, width=4):
    """The drawing with a rounded border, like a sticker. It marks what can be touched."""
    return _filtered(body, element("feGaussianBlur", stdDeviation=width / 1.7),
                     '<feComponentTransfer><feFuncA type="linear" slope="22" intercept="-0.5"/></feComponentTransfer>',
                     _coloured(colour, 1), _over("SourceGraphic"))


def tinted(colour, amount, *body):
    """The drawing washed with a colour: dusk, grime, or at 1 a silhouette."""
    return _filtered(body, _coloured(colour, amount), '<feComposite in2="SourceGraphic" operator="atop"/>')


def soft(colour, angle=180):
    """A paint: the colour, gently lit from above."""
    return linear(lighten(colour, 0.16), colour, darken(colour, 0.07), angle=angle)


def rounded(colour):
    """A paint for upright cylinders: pots, bottles, legs."""
    return linear(colour, (lighten(colour, 0.35), 1, 0.25), (colour, 1, 0.55), darken(colour, 0.22), angle=90)


def ball(colour):
    """A paint for spheres and cushions."""
    return radial(lighten(colour, 0.42), colour, darken(colour, 0.2), centre=(0.36, 0.3), r=0.8)


def block(x, y, w, h, colour, r=8):
    """A rect with a lit top edge and a shaded underside: the brick that furniture is built of."""
    lip = min(5, h / 5)
    return (rect(x, y, w, h, darken(colour, 0.2), r) + rect(x, y, w, h - lip, lighten(colour, 0.36), r)
            + rect(x, y + lip / 2, w, h - 1.5 * lip, soft(colour), r))


def inset(x, y, w, h, colour, r=6):
    """A panel sunk into a door or wall of that colour."""
    return (rect(x, y + 2, w, h, lighten(colour, 0.45), r) + rect(x, y, w, h, darken(colour, 0.17), r)
            + rect(x + 3, y + 4, w - 4, h - 4, darken(colour, 0.05), r))


def contact_shadow(x, y, w, h=None, opacity=0.35):
    """The soft dark patch under a thing `w` wide."""
    return ellipse(x, y, w / 2, (h or w / 6) / 2, radial((INK, opacity), (INK, 0.7 * opacity, 0.6), (INK, 0)))


def glow(x, y, r, colour=BUTTER, opacity=0.8):
    return circle(x, y, r, radial(*((colour, opacity * part) for part in (1, 0.62, 0.28, 0.08, 0))))


def sparkle(x, y, r, colour=WHITE, **more):
    """A four-pointed glint."""
    return move(x, y, path("M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z", colour),
                scale=r / 10, **more)


def glossy_heart(x, y, size, colour=ROSE, rotate=0):
    return move(x, y, heart(0, 0, 100, ball(colour)), stroke("M-39-16Q-39-31-26-33", WHITE, 7, opacity=0.7),
                circle(-37, -3, 3, WHITE, opacity=0.55), scale=size / 100, rotate=rotate)


def sheen(x, y, w, h, opacity=0.25):
    """Two slanting streaks of light that make a rectangle glass."""
    return join(polygon([(x + w * a, y), (x + w * b, y), (x, y + h * b), (x, y + h * a)], WHITE, opacity=opacity)
                for a, b in ((0.35, 0.62), (0.7, 0.78)))


def scatter(x, y, w, h, count, draw, seed=1):
    """Calls draw(x, y, chance) at `count` evenly strewn points; `chance` is a seeded random.Random."""
    chance = random.Random(seed)
    start, jitter = chance.random(), 0.35 / max(1, count) ** 0.5
    return join(draw(x + w * (i + chance.random()) / count,
                     y + h * ((start + 0.618034 * i + jitter * chance.random()) % 1), chance) for i in range(count))
