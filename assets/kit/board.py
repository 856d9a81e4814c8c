"""From drawings to the game's pictures.

The game places a picture by its centre, in board units: x from -128 to 1152, y from 0 up to 768.
A *scene* is a drawing on the 1280 by 768 canvas that covers the board; at() and on_board() make
one from the numbers in the code, background() and cutout() turn it into pictures.
"""

from pack import picture

from .shapes import *

WIDTH, HEIGHT = 1280, 768
BOARD_LEFT, BOARD_RIGHT = -128, 1152


def to_canvas(x, y):
    return x - BOARD_LEFT, HEIGHT - y


def at(x, y, *body, **more):
    """Puts a drawing's origin, upright, on a board point. Takes move()'s keywords."""
    return move(*to_canvas(x, y), body, **more)


def on_board(*body):
    """Shapes written wholly in board coordinates, y up. (Props and lettering need at().)"""
    return at(0, 0, body, scale=(1, -1))


def background(name, *scene):
    picture(name, WIDTH, HEIGHT, scene)


def cutout(name, x, y, w, h, *scene, anchor=(0.5, 0.5)):
    """The `w` by `h` piece of a scene that falls into place when the game puts it at (x, y)."""
    across, down = to_canvas(x, y)
    picture(name, w, h, move(w * anchor[0] - across, h * (1 - anchor[1]) - down, scene))


def sprite(name, w, h, *body, origin=(0.5, 0.5)):
    """A picture of a drawing made about its origin. origin=(0.5, 0) suits things that stand."""
    picture(name, w, h, move(w * origin[0], h * (1 - origin[1]), body))
