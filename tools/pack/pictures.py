"""Pictures: SVG, rasterised to PNG."""

from . import faces, packages, props, svg
from .errors import PackError, run
from .registry import declare, file_digest


def picture(name, width, height, *body):
    """Declares a PNG of that size in pixels, drawn by SVG fragments (origin top left, y down).

    Where the game asks for a ".jpg", the file is a PNG all the same: pictures are read by content.
    """
    if not name.endswith((".png", ".jpg")):
        raise PackError(f"{name}: a picture's name ends in .png or .jpg")
    width, height, body = round(width), round(height), _join(body)
    declare(name, (width, height, body, _prop_version(body)),
            lambda folder: render(width, height, body, folder / name))


def drawing_file(source):
    """Declares Name.png, made from the file Name.svg."""
    name, text = source.with_suffix(".png").name, source.read_text(encoding="utf-8")
    declare(name, (text, _prop_version(text)), lambda folder: _rasterise(text, folder / name), source)


def render(width, height, body, target):
    """Writes an SVG fragment to a PNG file at once. For use inside a `make`."""
    _rasterise(svg.document(width, height, body), target)


def _join(parts):
    return parts if isinstance(parts, str) else "".join(_join(part) for part in parts if part)


def _prop_version(text):
    return (packages.version(), file_digest(props.__file__)) if '"prop:' in text else None


def _rasterise(text, target):
    run("rsvg-convert", "--unlimited", "--output", target, input=props.expand(text),
        env={"FONTCONFIG_FILE": str(faces.CONFIG)})
