"""The list of everything the sources have declared."""

import functools
import hashlib
import sys
from pathlib import Path
from typing import Callable, NamedTuple

from .errors import PackError


class Job(NamedTuple):
    names: tuple
    key: str  # changes whenever the files would
    make: Callable
    source: Path


jobs = []
_by_name = {}


def digest(data):
    return hashlib.sha1(data.encode() if isinstance(data, str) else data).hexdigest()


@functools.cache
def file_digest(path):
    return digest(Path(path).read_bytes())


def declare(names, recipe, make, source=None):
    """Declares one file, or several that are made together.

    `make(folder)` writes the named files into an empty folder (a Path; anything else it leaves
    there is thrown away). It is called on a worker thread, and only when `recipe` or the module
    that defines `make` has changed. `recipe` is any value whose repr() is the same on every run:
    strings, numbers, and lists, tuples, dicts or dataclasses of them.
    """
    names = (names,) if isinstance(names, str) else tuple(names)
    source = source or _declaring_file()
    maker = getattr(make, "func", make).__code__.co_filename
    job = Job(names, digest(f"{file_digest(maker)} {names} {recipe!r}"), make, source)
    for name in names:
        if Path(name).name != name or name in ("", ".."):
            raise PackError(f"{name}: not a plain file name (in {source})")
        if name in _by_name:
            raise PackError(f"{name}: declared twice, in {_by_name[name].source} and {source}")
        _by_name[name] = job
    jobs.append(job)


def _declaring_file():
    """The module whose top level is running, however many helpers the call came through."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>" and frame.f_back:
        frame = frame.f_back
    return Path(frame.f_code.co_filename)
