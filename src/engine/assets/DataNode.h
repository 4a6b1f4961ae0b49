// Checked reading of authored YAML. Whatever is wrong ends in a ContentError that names the file, line and field:
//
//     assets/settings/units/raider.yaml:7: productionCost.gold: expected a whole number, not "lots"
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of a file: a scalar, a list or a map. Copies are cheap and keep the file's data alive.
class DataNode {
public:
    static DataNode Load(const std::filesystem::path& file);
    static DataNode Parse(const std::string& text, std::string fileName);

    bool isMap() const;
    bool isList() const;

    // A field that must be there.
    DataNode operator[](std::string_view field) const;
    std::optional<DataNode> Find(std::string_view field) const;
    // The entries of a list.
    std::vector<DataNode> items() const;
    // The entries of a list that may be left out.
    std::vector<DataNode> OptionalItems(std::string_view field) const;
    // The values of a map whose fields are the author's to name, in the file's order; `key()` gives each one's name.
    std::vector<DataNode> fields() const;
    const std::string& key() const;

    // T is bool, int, float, std::string, Vec2 or Vec3 (`[1, 2, 3]`), or Color (`7fb447`, alpha optional).
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view field, T fallback = T()) const {
        const auto node = Find(field);
        return node ? node->As<T>() : fallback;
    }
    // A number from `min` to `max`, both included.
    int InRange(int min, int max) const;
    float InRange(float min, float max) const;
    // The position of this text among `names`.
    std::size_t OneOf(std::span<const std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    void Require(bool holds, std::string_view problem) const {
        if (!holds) Fail(problem);
    }
    // Fails at the first field beneath this node that nobody has asked for. Call it when a file has been read.
    void RejectUnknownFields() const;

    struct Value;

private:
    explicit DataNode(std::shared_ptr<const Value> value) : _value(std::move(value)) {}
    DataNode Child(const Value& child) const;
    const std::string& Scalar(std::string_view expected) const;

    std::shared_ptr<const Value> _value;
};

template <>
bool DataNode::As() const;
template <>
int DataNode::As() const;
template <>
float DataNode::As() const;
template <>
std::string DataNode::As() const;
template <>
Vec2 DataNode::As() const;
template <>
Vec3 DataNode::As() const;
template <>
Color DataNode::As() const;

}  // namespace engine
