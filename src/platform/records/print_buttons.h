#pragma once

#include "platform/data/record.h"

namespace qarvo {

/// A value that a print button hands to its report.
struct QZ_PrintButtonParameter : Record {
    QZ_PrintButtonParameter() : Record("QZ_PrintButtonParameter", "QZPBP") {}

    TextField ReportID{this, "ReportID", 10, Role::key};
    TextField ParameterName{this, "ParameterName", 20, Role::key};
    TextField ParameterType{this, "ParameterType", 10}; ///< "Date", "String", anything else a number
    TextField ParameterKind{this, "ParameterKind", 1};  ///< "S" system value, "E" expression, "U" literal
    TextField ParameterValue{this, "ParameterValue", 255};
};

} // namespace qarvo
