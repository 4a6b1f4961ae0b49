/*
 * Loads a binary glTF file and rebuilds its default scene as the engine's model. Materials are
 * converted first, then the node tree with its meshes, and last the animations, which refer to
 * nodes by the positions given to them on the way. Numbers pass through one checked accessor
 * reader, and mirroring along x is applied to poses, vertices and keys alike. Broken input ends
 * the whole load with an exception, so no half-read model gets out.
 */
#include "engine/render/GltfReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

using Values = std::vector<Vec4>;

constexpr Vec4 kMirrorPoint(-1, 1, 1, 1);
// In the order x, y, z, w. Mirroring along x keeps a turn about x as it is and reverses turns
// about y and z.
constexpr Vec4 kMirrorRotation(1, -1, -1, 1);

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
    // References that a file leaves out are negative, so this also refuses a missing one where one
    // is needed.
    Require(index >= 0 && static_cast<std::size_t>(index) < items.size(), "an index is out of range");
    return items[static_cast<std::size_t>(index)];
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T number;
    // Copied, because a number in the buffer need not be aligned for its type.
    std::memcpy(&number, bytes, sizeof number);
    // Normalized integers are divided by their type's maximum: an unsigned byte of 255 becomes 1,
    // and 51 becomes 0.2.
    return static_cast<float>(number) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1.0f);
}

float ReadComponent(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

// Overwrites the fallback only as far as numbers are given: {2, 3, 4} over {0, 0, 0, 1} gives {2,
// 3, 4, 1}. Numbers past the fourth are ignored.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min<int>(4, static_cast<int>(numbers.size())); ++i) {
        fallback[i] = static_cast<float>(At(numbers, i));
    }
    return fallback;
}

// The format stores colours as amounts of light; the engine keeps them as the screen shows them.
Color ToScreenColor(Vec4 light) {
    // The sRGB curve, straight near black and a power above: 0.5 becomes about 0.735, while 0 and
    // 1 stay. Alpha is no amount of light and is passed through.
    const auto encode = [](float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; };
    return {encode(light.r), encode(light.g), encode(light.b), light.a};
}

NodePose ReadPose(const tinygltf::Node& node) {
    Vec4 position = ToVector(node.translation, {0, 0, 0, 1});
    Vec4 rotation = ToVector(node.rotation, {0, 0, 0, 1});
    Vec3 scale(ToVector(node.scale, Vec4(1)));
    // A node has either a full matrix or separate parts. The matrix is stored column by column, so
    // element 12 is the x of the position.
    if (node.matrix.size() == 16) {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(At(node.matrix, i));
        // The length of each column is the scale along that axis. Dividing it out leaves the pure
        // rotation that the quaternion conversion needs.
        for (int axis = 0; axis < 3; ++axis) matrix[axis] /= scale[axis] = glm::length(matrix[axis]);
        const Quat turn = glm::quat_cast(matrix);
        rotation = {turn.x, turn.y, turn.z, turn.w};
        position = matrix[3];
    }
    // Scale needs no mirroring, as it acts along each axis in both directions.
    rotation *= kMirrorRotation;
    return {Vec3(position * kMirrorPoint), Quat(rotation.w, rotation.x, rotation.y, rotation.z), scale};
}

Material ReadMaterial(const tinygltf::Material& source) {
    // Other alpha modes, including cut-out ones, are drawn as opaque and cast shadows.
    const bool translucent = source.alphaMode == "BLEND";
    return {.color = ToScreenColor(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))),
            .shading = source.extensions.contains("KHR_materials_unlit") ? Shading::Unlit : Shading::Lit,
            .translucent = translucent,
            .doubleSided = source.doubleSided,
            .castsShadow = !translucent};
}

// Converts one source model, once. It keeps a reference to the source, which must outlive it, and
// remembers where each source node went, so that clips can name nodes by their new index. A node
// outside the chosen scene has no entry there.
class Reader {
public:
    explicit Reader(const tinygltf::Model& source) : _source(source), _nodeIndices(source.nodes.size()) {}

    // Callable only on a temporary, since it moves the finished model out. Materials must come
    // before nodes, because a mesh without a material adds a slot after them, and nodes must come
    // before clips, which look up their indices.
    Model Read() && {
        for (const auto& material : _source.materials) _model.materials.push_back(ReadMaterial(material));
        // Without a default scene the index is -1, and the first scene is taken.
        for (const int root : At(_source.scenes, std::max(_source.defaultScene, 0)).nodes) ReadNode(root, std::nullopt);
        for (const auto& animation : _source.animations) _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    void ReadNode(int sourceIndex, std::optional<std::size_t> parent) {
        const tinygltf::Node& node = At(_source.nodes, sourceIndex);
        // A node reached twice has two parents or lies on a cycle. Refusing it also keeps the
        // recursion from running forever.
        Require(!At(_nodeIndices, sourceIndex), "the nodes do not form a tree");
        const std::size_t index = _model.nodes.size();
        _nodeIndices[static_cast<std::size_t>(sourceIndex)] = index;
        // Nodes and rest poses grow together, so one index serves both. A parent is added before
        // its children and so has a lower index than they have.
        _model.nodes.push_back({node.name, parent});
        _model.restPose.push_back(ReadPose(node));

        if (node.mesh >= 0) {
            for (const auto& primitive : At(_source.meshes, node.mesh).primitives) {
                _model.parts.push_back({ReadMesh(primitive), index, MaterialSlot(primitive)});
            }
        }
        for (const int child : node.children) ReadNode(child, index);
    }

    std::size_t MaterialSlot(const tinygltf::Primitive& primitive) {
        if (primitive.material >= 0) {
            // Called only for its range check.
            At(_source.materials, primitive.material);
            return static_cast<std::size_t>(primitive.material);
        }
        // Primitives without a material share one default slot behind the file's own: with three
        // materials it is slot 3. Repeating the resize changes nothing.
        _model.materials.resize(_source.materials.size() + 1);
        return _source.materials.size();
    }

    // Unrolls the triangles into separate corners, mirrors each, and leaves it to the mesh to
    // merge the equal ones. A missing attribute gets a fallback for every vertex: white for
    // colours, and zero for normals, which stands for "take the triangle's own".
    MeshRef ReadMesh(const tinygltf::Primitive& primitive) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const Values positions = ReadValues(primitive.attributes.at("POSITION"));
        const auto attribute = [&](const char* name, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            Values values =
                found == primitive.attributes.end() ? Values(positions.size(), fallback) : ReadValues(found->second);
            Require(values.size() == positions.size(), "a mesh's attributes differ in length");
            return values;
        };
        const Values normals = attribute("NORMAL", Vec4(0));
        const Values colors = attribute("COLOR_0", Vec4(1));
        const Values uvs = attribute("TEXCOORD_0", Vec4(0));
        const std::vector<std::uint32_t> indices = ReadIndices(primitive, positions.size());

        std::vector<Vertex> corners;
        // One or two indices left over at the end make no triangle and are dropped.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            // Mirroring turns a triangle inside out, and swapping two corners turns it back.
            const std::array triangle{indices[first], indices[first + 2], indices[first + 1]};
            const auto point = [&](std::size_t corner) { return Vec3(positions[triangle[corner]] * kMirrorPoint); };
            // Taken from the mirrored and reordered corners, so it points out of the side that the
            // engine regards as the front.
            const Vec3 facing = glm::cross(point(1) - point(0), point(2) - point(0));
            for (const std::uint32_t i : triangle) {
                Vec3 normal(normals[i] * kMirrorPoint);
                // A triangle without area has no direction to normalize, so its corners keep the
                // zero normal.
                if (normal == Vec3(0) && glm::length(facing) > 0) normal = glm::normalize(facing);
                corners.push_back(
                    Vertex::Pack(Vec3(positions[i] * kMirrorPoint), normal, ToScreenColor(colors[i]), Vec2(uvs[i])));
            }
        }
        return std::make_shared<Mesh>(corners, CountTo(corners.size()));
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        // Without indices the vertices are used in their order, three to a triangle.
        if (primitive.indices < 0) return CountTo(vertexCount);
        std::vector<std::uint32_t> indices;
        for (const Vec4& value : ReadValues(primitive.indices)) {
            // Checked before the conversion, because the vertex arrays are then read without a
            // check.
            Require(value.x >= 0 && value.x < static_cast<float>(vertexCount), "a triangle names a missing vertex");
            indices.push_back(static_cast<std::uint32_t>(value.x));
        }
        return indices;
    }

    static std::vector<std::uint32_t> CountTo(std::size_t count) {
        std::vector<std::uint32_t> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0U);
        return numbers;
    }

    AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip;
        clip.name = animation.name;
        for (const auto& channel : animation.channels) {
            const std::optional<std::size_t> node = At(_nodeIndices, channel.target_node);
            // Tracks of nodes outside the scene have nothing to move, and morph weights have no
            // place in the model.
            if (!node || channel.target_path == "weights") continue;
            clip.tracks.push_back(ReadTrack(At(animation.samplers, channel.sampler), channel.target_path, *node));
            // The last key is the latest, as `ReadTrack` refuses empty and unsorted times. The
            // clip lasts as long as its longest track.
            clip.duration = std::max(clip.duration, clip.tracks.back().times.back());
        }
        return clip;
    }

    AnimationClip::Track ReadTrack(const tinygltf::AnimationSampler& sampler, const std::string& path,
                                   std::size_t node) const {
        using enum AnimationClip::Property;
        AnimationClip::Track track;
        track.node = node;
        // Any path but these two is taken as position; the caller has already left out weights.
        track.property = path == "rotation" ? Rotation : path == "scale" ? Scale : Position;
        track.stepped = sampler.interpolation == "STEP";
        for (const Vec4& time : ReadValues(sampler.input)) track.times.push_back(time.x);

        // A spline's keys lie between their two tangents, which are dropped.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const Values values = ReadValues(sampler.output);
        // Each time needs one value, or three for a spline: 4 spline keys come with 12 values.
        Require(!track.times.empty() && values.size() == track.times.size() * stride, "a clip's keys are incomplete");
        Require(std::ranges::is_sorted(track.times), "a clip's keys are out of order");
        const Vec4 mirror = track.property == Rotation ? kMirrorRotation
                            : track.property == Scale  ? Vec4(1)
                                                       : kMirrorPoint;
        // Half the stride is the offset of the key itself: 1 of 3 for a spline, which picks 1, 4,
        // 7 and so on, and 0 otherwise.
        for (std::size_t i = stride / 2; i < values.size(); i += stride) track.values.push_back(values[i] * mirror);
        return track;
    }

    // Reads an accessor as vectors of four, whatever its component type and count. Scalars end up
    // in x.
    Values ReadValues(int accessorIndex) const {
        const tinygltf::Accessor& accessor = At(_source.accessors, accessorIndex);
        const tinygltf::BufferView& view = At(_source.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = At(_source.buffers, view.buffer).data;
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        const int stride = accessor.ByteStride(view);
        // Matrices, with more than four components, are refused here. A component type or stride
        // that the library cannot resolve shows as a value of 0 or less.
        Require(size > 0 && stride > 0 && components > 0 && components <= 4, "an accessor has an unusable layout");
        // No valid count exceeds the number of bytes, so a broken one is caught before it sizes
        // the allocation. Bounding both offsets also keeps their sum from overflowing.
        Require(std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= bytes.size(),
                "a buffer is too short");

        // Components that the accessor lacks keep these values, so a position gets a w of 1 and a
        // colour without alpha is opaque.
        Values values(accessor.count, Vec4(0, 0, 0, 1));
        std::size_t offset = view.byteOffset + accessor.byteOffset;
        for (Vec4& value : values) {
            // Only the bytes of the element itself must exist, since the last one need not be
            // padded to the full stride.
            Require(offset + static_cast<std::size_t>(size * components) <= bytes.size(), "a buffer is too short");
            for (int i = 0; i < components; ++i) {
                value[i] = ReadComponent(accessor, &bytes[offset + static_cast<std::size_t>(i * size)]);
                Require(std::isfinite(value[i]), "a number is not finite");
            }
            offset += static_cast<std::size_t>(stride);
        }
        return values;
    }

    const tinygltf::Model& _source;
    std::vector<std::optional<std::size_t>> _nodeIndices;
    Model _model;
};

}  // namespace

Model ReadGltf(const std::filesystem::path& file) {
    tinygltf::Model source;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&source, &error, &warning, file.string())) {
        // Only the first line of the library's message is passed on; without a line break, `find`
        // gives `npos` and the whole message is kept.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return Reader(source).Read();
}

}  // namespace engine
