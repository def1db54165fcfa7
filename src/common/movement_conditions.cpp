/*
 * Builds an SQL condition on the stock document header from a transaction code and the two codes
 * that KindCodes derives.
 */
#include "common/movement_conditions.h"

#include "platform/classes/session.h"
#include "platform/data/conditions.h"
#include "platform/records/movements.h"

namespace qarvo {

Sql documentsOf(int transCode, KindCodes codes)
{
    const auto& header = buffer<INTransHdr>();
    return is(header.TransCode, transCode) && is(header.Mf, codes.mf()) && is(header.MfRet, codes.mfRet());
}

} // namespace qarvo
