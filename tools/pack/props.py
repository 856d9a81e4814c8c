"""The library of ready-made small drawings, placed in any SVG by name:

    <use href="prop:rose" x="10" y="20" width="64" height="64" data-recolour="#f44336=#fff"/>

`data-recolour` holds, separated by spaces, `OLD=NEW` (swap one colour), `OLD~NEW` (move OLD to NEW
and its lighter and darker tones along with it) or `NEW` alone (the whole prop in tones of NEW).
"""

import colorsys
import difflib
import functools
import itertools
import json
import re
import threading

from . import paths
from .errors import PackError

_USE = re.compile(r'<use\b([^>]*\bhref="prop:[^>]*?)(?:/>|>\s*</use>)')
_ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
_COLOUR = re.compile(r'(?<=")#(?:[0-9a-fA-F]{3}){1,2}(?=")')
_ID = re.compile(r'(\bid="|url\(#|href="#)([^")]+)')
_loading = threading.Lock()


@functools.cache
def _read_library():
    data = json.loads((paths.NODE_MODULES / "@iconify-json/noto/icons.json").read_bytes())
    bodies = {name: icon["body"] for name, icon in data["icons"].items()}
    return bodies | {name: bodies[alias["parent"]] for name, alias in data["aliases"].items()}


def library():
    """Every prop's SVG by name, each drawn in a 128 by 128 box."""
    with _loading:
        return _read_library()


def colours(name):
    """The colours a prop is drawn in, in order of first use."""
    return list(dict.fromkeys(_long(colour) for colour in _COLOUR.findall(_body(name))))


def expand(svg):
    """Replaces each reference to a prop with its drawing."""
    serials = itertools.count()
    return _USE.sub(lambda use: _place(dict(_ATTRIBUTE.findall(use[1])), next(serials)), svg)


def _body(name):
    if name not in library():
        close = difflib.get_close_matches(name, library(), 4)
        raise PackError(f'unknown prop "{name}"' + (f" (try {', '.join(close)})" if close else ""))
    return library()[name]


def _place(attributes, serial):
    name = (attributes.pop("href", None) or attributes.pop("xlink:href")).removeprefix("prop:")
    # Two copies in different colours must not share gradients.
    body = _ID.sub(rf"\1\2-{serial}", _body(name))
    if rules := attributes.pop("data-recolour", "").split():
        body = _COLOUR.sub(lambda colour: _recolour(_long(colour[0]), rules), body)
    x, y = (float(attributes.pop(key, 0)) for key in ("x", "y"))
    scale_x, scale_y = (float(attributes.pop(key, 128)) / 128 for key in ("width", "height"))
    rest = "".join(f' {key}="{value}"' for key, value in attributes.items())
    return f'<g{rest}><g transform="matrix({scale_x} 0 0 {scale_y} {x} {y})">{body}</g></g>'


def _recolour(colour, rules):
    hue, light, saturation = _hls(colour)
    for rule in rules:
        if "=" in rule:
            old, new = rule.split("=")
            if _long(old) == colour:
                return new
        elif "~" in rule:
            old, new = map(_hls, rule.split("~"))
            if _related((hue, light, saturation), old):
                return _tone(new, light, old[1])
        else:
            return _tone(_hls(rule), light, 0.56)
    return colour


def _related(a, b):
    """Whether two colours read as tones of one another: both grey, or of much the same hue."""
    greys = [saturation * (1 - abs(2 * light - 1)) < 0.1 for _, light, saturation in (a, b)]
    if any(greys):
        return all(greys) and abs(a[1] - b[1]) < 0.35
    return abs((a[0] - b[0] + 0.5) % 1 - 0.5) < 0.06


def _tone(base, light, pivot):
    """`base`, made as much lighter or darker as `light` is than `pivot`."""
    hue, base_light, saturation = base
    if light > pivot:
        light = base_light + (1 - base_light) * (light - pivot) / (1 - pivot)
    else:
        light = base_light * (0.25 + 0.75 * light / pivot) if pivot else base_light
    return "#" + "".join(f"{round(v * 255):02x}" for v in colorsys.hls_to_rgb(hue, light, saturation))


def _long(colour):
    return (colour if len(colour) == 7 else "#" + "".join(c * 2 for c in colour[1:])).lower()


def _hls(colour):
    return colorsys.rgb_to_hls(*(v / 255 for v in bytes.fromhex(_long(colour)[1:])))
