#pragma once

#include "platform/data/connection.h"
#include "platform/data/server_programs.h"

namespace qarvo {

/// A PostgreSQL server of our own. It listens only on a socket in its folder, which nobody else can enter, and
/// so it asks for no passwords.
class PrivateCluster {
public:
    /// A throw-away cluster: fast, not durable, and gone with this object or this process.
    PrivateCluster() = default;
    /// A durable cluster. Any number of programs may use it at once; the last to leave stops it.
    explicit PrivateCluster(std::string folder);
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    /// In the user's data folder; for root, in one that the server's account can reach.
    [[nodiscard]] static std::string usualFolder();

    /// Creates and starts what is missing: the cluster, the database, its schema and the demo company.
    /// Nobody administers this database, so its schema is also brought up to date, unless another program is using it.
    [[nodiscard]] Problem start();

    /// The company's database, as its owner.
    [[nodiscard]] ConnectionSettings owner() const;
    [[nodiscard]] const std::string& folder() const { return folder_; }

    static constexpr const char* databaseName = "qarvo";

private:
    [[nodiscard]] Problem claimFolder();
    [[nodiscard]] Problem createCluster() const;
    [[nodiscard]] Problem startServer() const;
    [[nodiscard]] Problem prepareCompany(bool mayUpgrade) const;
    [[nodiscard]] std::string dataFolder() const { return folder_ + "/data"; }
    [[nodiscard]] std::string controlProgram() const;

    std::string folder_;
    bool isDurable_ = false;
    Descriptor inUse_; ///< the folder, on which every user holds a shared lock
    std::optional<LastWill> removal_;
};

/// The same server and user, and another of its databases. `server` must be in the key=value form.
[[nodiscard]] ConnectionSettings inDatabase(ConnectionSettings settings, const std::string& database);

} // namespace qarvo
