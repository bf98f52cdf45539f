#pragma once

#include <stdexcept>

// What a reader throws when a file is not what it should be. The text is the reason, fit to follow a file's name.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};
