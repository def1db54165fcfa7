#pragma once

#include "common/document_kind.h"
#include "documents/header_form.h"
#include "documents/movement/goods_rules.h"
#include "documents/movement/route.h"
#include "platform/records/orders.h"

namespace qarvo {

inline constexpr const char* movementFormRights = "Access|Insert|Change|Delete||ExtraField|Entity ID|Immediate|Trdate"
                                                  "|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5"
                                                  "|ExtraField6";

/// What the header form needs to know of a kind of movement.
struct MovementFormKind {
    struct Texts {
        const char* inserting;
        const char* changing;
        const char* orderPrompt;
        const char* orderIsFixed;
        const char* dateBeforeOrder; ///< the order's date and a closing bracket follow
        const char* locationIsFixed;
    };

    const char* procedure;
    std::string accessKeyList = movementFormRights;
    KindCodes codes;
    const GoodsRules& goods;
    const ApprovalKind& approval;
    Texts texts;
    /// Of the location at the store's end, in this order.
    std::vector<LocationCheck> locationChecks;
    /// Those of the lines list; the costs follow.
    std::vector<ListColumn> (*columns)(const INTransDtl& line);
    std::function<void()> lineForm;
};

/// The header form of transfers and returns. By its type a movement either fulfils an order, which gives both
/// locations and the lines, or is made for a production order, which gives the location on the floor and leaves the
/// store's to the user. As soon as the header is complete it is stored and open for lines, and Cancel no longer takes
/// it back.
class MovementForm : public HeaderForm {
protected:
    /// With `viewOnly` 1, a change request only shows the document.
    MovementForm(MovementFormKind kind, MovementWindow& window, short viewOnly);

    // An override of one of these calls it too.
    [[nodiscard]] Outcome setUp() override;
    void applyLock() override;
    void dateAccepted() override;
    void ratePeriodAccepted() override;
    /// Runs after every event, and asks the server nothing.
    virtual void enableKeyFields();
    /// Shows the controls of the type's mode.
    virtual void showMode();
    [[nodiscard]] virtual bool isComplete() const;

    /// The header has another production order, or none any more.
    virtual void productionOrderChanged() {}
    /// The entry was accepted with the same production order, or with one that won't do.
    virtual void productionOrderKept() {}
    /// No order is known, and the one that was typed won't do.
    [[nodiscard]] virtual Outcome orderIsMissing() { return Outcome::stop; }

    /// If the header is complete: stores it, copies its order's lines, and opens it for lines and for OK.
    Outcome storeIfComplete();
    /// Opens a complete header for lines again, now that it has a rate.
    void resumeIfComplete();
    bool pickOrder();
    void showUnitPrices() { lines_.showColumn(line_.UnitPrice, to_.showsUnitPrices()); }
    /// From the constructor: back from another window, the entity is out of reach until the user does something.
    void restEntityAfterOtherWindows();

    [[nodiscard]] bool fulfilsOrder() const { return type_.fulfilsOrders(); }
    /// Type and rate are settled, and the lines were not priced in a rate period that has been typed over since.
    [[nodiscard]] bool keysAreOpen() const { return rateWasSettled_ && !keysAreFrozen_; }
    [[nodiscard]] bool keysAreFrozen() const { return keysAreFrozen_; }

    MovementWindow& window_;
    INTransHdr& header_;
    INTransDtl& line_;

private:
    void primeFields() override;
    [[nodiscard]] bool isLocked() const override { return opensOnlyToLook_ || HeaderForm::isLocked(); }
    void afterEvents() override;
    void lineFormReturned() override;
    /// A new document may still carry the number that was typed for another type.
    [[nodiscard]] bool needsFinalNumber() const override { return isInserting() || HeaderForm::needsFinalNumber(); }
    [[nodiscard]] bool discard() override { return wasComplete_ || HeaderForm::discard(); }

    void listLines();
    void selectLine();
    void admitLines(bool admitted);

    // The key fields.
    void attendKeyFields();
    void loadKeyFields();
    [[nodiscard]] Outcome checkDate() override;
    void typeAccepted() override;
    Outcome takeOrder();
    void followOrder(const PSTransHdr& order);
    [[nodiscard]] bool isOfOurKind(const PSTransHdr& order) const;
    Outcome takeProductionOrder();
    void followProductionOrder(const MF_OrderHdr& order);
    Outcome takeStoreLocation();
    [[nodiscard]] Outcome checkStoreLocation() const;
    Outcome takeProject();
    Found showProject();

    const MovementFormKind kind_;
    const bool opensOnlyToLook_;

    RouteEnd from_{header_.fromLocation(), window_.from};
    RouteEnd to_{header_.toLocation(), window_.to};
    RouteEnd& store_;
    RouteEnd& floor_;
    LastAccepted lastOrder_{header_.fulfilledOrder()};
    LastAccepted lastProductionOrder_{header_.productionOrder()};
    LastAccepted lastProject_{header_.ProjectID};

    bool rateWasSettled_ = false;
    bool keysAreFrozen_ = false;
    bool wasComplete_ = false;
};

} // namespace qarvo
