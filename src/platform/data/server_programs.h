#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Running PostgreSQL's own programs. They refuse root, so root runs them as the account `postgres`.
namespace qarvo {

/// What went wrong, in words for whoever runs the program; nothing if all went well.
using Problem = std::optional<std::string>;

/// An open file, pipe or folder, which is closed with this object.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] bool isOpen() const { return number_ >= 0; }

private:
    int number_;
};

/// The path of "initdb" or "pg_ctl" of that major version, or else of the newest that is installed.
[[nodiscard]] std::string serverProgram(const std::string& name, const std::string& version = {});

/// Closes the folder to all but the server's account.
[[nodiscard]] Problem reserveForServer(const std::string& folder);

/// Waits for the command to end. If it fails, the problem is what it printed.
[[nodiscard]] Problem runAsServer(const std::vector<std::string>& command);

/// A shell script that runs when this object goes, or else when the process ends, however it ends.
class LastWill {
public:
    LastWill(const std::string& script, const std::vector<std::string>& arguments);
    ~LastWill();
    LastWill(const LastWill&) = delete;
    LastWill& operator=(const LastWill&) = delete;

private:
    Descriptor lifeline_;
    int executor_ = -1;
};

} // namespace qarvo
