/*
 * Reads the YAML captions of each language folder and turns them into Locale objects. English is
 * loaded first and is the yardstick: the other languages must have the same keys and use the same
 * arguments. Captions stay DataNodes until they pass, so that a complaint is raised on the very
 * caption at fault.
 */
#include "engine/localization/Locale.h"

#include "engine/assets/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSourceLanguage = "en";
constexpr std::string_view kNameKey = "language_name";

using Captions = std::map<std::string, DataNode>;

std::set<fs::path> EntriesOf(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw ContentError(fmt::format("{}: the folder is missing", folder.string()));
    // A directory is listed in no particular order; the sorted set gives the languages the same
    // order on each run.
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

Captions ReadCaptions(const fs::path& folder) {
    Captions captions;
    for (const auto& file : EntriesOf(folder)) {
        if (file.extension() != ".yaml") continue;
        for (const auto& caption : DataNode::Load(file).fields())
            caption.Require(captions.emplace(caption.key(), caption).second, "this caption is given twice");
    }
    return captions;
}

// The numbers of the arguments that a caption uses, each written as {0} or with a format as in {1:02}.
std::set<char> ArgumentsOf(const DataNode& caption) {
    const auto text = caption.As<std::string>();
    std::set<char> arguments;
    for (auto brace = text.find('{'); brace != std::string::npos; brace = text.find('{', brace + 1)) {
        // At the end of the text, text[brace + 1] is the terminating null, so a lone last brace
        // fails here, as does an escaped "{{".
        caption.Require(std::isdigit(static_cast<unsigned char>(text[brace + 1])) != 0, "expected a number after {");
        arguments.insert(text[brace + 1]);
    }
    try {
        // A trial run with four integers, which turns down broken formats and arguments beyond
        // {3}.
        static_cast<void>(fmt::format(fmt::runtime(text), 0, 0, 0, 0));
    } catch (const fmt::format_error& error) {
        caption.Fail(error.what());
    }
    return arguments;
}

void CheckTranslation(const Captions& source, const Captions& translation, const std::string& code) {
    for (const auto& [key, caption] : source)
        caption.Require(translation.contains(key), fmt::format("has no translation in \"{}\"", code));
    for (const auto& [key, caption] : translation) {
        // Has to come before source.at below, which would throw std::out_of_range for an unknown
        // key.
        caption.Require(source.contains(key), "there is no such English caption");
        // These are sets, so "{1} of {0}" agrees with "{0} of {1}": a translation may reorder or
        // repeat arguments.
        caption.Require(ArgumentsOf(caption) == ArgumentsOf(source.at(key)),
                        "its arguments differ from the English ones");
    }
}

Locale MakeLocale(const fs::path& folder, const Captions& source, const Captions& captions) {
    Locale locale;
    locale.code = folder.filename();
    CheckTranslation(source, captions, locale.code);
    for (const auto& [key, caption] : captions) locale.texts.emplace(key, caption.As<std::string>());

    const auto name = locale.texts.find(kNameKey);
    if (name == locale.texts.end()) throw ContentError(fmt::format("{}: {} is missing", folder.string(), kNameKey));
    locale.name = name->second;
    return locale;
}

}  // namespace

std::vector<Locale> LoadLocales(const fs::path& folder) {
    const auto sourceFolder = folder / kSourceLanguage;
    const auto source = ReadCaptions(sourceFolder);

    // English is checked against itself, which still tests the format of each of its captions. It
    // takes index 0.
    std::vector<Locale> locales{MakeLocale(sourceFolder, source, source)};
    for (const auto& language : EntriesOf(folder)) {
        // Files beside the language folders are passed over, and English is already in the list.
        if (language != sourceFolder && fs::is_directory(language))
            locales.push_back(MakeLocale(language, source, ReadCaptions(language)));
    }
    return locales;
}

}  // namespace engine
