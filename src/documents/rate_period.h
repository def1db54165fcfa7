#pragma once

#include "documents/last_accepted.h"
#include "platform/records/company.h"
#include "platform/records/document.h"
#include "windows/header_window.h"

namespace qarvo {

/// A document's exchange-rate period and that period's standard rate, both shown on the Exchange Rate tab.
class RatePeriod {
public:
    enum class Change {
        none,    ///< the document keeps the period it had
        taken,   ///< it has another one now
        refused, ///< there is no period for the date, or the typed one won't do
    };

    RatePeriod(DocumentHeader& header, ExchangeRateTab& tab);

    /// Starts from the period that the header has, which for a new document is none.
    void load();
    /// Finds the period of this rate type that holds the document's date. It tells the user if there is none, which
    /// leaves the document without one, or if the period has no rate.
    Change resolve(const std::string& rateType);
    /// Takes the period that was typed into the header if it holds the document's date, or else puts the last one back.
    Change takeTyped();

    [[nodiscard]] bool holdsTheDate() const;
    [[nodiscard]] bool hasRate() const { return !standardRate_.isEmpty(); }

private:
    void take(const QZXRPeriod& period);
    Found readRate();

    DocumentHeader& header_;
    LastAccepted lastAccepted_{header_.XRPeriod};
    QZXRPeriod period_;
    Variable standardRate_{ValueType::decimal};
};

} // namespace qarvo
