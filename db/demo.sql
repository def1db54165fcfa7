-- The demo company, installed once into an empty schema. demo/README.md describes it.

\ir demo/company.sql
\ir demo/extra_fields.sql
\ir demo/users.sql
\ir demo/transaction_types.sql
\ir demo/locations.sql
\ir demo/items.sql
\ir demo/tools.sql
\ir demo/production.sql
\ir demo/orders.sql
\ir demo/refurbishings.sql
\ir demo/stock.sql
\ir demo/movements.sql
