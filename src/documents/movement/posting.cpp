/*
 * Changes whether a movement is posted or void by calling database procedures keyed by the
 * movement's SiteID and Sys. Posting is gated by a query on the movement's lines, unposting by a
 * fresh read of the header. Voiding a material movement joins two procedures in one transaction,
 * while a tool movement needs only the first of them.
 */
#include "documents/movement/posting.h"

#include "common/document_kind.h"
#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/siblings/document_services.h"

namespace qarvo {
namespace {

Verdict hasLinesBeyondStock(const INTransHdr& movement)
{
    return sql::exists("select from DBA.INTransDtl where SiteID = $1 and Sys = $2 and TransCode = $3 and Minus_ = 1",
                       {movement.SiteID, movement.Sys, transCode::movementLine});
}

bool unpost(const INTransHdr& movement)
{
    return sql::run("call DBA.MF_UnPosting($1, $2, $3)", {movement.SiteID, movement.Sys, section::movements});
}

bool voidStockSide(const INTransHdr& movement)
{
    return sql::run("call DBA.IN_Void($1, $2, $3)", {movement.SiteID, movement.Sys, host().currentLogin});
}

bool voidProductionSide(const INTransHdr& movement)
{
    return sql::run("call DBA.MF_INVoid($1, $2)", {movement.SiteID, movement.Sys});
}

} // namespace

void postMovement(const INTransHdr& movement)
{
    const Verdict beyondStock = hasLinesBeyondStock(movement);
    // A failed query is neither yes nor no. Nothing is posted then, and the user is not told of
    // minus quantities, so these two tests cannot become an if and else.
    if (beyondStock.isYes())
        warn("There are some details that have minus quantity.|It must be recalculate first.", MessageIcon::error);
    if (beyondStock.isNo())
        static_cast<void>(inPost(movement.SiteID, movement.Sys));
}

void unpostMovement(INTransHdr& movement)
{
    // The row shown in a list may be stale, so it is read again first, which overwrites the
    // caller's record.
    if (movement.refetch() && movement.isApproved() && movement.isPosted())
        static_cast<void>(unpost(movement));
}

void voidMaterialMovement(const INTransHdr& movement)
{
    // The && skips the production side once the stock side has failed.
    static_cast<void>(sql::transaction([&] { return voidStockSide(movement) && voidProductionSide(movement); }));
}

void voidToolMovement(const INTransHdr& movement)
{
    static_cast<void>(voidStockSide(movement));
}

} // namespace qarvo
