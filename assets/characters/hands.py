"""Hands, drawn from a table: the wrist is the origin, the fingers point down, the thumb is on the right."""

import functools

from pack.parts import drawing

_CURLED = ("M-6,17 L-6,23", "M-2,18 L-2,25.5", "M2.2,18 L2.2,26.5", "M6.2,17 L6.2,25.5")
_THUMB_ACROSS = "M4,7 Q9,14 3,20"

# From the little finger to the thumb.
SHAPES = {
    "relaxed": ("M-5.8,18 Q-7.4,27 -5,33", "M-2.2,19 Q-3.6,31 0,38", "M1.8,19 Q1,32 4.4,39.5",
                "M5.4,18 Q6,30 9,36.5", "M4,6 Q10.5,13 12,22.5"),
    "open": ("M-5.8,17 L-13,31", "M-2.2,19 L-6,38.5", "M1.8,19 L2,41", "M5.4,18 L10,38", "M4,7 Q12,11 18,20"),
    "flat": ("M-5.8,18 L-6.6,34", "M-2,19 L-2.4,39.5", "M1.9,19 L1.9,41.5", "M5.6,18 L6.2,39", "M4,6 Q11,13 11.6,23"),
    "offer": ("M-5.8,18 Q-9,26 -9,33", "M-2.2,19 Q-4.6,30 -2.6,38.5", "M1.8,19 Q1,31 4,40",
              "M5.4,18 Q6.6,29 11,36.5", "M4,7 Q12,10 17,18"),
    "fist": (*_CURLED, _THUMB_ACROSS),
    "hold": ("M-6,17 Q-7,25 -4,27", "M-2,18 Q-3,27 0,30", "M2,18 Q1.5,28 5,31", "M6,17 Q7,26 10,28",
             "M4,6 Q12,12 13,22"),
    "point": (*_CURLED[:3], "M5.8,17 L7,41", _THUMB_ACROSS),
    "peace": (*_CURLED[:2], "M1.6,18 L-1.5,41.5", "M5.8,17 L11.5,39.5", _THUMB_ACROSS),
    "thumb": (*_CURLED, "M4,9 Q13,14 22,12.5"),
}

_PALM_SIDES = "M-5.7,0 C-6,6 -8.8,11 -8.3,19 M5.7,0 C6,4 8.6,10 8.2,19"
_PALM = "M-5.3,-1 C-5.6,6 -8.3,11 -7.8,20 Q0,23 7.8,20 C8.2,10 5.6,4 5.3,-1 Q0,-4 -5.3,-1Z"


@functools.cache
def hand_drawing(colouring, shape):
    def digit(path, width):
        return "".join(f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{stroke}"/>'
                       for colour, stroke in ((colouring.skin_edge, width + 1.6), (colouring.skin, width)))

    *fingers, thumb = SHAPES[shape]
    palm = f'<path d="{_PALM}" fill="{colouring.skin}"/>'
    svg = f'<path d="{_PALM_SIDES}" fill="none" stroke="{colouring.skin_edge}"/>'
    svg += "".join(digit(finger, 4) for finger in fingers)
    if thumb == _THUMB_ACROSS:
        return drawing(svg + palm + digit(thumb, 4.8) + f'<circle cx="1.6" cy="6" r="4.2" fill="{colouring.skin}"/>')
    return drawing(svg + digit(thumb, 5) + palm)
