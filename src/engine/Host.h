#pragma once

#include <optional>
#include <string>
#include <vector>

enum class Language {
    english,
    chinese,
    french,
    italian,
    german,
    spanish,
    dutch,
    russian,
    korean,
    japanese,
    hungarian,
    portuguese,
    arabic,
    norwegian,
    polish,
    other,
};

// A static method of the host that takes only strings.
struct HostMethod {
    std::string classPath;
    std::string name;
    std::string signature;
};

// The application that has loaded the library. Calls are synchronous, on the main thread.
class Host {
public:
    virtual ~Host() = default;

    // None when the method is missing or has thrown; an empty text when it returns nothing or null.
    virtual std::optional<std::string> call(const HostMethod& method, const std::vector<std::string>& arguments) = 0;

    virtual Language language() const = 0;

    // Ends the process, now or when the running frame has returned.
    virtual void exit(int status) = 0;
};
