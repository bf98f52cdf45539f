/*
 * Describes a program's options in a chain of calls and then reads the arguments against them.
 * Each kind of option comes down to a name, its help and a reader that writes into the caller's
 * variable, so the default is whatever the variable held before. The readers keep references, so
 * the variables must still exist when parse runs. An option may be given more than once, and the
 * last value stands.
 */
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The options of one program. `parse` answers "--help" and ends the process; a bad argument gets one line on the
// standard error stream and status 2.
class CommandLine {
public:
    // Takes an option's value; false refuses it.
    using Reader = std::function<bool(const std::string&)>;

    CommandLine(std::string program, std::string purpose) : program(std::move(program)), purpose(std::move(purpose)) {}

    CommandLine& option(std::string name, std::string placeholder, std::string help, Reader reader) {
        options.push_back({std::move(name), std::move(placeholder), std::move(help), std::move(reader)});
        return *this;
    }

    CommandLine& flag(std::string name, std::string help, bool& target) {
        // The assignment yields true, so a flag is never refused. The empty placeholder is what
        // tells parse to take no value.
        return option(std::move(name), "", std::move(help), [&target](const std::string&) { return target = true; });
    }

    CommandLine& text(std::string name, std::string placeholder, std::string help, std::string& target) {
        return option(std::move(name), std::move(placeholder), std::move(help),
                      [&target](const std::string& value) { return !(target = value).empty(); });
    }

    // T is deduced from the target alone; type_identity_t keeps the bounds out of it, so plain
    // literals serve for other number types.
    template <class T>
    CommandLine& number(std::string name, std::string placeholder, std::string help, T& target,
                        std::type_identity_t<T> least, std::type_identity_t<T> most) {
        return option(std::move(name), std::move(placeholder), std::move(help), [=, &target](const std::string& value) {
            // A number out of range has already been written when it is refused; parse then ends
            // the process.
            return readNumber(value, target) && target >= least && target <= most;
        });
    }

    // "--size WxH"
    CommandLine& size(std::string help, int& width, int& height) {
        return option("--size", "WxH", std::move(help), [&width, &height](std::string_view value) {
            const auto isSide = [](int side) { return side >= 64 && side <= 8192; };
            const std::size_t cross = value.find('x');
            // "1280x720" splits at the cross into 1280 and 720. "1280x720x2" is refused, as its
            // second part has text left after the number.
            return cross != std::string_view::npos && readNumber(value.substr(0, cross), width) &&
                   readNumber(value.substr(cross + 1), height) && isSide(width) && isSide(height);
        });
    }

    void parse(int argc, const char* const* argv) const {
        for (int i = 1; i < argc; ++i) {
            const std::string name = argv[i];
            if (name == "--help") showHelp();
            const Option* found = find(name);
            // As refuse does not return, found can be used below without another check.
            if (!found) refuse("unknown argument '" + name + "'");
            const bool takesValue = !found->placeholder.empty();
            if (takesValue && i + 1 == argc) refuse(name + " needs " + found->placeholder);
            // Takes the next argument whatever it looks like: "--out --help" sets the folder to
            // "--help".
            const std::string value = takesValue ? argv[++i] : "";
            if (!found->reader(value)) refuse("'" + value + "' is not a valid " + found->placeholder + " for " + name);
        }
    }

    template <class T>
    static bool readNumber(std::string_view text, T& target) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), target);
        // The whole text must be the number: "80a", an empty text and a number too large for T all
        // fail.
        return error == std::errc{} && end == text.data() + text.size();
    }

private:
    struct Option {
        std::string name;
        std::string placeholder;
        std::string help;
        Reader reader;
    };

    const Option* find(const std::string& name) const {
        for (const Option& option : options) {
            if (option.name == name) return &option;
        }
        return nullptr;
    }

    [[noreturn]] void showHelp() const {
        std::printf("usage: %s [options]\n%s\n\n", program.c_str(), purpose.c_str());
        for (const Option& option : options) {
            std::printf("  %-20s %s\n", (option.name + ' ' + option.placeholder).c_str(), option.help.c_str());
        }
        std::exit(0);
    }

    [[noreturn]] void refuse(const std::string& reason) const {
        std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), reason.c_str());
        std::exit(2);
    }

    std::string program;
    std::string purpose;
    std::vector<Option> options;
};
