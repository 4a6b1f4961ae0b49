/*
 * Copies a parsed YAML document into a tree of Values that remember their file, line and path, and
 * hands out DataNodes that point into it. Lookups go through Find, items or fields, which mark
 * what they return as read; conversions go through Scalar, which insists on a single value.
 * RejectUnknownFields relies on those marks, so it must run after the reading is done. The tree
 * must not change after Parse, because nodes hold pointers to its children.
 */
#include "engine/assets/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

struct DataNode::Value {
    YAML::NodeType::value type = YAML::NodeType::Null;
    std::shared_ptr<const std::string> file;
    int line = 1;
    std::string path;
    std::string key;
    std::string text;
    std::vector<Value> children;
    // Mutable because nodes see the tree as const. The mark sits in the shared tree, so a read
    // through one copy of a node counts for them all.
    mutable bool read = false;
};

namespace {

using Value = DataNode::Value;

[[noreturn]] void FailAt(const Value& value, std::string_view problem) {
    throw ContentError(fmt::format("{}:{}: {}: {}", *value.file, value.line,
                                   value.path.empty() ? "(top level)" : value.path, problem));
}

std::string FieldPath(const Value& map, std::string_view field) {
    return fmt::format("{}{}{}", map.path, map.path.empty() ? "" : ".", field);
}

// Copies the parser's tree. The limits stop an alias that contains itself, or that multiplies without end.
class Copier {
public:
    void Copy(const YAML::Node& node, Value& value, int depth) {
        // The root has depth 0 and counts as one value. Aliases are copied out in full, so each
        // use of an anchor counts again.
        if (depth > kMaxDepth || ++_count > kMaxCount) FailAt(value, "the data is too deep or too large");
        value.type = node.Type();
        if (node.IsScalar()) value.text = node.Scalar();
        // A scalar or null has no entries, so the recursion ends there. A child is added only when
        // complete, which keeps `children.size()` equal to the index of the entry being copied.
        for (const auto& entry : node) {
            Value child = node.IsMap() ? Field(value, entry.first) : Item(value, entry);
            Copy(node.IsMap() ? entry.second : YAML::Node(entry), child, depth + 1);
            value.children.push_back(std::move(child));
        }
    }

private:
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxCount = 200'000;

    static Value Field(const Value& map, const YAML::Node& key) {
        // The parser counts lines from 0, and messages count from 1.
        Value field{.file = map.file, .line = key.Mark().line + 1, .key = key.Scalar()};
        field.path = FieldPath(map, field.key);
        // Compares with the fields copied so far, so the error points at the second of two equal
        // keys. Without it, Find would silently return the first.
        if (std::ranges::count(map.children, field.key, &Value::key) > 0) FailAt(field, "is given twice");
        return field;
    }

    static Value Item(const Value& list, const YAML::Node& item) {
        // An item whose own mark lies before the list, or is unset, is reported at the list's
        // line. The third item of `waves` gets the path `waves[2]`.
        return {.file = list.file,
                .line = std::max(item.Mark().line + 1, list.line),
                .path = fmt::format("{}[{}]", list.path, list.children.size())};
    }

    int _count = 0;
};

// Gives nothing unless the whole text is one number that fits the type: as an int, "12" passes,
// while "12x", "1.5", " 12", "+12" and an empty text do not.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Vector>
Vector ReadVector(const DataNode& node) {
    // Anything but a list counts as no items, so a scalar and a list of the wrong length end in
    // the same message.
    const auto items = node.isList() ? node.items() : std::vector<DataNode>();
    if (std::ssize(items) != Vector::length())
        node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].As<float>();
    return vector;
}

template <class Number>
Number ReadInRange(const DataNode& node, Number min, Number max) {
    const auto number = node.As<Number>();
    if (number < min || number > max) node.Fail(fmt::format("must be from {} to {}, not {}", min, max, number));
    return number;
}

// Goes depth first in file order. Only fields of maps must have been read; list items are exempt,
// but the fields inside them are not. An unread map is reported itself, before anything in it.
void RejectUnread(const Value& value) {
    for (const Value& child : value.children) {
        if (value.type == YAML::NodeType::Map && !child.read) FailAt(child, "unknown field");
        RejectUnread(child);
    }
}

}  // namespace

DataNode DataNode::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file);
    // On some platforms a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!stream || std::filesystem::is_directory(file, ignored)) {
        throw ContentError(file.string() + ": the file is missing or cannot be read");
    }
    return Parse((std::ostringstream() << stream.rdbuf()).str(), file.string());
}

DataNode DataNode::Parse(const std::string& text, std::string fileName) {
    auto root = std::make_shared<Value>();
    root->file = std::make_shared<const std::string>(std::move(fileName));
    try {
        // A ContentError from the copier is not a YAML exception and passes through with its own
        // position. Empty text gives a null root, which fails once a field is asked for.
        Copier().Copy(YAML::Load(text), *root, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", *root->file, error.mark.line + 1, error.msg));
    }
    return DataNode(std::move(root));
}

bool DataNode::isMap() const {
    return _value->type == YAML::NodeType::Map;
}

bool DataNode::isList() const {
    return _value->type == YAML::NodeType::Sequence;
}

DataNode DataNode::operator[](std::string_view field) const {
    if (auto found = Find(field)) return *std::move(found);
    // A missing field has no line of its own, so the error carries the line of the map and the
    // path that the field would have had.
    FailAt({.file = _value->file, .line = _value->line, .path = FieldPath(*_value, field)}, "is missing");
}

// Finding a field marks it as read, even if the caller never converts it. Fails if this node is
// not a map.
std::optional<DataNode> DataNode::Find(std::string_view field) const {
    Require(isMap(), "expected named fields");
    const auto found = std::ranges::find(_value->children, field, &Value::key);
    if (found == _value->children.end()) return std::nullopt;
    return Child(*found);
}

std::vector<DataNode> DataNode::items() const {
    Require(isList(), "expected a list");
    std::vector<DataNode> items;
    for (const Value& child : _value->children) items.push_back(Child(child));
    return items;
}

// Only a missing field gives an empty list; one that is present but holds no list fails.
std::vector<DataNode> DataNode::OptionalItems(std::string_view field) const {
    const auto list = Find(field);
    return list ? list->items() : std::vector<DataNode>();
}

std::vector<DataNode> DataNode::fields() const {
    Require(isMap(), "expected named fields");
    std::vector<DataNode> fields;
    for (const Value& child : _value->children) fields.push_back(Child(child));
    return fields;
}

const std::string& DataNode::key() const {
    return _value->key;
}

template <>
bool DataNode::As() const {
    // The order matters: the index found is the value, so "true" at 1 gives true. Other spellings,
    // such as "yes" or "True", fail.
    constexpr std::string_view kNames[] = {"false", "true"};
    return OneOf(kNames) == 1;
}

template <>
int DataNode::As() const {
    if (const auto number = ParseNumber<int>(Scalar("a whole number"))) return *number;
    Fail(fmt::format("expected a whole number, not \"{}\"", _value->text));
}

template <>
float DataNode::As() const {
    // The parse accepts "inf" and "nan", which the finite check turns away. This also keeps the
    // comparisons in ReadInRange meaningful.
    if (const auto number = ParseNumber<float>(Scalar("a number")); number && std::isfinite(*number)) return *number;
    Fail(fmt::format("expected a number, not \"{}\"", _value->text));
}

template <>
std::string DataNode::As() const {
    return Scalar("a text");
}

template <>
Vec2 DataNode::As() const {
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 DataNode::As() const {
    return ReadVector<Vec3>(*this);
}

template <>
Color DataNode::As() const {
    const std::string& text = Scalar("a colour");
    const auto bits = ParseNumber<std::uint32_t>(text, 16);
    // The length is checked as well, because a short text such as "fff" is also valid hexadecimal.
    if (bits && text.size() == 6) return Color::Hex(*bits);
    // The last two digits are alpha: 7fb44780 splits into 7fb447 and 0x80, which is 128 / 255,
    // about 0.5.
    if (bits && text.size() == 8) return Color::Hex(*bits >> 8, static_cast<float>(*bits & 0xff) / 255);
    Fail(fmt::format("expected a colour such as 7fb447, not \"{}\"", text));
}

int DataNode::InRange(int min, int max) const {
    return ReadInRange(*this, min, max);
}

float DataNode::InRange(float min, float max) const {
    return ReadInRange(*this, min, max);
}

std::size_t DataNode::OneOf(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, Scalar("a name"));
    if (found == names.end()) Fail(fmt::format("expected one of {}, not \"{}\"", fmt::join(names, ", "), _value->text));
    return static_cast<std::size_t>(found - names.begin());
}

void DataNode::Fail(std::string_view problem) const {
    FailAt(*_value, problem);
}

void DataNode::RejectUnknownFields() const {
    RejectUnread(*_value);
}

DataNode DataNode::Child(const Value& child) const {
    child.read = true;
    // Points at the child but shares ownership of the whole tree, so a node stays usable after its
    // parent and the root node are gone.
    return DataNode({_value, &child});
}

// A field with nothing after its colon is null, not a scalar, and fails here. The reference lives
// as long as the tree.
const std::string& DataNode::Scalar(std::string_view expected) const {
    if (_value->type != YAML::NodeType::Scalar) Fail(fmt::format("expected {}", expected));
    return _value->text;
}

}  // namespace engine
