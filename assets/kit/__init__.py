"""The drawing kit: `from kit import *` gives a chapter everything it draws with.

A drawing is a string of SVG with y down; drawings add up with +, and wherever one is taken, lists
and generators of them will do (None is skipped). Light falls from the upper left.
"""

from pack import particles, picture

from .board import *
from .effects import *
from .furniture import *
from .ornaments import *
from .outdoors import *
from .palette import *
from .rooms import *
from .shapes import *
from .ui import *
