"""The error that stops a build, and calling outside tools so that they raise it."""

import os
import subprocess


class PackError(Exception):
    """A fault in the sources or a tool, told to the user without a traceback."""


def run(*command, input=None, cwd=None, env=None):
    """Runs a tool and returns its standard output as bytes.

    `input` (text or bytes) is its standard input; `env` adds to its environment.
    """
    command = [str(word) for word in command]
    data = input.encode() if isinstance(input, str) else input or b""
    try:
        result = subprocess.run(command, input=data, cwd=cwd, capture_output=True,
                                env={**os.environ, **(env or {})})
    except FileNotFoundError:
        raise PackError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        said = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise PackError(f"{command[0]} failed with status {result.returncode}: {said[-1000:]}")
    return result.stdout
