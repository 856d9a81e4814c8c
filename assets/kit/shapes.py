"""Shapes, paints and transforms. Extra keywords become SVG attributes: stroke_width=3."""

import math
from html import escape

from pack import define

DISPLAY, SANS, SERIF = "Caprasimo", "Liberation Sans", "Liberation Serif"
_EVERYWHERE = {"x": -5000, "y": -5000, "width": 10000, "height": 10000}


def join(*body):
    """One drawing from many, back to front."""
    return "".join(part if isinstance(part, str) else join(*part) for part in body if part)


def element(tag, *body, **attributes):
    written = "".join(
        f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for key, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(body)}</{tag}>" if body else f"<{tag}{written}/>"


def spread(first, last, count):
    """`count` evenly spaced numbers, ends included; a single one lies midway."""
    if count == 1:
        return [(first + last) / 2]
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def polar(radius, degrees):
    """The point `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


# Shapes

def rect(x, y, w, h, fill, r=0, **more):
    """By its top-left corner; `r` rounds the corners."""
    return element("rect", x=x, y=y, width=w, height=h, rx=min(r, w / 2, h / 2) or None, fill=fill, **more)


def box(x, y, w, h, fill, r=0, **more):
    """A rect by its centre."""
    return rect(x - w / 2, y - h / 2, w, h, fill, r, **more)


def circle(x, y, r, fill, **more):
    return element("circle", cx=x, cy=y, r=r, fill=fill, **more)


def ellipse(x, y, rx, ry, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def path(d, fill, **more):
    return element("path", d=d, fill=fill, **more)


def stroke(d, colour, width=3, **more):
    """A path drawn as a line with round ends."""
    return path(d, "none", **{"stroke": colour, "stroke_width": width, "stroke_linecap": "round",
                              "stroke_linejoin": "round", **more})


def line(x1, y1, x2, y2, colour, width=3, **more):
    return stroke(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", colour, width, **more)


def polygon(points, fill, r=0, **more):
    """`r` rounds the corners, growing the shape by as much."""
    d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"
    rounding = {"stroke": fill, "stroke_width": 2 * r, "stroke_linejoin": "round"} if r else {}
    return path(d, fill, **{**rounding, **more})


def curve(points, closed=False):
    """Path data for a smooth line through the points: for path() or stroke()."""
    points = list(points)
    around = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    d = "M{:.1f} {:.1f}".format(*points[0])
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(around, around[1:], around[2:], around[3:]):
        d += (f"C{bx + (cx - ax) / 6:.1f} {by + (cy - ay) / 6:.1f} "
              f"{cx - (dx - bx) / 6:.1f} {cy - (dy - by) / 6:.1f} {cx:.1f} {cy:.1f}")
    return d + "Z" * closed


def blob(points, fill, **more):
    """A smooth closed shape through the points."""
    return path(curve(points, closed=True), fill, **more)


def heart(x, y, size, fill, rotate=0, **more):
    """A flat heart `size` wide."""
    outline = ("M0-24C5-39 15-44 26-44C41-44 50-32 50-17C50 9 20 31 3 44Q0 46-3 44"
               "C-20 31-50 9-50-17C-50-32-41-44-26-44C-15-44-5-39 0-24Z")
    return move(x, y, path(outline, fill, **more), scale=size / 100, rotate=rotate)


def star(x, y, r, fill, points=5, inner=0.5, **more):
    corners = (polar(0.9 * r * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return polygon([(x + dx, y + dy) for dx, dy in corners], fill, r / 10, **more)


def scallops(x, y, w, r, fill, **more):
    """A frill: half discs of about radius `r` hanging from the line (x, y) to (x + w, y)."""
    count = max(1, round(w / r / 2))
    return path(f"M{x} {y}" + f"a{w / count / 2:.2f} {r} 0 0 0 {w / count:.2f} 0" * count + "Z", fill, **more)


def text(words, x, y, size, fill, font=DISPLAY, anchor="middle", edge=None, edge_width=None, **more):
    """Lettering centred on y; "\\n" breaks lines, `anchor` is start, middle or end."""
    rows = words.split("\n")
    top = y + size * (0.34 - 0.56 * (len(rows) - 1))

    def layer(**paint):
        return join(element("text", escape(row), x=x, y=top + 1.12 * size * i, font_family=font,
                            font_size=size, text_anchor=anchor, **paint, **more)
                    for i, row in enumerate(rows))

    return join(edge and layer(fill=edge, stroke=edge, stroke_width=edge_width or size / 5,
                               stroke_linejoin="round"), layer(fill=fill))


def prop(name, x, y, size, recolour=None, rotate=0, flip=False, **more):
    """A ready-made drawing (`tools/props WORD` finds them) centred on the point, in a `size` square.

    `recolour` is one colour for the whole prop, or {old: new}, which moves each old colour and its
    lighter and darker tones; {"=#f44336": new} swaps that exact colour only.
    """
    if isinstance(recolour, dict):
        recolour = " ".join(f"{old[1:]}={new}" if old[0] == "=" else f"{old}~{new}"
                            for old, new in recolour.items())
    use = element("use", href=f"prop:{name}", x=-size / 2, y=-size / 2, width=size, height=size,
                  data_recolour=recolour)
    return move(x, y, use, rotate=rotate, flip=flip, **more)


# Transforms

def group(*body, **attributes):
    return element("g", body, **attributes)


def move(x, y, *body, scale=1, rotate=0, flip=False, **more):
    """Puts a drawing's origin at the point. `scale` may be (x, y); `rotate` is degrees clockwise."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f})"
    if rotate:
        transform += f" rotate({rotate:.2f})"
    if flip or scale != 1:
        transform += f" scale({-scale_x if flip else scale_x:.4f} {scale_y:.4f})"
    return group(body, transform=transform, **more)


def mirrored(*body, x=0):
    """The drawing and its reflection in the upright line at `x`."""
    body = join(body)
    return body + move(2 * x, 0, body, flip=True)


def around(count, *body):
    """`count` copies turned evenly about the origin."""
    body = join(body)
    return join(move(0, 0, body, rotate=360 * i / count) for i in range(count))


def fade(opacity, *body):
    return group(body, opacity=opacity)


def clip(window, *body):
    """Shows the drawing only where the opaque drawing `window` lies."""
    return group(body, mask=_mask("#000", _flat(1, window)))


def cut(holes, *body):
    """The drawing with the opaque drawing `holes` taken out of it."""
    return group(body, mask=_mask("#fff", _flat(0, holes)))


def _flat(level, body):
    matrix = element("feColorMatrix", values=f"0 0 0 0 {level} " * 3 + "0 0 0 1 0")
    return group(body, filter=define(element("filter", matrix, x=-1, y=-1, width=3, height=3)))


def _mask(ground, body):
    return define(element("mask", element("rect", fill=ground, **_EVERYWHERE), body,
                          maskUnits="userSpaceOnUse", **_EVERYWHERE))


# Paints: use them as any shape's fill.

def _stops(stops):
    for offset, stop in zip(spread(0, 1, len(stops)), stops):
        colour, opacity, offset = (stop, 1, offset) if isinstance(stop, str) else (*stop, offset)[:3]
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def linear(*stops, angle=180):
    """A gradient, top to bottom unless `angle` says otherwise (90: left to right).

    A stop is a colour, (colour, opacity) or (colour, opacity, offset from 0 to 1).
    """
    dx, dy = polar(0.5, angle)
    return define(element("linearGradient", _stops(stops), x1=0.5 - dx, y1=0.5 - dy, x2=0.5 + dx, y2=0.5 + dy))


def radial(*stops, centre=(0.5, 0.5), r=0.5):
    """A gradient from the centre outwards, in fractions of the shape; stops as for linear()."""
    return define(element("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=r))


def pattern(w, h, *tile, rotate=0):
    """A drawing `w` by `h`, repeated."""
    return define(element("pattern", tile, width=w, height=h, patternUnits="userSpaceOnUse",
                          patternTransform=f"rotate({rotate})" if rotate else None))


def stripes(ground, colour, step=64, rotate=0):
    return pattern(step, step, rect(0, 0, step, step, ground), rect(0, 0, step / 2, step, colour), rotate=rotate)


def scattered(ground, motif, step=64):
    """A motif, drawn about its origin, repeated in staggered rows."""
    return pattern(step, step, rect(0, 0, step, step, ground),
                   (move(step * part, step * part, motif) for part in (0.25, 0.75)))


def dots(ground, colour, step=32):
    return scattered(ground, circle(0, 0, step / 9, colour), step)


def hearts(ground, colour, step=64):
    return scattered(ground, heart(0, 0, step / 4, colour), step)


def gingham(ground, colour, step=32):
    return pattern(step, step, rect(0, 0, step, step, ground), rect(0, 0, step / 2, step, colour, opacity=0.45),
                   rect(0, 0, step, step / 2, colour, opacity=0.45))
