/*
 * Expands a named piece of the content recursively into plain JSON. Values are dispatched by kind:
 * texts are filled from the variables in scope, arrays repeat and flatten their items, and objects
 * apply their directives before their own members. Scopes form a chain on the call stack, from the
 * innermost variables out to those of the request. A null result means "leave this out", and
 * arrays and objects both drop it.
 */
#include "Expander.h"

#include <stdexcept>

#include "Content.h"

namespace local {
namespace {

constexpr int kDeepestScope = 32;

std::string withDigitGroups(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right and stops before the sign: -1234567 becomes -1,234,567, while -123 gets
    // no comma.
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3) text.insert(place, ",");
    return text;
}

bool isDirective(const std::string& key) {
    return key == "use" || key == "with" || key == "each" || key == "if";
}

} // namespace

// The variables in force: an object's members, which hide those of the scopes around it.
struct Expander::Scope {
    // A scope refers to its variables and its outer scope without owning them, so both have to
    // outlive it.
    const Json& variables;
    const Scope* outer = nullptr;
    int depth = 0;

    Scope inner(const Json& more) const {
        // "use" and "each" both open a scope, so this limit ends endless recursion with an error
        // before the stack runs out.
        if (depth == kDeepestScope) throw std::runtime_error("a piece of the content uses itself");
        return {more, this, depth + 1};
    }

    const Json& operator[](std::string_view name) const {
        // A null member hides nothing: the search goes on outwards as if it were missing.
        return variables[name].isNull() && outer ? (*outer)[name] : variables[name];
    }

    bool holds(std::string_view condition) const {
        return condition.starts_with('!') ? !holds(condition.substr(1)) : (*this)[condition].isSet();
    }

    Json fill(std::string_view text) const {
        // A text that is just "$name" yields the variable itself with its type, so arrays and
        // objects pass through. "${name}" is pasted into the text instead: with coins at 1234567,
        // "${coins} coins" gives "1,234,567 coins".
        if (text.starts_with('$') && !text.starts_with("${")) return (*this)[text.substr(1)];

        std::string filled;
        for (;;) {
            const std::size_t open = text.find("${");
            const std::size_t close = text.find('}', open);
            // Also taken when there is no "${" at all, as a search from npos finds nothing.
            if (close == std::string_view::npos) return filled.append(text);

            const Json& value = (*this)[text.substr(open + 2, close - open - 2)];
            filled.append(text.substr(0, open));
            filled.append(value.isInteger() ? withDigitGroups(value.integer()) : value.text());
            text.remove_prefix(close + 1);
        }
    }
};

Expander::Expander(const Content& content, std::string origin, std::int64_t level)
    : content(content), origin(std::move(origin)), coinScale(content.coinScale(level)) {}

Json Expander::expand(const std::string& name, const Json& variables) const {
    return expandValue(content.piece(name), {variables});
}

Json Expander::expandValue(const Json& value, const Scope& scope) const {
    if (value.isText()) return scope.fill(value.text());
    if (value.isArray()) return expandArray(value, scope);
    if (value.isObject()) return expandObject(value, scope);
    return value;
}

Json Expander::expandArray(const Json& array, const Scope& scope) const {
    Json::Array items;
    // An item that expands to an array is spliced in, so one "use" or "$name" can supply several
    // items. Null items leave no gap.
    const auto add = [&](Json item) {
        if (item.isArray()) {
            items.insert(items.end(), item.items().begin(), item.items().end());
        } else if (!item.isNull()) {
            items.push_back(std::move(item));
        }
    };
    for (const Json& item : array.items()) {
        if (!item["each"].isSet()) add(expandValue(item, scope));
        // The item is expanded once per entry with the entry's members as variables, so an "if" in
        // it can filter the entries.
        for (const Json& entry : scope[item["each"].text()].items()) add(expandValue(item, scope.inner(entry)));
    }
    return items;
}

Json Expander::expandObject(const Json& object, const Scope& scope) const {
    // Checked before "use" is followed, so a false condition can end a recursion.
    if (object["if"].isSet() && !scope.holds(object["if"].text())) return {};

    Json::Object members;
    if (object["use"].isSet()) {
        // The arguments are filled in from the caller's scope, and then hide its variables inside
        // the used piece.
        const Json arguments = expandValue(object["with"], scope);
        Json used = expandValue(content.piece(object["use"].text()), scope.inner(arguments));
        // A piece that is no object replaces this one whole, and the members written beside "use"
        // are dropped.
        if (!used.isObject()) return used;
        members = used.members();
    }
    // Own members come second so that they override those of the used piece; one that expands to
    // null leaves the used one in place.
    for (const auto& [key, value] : object.members()) {
        if (!isDirective(key)) addMember(members, key, expandValue(value, scope));
    }
    return members;
}

void Expander::addMember(Json::Object& object, const std::string& key, Json value) const {
    if (value.isNull()) return;

    const std::string stem = key.substr(0, key.size() - 1);
    if (key.ends_with('*')) {
        // At scale 5, "win*" with 50 becomes "win" with 250.
        object[stem] = value.integer() * coinScale;
    } else if (key.ends_with('@')) {
        const std::string file = value.text() + ".png";
        // "bnr@" with "sale" gives "bnrUrl", ending in /pictures/sale.png, and "bnrCrl", the build
        // followed by "-sale.png".
        const bool isCamelCase = stem.size() > 1; // "bnrUrl", but "iurl" and "url"
        object[stem + (isCamelCase ? "Url" : "url")] = origin + std::string(kPicturesPath) + file;
        object[stem + (isCamelCase ? "Crl" : "crl")] = content.piece("pictureBuild").text() + "-" + file;
    } else {
        object[key] = std::move(value);
    }
}

} // namespace local
