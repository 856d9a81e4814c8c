"""The chain lock. The plate's pictures and its collision shapes all come from SLOTS."""

import plistlib

from chapters.dinner.common.fuse_box import screw
from chapters.dinner.door_bell.hall import PAPER, chain
from kit import *
from pack import text_file

PLATE = (580, 410)
START, GOAL = (244, 663), (900, 177)
# Middle lines in board units, level or upright: the way out, then the dead ends.
SLOTS = ((START, (244, 630), (344, 630), (344, 510), (470, 510), (470, 640), (620, 640), (620, 400), (480, 400),
          (480, 290), (760, 290), (760, 440), (900, 440), GOAL),
         ((344, 510), (344, 400), (244, 400), (244, 190), (370, 190)),
         ((620, 550), (760, 550), (760, 650), (900, 650)),
         ((620, 290), (620, 180), (770, 180)))
HALF_SLOT, RAIL, CLIP_RADIUS = 21, 3, 15
CHAMBER = 22  # how much wider the slot is to each side of the goal
PIXELS_PER_METRE = 32
ENAMEL = mix(LILAC, PLUM, 0.45)
# The overlay draws each rail in green and a box round it, a tenth of a metre away, in this colour.
# On a band of the same, the boxes vanish and the rails are an inlaid line.
ORCHID, BAND = "#e54ce5", 5


def channels(half):
    """The slots as (left, bottom, right, top), reaching `half` to each side of their middle lines."""
    runs = [run for slot in SLOTS for run in zip(slot, slot[1:])]
    runs.append([(GOAL[0] + reach, GOAL[1] + reach) for reach in (-CHAMBER, CHAMBER)])
    return [(min(x1, x2) - half, min(y1, y2) - half, max(x1, x2) + half, max(y1, y2) + half) for (x1, y1), (x2, y2) in runs]


def without(boxes, hole):
    """What is left of the boxes, as boxes, when `hole` is taken out."""
    for left, bottom, right, top in boxes:
        x1, y1, x2, y2 = max(left, hole[0]), max(bottom, hole[1]), min(right, hole[2]), min(top, hole[3])
        if x1 >= x2 or y1 >= y2:
            yield left, bottom, right, top
            continue
        pieces = ((left, bottom, x1, top), (x2, bottom, right, top), (x1, bottom, x2, y1), (x1, y2, x2, top))
        yield from (piece for piece in pieces if piece[0] < piece[2] and piece[1] < piece[3])


def rails():
    """Boxes that line the slots and do not overlap. Only these are solid, so the overlay leaves the plate clear."""
    outer, found = channels(HALF_SLOT + RAIL), []
    for index, channel in enumerate(outer):
        boxes = [channel]
        for hole in channels(HALF_SLOT) + outer[:index]:
            boxes = list(without(boxes, hole))
        found += boxes
    return found


def drawn(boxes, paint):
    return on_board(rect(left, bottom, right - left, top - bottom, paint) for left, bottom, right, top in boxes)


def body(density, **shape):
    return {"anchorpoint": "{0.5,0.5}", "fixtures": [{
        "filter_categoryBits": 1, "filter_maskBits": 0xFFFF, "filter_groupIndex": 0, "friction": 0.0,
        "density": density, "restitution": 0.0, "isSensor": 0, **shape}]}


text_file("LockPuzzle.plist", plistlib.dumps({
    "metadata": {"format": 1, "ptm_ratio": PIXELS_PER_METRE},
    "bodies": {
        "RTB_LockPuzzle_BackTransparent": body(0.0, fixture_type="POLYGON", polygons=[
            [f"{{{x - PLATE[0]},{y - PLATE[1]}}}" for x, y in ((left, bottom), (right, bottom), (right, top), (left, top))]
            for left, bottom, right, top in rails()]),
        "Pencil_Brush": body(2.0, fixture_type="CIRCLE", circle={"radius": CLIP_RADIUS, "position": "{0,0}"})},
}).decode())

background("RTB_LockPuzzle_BG.png", rect(0, 0, WIDTH, HEIGHT, soft(BERRY)),
           scatter(270, -60, 1010, 800, 46, lambda x, y, chance: stroke(
               f"M{x:.0f} {y:.0f}q{chance.uniform(-7, 7):.0f} 80 0 {chance.uniform(120, 260):.0f}", darken(BERRY, 0.3), 2, opacity=0.3)),
           move(0, 0, rect(0, 0, 70, 384, wallpaper(PAPER, "sprigs")), scale=2), rect(256, 0, 14, HEIGHT, darken(BERRY, 0.5)),
           shadowed(rect(126, -20, 134, 808, CREAM), dy=0, soft=8), rect(140, 0, 8, HEIGHT, darken(CREAM, 0.08)),
           rect(246, 0, 14, HEIGHT, darken(CREAM, 0.12)), room_light(0.3))

# Both lengths of chain leave the screen below, where they meet.
cutout("RTB_LockPuzzle_Chain.png", 78, 300, 130, 720, at(70, 570, shadowed(
    block(-36, -70, 72, 140, GOLD, 18), screw(0, -48, 9, GOLD), screw(0, 46, 9, GOLD),
    chain([(0, 12), (2, 300), (12, 480), (30, 630)], 1.15), knob(0, 0, r=15), dx=4)))
CLIP = 80
sprite("RTB_LockPuzzle_ChainMove_Clip.png", CLIP, CLIP, shadowed(outlined(circle(0, 0, 29, ball(GOLD)), width=3), dy=3, soft=2),
       circle(0, 0, 22, ball(ROSE)))
# The game puts this picture's centre at (-11, -439) from the clip's lower left corner.
sprite("RTB_LockPuzzle_ChainMove.png", 180, 920, move(11 + CLIP / 2, -439 - CLIP / 2, shadowed(
    chain([(0, 38), (-5, 240), (-24, 480), (-62, 720), (-110, 930)]), dx=4, opacity=0.35)))

cutout("RTB_LockPuzzle_Back.png", *PLATE, 800, 620, at(*PLATE, box(0, 0, 790, 610, darken(NIGHT, 0.35), 30)))
cutout("RTB_LockPuzzle_BackTransparent.png", *PLATE, 800, 620, blur(4, move(6, 9, drawn(rails(), "#000"), opacity=0.6)))

FLOURISH = join(mirrored(stroke("M14 6Q34 16 44 0Q46-12 34-10", GOLD, 3)), glossy_heart(0, 0, 30, ROSE))
cutout("RTB_LockPuzzle_MainImage.png", 575, 414, 880, 700, cut(
    drawn(channels(HALF_SLOT - BAND), WHITE),
    at(575, 414, shadowed(block(-412, -326, 824, 652, GOLD, 44), dy=8, soft=7, opacity=0.45),
       box(0, -2, 792, 616, darken(GOLD, 0.35), 32), box(0, -1, 786, 610, hearts(ENAMEL, lighten(ENAMEL, 0.1), 56), 30),
       box(0, -1, 786, 610, linear((WHITE, 0.14), (WHITE, 0, 0.4), (INK, 0.2)), 30),
       (screw(x, y, 9, GOLD) for x in (-393, 393) for y in (-306, 302))),
    at(*GOAL, glow(0, 0, 100, BUTTER, 0.9)),
    shadowed(drawn(channels(HALF_SLOT + RAIL + BAND + 6), GOLD), dy=3, soft=2), drawn(channels(HALF_SLOT + RAIL + BAND), ORCHID),
    (at(x, y, FLOURISH) for x, y in ((490, 180), (868, 548), (378, 296)))),
    at(*GOAL, glow(0, 0, 56, BUTTER, 0.9), heart(0, 2, 74, WHITE), glossy_heart(0, 2, 62, ROSE), circle(0, -3, 7, INK), polygon([(0, -3), (6, 16), (-6, 16)], INK)))
