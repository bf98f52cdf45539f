/*
 * Splits an encoded query or body into fields, decodes them and reads them as text or numbers.
 * Repeated names are all kept: the single-value readers take the first one sent, and lists() looks
 * through them all.
 */
#include "Form.h"

#include <algorithm>
#include <charconv>

namespace local {
namespace {

std::string decode(std::string_view encoded) {
    std::string plain;
    while (!encoded.empty()) {
        const char* digits = encoded.data() + 1;
        unsigned char byte = 0;
        // Both digits must be hexadecimal: "%41" becomes "A", but in "%4G" the parse stops after
        // one digit and the "%" is kept as it is.
        const bool isEscape = encoded.front() == '%' && encoded.size() >= 3 &&
                              std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        plain += isEscape ? static_cast<char>(byte) : encoded.front();
        encoded.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

// Takes what stands before the separator off the text, and the separator too.
std::string_view takeUntil(char separator, std::string_view& text) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the removal within it.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

template <typename Number>
Number leading(std::string_view text) {
    Number number = 0;
    // On no number or an overflow, from_chars leaves the 0 in place. Trailing characters are
    // ignored, so "12ab" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        std::string_view field = takeUntil('&', encoded);
        const std::string_view name = takeUntil('=', field);
        // Decoding comes after the splitting, so an encoded "&" or "=" stays part of its name or
        // value. Later "=" signs belong to the value.
        fields.emplace(decode(name), decode(field));
    }
}

std::string Form::text(const std::string& name) const {
    // Equal names keep their order of insertion, so this is the first one sent.
    return has(name) ? fields.lower_bound(name)->second : "";
}

std::int64_t Form::integer(const std::string& name) const {
    return leadingInteger(text(name));
}

double Form::real(const std::string& name) const {
    return leading<double>(text(name));
}

bool Form::lists(const std::string& name, std::string_view start) const {
    const auto [first, last] = fields.equal_range(name);
    return std::any_of(first, last, [&](const auto& field) { return field.second.starts_with(start); });
}

std::int64_t leadingInteger(std::string_view text) {
    return leading<std::int64_t>(text);
}

} // namespace local
