#pragma once

#include "orders/materials/material_transfer_order.h"
#include "orders/tools/tool_transfer_order.h"
#include "refurbishing/refurbishing.h"
#include "returnorders/materials/material_return_order.h"
#include "returnorders/tools/tool_return_order.h"
#include "returns/materials/material_return.h"
#include "returns/tools/tool_return.h"
#include "transfers/materials/material_transfer.h"
#include "transfers/tools/tool_transfer.h"
