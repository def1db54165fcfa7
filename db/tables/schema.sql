create schema if not exists DBA;
