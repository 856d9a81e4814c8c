"""Make-up, in the units of Maria's head. Item 0 of a table is how she looks without any."""

from characters import face
from kit import *

from .close_up import *
from .trail import Trail, band, brush, profile

LASH = COLOURING.lash
_SHUT = "M-12,3.4 C-6,10 7,9.6 13.8,1.6"
SHUT_LID = Trail(_SHUT)

# Lenses

LENSES = (COLOURING.iris, ("#173f9c", "#6cc4ff"), ("#1d5a26", "#9bd95a"), ("#46207f", "#c79bff"),
          ("#55260f", "#eaa23e"), ("#39435c", "#c6d2e4"))


def lens(n):
    return irises(*LENSES[n])


# Blush: its colour, and what is dusted over it.

def _freckles(colour):
    return [circle(x, y, 0.5, darken(colour, 0.4), opacity=0.6)
            for x, y in ((-9, -2), (-5, 1), (-2, -3), (2, 0), (6, -3), (-12, 0.5), (5, 2.6))]


def _glitter(_):
    return [sparkle(x, y, r) for x, y, r in ((6, -3, 2.6), (1, 0, 1.4), (9.5, 1, 1.3), (-4, -2, 1))]


BLUSHES = (None,
           ("#fb6f97", lambda colour: [line(x + 0.8, -2, x - 0.8, 2, colour, 0.8, opacity=0.7) for x in (-4, 0, 4)]),
           ("#ff8a55", _freckles),
           ("#f2415a", lambda colour: heart(5, -0.5, 5.4, lighten(colour, 0.1), 14) + heart(-0.5, 2, 3, WHITE, -10)),
           ("#e066b8", _glitter),
           ("#e2764a", lambda _: [star(x, y, r, BUTTER) for x, y, r in ((6, -2.6, 2.6), (0.6, 0.6, 1.7), (7, 3, 1.3))]))


def blush(n):
    colour, dusting = BLUSHES[n]
    return clip(piece("head"), mirrored(move(30, 22, move(0, 0, ellipse(0, 0, 17, 11.5, radial(
        (colour, 0.56), (colour, 0.42), (colour, 0.15), (colour, 0))), rotate=-12), dusting(colour))))


# Eyeshadow, from the inner corner to the outer.

EYESHADOWS = (None, ("#ffc2d4", "#f0628c", "#b82a63"), ("#fff0ae", "#f2b13c", "#a85f24"),
              ("#c5f6ee", "#35bcd0", "#12699c"), ("#ecd0ff", "#a86ae0", "#5e2d96"),
              ("#f6e4dc", "#a8796f", "#4f2f3c"))


def _powder(n, lower_edge):
    inner, middle, outer = EYESHADOWS[n]
    wash = path("M-12.6,4 C-13,-7 -6,-14.4 3,-14.6 C10,-14.8 15,-12.6 19,-8.5 C18,-4 17,0 13.5,3" + lower_edge,
                linear(inner, middle, outer, angle=90), opacity=0.8)
    shimmer = [circle(x, y, r, WHITE, opacity=0.85) for x, y, r in
               ((-3, -12, 0.3), (1, -13, 0.2), (6, -12.6, 0.35), (-7, -9.6, 0.25), (11, -11, 0.25))]
    return blur(1.5, wash) + join(shimmer)


def eyeshadow(n):
    under = blur(0.7, brush("M-2,10 C6,10.4 13,8 15,1", EYESHADOWS[n][1], 0, 1.1, 2, opacity=0.45))
    return both_eyes(cut(path(EYE_OPENING, WHITE), _powder(n, "Z"), under))


def shut_eyeshadow(n):
    """The same powder on closed lids; it leaves their lashes clear."""
    return both_eyes(within("M-20,-22 L26,-22 L26,-3 L13.8,.2 C7,7.8 -6,8.2 -12,2.6 L-20,2Z",
                            _powder(n, "C7,10 -6,10 -12.6,4Z"), blur(1.6, ellipse(-1, -3, 5, 3.4, WHITE, opacity=0.4))))


# Eyeliner

def _lined(colour, *widths):
    width = profile(*widths)
    return band(lambda t: UPPER_LID.beside(t, -0.35), lambda t: UPPER_LID.beside(t, width(t)), colour)


def _wing(colour, x, y, root=0.74):
    (ax, ay), (bx, by) = UPPER_LID.beside(root, 1.6), UPPER_LID.beside(1, -0.3)
    return path(f"M{ax:.2f},{ay:.2f} Q{bx + 1:.2f},{by - 3:.2f} {x},{y} Q{x - 3},{by - 1.4:.2f} {bx:.2f},{by + 0.6:.2f}"
                f"Q{bx - 1:.2f},{ay + 3:.2f} {ax:.2f},{ay:.2f}Z", colour)


def _underlined(colour, *widths):
    width = profile(*widths)
    return band(LOWER_LID, lambda t: LOWER_LID.beside(t, -width(t)), colour)


_BLACK = "#22131f"
EYELINERS = (
    _lined(LASH, 0.1, 1.3, 1.9, 2, 0.8) + _wing(LASH, 17.5, -3, 0.84),
    _lined(_BLACK, 0, 1.2, 1.9, 2.2, 1) + _wing(_BLACK, 21, -6),
    _lined(_BLACK, 0.4, 1.8, 2.8, 3.4, 1.6) + _wing(_BLACK, 22.5, -10, 0.62) + _underlined(_BLACK, 0.5, 0.5, 0.8, 1.3, 1.8)
    + brush("M-11.4,3 L-14.4,6.4", _BLACK, 1.8, 0),
    _lined("#0792b4", 0, 2, 3, 3.4, 1.4) + _wing("#0792b4", 22, -7, 0.66) + _lined(LASH, 0, 0.7, 0.9, 0.9, 0.5)
    + brush("M5,9.2 C11,8 15,3.6 21,.4", "#0792b4", 0, 1.5, 1.3, 0),
    _lined("#7a2ca8", 0.6, 2, 2.8, 3, 1.8) + _wing("#7a2ca8", 19, -4) + _underlined("#9a4cc8", 0.6, 1.1, 1.4, 1.6, 1.8)
    + _lined(LASH, 0, 0.6, 0.8, 0.8, 0.4) + heart(19, 5, 3.6, "#9a4cc8", 14),
    _lined("#f5b52e", 0, 2.4, 3.6, 4, 2) + move(0.2, -2, _wing("#f5b52e", 21.5, -7.6, 0.66))
    + _lined(_BLACK, 0, 1, 1.5, 1.7, 0.8) + _wing(_BLACK, 21.5, -4.6, 0.8)
    + join(circle(x, y, r, "#e9a020") for x, y, r in ((16, 4.4, 0.8), (18.4, 2.6, 0.6), (13.4, 6.8, 0.6))))


def eyeliner(n):
    return both_eyes(EYELINERS[n])


# Eyelashes: where on the lid they start, their number, lengths and thickness, how far they sweep
# outwards, how many grow below, and their colour.

EYELASHES = ((0.62, 3, (4.6, 5.4, 5.6), 2, 0.3, 0, LASH),
             (0.4, 8, (4, 6.4, 7.6), 1.1, 0.45, 0, LASH),
             (0.42, 6, (5.6, 7.6, 7.6), 2.1, 0.3, 4, _BLACK),
             (0.5, 7, (4, 7.4, 10), 1.5, 0.8, 0, _BLACK),
             (0.3, 17, (3, 5.8, 7.6), 1.1, 0.55, 7, _BLACK),
             (0.36, 8, (4.6, 7, 8.4), 1.6, 0.4, 4, "#5a34b8"))
_JEWELLED = 5


def _lashes(lid, side, first, count, lengths, thickness, sweep, colour, jewelled=False):
    """`side` is 1 for lashes above the lid and -1 for those below."""
    length, hairs = profile(*lengths), []
    for share in spread(0, 1, count):
        t, long = first + (0.97 - first) * share, length(share)
        (x, y), (out_x, out_y) = lid(t), lid.beside(t, side * long)
        tip = out_x + sweep * long * 0.55, out_y - (0.34 * long * share if side > 0 else 0)
        bend = (x + out_x) / 2 + 0.3 * long * (sweep + 0.4), (y + out_y) / 2 + 0.26 * long * share
        hairs.append(brush(f"M{x:.2f},{y:.2f} Q{bend[0]:.2f},{bend[1]:.2f} {tip[0]:.2f},{tip[1]:.2f}",
                           colour, thickness, thickness * 0.7, 0))
        if jewelled:
            hairs.append(circle(*tip, 0.65, "#ff9ad5", stroke=WHITE, stroke_width=0.25))
    return join(hairs)


def eyelashes(n):
    first, count, lengths, thickness, sweep, below, colour = EYELASHES[n]
    return both_eyes(cut(path(EYE_OPENING, WHITE),
                         _lashes(UPPER_LID, 1, first, count, lengths, thickness, sweep, colour, n == _JEWELLED),
                         below and _lashes(LOWER_LID, -1, 0.42, below, (2, 3, 3.2), thickness * 0.55, 0.3, colour)))


def closed_lashes(n):
    """One closed eye that wears eyelashes `n`, for `both_eyes`."""
    first, count, lengths, thickness, sweep, _, colour = EYELASHES[n]
    return join(
        brush("M-10,-4 C-5,-10 6,-10.6 12.6,-5", SKIN_EDGE, 0, 0.6, 0, opacity=0.4),
        _lashes(SHUT_LID, -1, first, count, [0.8 * length for length in lengths], thickness, sweep, colour, n == _JEWELLED),
        brush(_SHUT + "Q16,0 18,-2", LASH, 0.3, 1.8, 2.2, 2, 0))


def shut_eyes(n):
    """Closed eyes that wear eyelashes `n`, to be laid over the open ones."""
    return lids() + both_eyes(closed_lashes(n))


# Eyebrows: the line from the inner end, its widths, and the colour.

EYEBROWS = (("M-10,1.2 C-3,-2.2 5,-2.6 13,2.5", (1.9, 2.4, 1.8, 0.3), mix(COLOURING.brow, SKIN_EDGE, 0.12)),
            ("M-10.5,-.2 C-5,-2.6 1,-3.6 5,-3 Q10,-1.6 14.5,4", (2.2, 2.7, 2.3, 0.1), "#4a2019"),
            ("M-11,0 C-3,-1.4 6,-1.6 14,2", (3.4, 3.8, 3.3, 0.6), COLOURING.brow),
            ("M-10,1.6 C-5,-4 7,-5 13.5,2.8", (0.9, 1.5, 1.3, 0.1), "#35201f"),
            ("M-11,-.2 C-3,-3.6 6,-3.2 14.5,3.2", (3, 4, 3.2, 0.3), "#43251f"),
            ("M-10.5,1 C-5,-2.6 6,-4.4 15,2.6", (1.4, 3.2, 3, 0.1), "#a8502a"))


def eyebrows(n):
    data, widths, colour = EYEBROWS[n]
    spine, width = Trail(data), profile(*widths)
    hairs = [line(*spine.beside(t, -0.3 * width(t)), *spine.beside(t + 0.09, 0.3 * width(t)),
                  lighten(colour, 0.3), 0.25, opacity=0.6) for t in spread(0.02, 0.8, 13)]
    return mirrored(move(face.EYE_SPACING, -face.BROW_HEIGHT - 3,
                         brush(data, colour, *widths), circle(*spine(0), widths[0] / 2, colour), hairs))


# Lips: the colour, how full they are, and how glossy.

LIPSTICKS = ((mix(COLOURING.lip, SKIN_EDGE, 0.3), 0.88, 0.4), ("#d81e3c", 1.1, 0.6), ("#ff6fa5", 1.05, 0.9),
             ("#ff7352", 1, 0.6), ("#93265f", 1.12, 0.45), ("#dc3fb0", 1.08, 0.9))


def lips(n):
    colour, full, gloss = LIPSTICKS[n]
    half, lift, _ = face.MOUTHS["smile"]
    corner = -0.8 * lift
    seam = f"M{-half},{corner} C-8,.4 -4,1.3 0,1.8 C4,1.3 8,.4 {half},{corner}"
    peak, base = 1 - 4.1 * full, 2 + 7.6 * full
    upper = f"{seam} C8,-1.8 5,{peak - 0.4} 2.6,{peak} Q1.2,{peak} 0,{peak + 1} Q-1.2,{peak} -2.6,{peak} " \
            f"C-5,{peak - 0.4} -8,-1.8 {-half},{corner}Z"
    lower = f"M{-half},{corner} L0,0 L{half},{corner} C8,{base} -8,{base} {-half},{corner}Z"
    return move(0, face.MOUTH_DROP,
                blur(0.8, ellipse(0, base * 0.75 + 1.2, 5, 1.1, SKIN_SHADE, opacity=0.55)),
                path(lower, radial(lighten(colour, 0.25), colour, darken(colour, 0.12), centre=(0.5, 0.65), r=0.6)),
                path(upper, linear(colour, darken(colour, 0.17))),
                brush(seam, darken(colour, 0.55), 0.5, 0.8, 0.9, 0.8, 0.5),
                mirrored(brush(f"M{half - 0.7},{corner - 1} Q{half + 0.7},{corner - 0.6} {half + 0.9},{corner + 0.9}",
                               SKIN_SHADE, 0, 0.7, 0)),
                fade(gloss, brush("M-5,3 Q-2.6,4.4 .8,4.1", WHITE, 0.2, 1.3, 0.4), circle(2.6, 3.8, 0.5, WHITE),
                     brush(f"M-4.6,{peak + 1.5} Q-3,{peak + 0.7} -1.6,{peak + 1.3}", WHITE, 0, 0.5, 0)))


def plain_face():
    """The whole head but its hair, with nothing on."""
    return join(bare_head(), eye_whites(), irises(), features(), eyebrows(0), eyeliner(0), eyelashes(0), lips(0))
