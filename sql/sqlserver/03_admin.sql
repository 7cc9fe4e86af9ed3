-- The admin's account procedures (T-SQL), runnable by a member of sysadmin (or of
-- securityadmin with db_owner here); pu_user gets no right on them.

-- Creates the login, its user in this database (in pu_user) and its account row. The login
-- is upper-cased and the password lower-cased (both trimmed), the way the login screen sends
-- them, and a password empty after trimming is refused; both are quoted with QUOTENAME, never
-- pasted. SQL Server keeps the password of CREATE LOGIN out of its traces and error texts.
-- The password policy is off because the login screen only ever sends lower-case passwords,
-- which a complexity policy refuses.
CREATE PROCEDURE dbo.pu_create_account @login nvarchar(128), @password nvarchar(128), @language int = 0
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @code nvarchar(128) = UPPER(LTRIM(RTRIM(@login)));
    DECLARE @secret nvarchar(128) = LOWER(LTRIM(RTRIM(@password)));
    IF @code IS NULL OR @code = N'' OR LEN(@code) > 10
        THROW 50010, N'an account has 1 to 10 characters', 1;
    -- The login screen sends the password trimmed: one of blanks only could never log in.
    IF @secret IS NULL OR @secret = N''
        THROW 50012, N'the password must not be empty or blanks only', 1;
    IF @language IS NULL OR @language NOT IN (0, 1)
        THROW 50013, N'the language of an account is 0 (English) or 1 (Chinese)', 1;
    -- Every check that can fail comes before the statement that holds the password.
    IF EXISTS (SELECT 1 FROM sys.server_principals WHERE name = @code)
       OR EXISTS (SELECT 1 FROM sys.database_principals WHERE name = @code)
       OR EXISTS (SELECT 1 FROM dbo.sys_account WHERE code = @code)
        THROW 50014, N'the account exists already', 1;
    DECLARE @sql nvarchar(max) =
        N'CREATE LOGIN ' + QUOTENAME(@code) + N' WITH PASSWORD = ' + QUOTENAME(@secret, N'''') +
        N', CHECK_POLICY = OFF, DEFAULT_DATABASE = ' + QUOTENAME(DB_NAME()) + N';' +
        N' CREATE USER ' + QUOTENAME(@code) + N' FOR LOGIN ' + QUOTENAME(@code) + N';' +
        N' ALTER ROLE pu_user ADD MEMBER ' + QUOTENAME(@code) + N';';
    EXEC sys.sp_executesql @sql;
    INSERT INTO dbo.sys_account (code, l) VALUES (@code, @language);
END
GO

-- Locks (faillock 1) or unlocks an account.
CREATE PROCEDURE dbo.pu_lock_account @login nvarchar(128), @locked bit = 1
AS
BEGIN
    SET NOCOUNT ON;
    UPDATE dbo.sys_account SET faillock = CASE WHEN @locked = 1 THEN 1 ELSE 0 END
        WHERE code = UPPER(LTRIM(RTRIM(@login)));
    IF @@ROWCOUNT = 0
        THROW 50011, N'no such account', 1;
END
GO
