/*
 * Makes the module's procedures available by name. The table pairs each name with an address whose
 * real signature has been cast away, and `qarvo_find_export` searches it from the top. The names
 * are a contract with whoever looks them up: those in the host's `menuEntries` must match this
 * table letter for letter, or the entry is not offered.
 */
#include "documents/order/extra_field_form.h"
#include "module/module.h"
#include "orders/materials/batch_creation.h"
#include "orders/materials/material_transfer_order.h"
#include "orders/tools/tool_transfer_order.h"
#include "pickers/item_pickers.h"
#include "pickers/movement_lists.h"
#include "pickers/order_pickers.h"
#include "pickers/production_pickers.h"
#include "pickers/tool_pickers.h"
#include "platform/classes/module_interface.h"
#include "refurbishing/refurbishing.h"
#include "returnorders/materials/material_return_order.h"
#include "returnorders/tools/tool_return_order.h"
#include "returns/materials/material_return.h"
#include "returns/tools/tool_return.h"
#include "transfers/materials/material_transfer.h"
#include "transfers/tools/tool_transfer.h"

#include <string_view>

namespace qarvo {
namespace {

// The constructor is a template so that procedures with different parameters fit in one table. The
// cast drops the signature, and nothing here records it apart from the letters in the name. A
// caller must therefore cast the address back to the procedure's exact type before calling it,
// unless that type is `ExportedProcedure` already. When a procedure's parameters change, its
// callers have to change with it.
struct Export {
    template <class Procedure>
    Export(std::string_view name, Procedure* procedure)
        : name(name), address(reinterpret_cast<ExportedProcedure>(procedure))
    {
    }

    // A view only, which does not own its text; the string literals in the table last as long as
    // the module is loaded.
    std::string_view name;
    ExportedProcedure address;
};

// What follows "@F" in a name stands for the procedure's parameters.
const Export exports[] = {
    {initOperationName, initModule},
    {killOperationName, killModule},

    // Lists
    {"TTRANSFERORDER@F", tTransferOrder},
    {"TRETURNORDER@F", tReturnOrder},
    {"TTRANSFERORDERTOOLS@F", tTransferOrderTools},
    {"TRETURNORDERTOOLS@F", tReturnOrderTools},
    {"TTRANSFERMATERIALTOPROD@F", tTransferMaterialtoProd},
    {"TRETURNMATERIALTOWH@F", tReturnMaterialtoWH},
    {"TTRANSFERTOOLS@F", tTransferTools},
    {"TRETURNTOOLS@F", tReturnTools},

    // Order forms
    {"FTRANSFERORDER@F", fTransferOrder},
    {"FRETURNORDER@F", fReturnOrder},
    {"FTRANSFERORDERTOOLS@F", fTransferOrderTools},
    {"FRETURNORDERTOOLS@F", fReturnOrderTools},

    // Order line forms
    {"FTRANSFERORDERDTL@Fssssl", fTransferOrderDtl},
    {"FRETURNORDERDTL@Fssssl", fReturnOrderDtl},
    {"FTRANSFERORDERTOOLSDTL@Fssssl", fTransferOrderToolsDtl},
    {"FRETURNORDERTOOLSDTL@Fssssl", fReturnOrderToolsDtl},
    {"FPS_EDITEXTRAFIELDS1@Fsb", fPS_EditExtraFields1},

    // Movement forms
    {"FTRANSFERMATERIALTOPROD@Fs", fTransferMaterialtoProd},
    {"FRETURNMATERIALTOWH@Fs", fReturnMaterialtoWH},
    {"FTRANSFERTOOL@Fs", fTransferTool},
    {"FRETURNTOOL@Fs", fReturnTool},

    // Movement line forms
    {"FTRANSFERMATERIALTOPRODDTL@F", fTransferMaterialtoProdDtl},
    {"FRETURNMATERIALTOWHDTL@F", fReturnMaterialtoWHDtl},
    {"FTRANSFERTOOLSDTL@F", fTransferToolsDtl},
    {"FRETURNTOOLSDTL@F", fReturnToolsDtl},

    // Pickers
    {"SELECTOPERNO_TRANSFER2@Fsbl", selectOperNoTransfer2},
    {"SELECTTRANSFERORDER@Fsbbd", selectTransferOrder},
    {"SELECTTRANSFERORDERTOOLS@Fsbbd", selectTransferOrderTools},
    {"SELECTPRODUCTIONORDER_TRF@Fsb", selectProductionOrderTrf},
    {"SELECTOPERNO_TRANSFERPTO@Fsb", selectOperNoTransferPto},
    {"SELECTOPERNO_TRANSFER@F", selectOperNoTransfer},
    {"SELECTMFLOCATION_TRF2@F", selectMfLocationTrf2},
    {"PTOITEMSUBSTITUTE@Fsb", ptoItemSubstitute},
    {"SELECTITEMPRODUCTIONPTO@Fsbs", selectItemProductionPto},
    {"CHOOSEITEMPRODPTO@Fsbss", chooseItemProdPto},
    {"SELECTITEMPRODUCTION@F", selectItemProduction},
    {"CHOSEITEMPRODUCTION@FUcUc", choseItemProduction},
    {"PTOTRANSFERRED@Fsbl", ptoTransferred},
    {"SELECTINTRANSHDR@F", selectInTransHdr},
    {"SELECTINTRANSHDRTOOLS@F", selectInTransHdrTools},
    {"SELECTITEMTRFTOOLS@F", selectItemTrfTools},
    {"SELECTINITEMTOOLS@Fs", selectInItemTools},
    {"CHOSEITEMTOOLS@Fss", choseItemTools},

    // Refurbishing and batch creation
    {"TTOOLSREFURBISHING@F", tToolsRefurbishing},
    {"FTOOLSREFURBISHING@F", fToolsRefurbishing},
    {"FTOOLSREFURBISHINGDTL@F", fToolsRefurbishingDtl},
    {"SELECTTOOLDTL@F", selectToolDtl},
    {"CHANGETOOLREFURBTRNO@F", changeToolRefurbTrNo},
    {"CREATE_TRFORD@F", createTrfOrd},
};

} // namespace
} // namespace qarvo

// C linkage keeps the name free of C++ mangling, so it can be looked up as plain text in the
// loaded library. The comparison is exact, including case and the part after "@F", and an unknown
// name gives null, which the caller must test for. `name` must point to a terminated string, since
// it is compared as one.
extern "C" qarvo::ExportedProcedure qarvo_find_export(const char* name)
{
    for (const qarvo::Export& exported : qarvo::exports)
        if (exported.name == name)
            return exported.address;
    return nullptr;
}
