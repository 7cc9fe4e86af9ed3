-- Accounts, login journal and access rights of the calculation server (PostgreSQL 15).
-- Loaded as a superuser into the program's database. Every account is a login role named
-- by its upper-case code and a member of the group role pu_user; pu_user may read its own
-- account row, write its own journal records and run the four conversions, nothing else.

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pu_user') THEN
        CREATE ROLE pu_user NOLOGIN;
    END IF;
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO pu_user', current_database());
END
$$;

REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO pu_user;
-- Functions created from here on are not runnable by everyone by default.
ALTER DEFAULT PRIVILEGES REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;

-- The accounts as the admin keeps them; accounts see them through sys_project only.
-- code is the login role's name; l the language (0 English, 1 Chinese); faillock 1 locked.
CREATE TABLE sys_account (
    code     varchar(10) PRIMARY KEY CHECK (code = upper(code)),
    l        integer NOT NULL DEFAULT 0 CHECK (l IN (0, 1)),
    faillock integer NOT NULL DEFAULT 0 CHECK (faillock IN (0, 1))
);

-- The caller's own account row, matched with case ignored against the session's login.
-- login_no counts the sessions open now under that login, this one included, so a client
-- that crashed leaves no stale count (pg_stat_activity shows every session's usename).
CREATE VIEW sys_project WITH (security_barrier) AS
    SELECT a.code, a.l, a.faillock,
           (SELECT count(*)::integer FROM pg_stat_activity s
            WHERE s.usename = session_user) AS login_no
    FROM sys_account a
    WHERE upper(a.code) = upper(session_user);

-- The login journal: one row per login or logout, the other time left empty.
CREATE TABLE sys_record (
    id     bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    code   varchar(10) NOT NULL,
    login  timestamp,
    logout timestamp,
    CHECK ((login IS NULL) <> (logout IS NULL))
);
-- The server stamps the time of every record, whatever time the client sends: a login or
-- logout record's time is the server's, the moment the record is written.
CREATE FUNCTION pu_stamp_record() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF NEW.login IS NOT NULL THEN
        NEW.login := LOCALTIMESTAMP;
    END IF;
    IF NEW.logout IS NOT NULL THEN
        NEW.logout := LOCALTIMESTAMP;
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER sys_record_stamp BEFORE INSERT ON sys_record
    FOR EACH ROW EXECUTE FUNCTION pu_stamp_record();

ALTER TABLE sys_record ENABLE ROW LEVEL SECURITY;
-- An account writes records in its own name only and reads none.
CREATE POLICY sys_record_own ON sys_record FOR INSERT TO pu_user
    WITH CHECK (code = upper(session_user));

REVOKE ALL ON sys_account, sys_project, sys_record FROM PUBLIC;
GRANT SELECT ON sys_project TO pu_user;
GRANT INSERT (code, login, logout) ON sys_record TO pu_user;
