// Submits mail to an SMTP server. The connection must upgrade to TLS, with a valid certificate, before the password
// is sent.
#pragma once

#include "engine/services/MailService.h"

#include <chrono>
#include <filesystem>

namespace engine {

class SmtpMail final : public MailService {
public:
    // The account file is read at every send, so the password is not kept in memory between them.
    explicit SmtpMail(std::filesystem::path accountFile) : _accountFile(std::move(accountFile)) {}

    void Send(const MailMessage& message) override;

    // For the whole exchange, during which the game stands still.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(10);
    // A file of certificates to trust in place of the system's.
    std::filesystem::path trustedCertificates;

private:
    std::filesystem::path _accountFile;
};

}  // namespace engine
