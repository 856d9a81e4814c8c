"""A room seen in perspective, so that it has corners for cobwebs."""

from kit import *

_SLOPE = 0.36


def boxed_room(colour, style, left, right, floor, ceiling, boards=OAK):
    """A whole scene: the back wall between the given board lines, two side walls, ceiling and floor."""
    def side(corner, edge, shade):
        run = abs(edge - corner) * _SLOPE

        def band(low, high, paint, **more):
            def flared(y):
                return y + run * (2 * (y - floor) / (ceiling - floor) - 1)
            return polygon([(corner, low), (corner, high), (edge, flared(high)), (edge, flared(low))], paint, **more)

        return on_board(band(floor, ceiling, stripes(colour, lighten(colour, 0.16), 56)), band(floor, floor + 130, darken(CREAM, 0.03)),
                        band(floor + 120, floor + 134, CREAM), band(floor, floor + 30, CREAM), band(ceiling - 4, ceiling + 14, CREAM),
                        band(floor, ceiling + 14, PLUM, opacity=shade))

    top = HEIGHT - ceiling
    return join(wall(colour, style, floor, cornice=None), wainscot(floor), plank_floor(floor, boards),
                rect(0, 0, WIDTH, top, linear(darken(CREAM, 0.03), darken(CREAM, 0.12))),
                rect(0, top, WIDTH, 30, linear((INK, 0.22), (INK, 0))), block(0, top - 14, WIDTH, 18, CREAM, 0),
                side(left, BOARD_LEFT, 0.16), side(right, BOARD_RIGHT, 0.1))
