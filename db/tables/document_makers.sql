-- The connection that made a document, as the server tells one connection from every other before and after it.
-- While that connection is open it may still be completing the document, and so replace a number that was typed by
-- one that is drawn. Only the server writes it.
alter table DBA.PSTransHdr add column if not exists MadeOn text not null default '';
alter table DBA.INTransHdr add column if not exists MadeOn text not null default '';
alter table DBA.MF_ToolsRefurbishHdr add column if not exists MadeOn text not null default '';
