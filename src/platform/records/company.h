/*
 * Describes the reference tables that documents point to: sites, entities, accounting periods,
 * exchange rates, projects and delivery methods. A rate is found in two steps: QZXRPeriod turns a
 * rate type and a date into an XRPeriod, and that number with two currencies is the key of a
 * QZXRate. Both kinds of period test dates with their first and last day included.
 */
#pragma once

#include "platform/data/record.h"

namespace qarvo {

struct QZSite : Record {
    QZSite() : Record("QZSite", "QZSI") {}

    TextField SiteID{this, "SiteID", 10, Role::key};
    TextField Description{this, "Description", 50};
};

struct QZEntity : Record {
    QZEntity() : Record("QZEntity", "QZE") {}

    TextField EntityID{this, "EntityID", 10, Role::key};
    TextField Description{this, "Description", 50};
};

// The numbers are those stored in the PeriodStatus column, so they must not be renumbered. A
// restricted period is neither isOpen nor isClosed.
enum class PeriodStatus { open = 0, restricted = 1, closed = 2 };

/// An accounting period. The next one is PeriodID + 1.
struct QZPeriod : Record {
    QZPeriod() : Record("QZPeriod", "QZP") {}

    IntField PeriodID{this, "PeriodID", Role::key};
    DateField PeriodStart{this, "PeriodStart"};
    DateField PeriodEnd{this, "PeriodEnd"};
    IntField PeriodStatus{this, "PeriodStatus"};

    // The field PeriodStatus hides the enum of the same name inside this struct, hence the
    // qualified name.
    [[nodiscard]] bool isOpen() const { return PeriodStatus == static_cast<int>(qarvo::PeriodStatus::open); }
    [[nodiscard]] bool isClosed() const { return PeriodStatus == static_cast<int>(qarvo::PeriodStatus::closed); }
    [[nodiscard]] bool holds(Date date) const { return PeriodStart <= date && date <= PeriodEnd; }
    /// Tells a user whose date it does not hold.
    [[nodiscard]] std::string dateAdvice() const
    {
        return "Transaction Date must be between " + PeriodStart.value().text() + " and " + PeriodEnd.value().text() +
               " for this period";
    }
};

/// The dates for which the rates of one exchange-rate type hold.
struct QZXRPeriod : Record {
    QZXRPeriod() : Record("QZXRPeriod", "QZX3") {}

    IntField XRPeriod{this, "XRPeriod", Role::key};
    TextField XRType{this, "XRType", 5};
    DateField Date1{this, "Date1"};
    DateField Date2{this, "Date2"};

    // A record that is not stored holds no date, whatever its fields contain.
    [[nodiscard]] bool holds(Date date) const { return isStored() && Date1 <= date && date <= Date2; }

    Found fetchHolding(const std::string& rateType, Date date)
    {
        // The condition names its columns by the prefix given to the constructor, so the two must
        // change together.
        return fetchWhere({"QZX3.XRType = $1 and $2 between QZX3.Date1 and QZX3.Date2", {rateType, date}});
    }
};

/// What one unit of Ccy1 is worth in Ccy2.
struct QZXRate : Record {
    QZXRate() : Record("QZXRate", "QZXR") {}

    IntField XRPeriod{this, "XRPeriod", Role::key};
    TextField Ccy1{this, "Ccy1", 3, Role::key};
    TextField Ccy2{this, "Ccy2", 3, Role::key};
    // With a Rate of 1.25, 100 of Ccy1 are worth 125 of Ccy2. The key is ordered, so the opposite
    // direction is a different row.
    DecimalField Rate{this, "Rate"};
};

struct QZProjects : Record {
    QZProjects() : Record("QZProjects", "QZPR") {}

    TextField ProjectID{this, "ProjectID", 10, Role::key};
    TextField Description{this, "Description", 50};
};

struct QZDeliveryMtd : Record {
    QZDeliveryMtd() : Record("QZDeliveryMtd", "QZD") {}

    TextField DlvMtdID{this, "DlvMtdID", 10, Role::key};
    TextField Description{this, "Description", 50};
};

} // namespace qarvo
