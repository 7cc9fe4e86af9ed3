-- The team library (SQL Server 2016 or later, T-SQL): calculations published for every
-- account of the server, run after 01_schema.sql by a sysadmin inside the program's database.
-- The objects and their behaviour are those of sql/postgres/04_library.sql: a publishing is
-- one call of dbo.pu_lib_publish, which stamps the author (the login) and the time whatever the
-- client sends and writes the version with all its rows or nothing; every account reads
-- everything; an account changes one thing only, the retraction of a version (through
-- dbo.pu_lib_retract: it has no right on the tables but reading them), and only of its own unless it is a member of pu_library_keeper (dbo.pu_library_keeper grants it). Nothing is
-- deleted, and no version's rows change after publishing. Names and descriptions compare with
-- letter case significant (a binary collation).

CREATE ROLE pu_library_keeper;
GO

-- One per published name of a kind: 1 PU resins, 2 PU curing agents, 3 resin mixtures,
-- 4 curing agent mixtures, 5 ratio workspaces.
CREATE TABLE dbo.lib_entry (
    id   bigint IDENTITY PRIMARY KEY,
    kind int NOT NULL CHECK (kind BETWEEN 1 AND 5),
    name nvarchar(40) COLLATE Latin1_General_100_BIN2 NOT NULL CHECK (LEN(name) >= 1),
    CONSTRAINT lib_entry_name UNIQUE (kind, name)
);
GO

-- One per publishing, numbered from 1 within its entry; never overwritten.
CREATE TABLE dbo.lib_version (
    id          bigint IDENTITY PRIMARY KEY,
    entry_id    bigint NOT NULL REFERENCES dbo.lib_entry (id),
    version     int NOT NULL CHECK (version >= 1),
    author      nvarchar(128) NOT NULL,
    published   datetime NOT NULL,
    comment     nvarchar(200) NOT NULL DEFAULT N'',
    retracted   int NOT NULL DEFAULT 0 CHECK (retracted IN (0, 1)),
    resin_name  nvarchar(40) NOT NULL DEFAULT N'',
    curing_name nvarchar(40) NOT NULL DEFAULT N'',
    er          decimal(14, 4) NOT NULL DEFAULT 0,
    CONSTRAINT lib_version_number UNIQUE (entry_id, version)
);
GO

-- A version's rows in their order: part 0 the calculation's rows, 1 a blend's totals, 2 and 3
-- a workspace's resin and curing agent blends.
CREATE TABLE dbo.lib_row (
    version_id  bigint NOT NULL REFERENCES dbo.lib_version (id),
    seq         int NOT NULL,
    part        int NOT NULL CHECK (part BETWEEN 0 AND 3),
    description nvarchar(40) COLLATE Latin1_General_100_BIN2 NOT NULL,
    mode        int NOT NULL,
    sc          decimal(14, 4) NOT NULL,
    quantity    decimal(14, 4) NOT NULL,
    ohvalue     decimal(14, 4) NOT NULL,
    oh          decimal(14, 4) NOT NULL,
    ohew        decimal(14, 4) NOT NULL,
    nco         decimal(14, 4) NOT NULL,
    ncoew       decimal(14, 4) NOT NULL,
    infsw       int NOT NULL,
    initsw      int NOT NULL,
    appmode     int NOT NULL,
    CONSTRAINT lib_row_key PRIMARY KEY (version_id, seq)
);
GO
CREATE INDEX lib_row_description ON dbo.lib_row (description);
CREATE INDEX lib_version_entry ON dbo.lib_version (entry_id);
GO

-- A version stays as it was published: of its columns only retracted changes, from 0 to 1.
-- Its rows never change, and nothing is deleted, whoever tries (the database owner included).
CREATE TRIGGER dbo.lib_version_kept ON dbo.lib_version AFTER UPDATE
AS
BEGIN
    SET NOCOUNT ON;
    IF EXISTS (SELECT 1 FROM inserted i JOIN deleted d ON d.id = i.id
               WHERE i.entry_id <> d.entry_id OR i.version <> d.version OR i.author <> d.author
                  OR i.published <> d.published OR i.comment <> d.comment OR i.resin_name <> d.resin_name
                  OR i.curing_name <> d.curing_name OR i.er <> d.er OR i.retracted < d.retracted)
        THROW 50020, N'a published version is never changed', 1;
END
GO
CREATE TRIGGER dbo.lib_version_undeleted ON dbo.lib_version INSTEAD OF DELETE
AS
    THROW 50021, N'a published version is never deleted', 1;
GO
CREATE TRIGGER dbo.lib_row_unchanged ON dbo.lib_row INSTEAD OF UPDATE, DELETE
AS
    THROW 50022, N'a published version is never changed', 1;
GO

-- Who may retract a version: its author, or a keeper, while it is listed.
CREATE FUNCTION dbo.lib_may_retract(@author nvarchar(128), @retracted int) RETURNS TABLE
WITH SCHEMABINDING
AS RETURN SELECT 1 AS allowed
    WHERE (@retracted = 0 AND (@author = SUSER_SNAME() OR IS_ROLEMEMBER(N'pu_library_keeper') = 1))
       OR IS_MEMBER(N'db_owner') = 1;
GO
CREATE SECURITY POLICY dbo.lib_retract_policy
    ADD BLOCK PREDICATE dbo.lib_may_retract(author, retracted) ON dbo.lib_version BEFORE UPDATE
    WITH (STATE = ON);
GO

-- Publishes a version: @rows is a JSON array of objects with the columns of lib_row but
-- version_id. Answers the new version's id as one row. Refuses a blank name, an unknown kind
-- and an empty version; the columns refuse too long texts. Versions of one name are numbered
-- one after the other, whoever publishes them at the same time.
CREATE PROCEDURE dbo.pu_lib_publish @kind int, @name nvarchar(4000), @comment nvarchar(4000),
    @resin_name nvarchar(4000), @curing_name nvarchar(4000), @er decimal(14, 4), @rows nvarchar(max)
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    IF @name IS NULL OR LTRIM(RTRIM(@name)) = N''
        THROW 50023, N'a published calculation needs a name', 1;
    DECLARE @entry bigint, @next int, @created bigint;
    BEGIN TRANSACTION;
    SELECT @entry = id FROM dbo.lib_entry WITH (UPDLOCK, HOLDLOCK) WHERE kind = @kind AND name = @name;
    IF @entry IS NULL
    BEGIN
        INSERT INTO dbo.lib_entry (kind, name) VALUES (@kind, @name);
        SET @entry = SCOPE_IDENTITY();
    END;
    SELECT @next = COALESCE(MAX(version), 0) + 1 FROM dbo.lib_version WHERE entry_id = @entry;
    INSERT INTO dbo.lib_version (entry_id, version, author, published, comment, resin_name, curing_name, er)
        VALUES (@entry, @next, SUSER_SNAME(), GETDATE(), COALESCE(@comment, N''), COALESCE(@resin_name, N''),
                COALESCE(@curing_name, N''), COALESCE(@er, 0));
    SET @created = SCOPE_IDENTITY();
    INSERT INTO dbo.lib_row (version_id, seq, part, description, mode, sc, quantity, ohvalue, oh, ohew, nco, ncoew,
                             infsw, initsw, appmode)
        SELECT @created, r.seq, r.part, r.description, r.mode, r.sc, r.quantity, r.ohvalue, r.oh, r.ohew, r.nco,
               r.ncoew, r.infsw, r.initsw, r.appmode
        FROM OPENJSON(@rows) WITH (seq int '$.seq', part int '$.part', description nvarchar(4000) '$.description',
                                   mode int '$.mode', sc decimal(14, 4) '$.sc', quantity decimal(14, 4) '$.quantity',
                                   ohvalue decimal(14, 4) '$.ohvalue', oh decimal(14, 4) '$.oh',
                                   ohew decimal(14, 4) '$.ohew', nco decimal(14, 4) '$.nco',
                                   ncoew decimal(14, 4) '$.ncoew', infsw int '$.infsw', initsw int '$.initsw',
                                   appmode int '$.appmode') AS r;
    IF @@ROWCOUNT = 0
        THROW 50024, N'a published calculation needs at least one row', 1;
    COMMIT TRANSACTION;
    SELECT @created AS id;
END
GO

-- Retracts a version when the caller is its author or a keeper and it is listed; answers the
-- number of versions retracted (1, or 0 when the caller may not or it is retracted already).
CREATE PROCEDURE dbo.pu_lib_retract @id bigint
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE dbo.lib_version SET retracted = 1
        WHERE id = @id AND retracted = 0
          AND (author = SUSER_SNAME() OR IS_ROLEMEMBER(N'pu_library_keeper') = 1);
    SELECT @@ROWCOUNT AS retracted;
END
GO

-- The administrator's grant (@keeper 1) or withdrawal of the keeper right.
CREATE PROCEDURE dbo.pu_library_keeper @login nvarchar(128), @keeper bit = 1
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @code nvarchar(128) = UPPER(LTRIM(RTRIM(@login)));
    IF NOT EXISTS (SELECT 1 FROM dbo.sys_account WHERE code = @code)
        THROW 50025, N'no such account', 1;
    DECLARE @sql nvarchar(max) = N'ALTER ROLE pu_library_keeper '
        + CASE WHEN @keeper = 1 THEN N'ADD' ELSE N'DROP' END + N' MEMBER ' + QUOTENAME(@code) + N';';
    EXEC sys.sp_executesql @sql;
END
GO

GRANT SELECT ON dbo.lib_entry TO pu_user;
GRANT SELECT ON dbo.lib_version TO pu_user;
GRANT SELECT ON dbo.lib_row TO pu_user;
GRANT EXECUTE ON dbo.pu_lib_retract TO pu_user;
GRANT EXECUTE ON dbo.pu_lib_publish TO pu_user;
GO
