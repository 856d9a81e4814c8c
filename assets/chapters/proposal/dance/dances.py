"""The four dances. Each is two bars of the tune: eight beats in four seconds."""

import kit
from chapters.proposal.duets import *

BEAT = 0.5
SIZE = 0.75


def bounce(time):
    """1 on each beat, 0 between."""
    return (1 + wave(time, BEAT, -BEAT / 4)) / 2


def side_steps(time, stride):
    """Step and close twice to the right, then twice back: (x, lift) of the left foot and of the right."""
    def track(out, back):
        moves = [(ramp(time / BEAT, beat, beat + 1), way) for beats, way in ((out, 1), (back, -1)) for beat in beats]
        return (stride * (sum(done * way for done, way in moves) - 1),
                sum(math.sin(math.pi * done) for done, _ in moves) * 12)

    return track((1, 3), (4, 6)), track((0, 2), (5, 7))


def footwork(feet, who, toes=None, give=0):
    """The legs and hips of one dancer over `feet`, as side_steps gives them; `give` bends the knees.

    Without `toes` the dancer is seen from the front.
    """
    way = -1 if who is ALBERT else 1
    left, right = [(way * x / who.size, lift) for x, lift in feet][::way]
    middle, stance = (left[0] + right[0]) / 2, who.stance / who.size

    def leg(side, x, lift):
        if toes:
            # Left to bend as they will, her knees would show through the gown.
            knee = ((x + middle) / 2 + side * 10, 174 + lift) if who is MARIA else None
            return foot(x + side * stance * 0.8, lift, toe=lift * 1.5, knee=knee, toes=toes)
        return facing_leg(x + side * stance, middle + side * 19, lift, side * give)

    return Pose(hips=(middle, -give - abs(right[0] - left[0]) * 0.04), left_leg=leg(-1, *left), right_leg=leg(1, *right))


def slow_dance(time):
    """In a ballroom hold they step and close across the floor and back."""
    feet = side_steps(time, 62)
    rock = wave(time, 4 * BEAT)
    x = (feet[0][0] + feet[1][0]) / 2
    clasp = x + 212 + 10 * rock, 512 - 24 * rock
    face = LOVING(mouth="grin") if time < 2.5 else LOVING(eyes="closed")
    return couple(
        SIDEWAYS | face(lean=5 + 4 * rock, tilt=2, nod=-0.6,
                        right=reach(x + 10, 404, "flat", aim=-80, elbow=(x - 62, 442), layer="over"))
        | footwork(feet, ALBERT, "left") | his_hand(*clasp, 95, layer="under"),
        SIDEWAYS | face(lean=-6 - 4 * rock, tilt=-2, nod=0.6, flare=0.3,
                        swish=-4 * wave(time, 4) + 3 * wave(time, 2 * BEAT),
                        left=reach(x - 8 + 9 * rock, 508, "flat", aim=150, elbow=(x + 14, 432), flip=True))
        | footwork(feet, MARIA, "left") | her_hand(*clasp, -130, "right"), 122)


def twirl(time):
    """They swing out to arm's length and in again; then she turns twice under his hand."""
    out, up = swell(time, 0, 2, 0.9), swell(time, 1.6, 4, 0.45)
    turned = 2 * math.pi * 2 * min(1, max(0, (time - 2) / 1.75)) - math.pi / 2
    facing, spinning = math.sin(turned), 2 < time < 3.75
    clasp = 6 + 46 * up, 392 + 62 * out + 246 * up
    aim = 50 + 28 * out + 90 * up
    away = 70 * out
    tap = 10 * bounce(time + BEAT / 2)
    his = (PLEASED(turn=-1 + 0.7 * out, gaze="left", twist=0.5 - 0.5 * out, lean=-5 * out + 2 * up, tilt=3, nod=-0.3,
                   right=hand(52 + 136 * out, -106 + 146 * out, "offer" if out > 0.25 else "fist", aim=-55 + 165 * min(1, 2 * out),
                              elbow=(98 + 18 * out, -58 + 46 * out), flip=out > 0.25))
           | footwork(((-away * 1.3, tap * out), (-away * 0.3, 0)), ALBERT, give=1 + 4 * bounce(time)))
    hers = (HAPPY if spinning or out > 0.8 else PLEASED)(
        turn=facing * (1 - 0.8 * out), gaze="left", back=math.cos(turned) < -0.2, twist=abs(facing) * (0.9 - 0.9 * out),
        lean=-7 * out, tilt=-5 * out, swish=7 * out + 6 * up * math.cos(turned), flare=0.3 * out + up,
        right=hand(80 + 108 * out + up * (50 + 50 * abs(math.cos(turned))), -156 + 210 * out + 76 * up, "offer", flip=out > 0.4))
    legs = footwork(((away * 0.3, 0), (away * 1.3, tap * out)), MARIA, "left" if facing < 0 else "right", 1)
    return couple(his | his_hand(*clasp, aim), hers | legs | her_hand(*clasp, aim + 16 * up), 284)


def disco(time):
    """Side by side they point to the sky and the floor, then roll their hands and swing their hips."""
    rolling = swell(time, 1.85, 4, 0.3)
    high = (1 + wave(time, 2 * BEAT, BEAT / 2)) / 2
    hip, roll = wave(time, 2 * BEAT, BEAT / 2), 2 * math.pi * time / BEAT

    def arm(pointing, phase, shape):
        rolled = (12 + 10 * math.cos(roll + phase), -62 + 22 * math.sin(roll + phase), 72, -80)
        x, y, *elbow = (a + (b - a) * rolling for a, b in zip(pointing, rolled))
        return hand(x, y, "fist" if rolling > 0.5 else shape, elbow=tuple(elbow))

    shift, give = -(12 + 8 * rolling) * hip, 7 * bounce(time)
    both = (HAPPY if 2.4 < time < 3.6 else PLEASED)(
        hips=(shift, -2 - give), sway=-4 * hip, lean=(10 * rolling - 6) * hip,
        tilt=-5 * hip, turn=0.5 * hip * (1 - rolling) - 0.8 * rolling, gaze="left" if rolling > 0.5 else "ahead",
        nod=0.5 * hip * (1 - rolling), swish=6 * hip,
        left_leg=facing_leg(-38, shift - 19, 0, -give), right_leg=facing_leg(44, shift + 19, 8 * high, give),
        left=arm((62, -92, 104, -52), 0, "fist"),
        right=arm((30 + 120 * high + 90 * math.sin(math.pi * high), -135 + 255 * high,
                   62 + 38 * high + 30 * math.sin(math.pi * high), -80 + 140 * high), math.pi, "point"))
    return couple(both, both, 270)


def kick_line(time):
    """Hand in hand they hop and kick to either side, and throw up their arms in the second bar."""
    way = wave(time, 4 * BEAT)
    kick = math.sin(math.pi * (time % 1)) ** 2
    hop, up = 12 * (1 - bounce(time)), swell(time, 1.7, 4, 0.5)
    clasp = 2 + 20 * up - 16 * way, 384 + 10 * kick + 222 * up + hop

    def dancer(outwards):
        def leg(side):
            # The kick towards the partner is the smaller one.
            lift = kick * (1 if side > 0 else 0.45) * (side * outwards > 0)
            return foot(side * (24 + 140 * lift), 66 * lift, toe=45 * lift, knee=(side * (22 + 68 * lift), 174 + 22 * lift))

        swing = math.radians(52 + 84 * up + 14 * outwards)
        return (HAPPY if up > 0.5 else PLEASED)(
            step=(0, hop), hips=(-8 * outwards, -2), lean=6 * outwards, tilt=4 * outwards, turn=0.7 * outwards,
            swish=12 * outwards, flare=0.8 * kick, left_leg=leg(-1), right_leg=leg(1),
            right=hand(40 + 160 * math.sin(swing), -160 * math.cos(swing), "open", flip=True))

    return couple(dancer(-way) | his_hand(*clasp, 40 + 100 * up), dancer(way) | her_hand(*clasp, 60 + 80 * up), 316)


duet_skeleton("Dance", {"D1": slow_dance, "D2": twirl}, SIZE, rate=16)
duet_skeleton("Front_Dance", {"D3": disco, "D4": kick_line}, SIZE, rate=16)

THUMBNAILS = ((slow_dance(1), kit.BLUSH, (0, 500), 0.25), (twirl(2.2), kit.SKY, (20, 480), 0.2),
              (disco(0.5), kit.BUTTER, (0, 430), 0.165), (kick_line(2.5), kit.MINT, (0, 390), 0.16))
for number, thumb in enumerate(THUMBNAILS, 1):
    thumbnail(f"DanceView_Panel_Thumb_{number}.png", *thumb)
