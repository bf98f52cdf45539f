#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/UserMoney.h"

// Writes the fields of a request, `name=value` joined by "&". Reals get six decimals, whatever the locale.
class Form {
public:
    // The value goes as it is.
    Form& add(std::string_view name, std::string_view value);
    Form& add(std::string_view name, std::integral auto value) { return add(name, std::to_string(value)); }
    Form& add(std::string_view name, std::floating_point auto value) { return addReal(name, value); }
    Form& add(std::string_view name, const UserMoney& value) { return add(name, value.value); }
    template <class Enum>
        requires std::is_enum_v<Enum>
    Form& add(std::string_view name, Enum value) {
        return add(name, static_cast<int>(value));
    }

    // The value is free text, and is percent-encoded.
    Form& addEncoded(std::string_view name, const std::string& value);

    // Fields that are joined already, or none.
    Form& append(std::string_view fields);

    const std::string& text() const { return body; }

private:
    Form& addReal(std::string_view name, double value);

    std::string body;
};
