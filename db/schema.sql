-- The schema, in dependency order. It is installed in one transaction, and installing it again is the upgrade.

\ir tables/schema.sql
\ir tables/company.sql
\ir tables/exchange_rates.sql
\ir tables/settings.sql
\ir tables/extra_fields.sql
\ir tables/users.sql
\ir tables/approval_sets.sql
\ir tables/transaction_types.sql
\ir tables/items.sql
\ir tables/locations.sql
\ir tables/tools.sql
\ir tables/production_orders.sql
\ir tables/production_requests.sql
\ir tables/orders.sql
\ir tables/movements.sql
\ir tables/stock.sql
\ir tables/approver_rows.sql
\ir tables/remarks.sql
\ir tables/refurbishings.sql
\ir tables/document_makers.sql
\ir tables/counters.sql
\ir tables/batch.sql
\ir tables/print_buttons.sql
\ir tables/exception_logs.sql

-- Routines that views and other routines stand on.
\ir routines/settings.sql
\ir routines/sign_in.sql
\ir routines/idle_transactions.sql
\ir routines/rights.sql
\ir routines/administer_users.sql
\ir routines/writers.sql
\ir routines/convert_units.sql
\ir routines/substitutes.sql
\ir routines/transaction_types.sql

\ir views/exchange_rates.sql
\ir views/stock.sql
\ir views/moved_quantities.sql
\ir views/outstanding_orders.sql
\ir views/production_locations.sql
\ir views/documents.sql
\ir views/order_totals.sql
\ir views/production_requests.sql
\ir views/planned_materials.sql

-- Documents.
\ir routines/lock_document.sql
\ir routines/open_columns.sql
\ir routines/require_rights.sql
\ir routines/document_numbers.sql
\ir routines/line_numbers.sql
\ir routines/sign.sql
\ir routines/remarks.sql
\ir routines/approval_sequence.sql
\ir routines/choose_approvers.sql
\ir routines/order_headers.sql
\ir routines/order_lines.sql
\ir routines/download_lines.sql
\ir routines/plan_checks.sql
\ir routines/log_exceptions.sql
\ir routines/batch_orders.sql
\ir routines/refurbish.sql
\ir routines/renumber.sql
\ir routines/print.sql

-- Stock.
\ir routines/book_stock.sql
\ir routines/opening_stock.sql
\ir routines/stock_on_hand.sql
\ir routines/moved_quantities.sql
\ir routines/movement_headers.sql
\ir routines/movement_lines.sql
\ir routines/lots.sql
\ir routines/tool_units.sql
\ir routines/copy_order.sql
\ir routines/posting.sql
\ir routines/voiding.sql

\ir views/audit_documents.sql
\ir views/audit_stock.sql
\ir views/audit.sql

\ir defaults/window_rights.sql
\ir defaults/print_buttons.sql
\ir grants.sql
