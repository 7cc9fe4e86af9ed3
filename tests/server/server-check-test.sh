#!/usr/bin/env bash
# The logic of scripts/server-check.sh on the test PostgreSQL server: a new database passes
# every check; a conversion that truncates, rights given too widely, an installed database
# and a wrong password each fail with the right check, and the test account never stays.
#   server-check-test.sh SOURCE_DIR SERVER_INI
set -uo pipefail

source_dir=$1
ini=$2
value() { sed -n "s/^$1=//p" "$ini"; }
host=$(value host)
port=$(value port)
admin=$(value user)
export PU_CHECK_PASSWORD=$(value password)
db=pu_check_$$
check=("$source_dir/scripts/server-check.sh" --postgres -S "$host:$port" -d "$db" -U "$admin")

problems=0
expect() { # expect WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then echo "ok    $what"; else echo "NOT   $what"; problems=$((problems + 1)); fi
}
has() { grep -qF -- "$1" <<<"$out"; }
lacks() { ! grep -qF -- "$1" <<<"$out"; }
admin_sql() { PGPASSWORD=$PU_CHECK_PASSWORD psql -X -q -v ON_ERROR_STOP=1 -h "$host" -p "$port" -U "$admin" -d "$1" -At -c "$2"; }
no_test_account() { [[ $(admin_sql postgres "SELECT count(*) FROM pg_roles WHERE rolname LIKE 'PUCHK%'") == 0 ]]; }

admin_sql postgres "CREATE DATABASE $db" || exit 1
trap 'admin_sql postgres "DROP DATABASE IF EXISTS $db" >/dev/null' EXIT

echo "== a new database"
out=$("${check[@]}")
rc=$?
echo "$out"
expect "exit 0" test $rc -eq 0
expect "no failure" lacks "FAIL"
expect "the scripts installed in order" \
  grep -qzF $'PASS  installed 01_schema.sql\nPASS  installed 02_conversions.sql\nPASS  installed 03_admin.sql\nPASS  installed 04_library.sql' <<<"$out"
expect "the team library checked" test "$(grep -c '^PASS  test account.*team library\|^PASS  test account may not change a published version' <<<"$out")" -eq 3
expect "every conversion checked" test "$(grep -c '^PASS  \(PU_OH\|PU_NCO\|mixcc\|pper\)' <<<"$out")" -eq 13
expect "the test account removed" no_test_account

echo "== installed already"
out=$("${check[@]}")
rc=$?
expect "exit 1" test $rc -eq 1
expect "the first script fails, naming --no-install" has "run again with --no-install"
expect "nothing after it" lacks "test account"

echo "== a conversion that truncates, the accounts reading every account row and deleting library rows"
admin_sql "$db" "CREATE OR REPLACE FUNCTION pu_div4(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE
                 AS \$\$ SELECT CASE WHEN b = 0 THEN 0::numeric ELSE trunc(a / b, 4) END \$\$;
                 GRANT SELECT ON sys_account TO pu_user; GRANT DELETE ON lib_row TO pu_user;" || exit 1
out=$("${check[@]}" --no-install)
rc=$?
echo "$out"
expect "exit 1" test $rc -eq 1
expect "nothing installed" lacks "installed"
expect "the halves fail" has "FAIL  mixcc: 1 over 32"
expect "with the answer and what to do" has "answered 0.0312, expected 0.0313"
expect "NCO(EW) 6400 fails" has "FAIL  PU_NCO 2: NCO(EW) 6400"
expect "exact figures still pass" has "PASS  PU_OH 1: OH value 100"
expect "the rights fail" has "FAIL  test account may not read sys_account"
expect "the library's rights fail" has "FAIL  test account may not change a published version"
expect "the test account removed after failures" no_test_account

echo "== a wrong password"
out=$(PU_CHECK_PASSWORD=wrong "${check[@]}" --no-install)
rc=$?
expect "exit 1" test $rc -eq 1
expect "the administrator's connection fails" has "FAIL  administrator $admin connects"

[[ $problems -eq 0 ]] && echo "all expectations met" || echo "$problems expectation(s) not met"
[[ $problems -eq 0 ]]
