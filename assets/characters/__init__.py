"""Maria and Albert, posed and animated. See docs/characters.md."""

from .cast import ALBERT, MARIA, Character, Outfit
from .motion import clip, flow, skeleton
from .poses import Pose, foot, hand, reach
from .rig import Figure, Prop, locate, portrait, still

__all__ = ["ALBERT", "MARIA", "Character", "Figure", "Outfit", "Pose", "Prop", "clip", "flow", "foot",
           "hand", "locate", "portrait", "reach", "skeleton", "still"]
