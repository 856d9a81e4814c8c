"""Whole SVG documents from fragments that share gradients, clips and filters."""

import re

from .registry import digest

_definitions = {}
_REFERENCE = re.compile(r"#(def[0-9a-f]{12})\b")


def define(element):
    """Keeps a gradient, clip, filter or pattern (written without an id) and returns "url(#id)".

    Any document that uses the reference gets the element. The id comes from the content, so a
    fragment changes whenever something it refers to does.
    """
    name = "def" + digest(element)[:12]
    if name not in _definitions:
        _definitions[name] = re.sub(r"<\w+", rf'\g<0> id="{name}"', element, count=1)
    return f"url(#{name})"


def document(width, height, body):
    """A complete SVG file: `body` on a canvas with y down, with the definitions it needs."""
    used, pending = {}, [body]
    while pending:
        for name in _REFERENCE.findall(pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{"".join(used.values())}</defs>{body}</svg>')
