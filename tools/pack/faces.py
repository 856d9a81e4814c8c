"""The pack's typefaces, kept apart from the machine's so that lettering is the same anywhere."""

import struct
import zlib
from html import escape
from pathlib import Path

from . import paths
from .errors import PackError

FOLDER = paths.STATE / "fonts"
CONFIG = paths.STATE / "fonts.conf"

_CAPRASIMO = paths.NODE_MODULES / "@fontsource/caprasimo/files/caprasimo-latin-400-normal.woff"
_LIBERATION = [f"Liberation{family}-{style}" for family in ("Sans", "Serif")
               for style in ("Regular", "Bold", "Italic", "BoldItalic")]


def path(face):
    """The TrueType file of "Caprasimo" or a face such as "LiberationSans-Bold"."""
    if face != "Caprasimo" and face not in _LIBERATION:
        raise PackError(f'no typeface "{face}"')
    return FOLDER / f"{face}.ttf"


def install():
    """Gathers the faces and writes a fontconfig file that knows only them."""
    FOLDER.mkdir(parents=True, exist_ok=True)
    _update(path("Caprasimo"), _woff_to_truetype(_CAPRASIMO.read_bytes()))
    for face in _LIBERATION:
        if not path(face).exists():
            _update(path(face), _system_file(face).read_bytes())
    _update(CONFIG, f"<fontconfig><dir>{escape(str(FOLDER))}</dir>"
                    f"<cachedir>{escape(str(paths.STATE / 'font-cache'))}</cachedir>"
                    "</fontconfig>\n".encode())


def _update(file, data):
    if not file.exists() or file.read_bytes() != data:
        partial = file.with_suffix(".partial")
        partial.write_bytes(data)
        partial.replace(file)


def _system_file(face):
    found = sorted(Path("/usr/share/fonts").glob(f"**/{face}.ttf"), key=str)
    if not found:
        raise PackError(f"{face}.ttf is not installed (package fonts-liberation2)")
    return found[-1]  # liberation2 sorts after the older liberation


def _woff_to_truetype(woff):
    """WOFF is TrueType with each table deflated; the rasteriser reads only the latter."""
    flavour, count = struct.unpack_from(">4x4s4xH", woff)
    power = count.bit_length() - 1
    header = struct.pack(">4s4H", flavour, count, 16 << power, power, 16 * count - (16 << power))
    tables = b""
    for index in range(count):
        tag, offset, stored, size, checksum = struct.unpack_from(">4s4I", woff, 44 + 20 * index)
        data = woff[offset:offset + stored]
        header += struct.pack(">4s3I", tag, checksum, 12 + 16 * count + len(tables), size)
        tables += (zlib.decompress(data) if stored < size else data) + bytes(-size % 4)
    return header + tables
