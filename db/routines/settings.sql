create or replace function DBA.SchemaVersion() returns integer language sql immutable as $$
    select 1
$$;

create or replace function DBA.GetConfig(setting text, first_scope text, second_scope text, fallback text)
returns text language plpgsql stable as $$
begin
    return (
        select coalesce((select ConfigValue from DBA.QZConfig
                         where ConfigKey = setting and Scope1 = first_scope and Scope2 = second_scope), fallback)
    );
end $$;

-- For the administrator: sets a value for the whole company.
create or replace procedure DBA.SetConfig(setting text, new_value text) language sql as $$
    insert into DBA.QZConfig (ConfigKey, ConfigValue) values (setting, new_value)
    on conflict (ConfigKey, Scope1, Scope2) do update set ConfigValue = excluded.ConfigValue
$$;
