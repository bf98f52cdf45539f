/*
 * Supplies random values, the codes that describe the device, and text handling that doesn't
 * depend on the locale. The random functions share one sequence, so each draw moves it on for all
 * the others. Number formatting works in two steps: a placeholder is first parsed out of the
 * pattern and then filled. The other string functions keep no state.
 */
#include "core/Helper.h"

#include <algorithm>
#include <charconv>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Host.h"

namespace {

struct LanguageCode {
    Language language;
    const char* code;
};

// The backend's codes: those for Korean, Hungarian and Norwegian are not the standard ones.
constexpr LanguageCode kLanguageCodes[] = {
    {Language::english, "en"}, {Language::chinese, "zh"},   {Language::french, "fr"},    {Language::italian, "it"},
    {Language::german, "de"},  {Language::spanish, "es"},   {Language::dutch, "nl"},     {Language::russian, "ru"},
    {Language::korean, "kr"},  {Language::japanese, "ja"},  {Language::hungarian, "hi"}, {Language::portuguese, "pt"},
    {Language::arabic, "ar"},  {Language::norwegian, "np"}, {Language::polish, "pl"},
};

constexpr const char* kUnknownLanguageCode = "xx";

// `length` is also the reading position while the placeholder is parsed. "%02d" ends with length
// 4, width 2 and zeros for padding.
struct Placeholder {
    std::size_t length = 0;
    std::size_t width = 0;
    bool padsWithZeros = false;
};

// The placeholder for a whole number that `text` begins with: "%", an optional "0", an optional digit, any "l", "d".
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    Placeholder placeholder;
    // Takes one character if it lies in the range, and otherwise stays where it is. The end of the
    // text is tested before the character is read.
    const auto take = [&](char lowest, char highest) {
        std::size_t& next = placeholder.length;
        if (next == text.size() || text[next] < lowest || text[next] > highest) return false;
        ++next;
        return true;
    };
    if (!take('%', '%')) return std::nullopt;
    // The zero has to be tried before the width, which starts at 1. A width of two digits, as in
    // "%12d", is no placeholder and stays as text.
    placeholder.padsWithZeros = take('0', '0');
    if (take('1', '9')) placeholder.width = static_cast<std::size_t>(text[placeholder.length - 1] - '0');
    while (take('l', 'l')) continue;
    if (!take('d', 'd')) return std::nullopt;
    return placeholder;
}

std::string fill(const Placeholder& placeholder, long long number) {
    std::string digits = std::to_string(number);
    // The sizes are unsigned, so the `min` keeps a number longer than its width from wrapping
    // round to a huge padding.
    const std::size_t missing = placeholder.width - std::min(placeholder.width, digits.size());
    // Zeros go behind the minus sign: -5 in "%03d" gives "-05".
    return placeholder.padsWithZeros ? digits.insert(number < 0 ? 1 : 0, missing, '0') : digits.insert(0, missing, ' ');
}

long wholeSecondsNow() {
    return static_cast<long>(Engine::clock().now());
}

} // namespace

namespace tarvol {

void Helper::initRandSeeds() {
    // The clock is cut to whole seconds, so two starts within the same second get the same seed.
    setRandSeed(wholeSecondsNow());
}

void Helper::setRandSeed(long seed) {
    randomSequence.seed(seed);
}

std::string Helper::getRandString() {
    // Unlike printf, this writes a point in every locale.
    char fraction[sizeof "0.000000"];
    // The value lies between 0 and 1, so its eight characters fit. `to_chars` writes no
    // terminator, hence the string is built from the two ends.
    char* end = std::to_chars(fraction, std::end(fraction), getRandFloat(), std::chars_format::fixed, 6).ptr;
    return std::to_string(wholeSecondsNow()) + '.' + std::string(fraction, end);
}

std::string Helper::getTargetPlatformName() {
    return "android";
}

std::string Helper::getLanguageTypeCode(Language language) {
    const auto* entry = std::ranges::find(kLanguageCodes, language, &LanguageCode::language);
    return entry == std::end(kLanguageCodes) ? kUnknownLanguageCode : entry->code;
}

std::string Helper::getLanguageTypeCodeDefault() {
    return getLanguageTypeCode(Engine::host().language());
}

std::string Helper::trimr(std::string& text, std::string_view chars) {
    const std::size_t last = text.find_last_not_of(chars);
    // A text made up of nothing but `chars` has no last character to keep and is emptied.
    return text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string Helper::triml(std::string& text, std::string_view chars) {
    // If nothing is to be kept, the search gives `npos`, and the erase then clears the whole text.
    return text.erase(0, text.find_first_not_of(chars));
}

std::string Helper::trim(std::string& text, std::string_view chars) {
    trimr(text, chars);
    return triml(text, chars);
}

std::string Helper::replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position, and the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so `to` may contain `from`: "a" to "aa" turns
    // "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> Helper::splitString(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    splitStringInner(text, delimiter, fields);
    return fields;
}

// Appends to `fields` without clearing it. "a,,b," adds "a", an empty field and "b"; an empty text
// adds nothing.
void Helper::splitStringInner(std::string_view text, char delimiter, std::vector<std::string>& fields) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string Helper::joinStringsVector(const std::vector<std::string>& strings, const char* separator) {
    std::string joined;
    // A null separator counts as an empty one.
    for (const std::string& string : strings) joined.append(string).append(separator ? separator : "");
    return joined;
}

std::string Helper::formatNumber(std::string_view pattern, long long number) {
    std::string text(pattern);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (const auto placeholder = readPlaceholder(pattern.substr(at))) {
            // Returns after the first placeholder, so a later one stays as text: 7 in "f%02d.png"
            // gives "f07.png".
            return text.replace(at, placeholder->length, fill(*placeholder, number));
        }
    }
    return text;
}

int Helper::parseInt(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    // Reading stops at the first character that doesn't fit, so "12px" gives 12. On failure
    // `number` keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace tarvol
