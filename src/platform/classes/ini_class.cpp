/*
 * Keeps the settings in memory as sections of keys, read once by init and written back whole by
 * each update. One mutex guards the name, the numbers and the sections, and the getters return
 * copies, so callers hold nothing that a later update could change.
 */
#include "platform/classes/ini_class.h"

#include <algorithm>
#include <fstream>

namespace qarvo {
namespace {

// Only the path used for opening is converted; fileName() still answers the name as it was given.
std::string pathOf(std::string fileName)
{
    std::replace(fileName.begin(), fileName.end(), '\\', '/');
    return fileName;
}

} // namespace

void IniClass::init(std::string fileName, std::array<int, 2> numbers)
{
    const std::scoped_lock lock(mutex_);
    fileName_ = std::move(fileName);
    numbers_ = numbers;
    // Cleared before reading, so a file that does not exist leaves no settings of an earlier one.
    sections_.clear();
    std::ifstream file(pathOf(fileName_));
    std::string section;
    for (std::string line; std::getline(file, line);) {
        std::erase(line, '\r');
        // The first equals sign divides a line: "a=b=c" gives key "a" and value "b=c". Settings
        // above the first section go under an empty name, and other lines are dropped.
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (const std::size_t equals = line.find('='); equals != std::string::npos)
            sections_[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
}

std::string IniClass::fileName() const
{
    const std::scoped_lock lock(mutex_);
    return fileName_;
}

std::array<int, 2> IniClass::numbers() const
{
    const std::scoped_lock lock(mutex_);
    return numbers_;
}

IniClass::Section IniClass::section(const std::string& name) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = sections_.find(name);
    return found == sections_.end() ? Section{} : found->second;
}

bool IniClass::update(const std::string& section, const std::string& key, std::string value)
{
    const std::scoped_lock lock(mutex_);
    sections_[section][key] = std::move(value);
    // The file is rewritten from the maps, sorted by name, so lines that init dropped do not
    // survive an update.
    std::ofstream file(pathOf(fileName_));
    for (const auto& [name, settings] : sections_) {
        file << '[' << name << "]\n";
        for (const auto& [settingKey, setting] : settings)
            file << settingKey << '=' << setting << '\n';
    }
    // Flushing first makes the answer cover text that was still buffered.
    return file.flush().good();
}

} // namespace qarvo
