#pragma once

#include "documents/last_accepted.h"
#include "platform/classes/lookup_drop.h"
#include "platform/siblings/pickers.h"
#include "windows/batch_window.h"

namespace qarvo {

/// The upper half of the batch window: which planned materials are to be offered, and what the orders' headers get.
class BatchSelection final : public WindowComponent {
public:
    BatchSelection(WindowManager& manager, BatchWindow& window);

    /// Stops, with the focus on it, at the first field that is empty.
    [[nodiscard]] Outcome requireValues();

private:
    struct Side {
        ReferenceControls& location;
        ReferenceControls& opposite;
        LocationChoice choice;
        LastAccepted lastAccepted{location.entry.variable()};
    };

    void open() override;
    void afterEvents() override;

    Outcome takeDate();
    Outcome takeType();
    Outcome resolveRate(const std::string& rateType);
    void forgetRate();
    void showEntity(const std::string& entityID);
    Outcome takeWorkCentre(Entry<std::string>& entry);
    Outcome takeProductionDate(Entry<Date>& entry);
    Outcome takeLocation(Side& side);
    /// Empties a field and keeps the user in it.
    Outcome reject(ValueControl& field);

    WindowManager& manager_;
    BatchWindow& window_;
    LookupDrop types_;
    LookupDrop firstTypes_;
    LookupDrop lastTypes_;
    Side from_{window_.from, window_.to, LocationChoice::warehouse};
    Side to_{window_.to, window_.from, LocationChoice::production};
    bool entityFollowsType_ = true;
};

} // namespace qarvo
