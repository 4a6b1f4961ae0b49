"""What all buildings share before they are finished: the marked plot, the site and the scaffold."""

from lowpoly.mesh import join
from lowpoly.palette import PLASTER, STONE, STONE_DARK, WOOD, WOOD_LIGHT, rgb
from lowpoly.shapes import beam, box, polygon

from ..clutter import BURLAP, CUT_WOOD, block_pile, ladder, pennant, plank_stack

TRODDEN_EARTH = rgb("d9b583")
_DUG_EARTH = rgb("b98f62")


def yard(width, depth, color=TRODDEN_EARTH, y=0.05):
    """A patch of bare ground with cut corners."""
    x, z, cut = width / 2, depth / 2, min(width, depth) * 0.14
    half = [(x - cut, y, z), (x, y, z - cut), (x, y, cut - z), (x - cut, y, -z)]
    return polygon(half + [(-px, py, -pz) for px, py, pz in half], color)


def plot(width, depth):
    """Dug ground, staked and roped off."""
    x, z = width / 2 - 0.2, depth / 2 - 0.2
    stakes = box(0.16, 0.6, 0.16, WOOD_LIGHT).topped(PLASTER).at(x, 0, z).paired().around(2)
    ropes = beam((-x, 0.42, z), (x, 0.42, z), 0.05, PLASTER) + beam((x, 0.42, -z), (x, 0.42, z), 0.05, PLASTER)
    ground = yard(width, depth) + yard(width - 0.6, depth - 0.6, _DUG_EARTH, y=0.07)
    return ground + stakes + ropes.around(2) + pennant(1.3).at(x, 0, -z)


def scaffold_side(length, height):
    """One run of poles, braces and boards along x, standing just outside a wall at z = 0."""
    bays, lifts = max(1, round(length / 1.9)), max(1, round(height / 1.7))
    bay, lift = length / bays, height / lifts
    poles = box(0.12, height + 0.5, 0.12, WOOD).row(bays + 1, x=bay).at(z=0.45)
    boards = box(length + 0.3, 0.08, 0.45, CUT_WOOD).row(lifts, y=lift).at(0, (height + lift) / 2, 0.22)
    braces = join(beam((-way * bay / 2, lift * i, 0.5), (way * bay / 2, lift * (i + 1), 0.5), 0.08, WOOD_LIGHT)
                  .row(bays, x=bay) for i in range(lifts) for way in [(-1) ** i])
    return poles + boards + braces


def scaffold(width, height, depth):
    """Scaffolding all around a block of this size, with a ladder at the front."""
    sides = scaffold_side(depth, height).at(y=0.02, z=width / 2).turned(yaw=90)
    climb = ladder(height + 0.4).turned(pitch=-8).at(-width / 4, 0, depth / 2 + 0.6 + height * 0.14)
    return (scaffold_side(width, height).at(z=depth / 2) + sides).around(2) + climb


def hoist(height):
    """A mast and jib with a block on its rope."""
    jib = beam((0.4, height - 0.3, 0), (-1.3, height + 0.2, 0), 0.14, WOOD_LIGHT)
    stay = beam((0, height - 1, 0), (-0.7, height, 0), 0.1, WOOD)
    rope = beam((-1.2, height + 0.15, 0), (-1.2, height - 0.8, 0), 0.04, BURLAP)
    return box(0.2, height, 0.2, WOOD) + jib + stay + rope + box(0.45, 0.32, 0.4, STONE).at(-1.2, height - 1.1, 0)


def rising_walls(width, depth):
    """The first uneven courses of a house."""
    def side(span, reach):
        count = max(2, round(span / 0.7))
        return join(box(span / count, 0.3 * (1 + (i * 5 + count) % 3), 0.3, STONE if i % 2 else STONE_DARK)
                    .at(span * ((i + 0.5) / count - 0.5), 0, reach / 2 - 0.15) for i in range(count)).around(2)

    return side(width, depth) + side(depth - 0.6, width).turned(yaw=90)


def site(width, depth, height=1.6):
    """A house going up on a plot of this size."""
    inner_width, inner_depth = width - 1.3, depth - 1.3
    stock = block_pile().at(0.35, 0, 0.1) + plank_stack(1.1).at(-0.5, 0, 0)
    return (yard(width, depth) + rising_walls(inner_width, inner_depth) + stock
            + scaffold(inner_width, height, inner_depth) + hoist(height + 1.5).at(inner_width / 2, 0, -inner_depth / 2))
