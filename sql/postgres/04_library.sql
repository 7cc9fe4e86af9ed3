-- The team library: calculations published for every account of the server (PostgreSQL 15).
-- Loaded as a superuser after 01_schema.sql. A publishing is one call of pu_lib_publish, which
-- stamps the author (the session's login) and the time whatever the client sends, and writes
-- the version with all its rows or nothing. Every account reads everything; an account may
-- change one thing only, the retraction of a version, and only of its own versions unless it
-- is a member of pu_library_keeper (granted by the administrator with pu_library_keeper()).
-- Nothing is ever deleted, and no version's rows change after publishing.

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pu_library_keeper') THEN
        CREATE ROLE pu_library_keeper NOLOGIN;
    END IF;
END
$$;

-- One per published name of a kind: 1 PU resins, 2 PU curing agents, 3 resin mixtures,
-- 4 curing agent mixtures, 5 ratio workspaces. Names compare with letter case significant.
CREATE TABLE lib_entry (
    id bigserial PRIMARY KEY,
    kind integer NOT NULL CHECK (kind BETWEEN 1 AND 5),
    name text NOT NULL CHECK (length(name) BETWEEN 1 AND 40),
    UNIQUE (kind, name)
);

-- One per publishing, numbered from 1 within its entry; never overwritten.
CREATE TABLE lib_version (
    id bigserial PRIMARY KEY,
    entry_id bigint NOT NULL REFERENCES lib_entry (id),
    version integer NOT NULL CHECK (version >= 1),
    author text NOT NULL,
    published timestamp(0) NOT NULL,
    comment text NOT NULL DEFAULT '' CHECK (length(comment) <= 200),
    retracted integer NOT NULL DEFAULT 0 CHECK (retracted IN (0, 1)),
    resin_name text NOT NULL DEFAULT '' CHECK (length(resin_name) <= 40),
    curing_name text NOT NULL DEFAULT '' CHECK (length(curing_name) <= 40),
    er numeric(14, 4) NOT NULL DEFAULT 0,
    UNIQUE (entry_id, version)
);

-- A version's rows in their order: part 0 the calculation's rows, 1 a blend's totals, 2 and 3
-- a workspace's resin and curing agent blends.
CREATE TABLE lib_row (
    version_id bigint NOT NULL REFERENCES lib_version (id),
    seq integer NOT NULL,
    part integer NOT NULL CHECK (part BETWEEN 0 AND 3),
    description text NOT NULL CHECK (length(description) <= 40),
    mode integer NOT NULL,
    sc numeric(14, 4) NOT NULL,
    quantity numeric(14, 4) NOT NULL,
    ohvalue numeric(14, 4) NOT NULL,
    oh numeric(14, 4) NOT NULL,
    ohew numeric(14, 4) NOT NULL,
    nco numeric(14, 4) NOT NULL,
    ncoew numeric(14, 4) NOT NULL,
    infsw integer NOT NULL,
    initsw integer NOT NULL,
    appmode integer NOT NULL,
    PRIMARY KEY (version_id, seq)
);
CREATE INDEX lib_row_description ON lib_row (description);
CREATE INDEX lib_version_entry ON lib_version (entry_id);

ALTER TABLE lib_entry ENABLE ROW LEVEL SECURITY;
ALTER TABLE lib_version ENABLE ROW LEVEL SECURITY;
ALTER TABLE lib_row ENABLE ROW LEVEL SECURITY;
CREATE POLICY lib_entry_read ON lib_entry FOR SELECT TO pu_user USING (true);
CREATE POLICY lib_version_read ON lib_version FOR SELECT TO pu_user USING (true);
CREATE POLICY lib_row_read ON lib_row FOR SELECT TO pu_user USING (true);
-- The one change an account may make: its own version (any version, for a keeper) retracted.
CREATE POLICY lib_version_retract ON lib_version FOR UPDATE TO pu_user
    USING (retracted = 0 AND (author = session_user OR pg_has_role(session_user, 'pu_library_keeper', 'MEMBER')))
    WITH CHECK (retracted = 1);
GRANT SELECT ON lib_entry, lib_version, lib_row TO pu_user;
GRANT UPDATE (retracted) ON lib_version TO pu_user;

-- Publishes a version: `rows` is a JSON array of objects with the columns of lib_row but
-- version_id. Answers the new version's id. Refuses a blank or too long name, an unknown kind
-- and an empty version; the table checks refuse too long texts. Versions of one name are
-- numbered one after the other, whoever publishes them at the same time.
CREATE FUNCTION pu_lib_publish(p_kind integer, p_name text, p_comment text, p_resin_name text,
                               p_curing_name text, p_er numeric, p_rows json)
    RETURNS bigint
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp
    AS $$
DECLARE
    entry bigint;
    next_version integer;
    created bigint;
BEGIN
    IF p_name IS NULL OR btrim(p_name) = '' THEN
        RAISE EXCEPTION 'a published calculation needs a name';
    END IF;
    INSERT INTO lib_entry (kind, name) VALUES (p_kind, p_name) ON CONFLICT (kind, name) DO NOTHING;
    SELECT id INTO entry FROM lib_entry WHERE kind = p_kind AND name = p_name FOR UPDATE;
    SELECT coalesce(max(version), 0) + 1 INTO next_version FROM lib_version WHERE entry_id = entry;
    INSERT INTO lib_version (entry_id, version, author, published, comment, resin_name, curing_name, er)
        VALUES (entry, next_version, session_user, LOCALTIMESTAMP(0), coalesce(p_comment, ''),
                coalesce(p_resin_name, ''), coalesce(p_curing_name, ''), coalesce(p_er, 0))
        RETURNING id INTO created;
    INSERT INTO lib_row (version_id, seq, part, description, mode, sc, quantity, ohvalue, oh, ohew, nco, ncoew,
                         infsw, initsw, appmode)
        SELECT created, r.seq, r.part, r.description, r.mode, r.sc, r.quantity, r.ohvalue, r.oh, r.ohew, r.nco,
               r.ncoew, r.infsw, r.initsw, r.appmode
        FROM json_to_recordset(p_rows) AS r(seq integer, part integer, description text, mode integer,
                                            sc numeric, quantity numeric, ohvalue numeric, oh numeric,
                                            ohew numeric, nco numeric, ncoew numeric, infsw integer,
                                            initsw integer, appmode integer);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'a published calculation needs at least one row';
    END IF;
    RETURN created;
END
$$;
REVOKE EXECUTE ON FUNCTION pu_lib_publish(integer, text, text, text, text, numeric, json) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pu_lib_publish(integer, text, text, text, text, numeric, json) TO pu_user;

-- The administrator's grant (keeper true) or withdrawal of the keeper right.
CREATE FUNCTION pu_library_keeper(login text, keeper boolean DEFAULT true) RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    account text := upper(btrim(login));
BEGIN
    IF NOT EXISTS (SELECT 1 FROM sys_account a WHERE a.code = account) THEN
        RAISE EXCEPTION 'no account %', account;
    END IF;
    IF keeper THEN
        EXECUTE format('GRANT pu_library_keeper TO %I', account);
    ELSE
        EXECUTE format('REVOKE pu_library_keeper FROM %I', account);
    END IF;
END
$$;
REVOKE EXECUTE ON FUNCTION pu_library_keeper(text, boolean) FROM PUBLIC;
