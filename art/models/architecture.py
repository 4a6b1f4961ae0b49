"""Masonry, roofs and openings. Whatever hangs on a wall faces +z with its back at z = 0."""

import math
import random

from lowpoly import vectors
from lowpoly.mesh import Mesh, join
from lowpoly.palette import (FIRE, GOLD, INK, IRON, OURS, PLASTER, STONE, STONE_DARK, WOOD, WOOD_DARK, WOOD_LIGHT, mix,
                             rgb, shade)
from lowpoly.shapes import ball, beam, box, cone, disc, gable, lathe, loft, panel, plate, polygon

STONE_LIGHT = rgb("ece6d6")
STONE_MID = mix(STONE, STONE_DARK, 0.5)
PAVING = rgb("9c9890")
LAMPLIGHT = rgb("ffd873")


def decal(outline, color):
    """A flat convex shape of (x, y) points."""
    return plate(outline, 0.002, color).where(lambda face: face.normal()[2] > 0.9)


def bricks(width, height, count, seed=0):
    """A scatter of stones that stand out from a plain wall."""
    chance = random.Random(seed)
    course, length = 0.32, 0.62
    places = [((column + row % 2 / 2 + 0.5) * length - width / 2, row * course)
              for row in range(int(height / course)) for column in range(int(width / length - 0.5))]
    return join(panel(length - 0.08, course - 0.06, chance.choice((STONE_MID, STONE_DARK, STONE_LIGHT))).at(x, y, 0.02)
                for x, y in chance.sample(places, min(count, len(places))))


def stone_block(width, height, depth, seed=0):
    """A rectangular mass of masonry on a battered plinth."""
    def face(span, reach, yaw):
        return bricks(span, height - 0.7, int(span * height * 0.7), seed + yaw).at(0, 0.65, reach / 2).turned(yaw=yaw)

    plinth = box(width + 0.35, 0.6, depth + 0.35, STONE_DARK, top=(width + 0.08, depth + 0.08))
    return (plinth + box(width, height, depth, STONE) + face(width, depth, 0) + face(depth, width, 90)
            + face(depth, width, 270))


def round_wall(radius, height, sides=8, seed=0):
    """The shaft of a tower, laid in courses on a battered plinth."""
    courses = max(1, round((height - 0.7) / 0.6))
    shaft = lathe([(radius, 0.7 + (height - 0.7) * i / courses) for i in range(courses + 1)], STONE, sides, caps=False)
    plinth = lathe([(radius * 1.2, -0.4), (radius * 1.18, 0.2), (radius * 1.05, 0.65), (radius, 0.7)], STONE_DARK,
                   sides, caps=False)
    return (plinth + shaft).mottled(0.055, seed)


def band(radius, height, color, sides=8):
    """A ring that stands proud of a round wall."""
    return lathe([(radius, 0), (radius, height), (radius - 0.2, height)], color, sides, caps=False)


def merlons(length, count, height=0.42, thickness=0.28):
    """A row of battlements along x, which tiles without a seam."""
    step = length / count
    return box(step * 0.6, height, thickness, STONE).topped(STONE_LIGHT).bottomless().row(count, x=step)


def crown(radius, sides=8, floor=WOOD):
    """The corbelled, crenellated head of a round tower. Its floor is at y = 0.5."""
    outer, inner = radius + 0.25, radius - 0.05
    parapet = lathe([(radius, 0), (outer, 0.3), (outer, 0.7), (inner, 0.7), (inner, 0.5)],
                    [STONE_DARK, STONE, STONE_MID, STONE_DARK], sides, caps=False)
    apothem = math.cos(math.pi / sides) * (outer + inner) / 2
    teeth = merlons(2 * outer * math.sin(math.pi / sides), 1, 0.36).at(0, 0.7, apothem).around(sides)
    return parapet + teeth + disc(inner, floor, sides).mottled(0.06).at(y=0.5)


def finial(size=0.13):
    return ball(size, GOLD, 5, 3) + cone(size * 0.4, size * 3.5, GOLD, 4)


def spire(radius, height, color=OURS, sides=8, eaves=None):
    """A flared, tiled cone."""
    profile = [(1, 0), (1, 0.05), (0.7, 0.24), (0.73, 0.24), (0.42, 0.52), (0.45, 0.52), (0, 1)]
    dark = shade(color, 0.7)
    colors = [eaves or dark, shade(color, 0.92), dark, color, dark, shade(color, 1.1)]
    return lathe([(radius * r, height * y) for r, y in profile], colors, sides).mottled(0.03) + finial().at(y=height)


def hipped_roof(width, height, color=OURS, eaves=None):
    return spire(width / math.sqrt(2), height, color, sides=4, eaves=eaves)


def tiled_roof(width, height, depth, color, ridge=None):
    """Two slopes of overlapping tiles, with the ridge along x and the eaves at y = 0."""
    rows, columns = max(2, round(depth / 0.8)), max(2, round(width / 0.6))

    def point(column, row, lift):
        return (width * (column / columns - 0.5), height * row / rows + lift, depth / 2 * (1 - row / rows))

    tiles = join(polygon([point(c, r, 0.2), point(c + 1, r, 0.2), point(c + 1, r + 1, 0.12), point(c, r + 1, 0.12)],
                         shade(color, 0.94 + 0.12 * r / rows)) for r in range(rows) for c in range(columns))
    lips = join(polygon([point(0, r, 0), point(columns, r, 0), point(columns, r, 0.2), point(0, r, 0.2)],
                        shade(color, 0.72)) for r in range(rows))
    verges = beam(point(0, 0, 0.1), point(0, rows, 0.1), 0.15, ridge or WOOD_DARK).paired()
    cap = beam(point(-0.2, rows, 0.16), point(columns + 0.2, rows, 0.16), 0.18, ridge or shade(color, 0.75))
    return (tiles + lips).around(2).mottled(0.07) + verges.around(2) + cap


def timbered_walls(width, height, depth, color=PLASTER):
    """One storey of plaster between dark beams."""
    def frame(span, reach):
        bays = max(1, round(span / 1.1))
        posts = panel(0.14, height, WOOD_DARK).row(bays + 1, x=(span - 0.14) / bays)
        rails = panel(span, 0.14, WOOD_DARK).row(2, y=height - 0.14).at(y=height / 2 - 0.07)
        return (posts + rails).at(z=reach / 2 + 0.015).around(2)

    return box(width, height, depth, color) + frame(width, depth) + frame(depth, width).turned(yaw=90)


def log_walls(width, height, depth):
    """One storey of stacked logs that cross at the corners."""
    courses = round(height / 0.34)
    thickness = height / courses

    def side(span, reach):
        return join(beam((-span / 2 - 0.15, y, reach / 2), (span / 2 + 0.15, y, reach / 2), thickness,
                         shade(WOOD, 1.12 + 0.14 * (i % 2)), sides=5)
                    for i in range(courses) for y in [(i + 0.5) * thickness]).around(2)

    return box(width, height, depth, WOOD_DARK) + side(width, depth) + side(depth, width).turned(yaw=90)


def gabled(width, height, depth, color, infill=PLASTER, ridge=None):
    """The attic and the overhanging roof of a house of this width and depth."""
    overhang = 0.22
    drop = height * overhang / (depth / 2)
    roof = tiled_roof(width + 2 * overhang, height + drop, depth + 2 * overhang, color, ridge).at(y=-drop)
    return gable(width, height, depth, infill) + roof


def footing(width, depth, height=0.35):
    return box(width + 0.16, height + 0.4, depth + 0.16, STONE_DARK).at(y=-0.4)


def chimney(height):
    stack = box(0.42, height, 0.42, STONE_MID) + box(0.56, 0.16, 0.56, STONE_DARK).at(y=height)
    return stack + disc(0.22, INK, 4).at(y=height + 0.17)


def arch(width, height):
    """The outline of a round-headed opening."""
    radius = width / 2
    head = [(radius * math.cos(a), height - radius + radius * math.sin(a)) for a in (math.pi * i / 4 for i in range(5))]
    return [(-radius, 0), (radius, 0)] + head


def door(width, height, surround=STONE_DARK):
    frame = plate(arch(width + 0.3, height + 0.15), 0.16, surround)
    leaf = decal(arch(width, height), WOOD).at(z=0.095)
    seam = panel(0.05, height, WOOD_DARK).at(z=0.11)
    straps = panel(width, 0.08, IRON).row(2, y=height * 0.38).at(0, height * 0.42, 0.12)
    return frame + leaf + seam + straps


def slit(height=0.6):
    return decal(arch(0.36, height + 0.14), STONE_DARK).at(0, -0.07, 0.03) + decal(arch(0.2, height), INK).at(z=0.045)


def lit_window(width=0.42, height=0.7):
    frame = decal(arch(width + 0.16, height + 0.16), WOOD_DARK).at(0, -0.08, 0.035)
    return frame + decal(arch(width, height), LAMPLIGHT).at(z=0.05) + panel(0.05, height, WOOD_DARK).at(z=0.065)


def shuttered_window(shutters=OURS):
    return (panel(0.46, 0.52, WOOD_DARK).at(0, -0.05, 0.03) + panel(0.34, 0.42, LAMPLIGHT).at(z=0.045)
            + panel(0.16, 0.5, shutters).at(0.3, -0.04, 0.045).paired())


def hanging(width=0.6, height=1.3, color=OURS):
    """A pointed wall banner that hangs down from y = 0."""
    half = width / 2
    cloth = decal([(-half, 0), (half, 0), (half, -height * 0.75), (0, -height), (-half, -height * 0.75)], color)
    emblem = decal([(0, half * 0.7), (half * 0.5, 0), (0, -half * 0.7), (-half * 0.5, 0)], GOLD)
    rod = beam((-half - 0.07, 0, 0.07), (half + 0.07, 0, 0.07), 0.09, GOLD)
    return cloth.at(z=0.07) + emblem.at(0, -height * 0.42, 0.085) + rod


def shield(size=0.5, color=OURS):
    outline = [(-0.45, 0.5), (0.45, 0.5), (0.45, -0.05), (0, -0.55), (-0.45, -0.05)]
    return (decal(outline, GOLD).scaled(size).at(z=0.05) + decal(outline, color).scaled(size * 0.76).at(z=0.065))


def torch():
    flame = lathe([(0, 0), (0.13, 0.12), (0, 0.44)], [FIRE, LAMPLIGHT], 4)
    return beam((0, -0.3, 0), (0, 0.05, 0.2), 0.08, IRON) + flame.at(0, 0, 0.2)


def steps(width, count, rise=0.14, run=0.24):
    return join(box(width + 0.2 * i, rise * (count - i), run, STONE_MID).at(z=run * (i + 0.5)) for i in range(count))


def awning(width, depth, drop, colors=(OURS, PLASTER)):
    """Striped cloth that slopes forward and down from y = 0."""
    stripes = max(3, round(width / 0.4) | 1)
    section = [(0, 0), (-drop, depth), (-drop - 0.16, depth), (-drop - 0.02, depth - 0.05), (-0.05, 0)]
    edges = [[(width * (i / stripes - 0.5), y, z) for y, z in section] for i in range(stripes + 1)]
    return loft(edges, [colors[i % 2] for i in range(stripes)], caps=False)


def plank_deck(width, depth, color=WOOD_LIGHT):
    """Boards laid across z, with their tops at y = 0."""
    count = max(1, round(depth / 0.45))
    chance = random.Random(count)
    return join(box(width + chance.uniform(-0.1, 0.1), 0.12, depth / count - 0.04,
                    shade(color, chance.uniform(0.85, 1.05))).at(0, -0.12, depth * ((i + 0.5) / count - 0.5))
                for i in range(count)).bottomless()


def on_round_wall(mesh: Mesh, radius, yaw, y, sides=8):
    """Hangs something on the side of a tower that faces `yaw`."""
    return mesh.turned(yaw=yaw).at(*vectors.polar(radius * math.cos(math.pi / sides), yaw, y))
