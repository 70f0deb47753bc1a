#!/usr/bin/env bash
# A private nginx of Debian's package in a folder, as the reverse proxy in front of a game
# server, for the tests and the benchmark.
#   scripts/nginx_temp.sh start DIR PORT BACKEND_PORT [ROOT]
#       writes DIR/nginx.conf (the settings of deploy/nginx/wordfarer.conf, for 127.0.0.1:PORT
#       in front of the server on 127.0.0.1:BACKEND_PORT; with ROOT, the content files and the
#       pictures are served by nginx itself from the server's root folder), starts nginx
#   scripts/nginx_temp.sh stop DIR    stops it and removes DIR
# NGINX_WORKERS sets the worker processes (default 2), NGINX_CONNECTIONS the connections of
# each (default 16384), NGINX_PER_ADDRESS the connections of one client address (default 64;
# a load generator on one address needs more), NGINX_UPSTREAM_KEEPALIVE the idle connections to
# the server each worker keeps (default 1024). Exit status 3: nginx is not installed.
set -euo pipefail
cmd=${1:-}
dir=${2:-}
[[ -n "$cmd" && -n "$dir" ]] || { echo "usage: nginx_temp.sh start DIR PORT BACKEND_PORT [ROOT] | stop DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
nginx=$(command -v nginx || echo /usr/sbin/nginx)
if [[ ! -x "$nginx" ]]; then
  echo "nginx_temp: nginx is not installed (Debian package nginx)" >&2
  exit 3
fi
case "$cmd" in
  start)
    port=${3:?port}
    backend=${4:?backend port}
    root=${5:-}
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    cd "$dir"
    statics=""
    if [[ -n "$root" ]]; then
      root=$(cd "$root" && pwd)
      statics="
    location /game_data/ { root $root; }
    location /countries/ { root $root/statics; }"
    fi
    # As root, the workers stay root: they must read a root folder that may lie in a checkout
    # nobody else can enter. (A deployment runs them as www-data, see deploy/nginx.)
    user=""
    [[ $(id -u) -eq 0 ]] && user="user root root;"
    conns=${NGINX_CONNECTIONS:-16384}
    files=$((conns * 2 + 64))
    hard=$(ulimit -Hn)
    [[ "$hard" != unlimited && "$hard" -lt "$files" ]] && files=$hard
    cat >"$dir/nginx.conf" <<EOF
$user
daemon on;
worker_processes ${NGINX_WORKERS:-2};
worker_rlimit_nofile $files;
pid $dir/nginx.pid;
error_log $dir/error.log warn;
events { worker_connections $conns; }
http {
  access_log off;
  client_body_temp_path $dir/body;
  proxy_temp_path $dir/proxy;
  fastcgi_temp_path $dir/fastcgi;
  uwsgi_temp_path $dir/uwsgi;
  scgi_temp_path $dir/scgi;
  types { image/jpeg jpg jpeg; image/png png; application/octet-stream txt; }
  default_type application/octet-stream;
  include $here/../deploy/nginx/wordfarer-proxy.conf;
  upstream wordfarer { server 127.0.0.1:$backend; keepalive ${NGINX_UPSTREAM_KEEPALIVE:-1024}; }
  server {
    listen 127.0.0.1:$port backlog=4096;
    limit_conn wf_per_address ${NGINX_PER_ADDRESS:-64};
    location / { proxy_pass http://wordfarer; }$statics
  }
}
EOF
    if ! "$nginx" -p "$dir" -c "$dir/nginx.conf" >"$dir/start.log" 2>&1; then
      cat "$dir/start.log" "$dir/error.log" >&2 2>/dev/null || true
      exit 1
    fi
    echo "http://127.0.0.1:$port"
    ;;
  stop)
    if [[ -f "$dir/nginx.pid" ]]; then
      pid=$(cat "$dir/nginx.pid")
      kill -QUIT "$pid" 2>/dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: nginx_temp.sh start DIR PORT BACKEND_PORT [ROOT] | stop DIR" >&2
    exit 2
    ;;
esac
