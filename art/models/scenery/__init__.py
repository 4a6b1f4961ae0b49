"""What grows and stands in each of the five lands. Every land offers the same pieces under the same names."""

from lowpoly.model import Model

from . import ash, autumn, camp, desert, meadow, snow

_LANDS = {"meadow": meadow, "autumn": autumn, "desert": desert, "snow": snow, "ash": ash}


def models():
    for land, module in _LANDS.items():
        for name, mesh in module.pieces().items():
            height = max(point[1] for face in mesh.faces for point in face.points)
            yield f"{land}_{name}", Model.still(_seen_from_above(mesh), foot_height=height * 0.7, foot_shade=0.8)
    yield "enemy_camp", Model.still(camp.enemy_camp().bottomless(), foot_shade=0.86)


def _seen_from_above(mesh):
    """Scenery is drawn by the hundred, so it loses the faces that the camera can never see."""
    return mesh.where(lambda face: face.normal()[1] > -0.85)
