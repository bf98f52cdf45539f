#pragma once

#include <string>

// Settings that outlive the process. A value that is set can be read back at once, but reaches the disk only with the
// next flush, together with all the others or not at all. A key that is missing or of another type gives the fallback.
class Store {
public:
    virtual ~Store() = default;

    virtual int getInt(const std::string& key, int fallback) const = 0;
    virtual float getFloat(const std::string& key, float fallback) const = 0;
    virtual std::string getString(const std::string& key, const std::string& fallback) const = 0;

    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    // A flush that fails is logged, and its values are kept for the next.
    virtual void flush() = 0;
};
