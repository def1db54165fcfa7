/*
 * Keeps three things in step: the period number in the header, the period's record and its
 * standard rate, which the tab displays through bound variables. A period enters by load(), by
 * rate type through resolve() or by typing through takeTyped(). When the last two accept one, they
 * call take() and then readRate(), which looks the rate up by the header's number and so has to
 * come second.
 */
#include "documents/rate_period.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"

namespace qarvo {

RatePeriod::RatePeriod(DocumentHeader& header, ExchangeRateTab& tab) : header_(header)
{
    tab.period.bind(period_.XRPeriod);
    tab.firstDay.bind(period_.Date1);
    tab.lastDay.bind(period_.Date2);
    tab.rateType.bind(period_.XRType);
    tab.standardRate.bind(standardRate_);
}

void RatePeriod::load()
{
    lastAccepted_.remember();
    period_.clear();
    standardRate_.clear();
    if (header_.XRPeriod != 0 && period_.fetch(header_.XRPeriod))
        readRate();
}

RatePeriod::Change RatePeriod::resolve(const std::string& rateType)
{
    QZXRPeriod period;
    if (const Found found = period.fetchHolding(rateType, header_.TrDate); !found) {
        // Zero makes load() clear the record and the rate and remember 0 as accepted. The warning
        // is for a real miss, not for a failed read.
        header_.XRPeriod = 0;
        load();
        if (found.missing())
            warn("There is no appropriate Exchange Rate ID for this type.", MessageIcon::information);
        return Change::refused;
    }
    if (period.XRPeriod.value() == period_.XRPeriod)
        return Change::none;

    take(period);
    if (readRate().missing())
        warn("Commercial Standard Rate for Exchange Rate Period = " + period.XRPeriod.get().asText() +
                 " had not been set",
             MessageIcon::information);
    return Change::taken;
}

RatePeriod::Change RatePeriod::takeTyped()
{
    if (!lastAccepted_.differs())
        return Change::none;
    QZXRPeriod period;
    // The typed number is tried in a local record, so a refusal leaves period_ and the rate as
    // they were.
    if (!period.fetch(header_.XRPeriod) || !period.holds(header_.TrDate)) {
        lastAccepted_.restore();
        return Change::refused;
    }
    take(period);
    readRate();
    return Change::taken;
}

bool RatePeriod::holdsTheDate() const
{
    return period_.holds(header_.TrDate);
}

void RatePeriod::take(const QZXRPeriod& period)
{
    period_ = period;
    header_.XRPeriod = period.XRPeriod;
    lastAccepted_.remember();
}

Found RatePeriod::readRate()
{
    QZXRate rate;
    const Found found = rate.fetch(header_.XRPeriod, host().ccy1, host().ccy2);
    standardRate_.set(rate.Rate);
    return found;
}

} // namespace qarvo
