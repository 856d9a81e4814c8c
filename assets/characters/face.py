"""Eyes, brows and mouths, drawn from tables. The origin lies between the eyes, y down."""

import functools

from kit.palette import darken
from pack import define
from pack.parts import drawing

EYE_SPACING = 23.5
BROW_HEIGHT = 19.5
MOUTH_DROP = 35

# The upper lid's height, the lower lid's depth, and how far the lid droops at the outer corner.
OPEN_EYES = {"open": (10, 9.3, 0), "wide": (13, 11, 0), "soft": (8.5, 7.4, 0.3), "half": (4.5, 8.6, 0.5),
             "sad": (8, 9.6, 3.5)}
# How far the line of the lashes bows downwards.
SHUT_EYES = {"closed": 9, "happy": -13}
GAZES = {"ahead": (0, 0), "left": (-3.8, 0), "right": (3.8, 0), "up": (-1.5, -3.2), "down": (-1, 3)}

# For the left and the right brow: how far it rises, and by how many degrees its inner end lifts.
BROWS = {"calm": ((0, 0), (0, 0)), "raised": ((4, 4), (4, 4)), "sad": ((0.5, 24), (0.5, 24)),
         "worried": ((3, 19), (3, 19)), "cross": ((-2.5, -15), (-2.5, -15)),
         "puzzled": ((-1.5, -6), (4.5, 8))}

# Half the width, how far the corners lift, and how far the jaw drops (0: the lips are closed).
MOUTHS = {"smile": (12.5, 4.6, 0), "soft": (9, 2.4, 0), "flat": (7, -0.4, 0), "frown": (9.5, -3.6, 0),
          "kiss": (4, 0, 0), "grin": (13, 4.6, 8.5), "laugh": (13.5, 4.5, 14), "ah": (10, 2.5, 11),
          "ee": (11.5, 3, 6), "oh": (5.5, -3, 8), "gasp": (7.5, -5, 13), "wail": (9.5, -5, 7),
          "wince": (10.5, -3, 4.5)}


def _both(right_side):
    return f'{right_side}<g transform="scale(-1,1)">{right_side}</g>'


def _line(path, colour, width, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


@functools.cache
def eyes(colouring, shape="open", gaze="ahead"):
    """Both eyes. `shape` is one of OPEN_EYES or SHUT_EYES, or "wink"."""
    pair = ""
    for side, own in zip((-1, 1), ("open", "happy") if shape == "wink" else (shape, shape)):
        eye = (_shut_eye(colouring, SHUT_EYES[own]) if own in SHUT_EYES
               else _open_eye(colouring, *OPEN_EYES[own], GAZES[gaze], side))
        squash = 1 if colouring.made_up else 0.92
        pair += f'<g transform="scale({side},{squash}) translate({EYE_SPACING},1)">{eye}</g>'
    return drawing(pair)


def eye_outline(top, bottom, droop):
    """The upper lid, the whole opening and the outer corner's height, about the eye's own centre."""
    corner = 0.5 + droop * 0.7
    lid = f"M-12,4 C-12,{4 - top * .8:.2f} -6,{-top} 1,{-top + droop * .3:.2f} C7,{-top + droop * .7:.2f} " \
          f"12,{-top * .55 + droop:.2f} 13.5,{corner:.2f}"
    opening = f"{lid} C13,{bottom * .75:.2f} 7,{bottom} 1,{bottom} C-5,{bottom} -10,{bottom * .85:.2f} -12,4Z"
    return lid, opening, corner


def _open_eye(colouring, top, bottom, droop, gaze, side):
    """The eye on the right of the picture; `side` keeps the gaze and the light from being mirrored."""
    lid, opening, corner = eye_outline(top, bottom, droop)
    dark, light = colouring.iris
    iris = define(f'<linearGradient x2="0" y2="1"><stop offset=".25" stop-color="{dark}"/>'
                  f'<stop offset="1" stop-color="{light}"/></linearGradient>')
    inside = define(f'<clipPath><path d="{opening}"/></clipPath>')
    radius = 8.8 if colouring.made_up else 8
    svg = ""
    if colouring.made_up:
        svg += f'<path d="{lid}Z" transform="translate(.6,-3.6) scale(1.08,1)" fill="{colouring.lid}" opacity=".5"/>'
    svg += (f'<path d="{opening}" fill="#fffdfb"/><g clip-path="{inside}">'
            f'<g transform="scale({side},1) translate({gaze[0]},{gaze[1]})">'
            f'<ellipse rx="{radius}" ry="10.2" fill="{iris}" stroke="{dark}" stroke-width="1"/>'
            '<ellipse cy="-.4" rx="4.3" ry="5.1" fill="#20141f"/>'
            + _line("M-4.5,6 Q0,9 4.5,6", "#fff", 1.6, 0.35) +
            f'<circle cx="-3.2" cy="{max(-4.2, 5 - top)}" r="2.9" fill="#fff"/>'
            '<circle cx="3.8" cy="3.2" r="1.3" fill="#fff" opacity=".9"/></g>'
            + _line(lid, "#4a2a48", 7, 0.16) + "</g>"
            + _line(f"M13.3,{corner + 1:.2f} C12.5,{bottom * .75:.2f} 8,{bottom} 2,{bottom + .2:.2f}",
                    colouring.brow, 0.9, 0.55)
            + _line(f"M-8,{-top - 1.6:.2f} Q1,{-top - 7:.2f} 10,{-top - .8 + droop:.2f}",
                    colouring.skin_edge, 1, 0.8)
            + _line(lid, colouring.lash, 1.7 if colouring.made_up else 2.4))
    if colouring.made_up:
        svg += (f'<path d="{lid} Q17,{corner - 1.5:.2f} 19.5,{corner - 6:.2f} Q16.5,{corner - 4:.2f} '
                f'14.6,{corner - 5:.2f} C11,{-top + droop - 1:.2f} 5,{-top - 2.6:.2f} 0,{-top - 2:.2f} '
                f'C-7,{-top - 1:.2f} -12,{3 - top * .8:.2f} -12,4Z" fill="{colouring.lash}"/>'
                f'<path transform="translate(10,{-top * .62 + droop * .8:.2f})" fill="{colouring.lash}" '
                'd="M0,1 Q5,0 7,-5 Q3,-2 -2,-2Z M-3,-2 Q1,-4 2,-8 Q-1,-5 -5,-4Z"/>')
    return svg


def _shut_eye(colouring, bow):
    level = 3 if bow > 0 else 5
    svg = (f'<path d="M-12,{level} Q1,{level + bow + 2.2} 13.5,{level - 1} Q1,{level + bow - 2.2} -12,{level}Z" '
           f'fill="{colouring.lash}" stroke="{colouring.lash}" stroke-width="1.3"/>')
    if colouring.made_up:
        flicks = "M13,2.4 L17.5,1.5 M10,4.6 L13.5,7.2 M6,6.5 L8,10" if bow > 0 else "M13,3.6 L17.5,2 M10,1 L14,-2"
        svg += _line(flicks, colouring.lash, 1.4)
    return svg


@functools.cache
def brow(colouring):
    """The brow on the right of the picture, about its own middle."""
    path = ("M-10,1.5 C-4,-3 5,-4 13,2.5 C5,-1.4 -3,-.4 -9.5,3.2Z" if colouring.made_up
            else "M-11,-2.6 C-4,-6.6 7,-6 14,2.4 C6,-2 -3,-1.8 -10.5,1.2Z")
    return drawing(f'<path d="{path}" fill="{colouring.brow}" stroke="{colouring.brow}" stroke-width=".9"/>')


@functools.cache
def mouth(colouring, shape="smile"):
    half, lift, drop = MOUTHS[shape]
    svg = _open_mouth(colouring, half, lift, drop) if drop else _closed_mouth(colouring, half, lift)
    lower, width = (0, 1) if colouring.made_up else (4, 1.12)
    return drawing(f'<g transform="translate(0,{MOUTH_DROP + lower}) scale({width},1)">{svg}</g>')


def _bare_lips(colouring, half, lift):
    """A mere line needs a deeper curve than painted lips do, and dimples, to read as a smile."""
    smiling = lift > 3
    half, lift = (half * 1.12, lift * 1.5) if smiling else (half, lift)
    y = -lift / 2
    return (f'<path d="M{-half:.2f},{y:.2f} Q0,{y + 2 * lift - 1.2:.2f} {half:.2f},{y:.2f} Q0,{y + 2 * lift + 1.6:.2f} {-half:.2f},{y:.2f}Z" '
            f'fill="{colouring.lip}" stroke="{colouring.lip}" stroke-width="1.4"/>'
            + _line(f"M-3.5,{5 - y:.2f} Q0,{6.4 - y:.2f} 3.5,{5 - y:.2f}", colouring.skin_edge, 1.5, 0.7)
            + smiling * _both(_line(f"M{half - 1.6:.2f},{y - 1.8:.2f} Q{half + 1:.2f},{y - 1.4:.2f} {half + 2:.2f},{y + 1:.2f}",
                                    colouring.skin_edge, 1.3)))


def _closed_mouth(colouring, half, lift):
    y, middle = -lift / 2, lift / 2
    seam = f"M{-half},{y} Q0,{y + 2 * lift} {half},{y}"
    if not colouring.made_up:
        return _bare_lips(colouring, half, lift)
    return (f'<path d="M{-half},{y} Q{-half * .5},{middle - 2.4} -2.4,{middle - 3.2} L0,{middle - 2.3} '
            f'L2.4,{middle - 3.2} Q{half * .5},{middle - 2.4} {half},{y} C{half * .6},{middle + 7} '
            f'{-half * .6},{middle + 7} {-half},{y}Z" fill="{colouring.lip}"/>'
            + _line(seam, darken(colouring.lip, 0.4), 1.2)
            + _line(f"M-2.4,{middle + 2.4} L.8,{middle + 2.5}", "#fff", 1.2, 0.55))


def _open_mouth(colouring, half, lift, drop):
    y = -lift / 2 - 1 if lift > 0 else drop * 0.35
    top = y + lift * 0.8 if lift > 0 else y + lift * 1.9
    bottom = y + (drop + lift * 0.6) * 1.25
    spread = half * (0.75 if lift > 0 else 1)
    upper = f"M{-half},{y:.2f} C{-spread},{top:.2f} {spread},{top:.2f} {half},{y:.2f}"
    outline = f"{upper} C{spread},{bottom:.2f} {-spread},{bottom:.2f} {-half},{y:.2f}Z"
    inside = define(f'<clipPath><path d="{outline}"/></clipPath>')
    return (_line(outline, colouring.lip, 2.8 if colouring.made_up else 1.6)
            + f'<path d="{outline}" fill="#76233c"/><g clip-path="{inside}">'
            f'<ellipse cy="{y * .25 + bottom * .75 + .5:.2f}" rx="{half * .62:.2f}" ry="{drop * .4:.2f}" fill="#f0808f"/>'
            + _line(upper, "#fffdfb", 5.6 if half > 8 else 3) + "</g>")


@functools.cache
def cheeks():
    glow = define('<radialGradient><stop stop-color="#fb6f87" stop-opacity=".85"/>'
                  '<stop offset="1" stop-color="#fb6f87" stop-opacity="0"/></radialGradient>')
    return drawing(_both(f'<ellipse cx="29" cy="21" rx="15" ry="10.5" fill="{glow}"/>'
                         + _line("M25,19 L23.5,23 M30,19 L28.5,23 M35,19 L33.5,23", "#f0577a", 1, 0.4)))


def _scatter(path, colour, *places):
    return "".join(f'<path d="{path}" fill="{colour}" stroke="#fffaf0" stroke-width="1.2" '
                   f'transform="translate({x},{y}) rotate({angle}) scale({scale})"/>' for x, y, angle, scale in places)


_HEART = "M0,9 C-16,-2 -9,-14 0,-6 C9,-14 16,-2 0,9Z"
_STAR = "M0,-12 Q2,-2 11,0 Q2,2 0,12 Q-2,2 -11,0 Q-2,-2 0,-12Z"
_DROP = "M0,-9 C3,-3 6,0 6,4 C6,11 -6,11 -6,4 C-6,0 -3,-3 0,-9Z"
_PUFF = "M-9,0 C-9,-12 9,-12 9,0 C9,12 -9,12 -9,0Z"

# Small signs of feeling that pop up round the head.
EMOTES = {
    "hearts": _scatter(_HEART, "#f0628c", (-86, -44, -18, 1.25), (-70, -82, -6, 0.8), (86, -62, 18, 1)),
    "sparkles": _scatter(_STAR, "#f7b93e", (-86, -52, 0, 1.2), (-68, -84, 0, 0.7), (84, -72, 0, 1)),
    "sweat": _scatter(_DROP, "#7fd0f2", (-74, -44, 130, 1), (-80, -22, 100, 0.75)),
    "tear": _scatter(_DROP, "#7fd0f2", (-36, 20, 0, 0.62)),
    "thought": _scatter(_PUFF, "#c5a5e0", (-74, -50, 0, 0.45), (-87, -67, 0, 0.7), (-104, -91, 0, 1.1)),
    "alarm": _line("M-72,-46 L-92,-54 M-62,-70 L-78,-86 M-44,-88 L-52,-108", "#f7b93e", 5),
    "idea": '<g transform="translate(-80,-100) rotate(-18)"><circle r="17" fill="#ffd84f"/>'
            '<path d="M-9,12 L-6,23 L6,23 L9,12Z" fill="#ffd84f"/>' + _line("M-5,25 L5,25 M-3,30 L3,30", "#8a93ab", 4.5)
            + _line("M-10,-3 Q-9,-10 -2,-11", "#fff", 3)
            + _line("M-24,0 L-31,0 M24,0 L31,0 M0,-24 L0,-31 M-17,-17 L-22,-22 M17,-17 L22,-22", "#f7b93e", 3) + "</g>",
}


@functools.cache
def emote(name):
    return drawing(EMOTES[name])
