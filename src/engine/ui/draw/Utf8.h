// Conversions between UTF-8 text and code points.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The length in UTF-16 code units, in which text fields count their limit.
int Utf16Length(std::string_view text);
inline int Utf16Length(char32_t code) {
    return code > 0xFFFF ? 2 : 1;
}

}  // namespace engine
