/*
 * Loads the advertisement settings from a YAML file under the assets folder and returns them as
 * the manager's fields. Each value is checked as it is read: numbers against a range, links by
 * their beginning, and the rest by conversion to their type.
 */
#include "content/settings/AdvertisementReader.h"

#include "engine/assets/DataNode.h"

namespace content {
namespace {

constexpr float kLargestNumber = 100'000;

std::string ReadLink(const DataNode& field) {
    auto link = field.As<std::string>();
    field.Require(link.empty() || link.starts_with("https://"), "must be empty or begin with https://");
    return link;
}

}  // namespace

AdvertisementManagerFields ReadAdvertisements(const std::filesystem::path& assets) {
    const auto file = DataNode::Load(assets / "settings" / "advertisements.yaml");
    AdvertisementManagerFields fields{
        ._interstitialAdTime = file["interstitialAdTime"].InRange(0.0f, kLargestNumber),
        ._interstitialAdLevels = file["interstitialAdLevels"].InRange(0.0f, kLargestNumber),
        ._userAgreementUrl = ReadLink(file["userAgreementUrl"]),
        ._privacyPolicyUrl = ReadLink(file["privacyPolicyUrl"]),
        ._titleBackgroundColor = file["titleBackgroundColor"].As<Color>(),
        ._titleTextColor = file["titleTextColor"].As<Color>(),
        ._contentBackgroundColor = file["contentBackgroundColor"].As<Color>(),
        ._contentTextColor = file["contentTextColor"].As<Color>(),
        ._buttonBackgroundColor = file["buttonBackgroundColor"].As<Color>(),
        ._buttonTextColor = file["buttonTextColor"].As<Color>(),
        ._debug = file["debug"].As<bool>()};
    // Has to follow the reads above: it is given no list of names, so the fields already asked for
    // are the known ones.
    file.RejectUnknownFields();
    return fields;
}

}  // namespace content
