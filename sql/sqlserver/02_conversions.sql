-- The conversions of the calculation server (T-SQL). Each answers one row; every figure is
-- rounded to 4 decimals, halves away from zero, and computed from the given figure directly,
-- so nothing is rounded twice. A figure whose divisor is 0 answers 0. The arguments arrive
-- as 4-decimal texts and convert to decimal(38,4) exactly.

-- a / b rounded to 4 decimals, halves away from zero; 0 when b is 0. Worked in whole
-- numbers (a and b carry at most 8 decimals), because decimal division keeps as few as 6
-- decimals and rounding that again to 4 could round a figure twice.
CREATE FUNCTION dbo.pu_div4(@a decimal(38, 8), @b decimal(38, 8)) RETURNS decimal(38, 4)
AS
BEGIN
    IF @b = 0
        RETURN 0;
    DECLARE @n decimal(38, 0) = CAST(ABS(@a) * 100000000 AS decimal(38, 0));
    DECLARE @d decimal(38, 0) = CAST(ABS(@b) * 100000000 AS decimal(38, 0));
    -- The quotient in units of 0.0001: floor((2 n 10^4 + d) / 2 d).
    DECLARE @num decimal(38, 0) = 2 * @n * 10000 + @d;
    DECLARE @den decimal(38, 0) = 2 * @d;
    DECLARE @q decimal(38, 0) = CAST((@num - @num % @den) / @den AS decimal(38, 0));
    IF (@a < 0 AND @b > 0) OR (@a > 0 AND @b < 0)
        SET @q = -@q;
    RETURN CAST(@q AS decimal(38, 4)) / 10000;
END
GO

-- OH figures: OH % = OH value x 1700 / 56100, OH(EW) = 56100 / OH value.
-- @mode 1 the OH value is given, 2 the OH %, 3 the OH(EW).
CREATE PROCEDURE dbo.PU_OH @mode int, @ohvalue decimal(38, 4), @oh decimal(38, 4), @ohew decimal(38, 4)
AS
BEGIN
    SET NOCOUNT ON;
    IF @mode = 1
        SELECT @ohvalue AS ohvalue, dbo.pu_div4(@ohvalue * 1700, 56100) AS oh,
               dbo.pu_div4(56100, @ohvalue) AS ohew;
    ELSE IF @mode = 2
        SELECT dbo.pu_div4(@oh * 56100, 1700) AS ohvalue, @oh AS oh, dbo.pu_div4(1700, @oh) AS ohew;
    ELSE IF @mode = 3
        SELECT dbo.pu_div4(56100, @ohew) AS ohvalue, dbo.pu_div4(1700, @ohew) AS oh, @ohew AS ohew;
    ELSE
        THROW 50001, N'PU_OH: mode is not 1, 2 or 3', 1;
END
GO

-- NCO figures: NCO(EW) = 4200 / NCO %. @mode 1 the NCO % is given, 2 the NCO(EW).
CREATE PROCEDURE dbo.PU_NCO @mode int, @nco decimal(38, 4), @ncoew decimal(38, 4)
AS
BEGIN
    SET NOCOUNT ON;
    IF @mode = 1
        SELECT @nco AS nco, dbo.pu_div4(4200, @nco) AS ncoew;
    ELSE IF @mode = 2
        SELECT dbo.pu_div4(4200, @ncoew) AS nco, @ncoew AS ncoew;
    ELSE
        THROW 50002, N'PU_NCO: mode is not 1 or 2', 1;
END
GO

-- The new ratio over the original one.
CREATE PROCEDURE dbo.mixcc @newratio decimal(38, 4), @originalratio decimal(38, 4)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT dbo.pu_div4(@newratio, @originalratio) AS cc;
END
GO

-- aa = quantity / paint gravity, bb = quantity x ratio / curing agent gravity, cc = aa / bb.
-- cc is taken from the given figures (curing agent gravity / (paint gravity x ratio)), not
-- from the rounded aa and bb; it is 0 wherever aa / bb has a zero divisor or numerator.
CREATE PROCEDURE dbo.pper @quantity decimal(38, 4), @paintgravity decimal(38, 4),
                          @ratio decimal(38, 4), @curinggravity decimal(38, 4)
AS
BEGIN
    SET NOCOUNT ON;
    SELECT dbo.pu_div4(@quantity, @paintgravity) AS aa,
           dbo.pu_div4(@quantity * @ratio, @curinggravity) AS bb,
           CASE WHEN @quantity = 0 OR @ratio = 0 OR @curinggravity = 0 THEN CAST(0 AS decimal(38, 4))
                ELSE dbo.pu_div4(@curinggravity, @paintgravity * @ratio) END AS cc;
END
GO

GRANT EXECUTE ON dbo.PU_OH TO pu_user;
GRANT EXECUTE ON dbo.PU_NCO TO pu_user;
GRANT EXECUTE ON dbo.mixcc TO pu_user;
GRANT EXECUTE ON dbo.pper TO pu_user;
GO
