#!/usr/bin/env bash
# A throwaway PostgreSQL 15 server for the tests, on 127.0.0.1 with a free port.
#   pg-test-server.sh start DIR   clean DIR, initdb, start, load sql/postgres/*.sql and
#                                 write DIR/server.ini (host, port, database, superuser)
#   pg-test-server.sh stop DIR    stop the server of DIR (if any) and remove DIR's data
# Runs as a normal user, or as root through the postgres user (initdb refuses root).
set -euo pipefail

cmd=${1:-}
dir=${2:-}
if [[ -z "$cmd" || -z "$dir" ]]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi

bin=${PU_PG_BIN:-/usr/lib/postgresql/15/bin}
here=$(cd "$(dirname "$0")/.." && pwd)
database=pu
superuser=pu_admin

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop_server() {
  if [[ -f "$dir/data/postmaster.pid" ]]; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    # A server pg_ctl could not stop (a stale or foreign pid file): end its postmaster only.
    local pid
    pid=$(head -n 1 "$dir/data/postmaster.pid" 2>/dev/null || true)
    if [[ "$pid" =~ ^[0-9]+$ ]] && kill -0 "$pid" 2>/dev/null &&
       [[ "$(cat /proc/"$pid"/comm 2>/dev/null)" == postgres* ]]; then
      kill -QUIT "$pid" 2>/dev/null || true
      sleep 1
    fi
  fi
}

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

case "$cmd" in
stop)
  stop_server
  rm -rf "$dir"
  ;;
start)
  stop_server
  rm -rf "$dir"
  mkdir -p "$dir/socket"
  if [[ $(id -u) -eq 0 ]]; then
    id postgres >/dev/null 2>&1 || { echo "no postgres user" >&2; exit 1; }
    chown -R postgres: "$dir"
    runuser -u postgres -- test -w "$dir" ||
      { echo "the postgres user cannot reach $dir: a folder above it is closed to others" >&2; exit 1; }
  fi
  chmod 700 "$dir"
  password=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
  umask 077
  printf '%s\n' "$password" > "$dir/pwfile"
  [[ $(id -u) -eq 0 ]] && chown postgres: "$dir/pwfile"
  as_owner "$bin/initdb" -D "$dir/data" -A scram-sha-256 --pwfile="$dir/pwfile" \
    -U "$superuser" -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; exit 1; }
  rm -f "$dir/pwfile"

  started=
  for attempt in 1 2 3 4 5; do
    port=$(free_port)
    if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
         -o "-p $port -k $dir/socket -c listen_addresses=127.0.0.1 -c max_connections=200" \
         start >/dev/null; then
      started=1
      break
    fi
  done
  [[ -n "$started" ]] || { cat "$dir/server.log" >&2; exit 1; }

  export PGPASSWORD=$password
  psql=("$bin/psql" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U "$superuser")
  "${psql[@]}" -d postgres -c "CREATE DATABASE $database" >/dev/null
  for f in "$here"/sql/postgres/*.sql; do
    "${psql[@]}" -d "$database" -f "$f" >/dev/null
  done

  cat > "$dir/server.ini" <<INI
[server]
host=127.0.0.1
port=$port
database=$database
user=$superuser
password=$password
INI
  [[ $(id -u) -eq 0 ]] && chmod 644 "$dir/server.ini"
  echo "PostgreSQL on 127.0.0.1:$port, facts in $dir/server.ini"
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
