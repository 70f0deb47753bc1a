#!/usr/bin/env bash
# A private PostgreSQL of Debian's package in a folder, for the tests and the benchmark.
#   scripts/pg_temp.sh start DIR   initialises DIR, starts the server on a Unix socket in DIR
#                                  (no TCP) and prints its connection URL
#   scripts/pg_temp.sh restart DIR restarts it (the tests of a database that went away)
#   scripts/pg_temp.sh stop DIR    stops it and removes DIR
# Extra server settings may come in PG_OPTS (e.g. "-c fsync=off"). Run as root, the database
# runs as the unprivileged user nobody, from DIR itself: the folder it was started from may be
# one that nobody cannot enter (a checkout under a 0700 folder or under /root). Exit status 3:
# PostgreSQL is not installed.
set -euo pipefail
cmd=${1:-}
dir=${2:-}
[[ -n "$cmd" && -n "$dir" ]] || { echo "usage: pg_temp.sh start|stop DIR" >&2; exit 2; }
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [[ -z "$bin" || ! -x "$bin/initdb" ]]; then
  echo "pg_temp: PostgreSQL is not installed (Debian package postgresql)" >&2
  exit 3
fi
as_db() {
  if [[ $(id -u) -eq 0 ]]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}
case "$cmd" in
  start)
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    cd "$dir"
    [[ $(id -u) -eq 0 ]] && chown nobody:nogroup "$dir"
    chmod 700 "$dir"
    if ! as_db "$bin/initdb" -D "$dir/data" -U wf --auth=trust -E UTF8 --no-locale \
        >"$dir/initdb.log" 2>&1; then
      cat "$dir/initdb.log" >&2
      exit 1
    fi
    if ! as_db "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-k $dir -c listen_addresses= -c max_connections=300 ${PG_OPTS:-}" start >/dev/null; then
      cat "$dir/server.log" >&2
      exit 1
    fi
    echo "postgresql:///postgres?host=$dir&user=wf"
    ;;
  restart)
    cd "$dir"
    as_db "$bin/pg_ctl" -D "$dir/data" -m fast -w restart >/dev/null
    ;;
  stop)
    cd /
    if [[ -d "$dir/data" ]]; then
      as_db "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: pg_temp.sh start|restart|stop DIR" >&2
    exit 2
    ;;
esac
