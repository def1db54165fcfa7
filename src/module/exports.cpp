#include "platform/classes/module_interface.h"
