#pragma once

#include "common/document_kind.h"
#include "documents/header_form.h"
#include "documents/order/order_location.h"
#include "documents/remarks.h"
#include "platform/classes/session.h"
#include "platform/records/orders.h"
#include "platform/siblings/pickers.h"
#include "windows/order_window.h"

namespace qarvo {

/// The values in which the header forms of the orders differ. Their own rules are in a class derived from OrderForm.
struct OrderFormKind {
    std::string procedure;
    std::string title;
    KindCodes codes;
    std::string accessKeyList = "Access|Insert|Change|Delete|WriteOff||ExtraField|Entity ID|Immediate|TrDate"
                                "|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6"
                                "|Remarks|Insert Remarks|Change Remarks|Delete Remarks";
    const ApprovalKind& approval;
    /// Its parameters are part of its exported name; none is read.
    void (*lineForm)(short, short, short, short, int);
    std::string movementsCaption;
    LocationChoice fromChoice;
    LocationChoice toChoice;
};

/// The header form of an order to move goods from one location to another.
class OrderForm : public HeaderForm {
protected:
    OrderForm(OrderWindow& window, const OrderFormKind& kind);

    [[nodiscard]] Outcome setUp() override;
    void applyLock() override;
    void afterEvents() override;

    /// The kind's checks of a location that was typed or picked.
    [[nodiscard]] virtual Outcome takeLocation(OrderLocation& end) = 0;
    /// "Other Ref." is the number of a production request.
    [[nodiscard]] virtual Outcome takeRequest();
    [[nodiscard]] virtual Outcome lookUpRequest();
    /// Whether a user without the right to dates must take the server's for a new order too.
    [[nodiscard]] virtual bool enforcesServerDate() const { return enforcedServerDateAtOpening_; }

    // Steps of takeLocation().
    [[nodiscard]] Outcome requireNoLines(OrderLocation& end);
    [[nodiscard]] Outcome requireDifferentEnds(OrderLocation& end);
    [[nodiscard]] Outcome lookUpIfUnknown(OrderLocation& end);
    using HeaderForm::lookUpIfUnknown;

    void openRequestEntry(bool open = true);
    /// Stores the header and has the server add lines to it, both or neither. `mayDownload` is asked first, of the
    /// order as it is stored, which nobody else can change then until the lines are there.
    [[nodiscard]] bool downloadLines(const std::function<bool()>& download,
                                     const std::function<bool(const PSTransHdr& stored)>& mayDownload = {});

    [[nodiscard]] bool hasRoute() const { return !order_.IntransitLocID.empty() && !order_.DestinationLocID.empty(); }
    /// The header has all that a line takes from it.
    [[nodiscard]] bool isReadyForLines() const;
    /// Nothing can be added to it or taken from it, whatever the period.
    [[nodiscard]] bool isFinal() const { return isSigned() || order_.isVoid(); }
    [[nodiscard]] static bool serverDateSetting();

    OrderWindow& window_;
    PSTransHdr& order_ = buffer<PSTransHdr>();
    PSTransDtl& line_ = buffer<PSTransDtl>();
    OrderLocation from_{"From", window_.from, order_.fromLocation(), order_.toLocation()};
    OrderLocation to_{"To", window_.to, order_.toLocation(), order_.fromLocation()};
    LastAccepted lastRequest_{order_.productionRequest()};

private:
    void primeFields() override;
    [[nodiscard]] Outcome checkDate() override;
    void dateAccepted() override;
    void typeAccepted() override;
    void ratePeriodAccepted() override;
    [[nodiscard]] bool needsFinalNumber() const override { return isInserting(); }
    [[nodiscard]] bool wouldLoseWork() const override;

    void governDate(bool allowed);
    void openOnceRated();
    Outcome takeNumber();
    void pickLocation(const OrderLocation& end) const;
    void offerLineActions();
    void showMovements();
    void writeOffLine();

    OrderFormKind kind_;
    Remarks remarks_{*this, window_.remarks, order_, rights_};
    bool enforcedServerDateAtOpening_ = serverDateSetting();
};

} // namespace qarvo
