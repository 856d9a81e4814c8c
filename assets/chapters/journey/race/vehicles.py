"""The player's car and the traffic, with their lights."""

from chapters.journey.cars import *

# name, model, colour, size, and where the game centres the back and front lights on the car's picture
VEHICLES = (
    ("PlayerCar", "albert", ALBERT_RED, (64, 134), (27.51, -10.86), (31.5, 142.88)),
    ("Car1", "bus", AQUA, (78, 246), (35.14, -14), (38.41, 260.54)),
    ("Car2", "mini", MINT, (58, 116), (25.5, -17.03), (26.5, 132.72)),
    ("Car3", "taxi", GOLD, (66, 134), (30.01, -9.03), (34, 144.72)),
    ("Car4", "saloon", "#5b9bea", (64, 134), (28.01, -10.04), (31, 143.71)),
    ("Car5", "lorry", "#ff9d4d", (82, 250), (34.01, -18.94), (42.99, 266.59)),
    ("Car6", "estate", LEAF, (64, 136), (28.51, -14.02), (30.5, 146.71)),
)

for name, model, colour, (w, h), (back_x, back_y), (front_x, front_y) in VEHICLES:
    stem = f"CarRaceView_{name}"
    sprite(f"{stem}.png", w, h, from_above(model, colour, w, h))
    sprite(f"{stem}_BackLight.png", 100, 84, move(w / 2 - back_x, back_y, brake_glow(w)))
    sprite(f"{stem}{'' if name == 'PlayerCar' else '_'}FrontLight.png", 110, 90,
           move(w / 2 - front_x, front_y - h + 3, headlight_beams(w, 54)))
