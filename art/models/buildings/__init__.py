"""The nine kinds of building and the posts that join stretches of wall, each in all of its looks."""

from . import archery, barracks, castle, farm, gate, lumber_mill, mine, tower, wall, wall_post

_KINDS = {"archery": archery, "barracks": barracks, "castle": castle, "farm": farm, "gate": gate,
          "lumber_mill": lumber_mill, "mine": mine, "tower": tower, "wall": wall, "wall_post": wall_post}


def models():
    for kind, module in _KINDS.items():
        for look, model in module.looks().items():
            yield f"{kind}_{look}", model
