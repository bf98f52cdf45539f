/*
 * Builds a request body in one growing string: the overloads reduce their values to text, and
 * `append` puts "&" only between pieces that aren't empty.
 */
#include "backend/Form.h"

#include <array>
#include <charconv>
#include <limits>

#include "backend/HelperLogic.h"

Form& Form::add(std::string_view name, std::string_view value) {
    append(name);
    body.append("=").append(value);
    return *this;
}

Form& Form::addEncoded(std::string_view name, const std::string& value) {
    return add(name, HelperLogic::urlEncode(value));
}

Form& Form::append(std::string_view fields) {
    if (!body.empty() && !fields.empty()) body += '&';
    body += fields;
    return *this;
}

Form& Form::addReal(std::string_view name, double value) {
    constexpr int kDecimals = 6;
    // Room for the longest double: a sign, 309 digits, the point and six decimals take 317
    // characters, and the array has 308 + 12 = 320.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2 * kDecimals> digits;
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, kDecimals);
    return add(name, std::string_view(digits.begin(), written.ptr));
}
