-- The admin's account functions, runnable by the database owner or a superuser only.

-- Creates the login role and its account row. The login is upper-cased and trimmed, the way
-- the login screen sends it. The password never comes here: only its SCRAM-SHA-256 verifier,
-- made on the client (pu-admin postgres-account, with libpq's PQencryptPasswordConn) from the
-- password in the form the login screen sends (trimmed, lower case, not empty). So no clear
-- password reaches the server's log, its statistics or an error text. Every check that can
-- fail comes before the role is created; the name is quoted, never pasted.
CREATE FUNCTION pu_create_account(login text, verifier text, language integer DEFAULT 0)
    RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    account text := upper(btrim(login));
BEGIN
    IF account IS NULL OR account = '' OR length(account) > 10 THEN
        RAISE EXCEPTION 'an account has 1 to 10 characters';
    END IF;
    IF language IS NULL OR language NOT IN (0, 1) THEN
        RAISE EXCEPTION 'the language of an account is 0 (English) or 1 (Chinese)';
    END IF;
    -- Said without the argument, which might be a password given by mistake.
    IF verifier IS NULL OR verifier !~ '^SCRAM-SHA-256\$[0-9]+:[A-Za-z0-9+/]+=*\$[A-Za-z0-9+/]+=*:[A-Za-z0-9+/]+=*$' THEN
        RAISE EXCEPTION 'the password must come as its SCRAM-SHA-256 verifier (pu-admin postgres-account makes it)';
    END IF;
    IF EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = account)
       OR EXISTS (SELECT 1 FROM sys_account a WHERE a.code = account) THEN
        RAISE EXCEPTION 'the account % exists already', account;
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE pu_user', account, verifier);
    INSERT INTO sys_account (code, l) VALUES (account, language);
END
$$;

-- Locks (faillock 1) or unlocks an account.
CREATE FUNCTION pu_lock_account(login text, locked boolean DEFAULT true) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE sys_account SET faillock = CASE WHEN locked THEN 1 ELSE 0 END
        WHERE code = upper(btrim(login));
    IF NOT FOUND THEN
        RAISE EXCEPTION 'no account %', upper(btrim(login));
    END IF;
END
$$;

REVOKE EXECUTE ON FUNCTION pu_create_account(text, text, integer) FROM PUBLIC;
REVOKE EXECUTE ON FUNCTION pu_lock_account(text, boolean) FROM PUBLIC;
