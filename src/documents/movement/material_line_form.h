#pragma once

#include "documents/extra_fields.h"
#include "documents/movement/movement_line_form.h"
#include "platform/classes/list_browse.h"
#include "platform/classes/lookup_drop.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/production.h"
#include "windows/material_line_window.h"

namespace qarvo {

struct MaterialLineKind {
    std::string procedure;
    std::string accessKeyList;
    ExtraFieldKind extraFields;
    LineSourceRules source;
    int targetLotPlaces = 4;
};

/// The shell of the two material line forms: the item's units, the lots, the extra fields and the lock.
/// What an item, a quantity, a unit and OK must pass is the transfer's and the return's own business.
class MaterialLineForm : public MovementLineForm {
protected:
    MaterialLineForm(const MaterialLineKind& kind, MaterialLineWindow& window);

    /// The line has been given another item, or the same item from another source.
    [[nodiscard]] virtual Outcome takeItem() = 0;
    /// The quantity or a dimension has been entered, or the lots have changed.
    [[nodiscard]] virtual Outcome takeQuantity() = 0;
    [[nodiscard]] virtual Outcome takeUnit() = 0;
    /// The most that the line's lots may add up to.
    [[nodiscard]] virtual Decimal availableQuantity() const = 0;
    /// Asked of a stored line that is opened to be changed.
    [[nodiscard]] virtual bool isLocked() const { return isDocumentLocked(); }

    /// Tells the user if the line's item is missing or blocked.
    [[nodiscard]] bool findItem(INItem& item) const;
    /// Links the line to what its operation plans of its item, if anything. An order line has brought its own link.
    [[nodiscard]] bool linkToPlan();
    /// Makes it the line's item. The lots of the one before go, and the line starts in the item's own unit.
    [[nodiscard]] bool adopt(const INItem& item);
    /// Of the line's item at the from-location, as if the line were not there.
    [[nodiscard]] Decimal stockOnHand() const;
    /// Sets Qty and Qty2 from QT.
    [[nodiscard]] bool convertQuantity();
    /// Says why, and empties the quantities.
    [[nodiscard]] Outcome refuseQuantity(const std::string& reason);

    [[nodiscard]] const INItem& item() const { return item_; }
    [[nodiscard]] const INLocation& fromLocation() const { return from_; }
    [[nodiscard]] bool takesLots() const { return item_.isKeptInLots() && (takesSourceLots() || to_.tracksLots()); }

    [[nodiscard]] Outcome setUp() override;
    [[nodiscard]] bool wouldLoseWork() const override;

    MaterialLineWindow& window_;
    Rights rights_;

private:
    [[nodiscard]] Outcome takeOperation() override;
    [[nodiscard]] Outcome takeOrderLine(const PSTransDtl& orderLine) override;
    [[nodiscard]] Outcome acceptQuantity();
    [[nodiscard]] Outcome requireDimension(ValueControl& dimension);
    void showItem();
    void lock();

    void setUpLots();
    /// Otherwise the lots that the user enters are those of the to-location.
    [[nodiscard]] bool takesSourceLots() const;
    void openLotForm();
    [[nodiscard]] Outcome prepareForLots(Request request);
    void takeLots();
    [[nodiscard]] bool takeBackStoredLine();

    INItem item_;
    INLocation from_;
    INLocation to_;
    int targetLotPlaces_;
    bool locked_ = false;
    ExtraFields extra_;
    LookupDrop units_;
    ListBrowse lots_;
};

} // namespace qarvo
