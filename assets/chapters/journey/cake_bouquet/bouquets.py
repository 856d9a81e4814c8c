"""Nine bouquets. No two share a flower or a paper, so that they differ even on the offer board."""

from kit import *


def rose(colour):
    deep = darken(colour, 0.3)
    return join(around(6, circle(0, -12, 12, darken(colour, 0.12))), circle(0, 0, 17, ball(colour)),
                stroke("M1 0q-5-3-1-6q8-2 8 6q-2 9-11 7q-10-4-7-15M-13 8q10 11 23 2M-3-13q12-3 17 8", deep, 2))


def rayed(petals, colour, eye, eye_radius, width):
    def ring(tone):
        return around(petals, ellipse(0, -15, width, 10, tone))
    return join(move(0, 0, ring(darken(colour, 0.16)), rotate=180 / petals), ring(colour), circle(0, 0, eye_radius, ball(eye)))


def tulip(colour):
    return join(ellipse(0, -4, 11, 21, darken(colour, 0.2)),
                mirrored(path("M-4 22C22 22 22-4 16-22C2-14-8 4-4 22Z", soft(colour), stroke=darken(colour, 0.12), stroke_width=1)))


def spike(colour):
    return join(mirrored(ellipse(3 + y / 14 + 3, y, 6, 5, tone))
                for y, tone in zip(spread(20, -32, 8), (colour, lighten(colour, 0.3)) * 4))


def cluster(colour):
    return circle(0, 0, 22, darken(colour, 0.2)) + join(
        flower(*polar(r, angle), 10, lighten(colour, 0.3 * (angle % 120 > 0)), WHITE)
        for r, angle in (*((16, 60 * i) for i in range(6)), (0, 60)))


def lily(colour):
    return join(around(6, move(0, 0, leaf(30, colour, 0.42))), star(0, 0, 12, BUTTER, 6, 0.4), around(6, circle(0, -9, 1.6, WALNUT)))


def blossom(colour):
    return join(around(5, heart(0, -13, 22, soft(colour))), around(5, line(0, 0, 0, -9, ROSE, 1.5)), circle(0, 0, 4, ROSE))


# Where the heads sit, from back to front.
DOME = ((-24, -232), (22, -234), (-52, -198), (52, -198), (0, -200), (-32, -164), (32, -164), (0, -148))


def bouquet(heads, paper, ribbon, paint=None):
    """Stands on the end of its stems, 176 wide and 280 high."""
    collar = polygon([(0, -70), (-82, -186), (-74, -232), (-48, -236), (-32, -266), (0, -256), (32, -266), (48, -236),
                      (74, -232), (82, -186)], darken(paper, 0.1), 4)
    greens = (move(0, -150, move(0, -52, leaf(62, tone, 0.3)), rotate=angle, scale=(1, 1 - abs(angle) / 330))
              for angle, tone in ((-62, PINE), (62, PINE), (-36, LEAF), (36, LEAF), (0, PINE)))
    flowers = (move(x, y, heads[i % len(heads)], rotate=x / 2.6, scale=1.08) for i, (x, y) in enumerate(DOME))
    fold = "M-78-176Q-40-128 22-116L13-66H-13Z"
    return join((line(x / 3, -60, x, -5, PINE, 5) for x in (-10, 0, 10)), solid(collar, depth=4), greens,
                ellipse(0, -186, 54, 50, darken(PINE, 0.25)), shadowed(flowers, dy=2, soft=2),
                solid(path("M-12-70H12L28-26L12-32L0-22L-12-32L-28-26Z", paint or paper), depth=3),
                move(0, 0, path(fold, darken(paper, 0.14)), flip=True), solid(path(fold, paint or soft(paper)), depth=4),
                move(0, -78, bow(58, ribbon)))


BOUQUETS = (
    bouquet([rose(RED)], CREAM, RED),
    bouquet([rayed(12, "#ffd23c", darken(WALNUT, 0.3), 10, 3.6)], TEAL, GOLD),
    bouquet([tulip(ROSE)], AQUA, ROSE),
    bouquet([spike(mix(LILAC, "#6a3fd0", 0.6))], BUTTER, PLUM),
    bouquet([rayed(10, WHITE, GOLD, 7, 4)], RED, WHITE, dots(RED, WHITE, 22)),
    bouquet([cluster("#4f8fe8")], BLUSH, "#4f8fe8"),
    bouquet([lily("#ff8a2a")], PLUM, "#ff8a2a"),
    bouquet([blossom(lighten(BLUSH, 0.2))], NIGHT, BLUSH),
    bouquet([glossy_heart(0, 0, 44, colour) for colour in (RED, AQUA, GOLD, LILAC, ROSE)], LEAF, GOLD, stripes(LEAF, MINT, 18, 30)),
)
for n, drawing in enumerate(BOUQUETS, 1):
    sprite(f"Bouque_Selection_Item{n}.png", 176, 280, drawing, origin=(0.5, 0))

# A vase is two pictures with the stems between them. The bouquets stand a little to the right of its centre.
VASE = mix(AQUA, WHITE, 0.35)
VASE_BACK = contact_shadow(0, 50, 130) + ellipse(0, -24, 47, 11, VASE) + ellipse(0, -24, 41, 8, darken(TEAL, 0.3))
VASE_FRONT = join(path("M-45-23Q0-9 45-23C60 10 46 36 32 50Q0 58-32 50C-46 36-60 10-45-23Z", rounded(VASE)),
                  stroke("M-45-24Q0-6 45-24", WHITE, 6), heart(0, 20, 30, WHITE), mirrored(circle(28, 16, 4, WHITE)))
sprite("Bouque_Stand1.png", 156, 126, move(9, 0, VASE_BACK))
sprite("Bouque_Stand2.png", 156, 126, move(9, 0, VASE_FRONT))
