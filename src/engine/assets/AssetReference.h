#pragma once

#include <string>

namespace engine {

// Names an object that can be loaded, such as "units/raider". An empty address names nothing.
struct AssetReference {
    std::string address;

    bool empty() const { return address.empty(); }
    // The last piece of the address: "raider".
    std::string subObjectName() const { return address.substr(address.find_last_of('/') + 1); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace engine
