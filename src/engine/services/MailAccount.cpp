#include "engine/services/MailAccount.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Whether the text can stand in an address or a URL without changing the meaning of what surrounds it.
bool IsPlainWord(std::string_view text, std::string_view forbidden) {
    return !text.empty() && std::ranges::none_of(text, [&](char character) {
        return static_cast<unsigned char>(character) <= ' ' || forbidden.find(character) != std::string_view::npos;
    });
}

MailAccount Parse(const std::filesystem::path& file) {
    const YAML::Node root = YAML::LoadFile(file.string());
    MailAccount account{.host = root["host"].as<std::string>(""),
                        .address = root["address"].as<std::string>(""),
                        .password = root["password"].as<std::string>("")};
    if (root["port"]) account.port = root["port"].as<int>(0);

    const auto require = [&](bool valid, const char* field) {
        if (valid) return;
        const int line = (root[field] ? root[field] : root).Mark().line + 1;
        throw std::runtime_error(fmt::format("{}:{}: {}: missing or not valid", file.string(), line, field));
    };
    require(IsPlainWord(account.host, "/@?#"), "host");
    require(account.port > 0 && account.port <= 65535, "port");
    require(IsPlainWord(account.address, "<>,") && account.address.find('@') != std::string::npos, "address");
    require(!account.password.empty(), "password");
    return account;
}

}  // namespace

MailAccount MailAccount::Read(const std::filesystem::path& file) {
    try {
        return Parse(file);
    } catch (const YAML::BadFile&) {
        throw std::runtime_error(fmt::format("no mail account is set up in {}", file.string()));
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: not a valid mail account", file.string(), std::max(error.mark.line, 0) + 1));
    }
}

}  // namespace engine
