"""Writes a model as binary glTF 2.0. That format is right-handed, so x is negated and every face is rewound."""

import json
import struct

from . import vectors

_FLOAT, _UNSIGNED_SHORT = 5126, 5123
_VERTEX_BUFFER, _INDEX_BUFFER = 34962, 34963
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}
_BODY_MATERIAL, _FLAG_MATERIAL = 0, 1


def encode(model):
    """The bytes of the model's .glb file."""
    return _Writer(model).encode()


def _mirrored(vector):
    return (-vector[0], vector[1], vector[2])


def _linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def _rounded(vector):
    """Rounds to single precision, coarsely enough that the output is the same on every machine."""
    return tuple(struct.unpack("f", struct.pack("f", round(axis, 6) + 0.0))[0] for axis in vector)


def _material(name):
    return {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0}}


def _chunk(kind, data, padding):
    data += padding * (-len(data) % 4)
    return struct.pack("<I4s", len(data), kind) + data


class _Writer:
    def __init__(self, model):
        self._model = model
        self._binary = bytearray()
        self._node_indices = {}
        self._document = {"asset": {"version": "2.0"}, "scene": 0, "materials": [_material("body")]}

    def encode(self):
        self._append("scenes", {"nodes": [self._node(node, (0, 0, 0)) for node in self._model.nodes]})
        for clip in self._model.clips:
            self._clip(clip)
        self._append("buffers", {"byteLength": len(self._binary)})
        text = json.dumps(self._document, separators=(",", ":")).encode()
        chunks = _chunk(b"JSON", text, b" ") + _chunk(b"BIN\0", bytes(self._binary), b"\0")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, section, entry):
        entries = self._document.setdefault(section, [])
        entries.append(entry)
        return len(entries) - 1

    def _accessor(self, rows, component=_FLOAT, target=None, bounded=False):
        if component == _FLOAT:
            rows = [_rounded(row) for row in rows]
        width = len(rows[0])
        data = b"".join(struct.pack(f"<{width}{'f' if component == _FLOAT else 'H'}", *row) for row in rows)
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        if target:
            view["target"] = target
        self._binary += data + b"\0" * (-len(data) % 4)
        accessor = {"bufferView": self._append("bufferViews", view), "componentType": component,
                    "count": len(rows), "type": _TYPES[width]}
        if bounded:
            accessor.update(min=[min(axis) for axis in zip(*rows)], max=[max(axis) for axis in zip(*rows)])
        return self._append("accessors", accessor)

    def _node(self, node, parent_pivot):
        if node.name in self._node_indices:
            raise ValueError(f"two nodes are named {node.name!r}")
        entry = {"name": node.name, "translation": _rounded(_mirrored(vectors.subtract(node.pivot, parent_pivot)))}
        self._node_indices[node.name] = self._append("nodes", entry)
        if node.mesh.faces:
            entry["mesh"] = self._mesh(node)
        if node.children:
            entry["children"] = [self._node(child, node.pivot) for child in node.children]
        return self._node_indices[node.name]

    def _mesh(self, node):
        groups = {_BODY_MATERIAL: [face for face in node.mesh.faces if not face.uvs],
                  _FLAG_MATERIAL: [face for face in node.mesh.faces if face.uvs]}
        if groups[_FLAG_MATERIAL]:
            self._document["materials"][_FLAG_MATERIAL:] = [_material("flag")]
        primitives = [self._primitive(faces, node.pivot, material) for material, faces in groups.items() if faces]
        return self._append("meshes", {"name": node.name, "primitives": primitives})

    def _primitive(self, faces, pivot, material):
        positions, normals, colors, uvs, indices = [], [], [], [], []
        for face in faces:
            first, count = len(positions), len(face.points)
            indices += [(first + corner,) for i in range(1, count - 1) for corner in (0, i + 1, i)]
            positions += [_mirrored(vectors.subtract(point, pivot)) for point in face.points]
            normals += [_mirrored(face.normal())] * count
            colors += [tuple(_linear(channel * self._model.brightness(point[1])) for channel in face.color)
                       for point in face.points]
            uvs += face.uvs or ()
        streams = {"POSITION": positions, "NORMAL": normals, "COLOR_0": colors, "TEXCOORD_0": uvs}
        attributes = {name: self._accessor(rows, target=_VERTEX_BUFFER, bounded=name == "POSITION")
                      for name, rows in streams.items() if rows}
        return {"attributes": attributes, "indices": self._accessor(indices, _UNSIGNED_SHORT, _INDEX_BUFFER),
                "material": material}

    def _clip(self, clip):
        samplers, channels = [], []
        for (name, path), keys in clip.tracks.items():
            node = self._node_indices[name]
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": self._accessor([(time,) for time, _ in keys], bounded=True),
                             "output": self._accessor([self._key(node, path, value) for _, value in keys])})
        self._append("animations", {"name": clip.name, "samplers": samplers, "channels": channels})

    def _key(self, node, path, value):
        if path == "rotation":
            x, y, z, w = vectors.quaternion(*value)
            return (x, -y, -z, w)
        if path == "translation":
            return vectors.add(self._document["nodes"][node]["translation"], _mirrored(value))
        return value
