#!/usr/bin/env bash
# First contact with a calculation server: installs the program's objects, creates a test
# account, runs every conversion once with known figures as that account, and removes the
# account again. Prints PASS or FAIL for each check, and for a failure what to do; exits 0
# when every check passed, 1 otherwise.
#
#   scripts/server-check.sh [--postgres] [--no-install] [--trust-certificate]
#                           -S SERVER -d DATABASE -U ADMIN_LOGIN
#
#   SQL Server (the default) through Microsoft's sqlcmd: SERVER is host, host,port or
#     host\instance; ADMIN_LOGIN a member of sysadmin.
#   --postgres   the same checks on PostgreSQL through psql: SERVER is host or host:port;
#     ADMIN_LOGIN a superuser (or the owner of DATABASE with CREATEROLE).
#   --no-install leave the objects as they are (a server that already holds them): only the
#     account and the conversions are checked.
#   --trust-certificate  accept the server's certificate unchecked (sqlcmd -C), for a test
#     server with a self-signed one.
#
# The administrator's password is read from PU_CHECK_PASSWORD, or asked for on the terminal;
# it never goes on a command line. The test account's name and password are random.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
kind=sqlserver
install=1
trust=
server=
database=
admin=

usage() {
  sed -n '2,/^set -uo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//' >&2
  exit 2
}

while [[ $# -gt 0 ]]; do
  case "$1" in
  --postgres) kind=postgres ;;
  --no-install) install= ;;
  --trust-certificate) trust=1 ;;
  -S) server=${2:-}; shift ;;
  -d) database=${2:-}; shift ;;
  -U) admin=${2:-}; shift ;;
  -h | --help) usage ;;
  *) echo "unknown argument: $1" >&2; usage ;;
  esac
  shift
done
[[ -n "$server" && -n "$database" && -n "$admin" ]] || usage

password=${PU_CHECK_PASSWORD-}
if [[ -z "${PU_CHECK_PASSWORD+set}" ]]; then
  if [[ -t 0 ]]; then
    read -r -s -p "Password of $admin: " password
    echo
  else
    echo "set PU_CHECK_PASSWORD or run on a terminal" >&2
    exit 2
  fi
fi

failures=0
pass() { printf 'PASS  %s\n' "$1"; }
# fail CHECK WHAT_HAPPENED WHAT_TO_DO
fail() {
  failures=$((failures + 1))
  printf 'FAIL  %s\n      %s\n      What to do: %s\n' "$1" "$2" "$3"
}
# The first line of a client's output, for a message.
first_line() { printf '%s' "$1" | sed -n '/./{p;q}'; }

# ---- the two clients: the same requests, each in its own language
#   admin_file FILE           runs a script file as the administrator, stopping at its first error
#   run_as WHO SECRET SQL     runs one statement as WHO; prints its rows, fields joined by |
if [[ $kind == sqlserver ]]; then
  client=sqlcmd
  client_hint="install Microsoft's command-line tools (package mssql-tools18, which brings sqlcmd) and put sqlcmd on PATH"
  sqlcmd_base() {
    local who=$1
    local args=(-S "$server" -d "$database" -U "$who" -b -l 15)
    [[ -n $trust ]] && args+=(-C)
    printf '%s\n' "${args[@]}"
  }
  admin_file() {
    local args
    mapfile -t args < <(sqlcmd_base "$admin")
    SQLCMDPASSWORD=$password sqlcmd "${args[@]}" -i "$1" 2>&1
  }
  run_as() {
    local args
    mapfile -t args < <(sqlcmd_base "$1")
    SQLCMDPASSWORD=$2 sqlcmd "${args[@]}" -h -1 -W -s '|' -Q "SET NOCOUNT ON; $3" 2>&1
  }
  q() { printf "N'%s'" "${1//\'/\'\'}"; }
  sql_account_row="SELECT code, l, faillock, login_no FROM dbo.sys_project"
  sql_forbidden="SELECT code FROM dbo.sys_account"
  sql_oh() { printf "EXEC dbo.PU_OH %s, '%s', '%s', '%s'" "$@"; }
  sql_nco() { printf "EXEC dbo.PU_NCO %s, '%s', '%s'" "$@"; }
  sql_mixcc() { printf "EXEC dbo.mixcc '%s', '%s'" "$@"; }
  sql_pper() { printf "EXEC dbo.pper '%s', '%s', '%s', '%s'" "$@"; }
  sql_library_read="SELECT COUNT(*) FROM dbo.lib_version"
  sql_library_change="DELETE FROM dbo.lib_row"
  sql_library_publish="SELECT HAS_PERMS_BY_NAME(N'dbo.pu_lib_publish', N'OBJECT', N'EXECUTE')"
  library_may_publish=1
  sql_create() { printf 'EXEC dbo.pu_create_account %s, %s, 0' "$(q "$1")" "$(q "$2")"; }
  sql_drop() {
    printf "DELETE FROM dbo.sys_record WHERE code = %s; DELETE FROM dbo.sys_account WHERE code = %s; " \
      "$(q "$1")" "$(q "$1")"
    printf 'DROP USER [%s]; DROP LOGIN [%s];' "$1" "$1"
  }
else
  client=psql
  client_hint="install the PostgreSQL client (Debian package postgresql-client)"
  pg_host=${server%%:*}
  pg_port=5432
  [[ $server == *:* ]] && pg_port=${server##*:}
  psql_as() {
    local who=$1 secret=$2
    shift 2
    PGPASSWORD=$secret PGCONNECT_TIMEOUT=15 psql -X -q -v ON_ERROR_STOP=1 -h "$pg_host" -p "$pg_port" \
      -U "$who" -d "$database" "$@" 2>&1
  }
  admin_file() { psql_as "$admin" "$password" -f "$1"; }
  run_as() { psql_as "$1" "$2" -A -t -F '|' -c "$3"; }
  q() { printf "'%s'" "${1//\'/\'\'}"; }
  sql_account_row="SELECT code, l, faillock, login_no FROM sys_project"
  sql_forbidden="SELECT code FROM sys_account"
  sql_oh() { printf "SELECT * FROM PU_OH(%s, '%s', '%s', '%s')" "$@"; }
  sql_nco() { printf "SELECT * FROM PU_NCO(%s, '%s', '%s')" "$@"; }
  sql_mixcc() { printf "SELECT * FROM mixcc('%s', '%s')" "$@"; }
  sql_pper() { printf "SELECT * FROM pper('%s', '%s', '%s', '%s')" "$@"; }
  sql_library_read="SELECT count(*) FROM lib_version"
  sql_library_change="DELETE FROM lib_row"
  sql_library_publish="SELECT has_function_privilege('pu_lib_publish(integer,text,text,text,text,numeric,json)', 'EXECUTE')"
  library_may_publish=t
  # The server takes an account's password as its SCRAM-SHA-256 verifier only (RFC 5802,
  # 4096 iterations, a random salt), made here as libpq makes it.
  scram_verifier() {
    python3 -c '
import base64, hashlib, hmac, os, sys
password, salt, rounds = sys.argv[1].encode(), os.urandom(16), 4096
salted = hashlib.pbkdf2_hmac("sha256", password, salt, rounds)
client = hmac.new(salted, b"Client Key", "sha256").digest()
server = hmac.new(salted, b"Server Key", "sha256").digest()
b64 = lambda b: base64.b64encode(b).decode()
print("SCRAM-SHA-256$%d:%s$%s:%s" % (rounds, b64(salt), b64(hashlib.sha256(client).digest()), b64(server)))
' "$1"
  }
  sql_create() { printf 'SELECT pu_create_account(%s, %s, 0)' "$(q "$1")" "$(q "$(scram_verifier "$2")")"; }
  sql_drop() {
    printf 'DELETE FROM sys_record WHERE code = %s; DELETE FROM sys_account WHERE code = %s; DROP ROLE "%s";' \
      "$(q "$1")" "$(q "$1")" "$1"
  }
fi
run_admin() { run_as "$admin" "$password" "$1"; }

# ---- 1. the client and the administrator's connection
if ! command -v "$client" >/dev/null 2>&1; then
  fail "command-line client $client" "$client is not on PATH" "$client_hint"
  exit 1
fi
pass "command-line client $client"

if out=$(run_admin "SELECT 1"); then
  pass "administrator $admin connects to $database on $server"
else
  fail "administrator $admin connects to $database on $server" "$(first_line "$out")" \
    "check the server's name and port (and that the server takes TCP connections), the database's name, and the login and its password"
  exit 1
fi

# ---- 2. the program's objects, in order
if [[ -n $install ]]; then
  for f in "$here"/sql/"$kind"/*.sql; do
    name=$(basename "$f")
    if out=$(admin_file "$f"); then
      pass "installed $name"
    else
      fail "installed $name" "$(first_line "$out")" \
        "an object that already exists means the database held the program before: run again with --no-install; otherwise run the script by hand to see the full message ($client on sql/$kind/$name) and fix what it names, on an empty database"
      exit 1
    fi
  done
fi

# ---- 3. a test account
account=PUCHK$(head -c 64 /dev/urandom | tr -dc 'A-Z' | head -c 5)
secret=chk$(head -c 64 /dev/urandom | tr -dc 'a-z0-9' | head -c 12)
if out=$(run_admin "$(sql_create "$account" "$secret")"); then
  pass "test account $account created"
else
  fail "test account $account created" "$(first_line "$out")" \
    "the account procedure pu_create_account is missing or refused: install sql/$kind/03_admin.sql, and run the check as a login that may create logins"
  exit 1
fi
remove_account() {
  if out=$(run_admin "$(sql_drop "$account")"); then
    pass "test account $account removed"
  else
    fail "test account $account removed" "$(first_line "$out")" \
      "remove the login $account, its user and its sys_account row by hand"
  fi
}
trap remove_account EXIT

if out=$(run_as "$account" "$secret" "$sql_account_row") && [[ "$out" == "$account|0|0|1" ]]; then
  pass "test account connects and reads its own account row"
else
  fail "test account connects and reads its own account row" "answered: $(first_line "$out")" \
    "expected $account|0|0|1 (code, language, lock, sessions open now): check that the server takes logins by password, and that sys_project and its session count were installed by sql/$kind/01_schema.sql"
fi

if out=$(run_as "$account" "$secret" "$sql_forbidden"); then
  fail "test account may not read sys_account" "it read: $(first_line "$out")" \
    "an account must see its own row through sys_project only: remove the rights given on sys_account to the accounts' role (pu_user) or to everyone"
else
  pass "test account may not read sys_account"
fi

# ---- 4. the conversions, as the program sends them: right-aligned texts with 4 decimals
# Each field of an answer as a decimal with at least 4 decimals and no trailing zeros past
# them, so 0 and 0.0000 read alike (the program reads the texts as exact figures); an answer
# with a fifth decimal that is not 0 stays as it is, and differs from what is expected.
decimals4() {
  awk -F'|' -v OFS='|' '{
    for (i = 1; i <= NF; i++) {
      f = $i
      gsub(/^ +| +$/, "", f)
      if (f ~ /^-?[0-9]+$/)
        f = f ".0000"
      else if (f ~ /^-?[0-9]*[.][0-9]+$/) {
        n = index(f, ".")
        d = substr(f, n + 1)
        while (length(d) < 4) d = d "0"
        while (length(d) > 4 && substr(d, length(d)) == "0") d = substr(d, 1, length(d) - 1)
        f = substr(f, 1, n) d
      }
      $i = f
    }
    print
  }'
}
# check NAME STATEMENT EXPECTED  (EXPECTED "refused": the statement must fail)
check() {
  local name=$1 statement=$2 expected=$3 out
  if out=$(run_as "$account" "$secret" "$statement"); then
    out=$(printf '%s\n' "$out" | decimals4)
    if [[ $expected == refused ]]; then
      fail "$name" "answered $(first_line "$out") in place of an error" \
        "the program takes an answer as valid: reinstall sql/$kind/02_conversions.sql, whose procedures refuse a mode out of range"
    elif [[ "$out" == "$expected" ]]; then
      pass "$name"
    else
      fail "$name" "answered $(first_line "$out"), expected $expected" \
        "the conversions differ from the program's: reinstall sql/$kind/02_conversions.sql (figures are rounded to 4 decimals, halves away from zero; a zero divisor answers 0)"
    fi
  elif [[ $expected == refused ]]; then
    pass "$name"
  else
    fail "$name" "$(first_line "$out")" \
      "the conversion is missing or the accounts may not run it: install sql/$kind/02_conversions.sql, which grants EXECUTE to pu_user"
  fi
}

check "PU_OH 1: OH value 100 gives OH % 3.0303, OH(EW) 561" \
  "$(sql_oh 1 '  100.0000' '       0.0000' '       0.0000')" "100.0000|3.0303|561.0000"
check "PU_OH 2: OH % 17 gives OH value 561, OH(EW) 100" \
  "$(sql_oh 2 '    0.0000' '    17.0000' '       0.0000')" "561.0000|17.0000|100.0000"
check "PU_OH 3: OH(EW) 561 gives OH value 100, OH % 3.0303" \
  "$(sql_oh 3 '    0.0000' '     0.0000' '     561.0000')" "100.0000|3.0303|561.0000"
check "PU_OH 1: OH value 0 gives zeros" \
  "$(sql_oh 1 '    0.0000' '     0.0000' '       0.0000')" "0.0000|0.0000|0.0000"
check "PU_OH 4: a mode out of range is refused" \
  "$(sql_oh 4 '  100.0000' '     0.0000' '       0.0000')" refused
check "PU_NCO 1: NCO % 10 gives NCO(EW) 420" \
  "$(sql_nco 1 '    10.0000' '       0.0000')" "10.0000|420.0000"
check "PU_NCO 2: NCO(EW) 420 gives NCO % 10" \
  "$(sql_nco 2 '     0.0000' '     420.0000')" "10.0000|420.0000"
check "PU_NCO 2: NCO(EW) 6400 gives NCO % 0.65625, rounded half away to 0.6563" \
  "$(sql_nco 2 '     0.0000' '    6400.0000')" "0.6563|6400.0000"
check "PU_NCO 1: NCO % 0 gives zeros" \
  "$(sql_nco 1 '     0.0000' '       0.0000')" "0.0000|0.0000"
check "PU_NCO 3: a mode out of range is refused" \
  "$(sql_nco 3 '    10.0000' '       0.0000')" refused
check "mixcc: 1 over 32 is 0.03125, rounded half away to 0.0313" \
  "$(sql_mixcc '       1.0000' '      32.0000')" "0.0313"
check "pper: quantity 100, gravities 1.25 and 1.1, ratio 0.5" \
  "$(sql_pper '     100.0000' '       1.2500' '       0.5000' '       1.1000')" "80.0000|45.4545|1.7600"
check "pper: zeros give zeros" \
  "$(sql_pper '       0.0000' '       0.0000' '       0.0000' '       0.0000')" "0.0000|0.0000|0.0000"

# ---- 5. the team library (sql/$kind/04_library.sql): every account reads it and may publish,
# and nobody changes what was published
if out=$(run_as "$account" "$secret" "$sql_library_read") && [[ "$out" =~ ^[0-9]+$ ]]; then
  pass "test account reads the team library"
else
  fail "test account reads the team library" "answered: $(first_line "$out")" \
    "install sql/$kind/04_library.sql, which gives pu_user the right to read lib_entry, lib_version and lib_row"
fi
if out=$(run_as "$account" "$secret" "$sql_library_publish") && [[ "$out" == "$library_may_publish" ]]; then
  pass "test account may publish to the team library"
else
  fail "test account may publish to the team library" "answered: $(first_line "$out")" \
    "install sql/$kind/04_library.sql, which grants EXECUTE on pu_lib_publish to pu_user"
fi
if out=$(run_as "$account" "$secret" "$sql_library_change"); then
  fail "test account may not change a published version" "its DELETE of the library's rows ran" \
    "remove the rights given on lib_row or lib_version to the accounts' role (pu_user) or to everyone, and reinstall sql/$kind/04_library.sql"
else
  pass "test account may not change a published version"
fi

trap - EXIT
remove_account
if [[ $failures -eq 0 ]]; then
  echo "All checks passed. Set the ip.dbf line of this server (see docs/sqlserver.md) and log in with a real account."
  exit 0
fi
echo "$failures check(s) failed."
exit 1
