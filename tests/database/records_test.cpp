/*
 * Compares the program's record classes with the live database catalog, so that a class and its
 * table or view cannot drift apart unnoticed. For each record it runs the record's own select,
 * checks each field's type, width and write permission against the column, and then compares the
 * key. The prefixes seen so far are shared by all check calls of a test.
 */
#include "database/server_rules.h"

#include "platform/records/approval.h"
#include "platform/records/company.h"
#include "platform/records/items.h"
#include "platform/records/locations.h"
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "platform/records/print_buttons.h"
#include "platform/records/production.h"
#include "platform/records/remarks.h"
#include "platform/records/setup.h"
#include "platform/records/stock.h"
#include "platform/records/tools.h"
#include "platform/records/transaction_types.h"

#include <set>

namespace qarvo {
namespace {

class Catalog : public ServerRules {
protected:
    template <class... Records>
    void check()
    {
        (checkRecord(Records()), ...);
    }

private:
    void checkRecord(const Record& record)
    {
        SCOPED_TRACE(record.table());
        EXPECT_TRUE(prefixes_.insert(record.prefix()).second) << "its prefix is taken";

        // With limit 0 the server still reports the column types but returns no rows, so the data
        // in the tables does not matter.
        const Rows columns = rows("select " + record.columnList() + " from " + record.source() + " limit 0");
        // Fields and columns are paired by position below, so a different count has to end the
        // check here.
        ASSERT_EQ(columns.columnCount(), static_cast<int>(record.fieldCount()));
        for (std::size_t index = 0; index < record.fieldCount(); ++index)
            checkField(record.field(index), columns.columnType(static_cast<int>(index)));
        checkKey(record);
    }

    void checkField(const Field& field, ValueType columnType)
    {
        SCOPED_TRACE(field.name());
        EXPECT_EQ(field.type(), columnType);

        // PostgreSQL keeps a varchar's limit plus 4 in atttypmod, so varchar(20) has 24 there;
        // without a limit it is -1, which greatest turns into 0. The name is lowered because
        // unquoted names are stored in lower case.
        const Rows column = rows("select case when atttypid = 'varchar'::regtype then greatest(atttypmod - 4, 0) end, "
                                 "       has_column_privilege('clerk', attrelid, attnum, 'update')::integer "
                                 "from pg_attribute where attrelid = $1::regclass and attname = lower($2)",
                                 {"DBA." + field.record().table(), field.name()});
        // A width of 0 means that there is no limit to compare.
        if (const int width = column.at(0, 0).asInt()) {
            EXPECT_EQ(field.width(), width);
        }
        if (field.role() == Role::serverKept) {
            EXPECT_EQ(column.at(0, 1).asInt(), 0) << "the server keeps it, yet a clerk may write it";
        }
    }

    /// A table's key fields are its primary key, which for approvers also holds their partition's section.
    void checkKey(const Record& record)
    {
        std::string fields;
        for (const Field& field : record.keyFields())
            fields += (fields.empty() ? "" : ", ") + std::string(field.name());
        EXPECT_NE(fields, "");

        // The columns are sorted by their place in the index, not in the table, so the order of
        // the key fields is compared too.
        const std::string primaryKey =
            table("select attname from pg_index join pg_attribute on attrelid = indrelid and attnum = any (indkey) "
                  "where indrelid = $1::regclass and indisprimary and attname <> 'section' "
                  "order by array_position(indkey, attnum)",
                  {"DBA." + record.table()});
        // A view has no primary key; its record only has to name some key fields.
        if (!primaryKey.empty()) {
            EXPECT_STRCASEEQ(fields.c_str(), primaryKey.c_str());
        }
    }

    // GoogleTest builds a new fixture for each test, so a clash of prefixes is found only among
    // records checked in the same test.
    std::set<std::string> prefixes_;
};

TEST_F(Catalog, EveryRecordMatchesItsTableOrView)
{
    check<PSTransHdr, PSTransDtl, VSumSOTransDtl, QZAdditionalRemarks, QZAdditionalRemarksDetail>();
    check<INTransHdr, INTransDtl, INTransLot, VSumINTransDtl, VSumPS_IN, VPS_IN>();
    check<INItemBalance, VINItemBalance, VStockInHand, INLot, VINLot, VMFLocationTrf>();
    check<PSTransHdrApproval, INTransHdrApproval, QZApprovalSet, QZApprovalSetDtl>();
    check<QZSite, QZEntity, QZPeriod, QZXRPeriod, QZXRate, QZProjects, QZDeliveryMtd>();
    check<QZTrType, MF_TrType, QZ_PrintButtonParameter>();
    check<QZSetup, QZHeaderTransaction, QZDetailTransaction>();
    check<QZHeader1, QZHeader2, QZHeader3, QZHeader4, QZDetail1, QZDetail2, QZDetail3, QZDetail4>();
    check<INItem, INSubstitute, INBaseComp1, INBaseComp2, INBaseComp3, INBaseComp4>();
    check<INLocation, INWarehouse>();
    check<MF_OrderHdr, MF_OrderDtl, MF_OrderDtlMat, MF_OrderDtlTools, MF_WorkCenter>();
    check<VMFO2PTO_Outstanding, VMF_PRTransHdr, MF_PTOToProcess>();
    check<MF_Tool, MF_ToolDtl, MF_ToolKit, MF_ToolsRefurbishHdr, MF_ToolsRefurbishDtl>();
}

} // namespace
} // namespace qarvo
