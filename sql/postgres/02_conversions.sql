-- The conversions of the calculation server. Each answers one row; every figure is rounded
-- to 4 decimals, halves away from zero, and computed from the given figure directly, so
-- nothing is rounded twice. A figure whose divisor is 0 answers 0. PostgreSQL folds the
-- client's PU_OH and PU_NCO to these lower-case names.

-- a / b rounded to 4 decimals, 0 when b is 0. The numerator is widened first so the
-- quotient carries far more digits than the 4 kept and its rounding is exact.
CREATE FUNCTION pu_div4(a numeric, b numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN b = 0 THEN 0::numeric
                      ELSE round((a * 1.000000000000000000000000000000000000000) / b, 4) END $$;

-- OH figures: OH % = OH value x 1700 / 56100, OH(EW) = 56100 / OH value.
-- mode 1 the OH value is given, 2 the OH %, 3 the OH(EW).
CREATE FUNCTION pu_oh(mode integer, INOUT ohvalue numeric, INOUT oh numeric, INOUT ohew numeric)
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
    CASE mode
    WHEN 1 THEN
        oh := pu_div4(ohvalue * 1700, 56100);
        ohew := pu_div4(56100, ohvalue);
        ohvalue := round(ohvalue, 4);
    WHEN 2 THEN
        ohvalue := pu_div4(oh * 56100, 1700);
        ohew := pu_div4(1700, oh);
        oh := round(oh, 4);
    WHEN 3 THEN
        ohvalue := pu_div4(56100, ohew);
        oh := pu_div4(1700, ohew);
        ohew := round(ohew, 4);
    ELSE
        RAISE EXCEPTION 'PU_OH: mode % is not 1, 2 or 3', mode;
    END CASE;
END
$$;

-- NCO figures: NCO(EW) = 4200 / NCO %. mode 1 the NCO % is given, 2 the NCO(EW).
CREATE FUNCTION pu_nco(mode integer, INOUT nco numeric, INOUT ncoew numeric)
    LANGUAGE plpgsql IMMUTABLE
    AS $$
BEGIN
    CASE mode
    WHEN 1 THEN
        ncoew := pu_div4(4200, nco);
        nco := round(nco, 4);
    WHEN 2 THEN
        nco := pu_div4(4200, ncoew);
        ncoew := round(ncoew, 4);
    ELSE
        RAISE EXCEPTION 'PU_NCO: mode % is not 1 or 2', mode;
    END CASE;
END
$$;

-- The new ratio over the original one.
CREATE FUNCTION mixcc(newratio numeric, originalratio numeric, OUT cc numeric)
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT pu_div4(newratio, originalratio) $$;

-- aa = quantity / paint gravity, bb = quantity x ratio / curing agent gravity, cc = aa / bb.
-- cc is taken from the given figures (curing agent gravity / (paint gravity x ratio)), not
-- from the rounded aa and bb; it is 0 wherever aa / bb has a zero divisor or numerator.
CREATE FUNCTION pper(quantity numeric, paintgravity numeric, ratio numeric, curinggravity numeric,
                     OUT aa numeric, OUT bb numeric, OUT cc numeric)
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT pu_div4(quantity, paintgravity),
                 pu_div4(quantity * ratio, curinggravity),
                 CASE WHEN quantity = 0 OR ratio = 0 OR curinggravity = 0 THEN 0::numeric
                      ELSE pu_div4(curinggravity, paintgravity * ratio) END $$;

GRANT EXECUTE ON FUNCTION pu_div4(numeric, numeric) TO pu_user;
GRANT EXECUTE ON FUNCTION pu_oh(integer, numeric, numeric, numeric) TO pu_user;
GRANT EXECUTE ON FUNCTION pu_nco(integer, numeric, numeric) TO pu_user;
GRANT EXECUTE ON FUNCTION mixcc(numeric, numeric) TO pu_user;
GRANT EXECUTE ON FUNCTION pper(numeric, numeric, numeric, numeric) TO pu_user;
