// Fills a catalog from the files under assets/settings/. A field that is left out reads as 0, empty or none.
#pragma once

#include "content/Catalog.h"

namespace content {

class SettingsLoader {
public:
    explicit SettingsLoader(Catalog& catalog) : _catalog(catalog), _folder(catalog.directory / "settings") {}

    // The levels refer to these...
    void LoadUnitsAndBuildings();
    // ...and these refer to the levels.
    void LoadRest();

private:
    // Reads a whole file and checks its rules.
    template <class Settings, class... Context>
    void Load(const std::string& name, Settings& settings, const Context&... context);

    void Read(const DataNode& node, bool& value);
    void Read(const DataNode& node, int& value);
    void Read(const DataNode& node, float& value);
    void Read(const DataNode& node, Vec2& value);
    void Read(const DataNode& node, Vec3& value);
    void Read(const DataNode& node, Curve& curve);
    void Read(const DataNode& node, AssetReference& reference);
    void Read(const DataNode& node, AudioClipRef& clip);
    void Read(const DataNode& node, TextureRef& texture);
    void Read(const DataNode& node, const UnitSettings*& unit);
    template <class Item>
    void Read(const DataNode& node, std::vector<Item>& list);
    // An enumeration or a record.
    template <class Value>
    void Read(const DataNode& node, Value& value);

    Catalog& _catalog;
    std::filesystem::path _folder;
};

}  // namespace content
