"""Who the two are: their measurements, colouring and wardrobes."""

from dataclasses import dataclass, replace
from pathlib import Path

from pack.parts import Drawing, part


@dataclass(frozen=True)
class Outfit:
    """Each piece is the id of a part in the character's sheet, or a Drawing of one's own."""

    torso: object  # "<id>-behind" is its back view
    arm: object
    forearm: object
    shoe: object
    skirt: object = None  # over the legs; "<id>-seated" is its lap
    seat: object = None  # under the legs
    recolour: tuple = ()  # (old, new) pairs


@dataclass(frozen=True)
class Colouring:
    skin: str
    skin_edge: str
    iris: tuple  # dark, light
    lash: str
    brow: str
    lip: str
    made_up: bool  # long lashes and coloured lips and lids
    lid: str = "#f0a39c"


@dataclass(frozen=True)
class Character:
    name: str
    size: float  # of gestures, which are written for Maria
    waist: float  # its height; the next three are measured from it
    shoulder: tuple
    hip: tuple
    neck: float
    head_scale: float
    arm: tuple  # upper, lower
    leg: tuple
    stance: float  # from the centre line to each ankle
    hand_scale: tuple
    long_hair: bool
    colouring: Colouring
    outfit: Outfit

    @property
    def ankle(self):
        return self.waist + self.hip[1] - sum(self.leg)

    def part(self, piece, variant="", recolour=()):
        if piece is None or isinstance(piece, Drawing):
            return piece
        return part(Path(__file__).with_name(f"{self.name}.parts.svg"), piece + variant, recolour)

    def coloured(self, **changes):
        """The same person with some of the Colouring changed."""
        return replace(self, colouring=replace(self.colouring, **changes))

    def wearing(self, outfit=None, **changes):
        """The same person in another outfit, or with some pieces of it changed."""
        return replace(self, outfit=replace(outfit or self.outfit, **changes))


MARIA = Character(
    "maria", size=1, waist=385, shoulder=(40, 88), hip=(19, -50), neck=132, head_scale=0.99,
    arm=(88, 78), leg=(150, 151), stance=17, hand_scale=(1, 1), long_hair=True,
    colouring=Colouring("#fbd5ba", "#e2a184", ("#0b4f5e", "#3cc0b4"), "#40202a", "#6a3222", "#e8607f", True),
    outfit=Outfit("blouse", "puff-sleeve", "forearm", "shoe", skirt="skirt"))

ALBERT = Character(
    "albert", size=1.22, waist=420, shoulder=(52, 133), hip=(24, -48), neck=183, head_scale=1.02,
    arm=(104, 94), leg=(167, 169), stance=31, hand_scale=(1.32, 1.2), long_hair=False,
    colouring=Colouring("#f4c59f", "#d2926c", ("#46261a", "#b9793a"), "#35201f", "#3f2824", "#a85a48", False),
    outfit=Outfit("shirt", "sleeve", "rolled-sleeve", "sneaker", seat="seat"))

EVENING_DRESS = Outfit("bodice", "petal-sleeve", "forearm", "slipper", skirt="gown")
EVENING_JACKET = Outfit("jacket", "jacket-sleeve", "jacket-cuff", "brogue", seat="seat", recolour=(
    ("#34436f", "#332c47"), ("#465a8c", "#453c5e"), ("#3d4f7f", "#3c3453"), ("#3f5182", "#3c3453"),
    ("#2b375d", "#282138"), ("#8399c9", "#4d4468")))

MARIA_EVENING = MARIA.wearing(EVENING_DRESS)
ALBERT_EVENING = ALBERT.wearing(EVENING_JACKET)
