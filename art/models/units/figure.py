"""The chunky, big-headed body that every fighter on foot shares. It is drawn 2 m tall and then grown to size."""

from dataclasses import dataclass

from lowpoly import vectors
from lowpoly.mesh import Mesh
from lowpoly.model import Model, Node
from lowpoly.palette import GOLD, INK, IRON, LEATHER, SKIN, WOOD_DARK, shade
from lowpoly.shapes import beam, box, dome, lathe, panel

from .motion import Style, figure_clips

NECK = 1.15
_NODES = ("root", "leg_l", "leg_r", "torso", "arm_l", "arm_r", "weapon")


@dataclass
class Figure:
    """Headgear is modelled with the neck at the origin, what is carried with the grip there."""

    tunic: tuple
    headgear: Mesh
    weapon: Mesh
    style: Style
    off_hand: Mesh = Mesh()
    worn: Mesh = Mesh()
    sleeves: tuple = None
    pauldrons: tuple = None
    chest: tuple = None
    trousers: tuple = IRON
    skin: tuple = SKIN
    has_face: bool = True
    girth: float = 1.0
    head_size: float = 1.0
    size: float = 1.0

    def model(self):
        torso = self._node("torso", self._trunk() + self._head() + self.worn, (0, 0.55, 0),
                           [self._arm("arm_l", -1), self._arm("arm_r", 1)])
        root = Node("root", children=[self._leg("leg_l", -1), self._leg("leg_r", 1), torso])
        return Model([root], figure_clips(_NODES, self.style, self.size), foot_height=0.9 * self.size)

    def _node(self, name, mesh, pivot, children=()):
        return Node(name, mesh.scaled(self.size), vectors.scale(pivot, self.size), list(children))

    def _leg(self, name, side):
        x = 0.19 * self.girth * side
        boot = box(0.27, 0.22, 0.42, WOOD_DARK, top=(0.25, 0.3)).at(z=0.05)
        shin = box(0.21, 0.4, 0.22, self.trousers, top=(0.26, 0.27)).at(y=0.2).bottomless()
        return self._node(name, (boot + shin).at(x), (x, 0.55, 0))

    def _trunk(self):
        chest = self.chest or self.tunic
        body = lathe([(0.48, 0.42), (0.39, 0.66), (0.39, 0.77), (0.47, 1.08), (0.24, 1.22)],
                     [self.tunic, LEATHER, chest, chest], sides=6)
        buckle = panel(0.16, 0.13, GOLD).at(0, 0.65, 0.35)
        return (body + buckle).scaled(self.girth, 1, 0.85 * self.girth)

    def _head(self):
        head = self.headgear
        if self.has_face:
            head += lathe([(0.25, 0), (0.36, 0.16), (0.36, 0.52)], self.skin, caps=False)
            head += panel(0.075, 0.13, INK).at(0.1, 0.22, 0.338).paired()
        return head.scaled(self.head_size).at(y=NECK)

    def _arm(self, name, side):
        reach = 0.42 * self.girth
        shoulder, hand = (side * reach, 1.06, 0), (side * (reach + 0.18), 0.76, 0.24)
        mesh = beam(shoulder, hand, 0.22 * self.girth, self.sleeves or shade(self.tunic, 0.85))
        mesh += box(0.21, 0.21, 0.21, self.skin).at(y=-0.1).scaled(self.girth).at(*hand)
        if self.pauldrons:
            mesh += dome(0.26 * self.girth, 0.22, self.pauldrons, sides=6).turned(roll=-25 * side).at(
                side * (reach + 0.06), 1.0)
        if name == self.style.weapon_arm:
            return self._node(name, mesh, shoulder, [self._node("weapon", self.weapon.at(*hand), hand)])
        return self._node(name, mesh + self.off_hand.at(*hand), shoulder)
