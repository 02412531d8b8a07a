# Sourced by test.sh before ctest: starts a throw-away MariaDB server on
# 127.0.0.1 with its own data directory and a free port, and exports where
# the data-source tests find it (QB_TEST_MYSQL_HOST, _PORT, _USER,
# _PASSWORD). The server stops and its directory goes when test.sh ends.
# When it cannot start, nothing is exported and the MySQL tests skip.

# A port nothing listens on: the kernel's choice when python3 is there,
# else a random high port that refuses a connection.
qb_mariadb_free_port() {
  if python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()' \
      2>/dev/null; then
    return 0
  fi
  local port i
  for i in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

qb_mariadb_stop() {
  if [ -n "${QB_MARIADB_PID:-}" ]; then
    kill "$QB_MARIADB_PID" 2>/dev/null || true
    wait "$QB_MARIADB_PID" 2>/dev/null || true
    QB_MARIADB_PID=""
  fi
  if [ -n "${QB_MARIADB_DIR:-}" ]; then
    rm -rf "$QB_MARIADB_DIR"
    QB_MARIADB_DIR=""
  fi
}

qb_mariadb_start() {
  local daemon installer client port user_option=() i
  daemon=$(command -v mariadbd || command -v mysqld || true)
  [ -x /usr/sbin/mariadbd ] && daemon=${daemon:-/usr/sbin/mariadbd}
  installer=$(command -v mariadb-install-db || command -v mysql_install_db || true)
  client=$(command -v mariadb || command -v mysql || true)
  if [ -z "$daemon" ] || [ -z "$installer" ] || [ -z "$client" ]; then
    echo "mariadb: server programs not installed; the MySQL tests will skip"
    return 1
  fi
  port=$(qb_mariadb_free_port || true)
  if [ -z "$port" ]; then
    echo "mariadb: no free port found; the MySQL tests will skip"
    return 1
  fi
  [ "$(id -u)" -eq 0 ] && user_option=(--user=root)
  QB_MARIADB_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qb-mariadb.XXXXXX")
  if ! "$installer" --no-defaults --datadir="$QB_MARIADB_DIR/data" "${user_option[@]}" \
      --auth-root-authentication-method=normal --skip-test-db \
      >"$QB_MARIADB_DIR/install.log" 2>&1 </dev/null; then
    echo "mariadb: data directory could not be made; the MySQL tests will skip"
    tail -n 5 "$QB_MARIADB_DIR/install.log" || true
    qb_mariadb_stop
    return 1
  fi
  "$daemon" --no-defaults --datadir="$QB_MARIADB_DIR/data" "${user_option[@]}" \
    --bind-address=127.0.0.1 --port="$port" --socket="$QB_MARIADB_DIR/mysqld.sock" \
    --pid-file="$QB_MARIADB_DIR/mysqld.pid" --log-error="$QB_MARIADB_DIR/error.log" \
    --skip-name-resolve --innodb-buffer-pool-size=32M --skip-log-bin \
    </dev/null >/dev/null 2>&1 &
  QB_MARIADB_PID=$!
  for i in $(seq 1 100); do
    if "$client" --no-defaults --protocol=socket --socket="$QB_MARIADB_DIR/mysqld.sock" -uroot \
        -e 'select 1' >/dev/null 2>&1 </dev/null; then
      break
    fi
    if ! kill -0 "$QB_MARIADB_PID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  local password
  password="qb-$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')"
  if ! "$client" --no-defaults --protocol=socket --socket="$QB_MARIADB_DIR/mysqld.sock" -uroot \
      -e "CREATE USER 'qbtest'@'127.0.0.1' IDENTIFIED BY '$password';
          GRANT ALL PRIVILEGES ON *.* TO 'qbtest'@'127.0.0.1';" </dev/null >/dev/null 2>&1; then
    echo "mariadb: server did not start; the MySQL tests will skip"
    tail -n 5 "$QB_MARIADB_DIR/error.log" 2>/dev/null || true
    qb_mariadb_stop
    return 1
  fi
  export QB_TEST_MYSQL_HOST=127.0.0.1 QB_TEST_MYSQL_PORT="$port"
  export QB_TEST_MYSQL_USER=qbtest QB_TEST_MYSQL_PASSWORD="$password"
  echo "mariadb: test server on 127.0.0.1:$port"
}

# Chain onto whatever exit handler test.sh already has.
qb_mariadb_previous_trap=$(trap -p EXIT | sed -e "s/^trap -- '//" -e "s/' EXIT\$//")
trap "qb_mariadb_stop; ${qb_mariadb_previous_trap:-:}" EXIT
qb_mariadb_start || true
