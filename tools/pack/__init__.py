"""Builds the default asset pack. The modules under assets/ declare their files with these."""

from .errors import PackError, run
from .files import font, text_file
from .particles import particles
from .pictures import picture, render
from .registry import declare
from .svg import define, document

__all__ = ["PackError", "declare", "define", "document", "font", "particles", "picture", "render",
           "run", "text_file"]
