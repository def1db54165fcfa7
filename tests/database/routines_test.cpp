#include "support/test_database.h"

namespace qarvo {
namespace {

using StoredRoutines = DatabaseTest;

// A trigger's function is checked against each table that it serves. One function may serve inserts, updates and
// deletes, so it is given the transition tables of all three.
TEST_F(StoredRoutines, PassPlpgsqlCheck)
{
    execute("create extension plpgsql_check");
    const Rows checked = rows(R"(
        select routine.oid::regprocedure, coalesce(use.relation::regclass::text, ''),
               (select string_agg(finding, E'\n')
                from plpgsql_check_function(routine.oid, coalesce(use.relation, 0), fatal_errors => false,
                                            extra_warnings => false, oldtable => use.old_rows,
                                            newtable => use.new_rows) finding)
        from pg_proc routine
        join pg_language language on language.oid = routine.prolang and lanname = 'plpgsql'
        left join (select tgfoid, tgrelid as relation, max(tgoldtable::text)::name as old_rows,
                          max(tgnewtable::text)::name as new_rows
                   from pg_trigger group by tgfoid, tgrelid) use on use.tgfoid = routine.oid
        where routine.pronamespace = 'dba'::regnamespace)");
    EXPECT_GT(checked.count(), 0);
    for (int row = 0; row < checked.count(); ++row)
        EXPECT_TRUE(checked.isNull(row, 2)) << checked.text(row, 0) << " " << checked.text(row, 1) << "\n"
                                            << checked.text(row, 2);
}

} // namespace
} // namespace qarvo
