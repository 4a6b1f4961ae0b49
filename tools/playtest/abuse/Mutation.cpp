/*
 * Damages file content at random, either as raw bytes or as YAML text. MutateYaml rolls for one of
 * three kinds of damage, and DamageBytes is both the rarest of them and an entry point of its own.
 * The choices come from the caller's stream, so the same text and stream state give the same
 * damage.
 */
#include "playtest/abuse/Mutation.h"

#include <regex>
#include <vector>

namespace playtest {

using engine::RandomStream;

namespace {

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Offsets are those of the pattern's first group, not of the whole match. With no match the span
// is empty at 0, so a replacement there becomes an insertion at the front.
Span AnyMatch(const std::string& text, const std::regex& pattern, RandomStream& random) {
    std::vector<Span> spans;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        spans.push_back({static_cast<std::size_t>(match->position(1)), static_cast<std::size_t>(match->length(1))});
    }
    return spans.empty() ? Span() : random.Pick(spans);
}

std::string ReplaceValue(std::string text, RandomStream& random) {
    // The lookahead repeats the value's characters so that a key cannot match in part: in "{a: 1,
    // speed: 2}" it refuses "speed" and also "spee".
    static const std::regex kValue(R"([:,\[] ?([-\w./]+|\[[^\[\]\n]*\])(?![-\w./]*:))");
    static constexpr std::string_view kAwkward[] = {"0",      "0",    "-1",         "1",  "0.0001", "999",   "-999",
                                                    "99999",  "1e30", "[]",         "{}", "~",      "\"\"",  ".nan",
                                                    "[0, 0]", "true", "2147483648", "*a", "../x",   "knight"};
    const Span value = AnyMatch(text, kValue, random);
    return text.replace(value.start, value.length, random.Pick(kAwkward));
}

std::string RearrangeLines(std::string text, RandomStream& random) {
    static const std::regex kLine("([^\n]*\n)");
    const Span line = AnyMatch(text, kLine, random);
    const std::string copy = text.substr(line.start, line.length);
    if (random.Chance(0.7f)) text.erase(line.start, line.length);
    // The place is sought after the erasure, since older offsets would no longer fit the text.
    // Erasing without inserting drops the line (0.42), both move it (0.28), inserting alone
    // doubles it (0.12).
    if (random.Chance(0.4f)) text.insert(AnyMatch(text, kLine, random).start, copy);
    return text;
}

}  // namespace

std::string DamageBytes(std::string bytes, RandomStream& random) {
    const int size = static_cast<int>(bytes.size());
    if (size == 0 || random.Chance(0.3f)) return bytes.substr(0, random.Range(0, size));
    // The count grows with the size: 1000 bytes get from 1 to 6 flips.
    for (int flips = random.Range(1, 2 + size / 200); flips > 0; --flips) {
        const int at = random.Range(0, size);
        bytes[at] = static_cast<char>(bytes[at] ^ 1 << random.Range(0, 8));
    }
    return bytes;
}

std::string MutateYaml(std::string text, RandomStream& random) {
    if (random.Chance(0.7f)) return ReplaceValue(std::move(text), random);
    if (random.Chance(0.7f)) return RearrangeLines(std::move(text), random);
    return DamageBytes(std::move(text), random);
}

}  // namespace playtest
