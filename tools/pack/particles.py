"""Particle emitters, written as property lists."""

import plistlib

from .files import text_file

_SOURCE_ALPHA, _ONE_MINUS_SOURCE_ALPHA, _ONE = 770, 771, 1


def particles(name, texture, *, count, life, size, duration=-1, end_size=None, angle=(90, 180),
              speed=0, gravity=(0, 0), area=(0, 0), radial=0, tangential=0, spin=0, end_spin=None,
              colour="#ffffff", end_colour=None, colour_variance=(0, 0, 0, 0), additive=False):
    """Declares an emitter that keeps up to `count` copies of the picture `texture` alive.

    life (seconds), size, end_size (pixels), angle (degrees, 90 is up), speed, radial, tangential,
    spin and end_spin are each a value or (value, variance). `duration` is in seconds, -1 for ever.
    `area` is the half width and half height of the birthplace. Colours are "#rrggbb" or
    "#rrggbbaa"; unless told otherwise a particle keeps its size and spin and fades out.
    """
    values = {
        "emitterType": 0, "maxParticles": count, "duration": float(duration),
        "textureFileName": texture, "blendFuncSource": _SOURCE_ALPHA,
        "blendFuncDestination": _ONE if additive else _ONE_MINUS_SOURCE_ALPHA,
    }
    for first, second, value in (
        ("gravityx", "gravityy", gravity),
        ("sourcePositionVariancex", "sourcePositionVariancey", area),
        ("particleLifespan", "particleLifespanVariance", life),
        ("angle", "angleVariance", angle),
        ("speed", "speedVariance", speed),
        ("radialAcceleration", "radialAccelVariance", radial),
        ("tangentialAcceleration", "tangentialAccelVariance", tangential),
        ("startParticleSize", "startParticleSizeVariance", size),
        ("finishParticleSize", "finishParticleSizeVariance", size if end_size is None else end_size),
        ("rotationStart", "rotationStartVariance", spin),
        ("rotationEnd", "rotationEndVariance", spin if end_spin is None else end_spin),
    ):
        values[first], values[second] = map(float, value if isinstance(value, tuple) else (value, 0))
    for stage, rgba in (("start", colour), ("finish", end_colour or colour[:7] + "00")):
        levels = bytes.fromhex(rgba[1:].ljust(8, "f"))
        for channel, level, variance in zip(("Red", "Green", "Blue", "Alpha"), levels, colour_variance):
            values[f"{stage}Color{channel}"] = round(level / 255, 3)
            values[f"{stage}ColorVariance{channel}"] = float(variance)
    text_file(name, plistlib.dumps(values).decode())
