/*
 * Compares an order line with what has been moved of it to see whether it can be written off, and
 * does so on confirmation.
 */
#include "documents/order/write_off.h"

#include "platform/classes/messages.h"
#include "platform/classes/update_form.h"
#include "platform/records/movements.h"

namespace qarvo {

bool canBeWrittenOff(const PSTransHdr& order, const PSTransDtl& line)
{
    if (line.isWrittenOff())
        return false;
    VSumPS_IN moved;
    const Found found = moved.fetch(order.TrNo, line.LineNo);
    // Without movements the whole line is open; a failed read gives false.
    return found.missing() || (found && moved.Qty.value() != line.Qty && moved.QT.value() != line.QT);
}

bool writeOff(PSTransDtl& line)
{
    if (!confirm("Write Off",
                 "Are you sure you want to write off this record ?|Written off records can not be restored.") ||
        !stillExists(line.refetch()))
        return false;
    line.WO_.set(LineState::writtenOff);
    return line.writeRow();
}

} // namespace qarvo
