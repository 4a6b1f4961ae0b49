/*
 * Decodes by taking one code point at a time off the front of a view, which Utf16Length shares to
 * count without building a string.
 */
#include "engine/ui/draw/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Indexed by the number of bytes. A smaller code was written longer than needed: C0 80 gives 0,
// below 0x80, and is replaced.
constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};

char32_t TakeCodePoint(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    // A single leading one marks a continuation byte, which cannot start a code point.
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = first & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in place, so E2 41 becomes U+FFFD followed by
        // 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLeastOfLength[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast below keeps the low byte of this, which is C0, E0 or F0 for one, two or three
        // continuation bytes.
        const unsigned marker = tail == 0 ? 0 : 0xFF80u >> tail;
        bytes += static_cast<char>(marker | code >> 6 * tail);
        while (tail-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += Utf16Length(TakeCodePoint(text));
    return length;
}

}  // namespace engine
