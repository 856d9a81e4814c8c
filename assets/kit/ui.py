"""Panels, cards and buttons, each drawn about its centre. `w` and `h` include the shadow, so
sprite(name, w, h, panel(w, h)) clips nothing."""

from .effects import *
from .palette import *
from .shapes import *


def panel(w, h, colour=ROSE, face=CREAM, r=34, border=11, stitched=True):
    """A stitched cream board in a coloured frame: the ground for text and for trays of tools."""
    w, h = w - 14, h - 16
    inner_w, inner_h, inner_r = w - 2 * border, h - 2 * border, max(4, r - border)
    return move(0, -2, shadowed(box(0, 0, w, h, WHITE, r), dy=4, soft=2.5, opacity=0.35),
                solid(box(0, 0, w - 5, h - 5, soft(colour), r - 2), depth=3),
                box(0, 0, inner_w, inner_h, darken(colour, 0.18), inner_r),
                box(0, 1, inner_w - 3, inner_h - 4, linear(lighten(face, 0.6), face), inner_r - 1),
                stitched and box(0, 1, inner_w - 16, inner_h - 17, "none", max(3, inner_r - 7),
                                 stroke=mix(colour, face, 0.5), stroke_width=2, stroke_dasharray="7 7"))


def card(w, h, *art, colour=BLUSH, r=20):
    """A thumbnail tile; `art` is drawn about its centre and trimmed to its face."""
    face = box(0, 0, w - 18, h - 20, radial(lighten(colour, 0.85), lighten(colour, 0.15), r=0.75), r - 5)
    return move(0, -1.5, shadowed(box(0, 0, w - 8, h - 10, WHITE, r), dy=3, soft=1.6, opacity=0.4), face,
                art and clip(face, art))


def pill_button(w, h, colour=ROSE, label=None, r=None):
    """A glossy button; without a label the game can letter it."""
    w, h = w - 8, h - 10
    r, rim = r or h / 2, max(3, min(w, h) / 20)
    inner_w, inner_h = w - 2 * rim, h - 2 * rim
    return move(0, -2, shadowed(box(0, 0, w, h, linear(WHITE, CREAM), r), dy=3, soft=1.8, opacity=0.42),
                box(0, 0, inner_w, inner_h, darken(colour, 0.27), r - rim),
                box(0, -rim / 2, inner_w - 1, inner_h - rim, linear(lighten(colour, 0.28), colour, darken(colour, 0.06)), r - rim),
                box(0, -0.22 * inner_h, inner_w - 0.36 * inner_h, 0.44 * inner_h, linear((WHITE, 0.5), (WHITE, 0.04)), r),
                label and text(label, 0, -1, 0.44 * h, WHITE, edge=darken(colour, 0.32)))


def round_button(size, colour=ROSE, *face):
    """A glossy disc. `face`, such as icon("home"), is drawn for a button of size 100."""
    return pill_button(size - 2, size, colour) + move(
        0, -3, face and shadowed(face, dy=2.5, soft=0.6, opacity=0.75, colour=darken(colour, 0.45)), scale=size / 100)


_SPEAKER = "M-21-7H-13L-2-17V17L-13 7H-21Z"
_MICROPHONE = "M-5-16a5 5 0 0 1 10 0V-2a5 5 0 0 1-10 0Z"
_ICONS = {  # name: (filled path, stroked path, stroke width)
    "play": ("M-10-17L19 0L-10 17Z", "", 0),
    "next": ("M2-17L21 0L2 17V6H-18V-6H2Z", "", 0),
    "tick": ("", "M-18 1L-6 14L19-13", 11),
    "cross": ("", "M-14-14L14 14M14-14L-14 14", 10),
    "menu": ("", "M-17-14H17M-17 0H17M-17 14H17", 8),
    "pause": ("", "M-9-14V14M9-14V14", 11),
    "skip": ("M-19-13L-1 0L-19 13ZM3-13L21 0L3 13Z", "", 0),
    "chevron": ("", "M-6-16L10 0L-6 16", 11),
    "home": ("M0-20L22 0H15V17H7V4H-7V17H-15V0H-22Z", "", 0),
    "replay": ("M19-19V-4H4Z", "M12-11A16.5 16.5 0 1 0 14 9", 8),
    "sound": (_SPEAKER, "M7-7Q12 0 7 7M15-14Q25 0 15 14", 4.5),
    "mute": (_SPEAKER, "M9-7L22 7M22-7L9 7", 5),
    "microphone": (_MICROPHONE, "M-15-3a15 15 0 0 0 30 0M0 13V21M-8 22H8", 4.5),
    "camera": ("M-21-10H-11L-7-16H7L11-10H21V15H-21ZM0-9a11 11 0 1 0 .01 0Z", "M0 2h.01", 9),
    "share": ("", "M13-14L-13 0L13 14M13-17a3 3 0 1 0 .01 0M-13-3a3 3 0 1 0 .01 0M13 11a3 3 0 1 0 .01 0", 6),
    "download": ("M-12-2H12L0 10Z", "M0-19V0M-18 12V20H18V12", 6),
}


def icon(name, colour=WHITE, **more):
    """A symbol about 46 across, from the table above. Takes move()'s keywords."""
    filled, stroked, width = _ICONS[name]
    return move(0, 0, filled and path(filled, colour, stroke=colour, stroke_width=5, stroke_linejoin="round", fill_rule="evenodd"),
                stroked and stroke(stroked, colour, width), **more)


def title(words, size, colour=ROSE):
    """Display lettering with a white border and a shadow, for headings and logos."""
    return (shadowed(text(words, 0, size / 30, size, WHITE, edge=WHITE, edge_width=size / 3.6), dy=size / 16, soft=size / 26, opacity=0.4)
            + text(words, 0, size / 18, size, darken(colour, 0.35), edge=darken(colour, 0.35), edge_width=size / 22)
            + text(words, 0, 0, size, linear(lighten(colour, 0.4), colour, darken(colour, 0.06))))


def banner(w, h, words=None, colour=BERRY):
    """A ribbon with forked tails."""
    x, y = w / 2 - 3, h / 2 - 4
    body = x - 0.55 * h
    return join(mirrored(polygon([(body - 20, -0.5 * y), (x, -0.5 * y), (x - 0.22 * h, 0.25 * y), (x, y), (body - 20, y)], darken(colour, 0.16), 2),
                         polygon([(body - 22, y + 2), (body, 0.55 * y), (body - 22, 0.55 * y)], darken(colour, 0.45))),
                block(-body, -y, 2 * body, 1.6 * y, colour, 6), words and text(words, 0, -0.24 * y, 0.46 * h, WHITE))


def speech_bubble(w, h, tail=-0.25, colour=WHITE):
    """`tail` is where along the bottom it points from, -0.5 to 0.5."""
    x, bottom = tail * w, h / 2 - 30
    return shadowed(outlined(rect(8 - w / 2, 7 - h / 2, w - 16, h - 37, colour, 28),
                             polygon([(x - 14, bottom - 4), (x + 14, bottom - 4), (x + 40 * tail, bottom + 17)], colour, 2),
                             colour=BLUSH, width=3), dy=3, soft=2)


def rays(r, count=14, colour=WHITE, opacity=0.5):
    """A sunburst that fades outwards."""
    d = "".join("M0 0L{:.1f} {:.1f}A{r} {r} 0 0 1 {:.1f} {:.1f}Z".format(
        *polar(r, 360 * i / count), *polar(r, 360 * (i + 0.5) / count), r=r) for i in range(count))
    return path(d, radial((colour, opacity), (colour, 0)))
