"""Contact sheets: many drawings side by side, labelled, for judging by eye."""

import base64
import struct
from html import escape

from .pictures import render

_WIDTH, _GAP, _CAPTION = 1600, 12, 30
_CHECKS = ('<pattern id="checks" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<path d="M0 0h16v16H0z" fill="#a9a4b5"/><path d="M0 0h8v16h8V8H0z" fill="#b3aebf"/></pattern>')


def png_entry(file):
    """A PNG file as an entry of contact_sheet()."""
    data = file.read_bytes()
    width, height = struct.unpack_from(">2I", data, 16)
    return file.stem, width, height, (f'<image width="{width}" height="{height}" '
                                      f'href="data:image/png;base64,{base64.b64encode(data).decode()}"/>')


def contact_sheet(entries, target, cell):
    """Lays (label, width, height, svg) entries out in rows, each shrunk to fit `cell` pixels."""
    x, y, row_height, body = _GAP, _GAP, 0, ""
    for label, width, height, drawing in sorted(entries, key=lambda e: round(e[2] * _fit(*e[1:3], cell) / 60)):
        scale = _fit(width, height, cell)
        slot = max(width * scale, 6.2 * len(label), 64)
        if x + slot > _WIDTH and x > _GAP:
            x, y, row_height = _GAP, y + row_height + _GAP, 0
        body += (f'<g transform="translate({x:.0f} {y:.0f})" font-family="Liberation Sans" font-size="11">'
                 f'<text y="10" fill="#fff">{escape(label)}</text><text y="23" fill="#aab">{width}×{height}</text>'
                 f'<g transform="translate(0 {_CAPTION})">'
                 f'<rect width="{width * scale}" height="{height * scale}" fill="url(#checks)"/>'
                 f'<g transform="scale({scale})">{drawing}</g></g></g>')
        x, row_height = x + slot + _GAP, max(row_height, height * scale + _CAPTION)
    render(_WIDTH, round(y + row_height + _GAP),
           f'{_CHECKS}<rect width="100%" height="100%" fill="#35303f"/>{body}', target)


def _fit(width, height, cell):
    return min(1, cell / max(width, height))
