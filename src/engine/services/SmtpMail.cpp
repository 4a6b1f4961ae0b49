#include "engine/services/SmtpMail.h"

#include "engine/services/MailAccount.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

void Check(CURLcode result) {
    // Only the library's own wording is passed on: a server's reply could echo the credentials.
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
}

class StringList {
public:
    explicit StringList(const std::vector<std::string>& lines) {
        for (const auto& line : lines) _list = curl_slist_append(_list, line.c_str());
    }
    ~StringList() { curl_slist_free_all(_list); }
    StringList(const StringList&) = delete;
    StringList& operator=(const StringList&) = delete;

    curl_slist* get() const { return _list; }

private:
    curl_slist* _list = nullptr;
};

// Drops whatever could end a header or a quoted name early.
std::string HeaderText(std::string text) {
    std::erase_if(text,
                  [](unsigned char character) { return character < ' ' || character == '"' || character == '\\'; });
    return text;
}

std::vector<std::string> Headers(const MailAccount& account, const MailMessage& message) {
    return {fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(std::time(nullptr))),
            fmt::format("From: \"{}\" <{}>", HeaderText(message.senderName), account.address),
            fmt::format("To: <{}>", account.address), "Subject: " + HeaderText(message.subject)};
}

std::string WithMailLineEnds(std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character == '\n') result += '\r';
        if (character != '\r') result += character;
    }
    return result;
}

void SetBody(curl_mime* mime, std::string_view text) {
    const std::string body = WithMailLineEnds(text);
    curl_mimepart* part = curl_mime_addpart(mime);
    Check(curl_mime_data(part, body.data(), body.size()));
    Check(curl_mime_type(part, "text/plain; charset=utf-8"));
    Check(curl_mime_encoder(part, "base64"));
}

}  // namespace

void SmtpMail::Send(const MailMessage& message) {
    const auto account = MailAccount::Read(_accountFile);

    const std::unique_ptr<CURL, void (*)(CURL*)> session(curl_easy_init(), curl_easy_cleanup);
    if (!session) Check(CURLE_FAILED_INIT);
    const auto set = [&](CURLoption option, auto value) { Check(curl_easy_setopt(session.get(), option, value)); };

    set(CURLOPT_URL, fmt::format("smtp://{}:{}", account.host, account.port).c_str());
    set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!trustedCertificates.empty()) set(CURLOPT_CAINFO, trustedCertificates.c_str());
    set(CURLOPT_USERNAME, account.address.c_str());
    set(CURLOPT_PASSWORD, account.password.c_str());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));

    const StringList recipients({account.address});
    const StringList headers(Headers(account, message));
    const std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(session.get()), curl_mime_free);
    SetBody(mime.get(), message.body);
    set(CURLOPT_MAIL_FROM, account.address.c_str());
    set(CURLOPT_MAIL_RCPT, recipients.get());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_MIMEPOST, mime.get());

    Check(curl_easy_perform(session.get()));
}

}  // namespace engine
