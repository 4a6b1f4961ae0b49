"""The game's colours, as sRGB triples from 0 to 1."""

from .vectors import lerp


def rgb(text):
    """The colour of six hexadecimal digits."""
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shade(color, factor):
    """A darker (below 1) or lighter (above 1) version of a colour."""
    return tuple(min(1.0, channel * factor) for channel in color)


mix = lerp

WHITE = rgb("ffffff")
INK = rgb("23283f")
OURS = rgb("3f7fd9")
OURS_DARK = rgb("28559c")
THEIRS = rgb("d1433a")
THEIRS_DARK = rgb("8f2a27")
GOLD = rgb("f6c13c")
GOLD_DARK = rgb("c98d1c")
STONE = rgb("d9d2c0")
STONE_DARK = rgb("a9a498")
WOOD_LIGHT = rgb("c39459")
WOOD = rgb("8a5a34")
WOOD_DARK = rgb("5e3b22")
STEEL = rgb("c9d2dc")
IRON = rgb("555a68")
SKIN = rgb("f0bf94")
LEATHER = rgb("7a4e2d")
PLASTER = rgb("f4ead2")
STRAW = rgb("e6b94e")
TILE = rgb("d9643c")
EARTH = rgb("8c6540")
GRASS = rgb("7fb447")
WATER = rgb("4fb3d9")
SOOT = rgb("35302f")
FIRE = rgb("ff8a24")
