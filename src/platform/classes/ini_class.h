#pragma once

#include <array>
#include <map>
#include <mutex>
#include <string>

namespace qarvo {

/// This desktop's own settings, in a file of "[section]" and "key=value" lines. Any thread may use it.
class IniClass {
public:
    using Section = std::map<std::string, std::string>;

    /// Reads the file, which need not exist. The two numbers are kept as they are given, for whoever asks.
    void init(std::string fileName, std::array<int, 2> numbers = {});
    void kill() { init({}); }

    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] std::array<int, 2> numbers() const;
    [[nodiscard]] Section section(const std::string& name) const;
    /// Keeps the value, and answers whether the file could be written too.
    bool update(const std::string& section, const std::string& key, std::string value);

private:
    mutable std::mutex mutex_;
    std::string fileName_;
    std::array<int, 2> numbers_{};
    std::map<std::string, Section> sections_;
};

} // namespace qarvo
