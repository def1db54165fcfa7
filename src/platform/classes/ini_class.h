#pragma once

#include <map>
#include <mutex>
#include <string>

namespace qarvo {

/// This desktop's own settings, in a file of "[section]" and "key=value" lines. Any thread may use it.
class IniClass {
public:
    using Section = std::map<std::string, std::string>;

    /// Reads the file, which need not exist.
    void init(std::string fileName);
    void kill() { init({}); }

    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] Section section(const std::string& name) const;
    /// Keeps the value, and answers whether the file could be written too.
    bool update(const std::string& section, const std::string& key, std::string value);

private:
    mutable std::mutex mutex_;
    std::string fileName_;
    std::map<std::string, Section> sections_;
};

} // namespace qarvo
