#!/usr/bin/env bash
# The SQL Server scripts parse under ANTLR's T-SQL grammar (npm's antlr4ts-sql, pinned in
# package-lock.json beside this script), and a broken batch is reported at its line.
#   tsql-check-test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
here="$source_dir/tests/server/tsql"
cd "$here"
npm ci --no-audit --no-fund --silent >/dev/null
node tsql-check.js "$source_dir"/sql/sqlserver/*.sql

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A misspelt keyword in the middle of a real script: the error names that file and line.
script="$source_dir/sql/sqlserver/02_conversions.sql"
line=$(grep -n -m1 -w 'BEGIN' "$script" | cut -d: -f1)
broken="$scratch/02_conversions.sql"
sed "${line}s/\bBEGIN\b/BEGNI/" "$script" >"$broken"
if out=$(node tsql-check.js "$broken"); then
  echo "a batch with BEGNI for BEGIN parsed: $out"; exit 1
fi
grep -q "^$broken:$line:" <<<"$out" || { echo "not reported at line $line: $out"; exit 1; }
# A clause left out, in a batch after a GO.
printf 'SELECT 1\nGO\nSELECT name\nFROM WHERE name = 1\n' >"$scratch/clause.sql"
if out=$(node tsql-check.js "$scratch/clause.sql"); then
  echo "a batch with FROM WHERE parsed: $out"; exit 1
fi
grep -q "^$scratch/clause.sql:4:" <<<"$out" || { echo "not reported at line 4: $out"; exit 1; }
echo "broken batches are reported"
