-- Accounts, login journal and access rights of the calculation server (SQL Server 2016 or
-- later, T-SQL). Run by a sysadmin inside the program's database, the files in order:
--   sqlcmd -S host -d pu -b -i 01_schema.sql -i 02_conversions.sql -i 03_admin.sql -i 04_library.sql
-- Every account is a SQL login named by its upper-case code, with a user of this database
-- in the role pu_user; pu_user may read its own account row, write its own journal records
-- and run the four conversions, nothing else. The objects and their behaviour are those of
-- the PostgreSQL scripts in sql/postgres.

CREATE ROLE pu_user;
GO

-- The accounts as the admin keeps them; accounts see them through sys_project only.
-- code is the login's name; l the language (0 English, 1 Chinese); faillock 1 locked.
CREATE TABLE dbo.sys_account (
    code     varchar(10) NOT NULL PRIMARY KEY,
    l        int NOT NULL DEFAULT 0 CHECK (l IN (0, 1)),
    faillock int NOT NULL DEFAULT 0 CHECK (faillock IN (0, 1))
);
GO

-- The sessions open now under the caller's login, this one included, so a client that
-- crashed leaves no stale count. sys.dm_exec_sessions shows other sessions only with VIEW
-- SERVER STATE: this function alone gets it, through the certificate signed below.
CREATE FUNCTION dbo.pu_open_sessions() RETURNS int
AS
BEGIN
    RETURN (SELECT COUNT(*) FROM sys.dm_exec_sessions
            WHERE is_user_process = 1 AND login_name = ORIGINAL_LOGIN());
END
GO

-- Sign the function with a certificate whose private key is dropped at once (so it can sign
-- nothing else; its one-time password is random and never stored), and give the
-- certificate's login in master the one server right the count needs.
DECLARE @secret nvarchar(128) = CONVERT(nvarchar(36), NEWID()) + N'Aa1!' + CONVERT(nvarchar(36), NEWID());
DECLARE @sql nvarchar(max) =
    N'CREATE CERTIFICATE pu_sessions_cert ENCRYPTION BY PASSWORD = ' + QUOTENAME(@secret, N'''') +
    N' WITH SUBJECT = ''pu: count the sessions of a login'';' +
    N' ADD SIGNATURE TO dbo.pu_open_sessions BY CERTIFICATE pu_sessions_cert WITH PASSWORD = ' +
    QUOTENAME(@secret, N'''') + N';' +
    N' ALTER CERTIFICATE pu_sessions_cert REMOVE PRIVATE KEY;';
EXEC sys.sp_executesql @sql;
SET @sql = N'USE master; CREATE CERTIFICATE pu_sessions_cert FROM BINARY = ' +
    CONVERT(nvarchar(max), CERTENCODED(CERT_ID(N'pu_sessions_cert')), 1) + N';' +
    N' CREATE LOGIN pu_sessions_login FROM CERTIFICATE pu_sessions_cert;' +
    N' GRANT VIEW SERVER STATE TO pu_sessions_login;';
EXEC sys.sp_executesql @sql;
GO

-- The caller's own account row, matched with case ignored against the connection's login.
CREATE VIEW dbo.sys_project AS
    SELECT a.code, a.l, a.faillock, dbo.pu_open_sessions() AS login_no
    FROM dbo.sys_account a
    WHERE UPPER(a.code) = UPPER(SUSER_SNAME());
GO

-- The login journal: one row per login or logout, the other time left empty.
CREATE TABLE dbo.sys_record (
    id     bigint IDENTITY PRIMARY KEY,
    code   varchar(10) NOT NULL,
    login  datetime NULL,
    logout datetime NULL,
    CHECK ((login IS NULL AND logout IS NOT NULL) OR (login IS NOT NULL AND logout IS NULL))
);
GO

-- The server stamps the time of every record, whatever time the client sends: a login or
-- logout record's time is the server's, the moment the record is written. The trigger is
-- dbo's, so it reaches the table through the ownership chain whoever inserts.
CREATE TRIGGER dbo.sys_record_stamp ON dbo.sys_record AFTER INSERT
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE r SET login = CASE WHEN i.login IS NULL THEN NULL ELSE GETDATE() END,
                 logout = CASE WHEN i.logout IS NULL THEN NULL ELSE GETDATE() END
    FROM dbo.sys_record r JOIN inserted i ON r.id = i.id;
END
GO

-- An account writes records in its own name only (the database owner in any name).
CREATE FUNCTION dbo.pu_own_record(@code varchar(10)) RETURNS TABLE
WITH SCHEMABINDING
AS RETURN SELECT 1 AS allowed WHERE @code = UPPER(SUSER_SNAME()) OR IS_MEMBER(N'db_owner') = 1;
GO
CREATE SECURITY POLICY dbo.pu_record_policy
    ADD BLOCK PREDICATE dbo.pu_own_record(code) ON dbo.sys_record AFTER INSERT
    WITH (STATE = ON);
GO

-- The view and the procedures reach the tables through dbo's ownership chain; pu_user gets
-- no right on the tables themselves beyond writing journal rows.
GRANT SELECT ON dbo.sys_project TO pu_user;
GRANT INSERT ON dbo.sys_record TO pu_user;
GO
