"""What the hint layer shows."""

from kit import *

# The tap hint hangs the hand by its top-left corner and the drag hint centres it 50 to the right
# of the point, so the fingertip is in that corner and the picture is about 100 wide and low.
picture("IndicationHand.png", 108, 92, shadowed(outlined(
    prop("backhand-index-pointing-up-light-skin-tone", 53, 44, 104, rotate=-42), width=3.5), dy=3, soft=2, opacity=0.5))

# Pulses between 0.3 and 0.8 of this size.
sprite("Common_Indication_Round.png", 180, 180,
       circle(0, 0, 89, radial((BUTTER, 0, 0.45), (BUTTER, 0.75, 0.8), (GOLD, 0))),
       circle(0, 0, 70, "none", stroke=WHITE, stroke_width=17), circle(0, 0, 70, "none", stroke=ROSE, stroke_width=9),
       circle(0, 0, 50, "none", stroke=WHITE, stroke_width=4, opacity=0.8))

# Points right; turned by 90 it points down at a target 60 below its centre.
sprite("Common_ArrowIndication.png", 100, 84, shadowed(outlined(solid(polygon(
    [(-34, -9), (2, -9), (2, -26), (35, 0), (2, 26), (2, 9), (-34, 9)], linear(BUTTER, GOLD, "#f7922e"), 5), depth=4),
    width=3.5), dy=0, soft=2, opacity=0.7))
