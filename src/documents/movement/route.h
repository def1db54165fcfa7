#pragma once

#include "documents/last_accepted.h"
#include "platform/classes/request.h"
#include "platform/records/locations.h"
#include "windows/reference_controls.h"

namespace qarvo {

/// One of the two locations between which a movement's goods travel, with its name on the form.
class RouteEnd {
public:
    RouteEnd(TextField& id, ReferenceControls& controls);

    [[nodiscard]] const TextField& id() const { return id_; }
    [[nodiscard]] ReferenceControls& controls() const { return controls_; }

    /// Makes this the accepted location, and shows its name.
    void take(const std::string& locationID);
    [[nodiscard]] bool wasRetyped() const { return lastAccepted_.differs(); }
    void restore() const { lastAccepted_.restore(); }

    [[nodiscard]] bool showsUnitPrices() const;

private:
    TextField& id_;
    ReferenceControls& controls_;
    LastAccepted lastAccepted_{id_};
};

/// A test of a typed location that exists and is not blocked. If it has a reason to give, it gives it.
using LocationCheck = std::function<Outcome(const INLocation& typed, const RouteEnd& otherEnd)>;

[[nodiscard]] LocationCheck keepsLots(std::string refusal);
[[nodiscard]] LocationCheck isNotTheOtherEnd(std::string refusal);
/// Its warehouse lies within the user's sites and entities.
[[nodiscard]] Outcome isInUsersWarehouse(const INLocation& typed, const RouteEnd& otherEnd);
/// The same, but a location without a warehouse passes.
[[nodiscard]] Outcome isInNoForeignWarehouse(const INLocation& typed, const RouteEnd& otherEnd);

} // namespace qarvo
