"""Drawings that know their own extent, and sheets of them kept in "*.parts.svg" files."""

import functools
import math
import re
from typing import NamedTuple
from xml.etree import ElementTree

from .errors import PackError
from .svg import define

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
_REFERENCE = re.compile(r'(?<=url\(#)[\w-]+|(?<=href="#)[\w-]+')
_COLOUR = re.compile(r"#[0-9a-f]{6}\b")
_ROUNDED = '<g stroke-linecap="round" stroke-linejoin="round">{}</g>'


class Drawing(NamedTuple):
    """An SVG fragment (y down) whose origin is its pivot."""

    svg: str
    box: tuple  # left, top, right, bottom


class Affine(NamedTuple):
    """A plane transform, in the order of SVG's matrix()."""

    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    x: float = 0
    y: float = 0

    @staticmethod
    def of(position=(0, 0), degrees=0, scale=(1, 1)):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return Affine(cos * scale[0], sin * scale[0], -sin * scale[1], cos * scale[1], *position)

    def __call__(self, x, y):
        return self.a * x + self.c * y + self.x, self.b * x + self.d * y + self.y

    def __matmul__(self, inner):
        a, b, c, d = self[:4]
        return Affine(a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                      a * inner.c + c * inner.d, b * inner.c + d * inner.d, *self(inner.x, inner.y))

    def inverse(self):
        a, b, c, d, x, y = self
        area = a * d - b * c
        return Affine(d / area, -b / area, -c / area, a / area,
                      (c * y - d * x) / area, (b * x - a * y) / area)


def drawing(svg):
    """Measures a fragment of groups, circles, ellipses and paths (absolute M, L, Q, C and Z)."""
    return Drawing(_ROUNDED.format(svg), _box(ElementTree.fromstring(f"<g>{svg}</g>"), {}))


@functools.cache
def part(sheet, name, recolour=()):
    """The element of a sheet with that id, with each (old, new) colour of `recolour` swapped."""
    elements, swaps = _elements(sheet), dict(recolour)
    if name not in elements:
        raise PackError(f'{sheet}: no part "{name}"')

    def markup(identifier):
        text = ElementTree.tostring(elements[identifier], encoding="unicode").strip()
        text = _COLOUR.sub(lambda old: swaps.get(old[0], old[0]), re.sub(r' id="[^"]*"', "", text))
        return _REFERENCE.sub(lambda used: define(markup(used[0]))[len("url(#"):-1], text)

    return Drawing(_ROUNDED.format(markup(name)), _box(elements[name], elements))


@functools.cache
def _elements(sheet):
    root = ElementTree.parse(sheet).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return {element.get("id"): element for element in root.iter() if element.get("id")}


def _box(element, elements):
    points = list(_outline(element, elements, Affine(), 1))
    return (math.floor(min(x - pad for x, _, pad in points)),
            math.floor(min(y - pad for _, y, pad in points)),
            math.ceil(max(x + pad for x, _, pad in points)),
            math.ceil(max(y + pad for _, y, pad in points)))


def _outline(element, elements, matrix, stroke):
    """Yields (x, y, margin) all round an element. Whatever is clipped is taken to lie inside the rest."""
    if element.get("clip-path"):
        return
    matrix = matrix @ _transform(element.get("transform", ""))
    stroke = float(element.get("stroke-width", stroke))
    points = []
    if element.tag == "path":
        points = _path_points(element.get("d"))
    elif element.tag in ("circle", "ellipse"):
        x, y = (float(element.get(key, 0)) for key in ("cx", "cy"))
        rx, ry = (float(element.get(key) or element.get("r")) for key in ("rx", "ry"))
        points = [(x + rx * i, y + ry * j) for i in (-1, 1) for j in (-1, 1)]
    elif element.tag not in ("g", "use"):
        raise PackError(f"cannot measure a <{element.tag}>")
    for point in points:
        yield *matrix(*point), stroke / 2 + 1
    for child in [elements[element.get("href")[1:]]] if element.tag == "use" else element:
        yield from _outline(child, elements, matrix, stroke)


def _transform(text):
    matrix = Affine()
    for kind, arguments in re.findall(r"(\w+)\(([^)]*)\)", text):
        values = [float(value) for value in re.findall(_NUMBER, arguments)]
        if kind == "translate":
            matrix @= Affine.of(position=(values + [0])[:2])
        elif kind == "scale":
            matrix @= Affine.of(scale=(values * 2)[:2])
        elif kind == "rotate" and len(values) == 1:
            matrix @= Affine.of(degrees=values[0])
        else:
            raise PackError(f"cannot measure through {kind}({arguments})")
    return matrix


def _path_points(data):
    points = []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        if command not in "MLQCZ":
            raise PackError(f'cannot measure the path command "{command}"')
        values = [float(value) for value in re.findall(_NUMBER, arguments)]
        given = list(zip(values[::2], values[1::2]))
        if command in "QC":
            given = [_along([points[-1], *given], step / 8) for step in range(1, 9)]
        points += given
    return points


def _along(controls, t):
    while len(controls) > 1:
        controls = [(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
                    for p, q in zip(controls, controls[1:])]
    return controls[0]
