"""A small kit for flat-shaded, vertex-coloured models.

Coordinates are the game's own: metres, left-handed, y up. A model faces +z and has its origin at its foot. Angles are
in degrees: a positive yaw turns +z toward +x, a positive pitch tips +y toward +z, a positive roll turns +x toward +y.
"""
