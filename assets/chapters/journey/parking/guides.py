"""Albert's car, what shows him the way through the car park, and his horn."""

from chapters.journey.cars import TYRE, brake_glow, from_above, from_the_side, headlight_beams
from chapters.journey.parking.car_park import ASPHALT, CAR_PARK, KERB
from kit import *

sprite("P13_PlayerCar.png", 70, 150, from_above())
sprite("P13_PlayerCar_Tire.png", 10, 24, box(0, 0, 9, 22, rounded(TYRE), 4))
sprite("P13_PlayerCar_Front-Light.png", 100, 140, move(0, 4, headlight_beams()))
sprite("P13_PlayerCar_Back-Light.png", 90, 60, move(-5, -10, brake_glow()))

# The controls, which the game keeps off screen.
for _control, _turn in (("Stearing_L", -90), ("Stearing_R", 90), ("Back", 180), ("Forward", 0)):
    sprite(f"P13_ButtonCar{_control}.png", 100, 100,
           shadowed(circle(0, 0, 40, ball(TEAL), stroke=CREAM, stroke_width=4)),
           move(0, 0, stroke("M-18 9L0-11L18 9", CREAM, 9), rotate=_turn))

# Never seen: their sizes are what counts. The way is blocked by bars twice as thick. One move of a finger
# takes the car 75 at most, so a checkpoint as large as that could never be overshot.
sprite("DummyCarParking.png", 10, 412, box(0, 0, 10, 412, stripes(GOLD, INK, 20, 45)))
sprite("Setting_Camera.png", 48, 48, round_button(48, TEAL, icon("camera")))

SPACE = (213.49, 614.62)
BAY = at(SPACE[0] - 5, SPACE[1],
         shadowed(box(0, 0, 172, 96, linear(mix(LEAF, MINT), LEAF, angle=90), 12, stroke=WHITE, stroke_width=5),
                  dy=0, soft=5, opacity=0.9, colour=BUTTER),
         box(0, 0, 154, 78, "none", 6, stroke=WHITE, stroke_width=2, stroke_dasharray="8 6", opacity=0.8),
         text("P", -52, 0, 46, WHITE), heart(56, 0, 30, WHITE))
cutout("P13_ButtonCarParkingspace.png", *SPACE, 212, 126, BAY)

# Where the car's centre goes, from its nose at the start to the mouth of the bay.
CORNERS = ((328, 342), (708, 342), (708, 633))
CHEVRONS = ([(328, y, 0) for y in (250, 290)] + [(x, 342, 90) for x in spread(384, 654, 7)]
            + [(708, y, 0) for y in spread(398, 578, 5)] + [(x, 633, -90) for x in spread(652, 334, 8)])
_WAY = "M328 226V342H708V633H326"
TRACE = join(on_board(stroke(_WAY, BUTTER, 46), stroke(_WAY, mix(ASPHALT, NIGHT, 0.3), 41)),
             (at(x, y, stroke("M-12 6L0-6L12 6", BUTTER, 7), rotate=turn) for x, y, turn in CHEVRONS),
             (at(x, y, circle(0, 0, 24, GOLD, stroke=CREAM, stroke_width=4), heart(0, 1, 26, CREAM)) for x, y in CORNERS))
cutout("ParkingViewTraceLine.png", 506.01, 420.94, 470, 490, TRACE)

# A copy of the car park, which hides the real car while its double drives the way. Only the tarmac is dimmed,
# so the copy's edges do not show on a wider screen.
cutout("CarParkHint.png", 512, 384, 1024, 768, CAR_PARK,
       cut(on_board(polygon(KERB, "none", stroke=WHITE, stroke_width=14)), on_board(polygon(KERB, NIGHT, opacity=0.42))),
       shadowed(BAY, TRACE, dy=0, soft=9, opacity=0.45, colour=BUTTER),
       at(722, 108, panel(520, 160, TEAL), text("Drag the car along the arrows\ninto the green space.", 0, 7, 27, TEAL),
          move(0, -74, banner(390, 62, "Watch how to park"))))

# The car is out of sight, down the street to the left.
_BURST = [(1.2 * x, y) for x, y in (polar(122 - 26 * (i % 2) - 5 * (i % 3), 360 * i / 28) for i in range(28))]
sprite("P13_HornBlow.png", 400, 300,
       shadowed(outlined(polygon([(-90, 30), (-184, 132), (-40, 70)], GOLD, 3), polygon(_BURST, radial(WHITE, BUTTER, GOLD), 3))),
       move(0, 70, from_the_side(), scale=0.19, flip=True),
       (stroke(f"M{80 + 10 * i} {36 - 6 * i}q{7 + 4 * i} {9 + 6 * i} 0 {18 + 12 * i}", BERRY, 4) for i in range(3)),
       move(0, -36, title("BEEP!", 54, RED), rotate=-7))
