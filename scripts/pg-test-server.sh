#!/usr/bin/env bash
# A throwaway PostgreSQL 15 server for the tests, on 127.0.0.1 with a free port.
#   pg-test-server.sh start DIR   clean DIR, initdb, start, load sql/postgres/*.sql and
#                                 write DIR/server.ini (host, port, database, superuser and
#                                 the server's log file), readable by the invoking user only
#   pg-test-server.sh stop DIR    stop the server of DIR (if any) and remove DIR's data
# PU_PG_MAX_CONNECTIONS: the sessions the server takes (200 unless set; the library bench needs more).
# Runs as a normal user, or as root through the postgres user (initdb refuses root). As root
# the server's own files live in a private folder under /tmp that the postgres user can reach
# wherever DIR is (a checkout under /root, say); DIR/data.path names that folder.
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

# The folder of the server's data and socket: DIR itself, or the one DIR/data.path names.
data_root() {
  if [[ -f "$dir/data.path" ]]; then cat "$dir/data.path"; else echo "$dir"; fi
}

stop_server() {
  local root
  root=$(data_root)
  if [[ -f "$root/data/postmaster.pid" ]]; then
    as_owner "$bin/pg_ctl" -D "$root/data" -m immediate -w stop >/dev/null 2>&1 || true
    # A server pg_ctl could not stop (a stale or foreign pid file): end its postmaster only.
    local pid
    pid=$(head -n 1 "$root/data/postmaster.pid" 2>/dev/null || true)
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
  root=$(data_root)
  [[ "$root" != "$dir" ]] && rm -rf "$root"
  rm -rf "$dir"
  ;;
start)
  stop_server
  old=$(data_root)
  [[ "$old" != "$dir" ]] && rm -rf "$old"
  rm -rf "$dir"
  mkdir -p "$dir"
  root=$dir
  if [[ $(id -u) -eq 0 ]]; then
    id postgres >/dev/null 2>&1 || { echo "no postgres user" >&2; exit 1; }
    root=$(mktemp -d /tmp/pu-pgtest.XXXXXX)
    echo "$root" > "$dir/data.path"
    chown postgres: "$root"
  fi
  mkdir -p "$root/socket"
  [[ $(id -u) -eq 0 ]] && chown -R postgres: "$root"
  chmod 700 "$root"
  password=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
  umask 077
  printf '%s\n' "$password" > "$root/pwfile"
  [[ $(id -u) -eq 0 ]] && chown postgres: "$root/pwfile"
  as_owner "$bin/initdb" -D "$root/data" -A scram-sha-256 --pwfile="$root/pwfile" \
    -U "$superuser" -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; exit 1; }
  rm -f "$root/pwfile"

  started=
  for attempt in 1 2 3 4 5; do
    port=$(free_port)
    if as_owner "$bin/pg_ctl" -D "$root/data" -l "$root/server.log" -w -t 30 \
         -o "-p $port -k $root/socket -c listen_addresses=127.0.0.1 -c max_connections=${PU_PG_MAX_CONNECTIONS:-200}" \
         start >/dev/null; then
      started=1
      break
    fi
  done
  [[ -n "$started" ]] || { cat "$root/server.log" >&2; exit 1; }

  export PGPASSWORD=$password
  psql=("$bin/psql" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U "$superuser")
  "${psql[@]}" -d postgres -c "CREATE DATABASE $database" >/dev/null
  for f in "$here"/sql/postgres/*.sql; do
    "${psql[@]}" -d "$database" -f "$f" >/dev/null
  done

  # It holds the superuser's password: the invoking user's alone, whoever that is.
  ( umask 077; cat > "$dir/server.ini" <<INI
[server]
host=127.0.0.1
port=$port
database=$database
user=$superuser
password=$password
log=$root/server.log
INI
  )
  chmod 600 "$dir/server.ini"
  echo "PostgreSQL on 127.0.0.1:$port, facts in $dir/server.ini"
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
