#pragma once

#include "documents/extra_fields.h"
#include "documents/order/order_quantities.h"
#include "documents/remarks.h"
#include "platform/classes/update_form.h"
#include "windows/order_line_window.h"

namespace qarvo {

struct OrderLineKind {
    std::string procedure;
    std::string name; ///< as the set-up of the extra fields knows it
    std::string accessKeyList;
    std::string duplicateNotice = "Possible duplicate items in this document.";
};

/// The form of one line of the order that is in the thread's buffer. A kind derives from it and says, in takeItem(),
/// which items it takes and what follows from them.
class OrderLineForm : public UpdateForm {
protected:
    explicit OrderLineForm(OrderLineKind kind);

    /// An item has been typed or picked. It ends in acceptItem() or refuseItem(), unless there is nothing new.
    [[nodiscard]] virtual Outcome takeItem() = 0;
    virtual void pickItem();
    /// A kind's further reason why the quantities cannot be changed, nor the line saved or deleted.
    [[nodiscard]] virtual bool isFrozen() const { return false; }

    /// Gives the line the item, with its description and unit, and tells if another line has it too.
    void acceptItem(const INItem& item);
    [[nodiscard]] Outcome refuseItem(const std::string& putBack);
    /// Takes the item off the line, with all that came with it, so that another can be entered.
    void clearItem();
    [[nodiscard]] bool suitsLineType(const INItem& item) const { return !line_.isTrailer() || item.isTrailer(); }
    /// Shows the description that the company has set up for items.
    void showUserDescription();
    /// For lines of tools: nobody sees a secondary quantity, and the company may want one line after another.
    void setUpForTools();

    [[nodiscard]] Outcome setUp() override;
    [[nodiscard]] Outcome takeOk() override;

    /// An entry that is fixed is only read, and Tab passes over it.
    static void fix(LookupButton& entryAndLookup, bool fixed);

    OrderLineWindow window_;
    PSTransDtl& line_;
    PSTransHdr order_;
    INItem item_; ///< the one last accepted
    Rights rights_;
    ExtraFields extra_;

private:
    [[nodiscard]] Outcome init() override;
    void primeFields() override;
    [[nodiscard]] bool primeUpdate() override;
    [[nodiscard]] bool save() override;
    [[nodiscard]] bool wouldLoseWork() const override;
    [[nodiscard]] bool discard() override;
    [[nodiscard]] Outcome checkDelete() override;
    [[nodiscard]] bool deleteRecord() override;

    void readSettings();
    void showLocationName();
    [[nodiscard]] bool readOrder();
    [[nodiscard]] Verdict isOrderApproved() const;
    [[nodiscard]] bool isLocked(Verdict approved) const;
    void applyLock(bool locked);
    void editExtraFields(const std::string& kindName);

    std::string duplicateNotice_;
    std::string userDescription_; ///< an expression
    OrderQuantities quantities_;
    Remarks remarks_;
};

} // namespace qarvo
