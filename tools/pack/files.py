"""Files that need no outside tool."""

import shutil

from . import faces, packages
from .registry import declare


def text_file(name, content):
    """Declares a UTF-8 file with this content."""
    declare(name, content, lambda folder: (folder / name).write_text(content, encoding="utf-8"))


def font(name, face):
    """Declares a font file: "Caprasimo" or a face such as "LiberationSans-Bold", under `name`."""
    declare(name, (face, packages.version()),
            lambda folder: shutil.copyfile(faces.path(face), folder / name))
