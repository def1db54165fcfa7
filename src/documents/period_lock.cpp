/*
 * Enables or disables a set of controls by the status of the current period, at opening and, if so
 * chosen, before every input.
 */
#include "documents/period_lock.h"

#include "platform/classes/session.h"
#include "platform/records/company.h"

namespace qarvo {

bool currentPeriodIsOpen()
{
    QZPeriod period;
    return !period.fetch(host().currentPeriod).failed() && period.isOpen();
}

PeriodLock::PeriodLock(WindowManager& manager, Decided decided, Controls controls)
    : decided_(decided), controls_(std::move(controls))
{
    manager.addItem(*this);
}

void PeriodLock::open()
{
    enable(controls_, currentPeriodIsOpen(), Reason::lock);
}

void PeriodLock::beforeInput(const Input& /*input*/)
{
    // With atOpening, input never triggers a new look at the period.
    if (decided_ == Decided::onEveryEvent)
        open();
}

} // namespace qarvo
