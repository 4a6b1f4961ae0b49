// Sends plain-text mail to the game's support address.
#pragma once

#include "engine/core/Facility.h"

#include <string>

namespace engine {

struct MailMessage {
    std::string senderName;
    std::string subject;
    std::string body;  // UTF-8
};

class MailService : public Facility<MailService> {
public:
    virtual ~MailService() = default;

    // Returns once the server has accepted the message; throws a std::runtime_error that says why it did not.
    virtual void Send(const MailMessage& message) = 0;
};

}  // namespace engine
