#pragma once

#include "platform/data/record.h"

namespace qarvo {

/// The company's set-up: the row with ID 1. A lookup flag of 1 ties its extra field to a value list.
struct QZSetup : Record {
    QZSetup() : Record("QZSetup", "QZS") {}

    IntField ID{this, "ID", Role::key};
    TextField Ccy1{this, "Ccy1", 3}; ///< the local currency, and that of every order
    TextField Ccy2{this, "Ccy2", 3};
    TextField Hdr1Name{this, "Hdr1Name", 25};
    TextField Hdr2Name{this, "Hdr2Name", 25};
    TextField Hdr3Name{this, "Hdr3Name", 25};
    TextField Hdr4Name{this, "Hdr4Name", 25};
    TextField Hdr5Name{this, "Hdr5Name", 25}; ///< labels Numeric1
    TextField HdrDate1{this, "HdrDate1", 25};
    IntField lookup1{this, "lookup1"};
    IntField lookup2{this, "lookup2"};
    IntField lookup3{this, "lookup3"};
    IntField lookup4{this, "lookup4"};
    TextField Dtl1Name{this, "Dtl1Name", 25}; ///< labels String1
    TextField Dtl2Name{this, "Dtl2Name", 25}; ///< labels Numeric1
    TextField Dtl3Name{this, "Dtl3Name", 25}; ///< labels String2
    TextField Dtl4Name{this, "Dtl4Name", 25}; ///< labels String3
    TextField Dtl5Name{this, "Dtl5Name", 25}; ///< labels String4
    IntField DtlLookup1{this, "DtlLookup1"};
    IntField DtlLookup3{this, "DtlLookup3"};
    IntField DtlLookup4{this, "DtlLookup4"};
    IntField DtlLookup5{this, "DtlLookup5"};
};

/// Says that the kind of document named Transcode, in any case, offers the extra field ID.
struct ExtraFieldUse : Record {
    ExtraFieldUse(const char* table, const char* prefix) : Record(table, prefix) {}

    TextField ID{this, "ID", 3, Role::key};
    TextField Transcode{this, "Transcode", 50, Role::key};
};

struct QZHeaderTransaction : ExtraFieldUse {
    QZHeaderTransaction() : ExtraFieldUse("QZHeaderTransaction", "QZHT") {}
};

struct QZDetailTransaction : ExtraFieldUse {
    QZDetailTransaction() : ExtraFieldUse("QZDetailTransaction", "QZDT") {}
};

/// A value that an extra text field may take.
struct ValueList : Record {
    ValueList(const char* table, const char* prefix) : Record(table, prefix) {}

    TextField Code{this, "Code", 80, Role::key};
    TextField Description{this, "Description", 255};
    IntField Inactive{this, "Inactive"};

    [[nodiscard]] bool isInactive() const { return Inactive == 1; }
};

struct QZHeader1 : ValueList {
    QZHeader1() : ValueList("QZHeader1", "QZH") {}
};

struct QZHeader2 : ValueList {
    QZHeader2() : ValueList("QZHeader2", "QZH2") {}
};

struct QZHeader3 : ValueList {
    QZHeader3() : ValueList("QZHeader3", "QZH3") {}
};

struct QZHeader4 : ValueList {
    QZHeader4() : ValueList("QZHeader4", "QZH4") {}
};

struct QZDetail1 : ValueList {
    QZDetail1() : ValueList("QZDetail1", "QZD1") {}
};

struct QZDetail2 : ValueList {
    QZDetail2() : ValueList("QZDetail2", "QZD3") {}
};

struct QZDetail3 : ValueList {
    QZDetail3() : ValueList("QZDetail3", "QZD4") {}
};

struct QZDetail4 : ValueList {
    QZDetail4() : ValueList("QZDetail4", "QZD5") {}
};

} // namespace qarvo
