"""Installs the npm packages that hold the props and the display face."""

import shutil

from . import paths
from .errors import run
from .registry import file_digest


def version():
    """Changes whenever the packages do."""
    return file_digest(paths.SOURCES / "package-lock.json")


def install():
    marker = paths.NODE_MODULES / ".installed"
    if marker.exists() and marker.read_text() == version():
        return
    print("assets: fetching props and fonts", flush=True)
    paths.STATE.mkdir(parents=True, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copyfile(paths.SOURCES / name, paths.STATE / name)
    run("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", cwd=paths.STATE)
    marker.write_text(version())
