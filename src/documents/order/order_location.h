#pragma once

#include "documents/last_accepted.h"
#include "platform/records/locations.h"
#include "windows/reference_controls.h"

namespace qarvo {

/// An order's from-location or its to-location, with what its form puts back on a refusal.
///
/// Some locations, a blocked one for instance, are let stand without being taken as good: they show no name, and the
/// next refusal goes back to the good one before them.
class OrderLocation {
public:
    OrderLocation(std::string side, ReferenceControls& controls, TextField& location, const TextField& otherEnd);

    /// Starts from what the header holds.
    void load();

    /// "From" or "To".
    [[nodiscard]] const std::string& side() const { return side_; }
    [[nodiscard]] Entry<std::string>& entry() const { return controls_.entry; }
    [[nodiscard]] LookupButton& lookupButton() const { return controls_.lookup; }
    [[nodiscard]] const std::string& id() const { return location_; }
    [[nodiscard]] bool equalsOtherEnd() const { return !otherEnd_.empty() && location_ == otherEnd_; }

    // What becomes of a location that was entered.
    void takeAsGood(const INLocation& location);
    /// Only a location that is not blocked, in a warehouse that shows no prices, is good; another is let stand.
    void take(const INLocation& location);
    void clear();
    /// Back to what stood before.
    void undo();
    void restoreLastGood();

private:
    void letStand();

    std::string side_;
    ReferenceControls& controls_;
    TextField& location_;
    const TextField& otherEnd_;
    LastAccepted standing_{location_};
    INLocation lastGood_;
};

} // namespace qarvo
