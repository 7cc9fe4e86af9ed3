-- The admin's account functions, runnable by the database owner or a superuser only.

-- Creates the login role and its account row. The login is upper-cased and the password
-- lower-cased (both trimmed), the way the login screen sends them; both are quoted, never pasted.
CREATE FUNCTION pu_create_account(login text, password text, language integer DEFAULT 0)
    RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    code text := upper(btrim(login));
BEGIN
    IF code = '' OR length(code) > 10 THEN
        RAISE EXCEPTION 'an account has 1 to 10 characters';
    END IF;
    EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE pu_user', code, lower(btrim(password)));
    INSERT INTO sys_account (code, l) VALUES (code, language);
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
