/*
 * Builds catalogues from the source tree's assets; the shared one is an editable catalogue kept in
 * a function static and handed out as const.
 */
#include "support/ShippedContent.h"

#include "SourceDirectory.h"

namespace support {

std::filesystem::path ShippedAssets() {
    return std::filesystem::path(kSourceDirectory) / "assets";
}

std::shared_ptr<const content::Catalog> ShippedCatalog() {
    static const std::shared_ptr<const content::Catalog> catalog = EditableCatalog();
    return catalog;
}

std::shared_ptr<content::Catalog> EditableCatalog() {
    return std::make_shared<content::Catalog>(ShippedAssets());
}

}  // namespace support
