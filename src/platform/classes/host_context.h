#pragma once

#include <string>

namespace qarvo {

/// The host's globals: who works here, where and in which period. Each thread has a copy of its own.
struct HostContext {
    std::string currentLogin;
    std::string currentUserGroup;
    std::string currentSiteID;
    std::string currentEntityID;
    int currentPeriod = 0;

    // What the lists show, both ends included.
    std::string siteID1;
    std::string siteID2;
    std::string entity1;
    std::string entity2;
    int period1 = 0;
    int period2 = 0;

    std::string ccy1;     ///< the local currency
    std::string ccy2;     ///< the foreign one
    std::string inTrType; ///< the default transaction type
    bool immediateApprove = false;
    std::string defaultProjectID;
    bool useEntityType = false; ///< a transaction type brings its own entity

    /// The document family of the window in use.
    int transCode = 0;

    // The document or line whose remarks are shown.
    std::string siteID;
    int sys = 0;
    int lineNo = 0;
    std::string app;
};

} // namespace qarvo
