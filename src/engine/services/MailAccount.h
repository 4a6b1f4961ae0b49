// The SMTP account that feedback is sent through. It is the operator's configuration and is never shipped.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct MailAccount {
    std::string host;
    int port = 587;
    std::string address;  // the sender, the recipient and the user name
    std::string password;

    // Reads a YAML file with these four fields. What it throws never quotes the file, which holds the password.
    static MailAccount Read(const std::filesystem::path& file);
};

}  // namespace engine
