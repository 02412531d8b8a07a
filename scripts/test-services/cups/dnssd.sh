# Sourced by cups.sh: a network label printer CUPS has made no queue of, as
# a new user meets one (a temporary destination: `lpstat -e` lists it,
# `lpstat -v` does not). The printer (ippeveprinter, with the driverless
# printers' attributes) registers itself over DNS-SD with an Avahi daemon
# of the run's own, on the private system bus and on the loopback interface
# only, so that nothing of it reaches the network. A cupsd of its own runs
# on that bus and resolves the printer's .local host name through nss-mdns
# (which asks the Avahi daemon), as on a desktop: Debian 12's cupsd (CUPS
# 2.4.2) aborts ("free(): invalid pointer") when it deletes a queue it made
# of such a printer that has printed, once the queue has stood unused for a
# minute, which must not take the run's other queues with it. A test's program finds the printer with the bus in its
# DBUS_SYSTEM_BUS_ADDRESS.
# Exported: QB_TEST_NETWORK_PRINTERS, "destination:dpi:folder",
# QB_TEST_NETWORK_CUPS_SERVER (its cupsd) and QB_TEST_DNSSD_BUS; what
# cannot be made is said, and its tests skip.

qb_dnssd_why=""
qb_avahi_host=""
QB_TEST_NETWORK_CUPS_SERVER=""

# The Avahi daemon on the private bus (qb_system_bus), its host name in
# qb_avahi_host; false with the reason in qb_dnssd_why.
qb_private_avahi() {
  local dir=$1/avahi i
  if ! command -v avahi-daemon >/dev/null 2>&1; then
    qb_dnssd_why="avahi-daemon not installed"
    return 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    qb_dnssd_why="Avahi's daemon runs as root only"
    return 1
  fi
  mkdir -p "$dir"
  cat >"$dir/avahi-daemon.conf" <<'CONF'
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus avahi-daemon -f "$dir/avahi-daemon.conf" --no-drop-root --no-chroot \
    --no-rlimits </dev/null >"$dir/avahi.log" 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  for i in $(seq 1 100); do
    qb_avahi_host=$(sed -n 's/^Server startup complete. Host name is \(.*\)\. Local service cookie.*/\1/p' \
      "$dir/avahi.log")
    [ -n "$qb_avahi_host" ] && break
    kill -0 "$!" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$qb_avahi_host" ]; then
    qb_dnssd_why="avahi-daemon did not start: $(tail -n 1 "$dir/avahi.log")"
    return 1
  fi
  # cupsd reaches the printer at its .local name.
  if ! getent hosts "$qb_avahi_host" >/dev/null; then
    qb_dnssd_why="$qb_avahi_host does not resolve: nss-mdns (libnss-mdns) is not in /etc/nsswitch.conf"
    return 1
  fi
}

# The network printer's own cupsd (daemon $1), on the private bus; its
# address in QB_TEST_NETWORK_CUPS_SERVER.
qb_network_cupsd() {
  local dir=$QB_CUPS_DIR/network port i
  port=$(qb_cups_free_port) || return 1
  qb_cups_write_config "$dir" "$port"
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus "$1" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >"$dir/log/cupsd.out" 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  for i in $(seq 1 100); do
    [ -S "$dir/cups.sock" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
  [ -S "$dir/cups.sock" ] || return 1
  QB_TEST_NETWORK_CUPS_SERVER=127.0.0.1:$port
}

# Once the run's cupsd runs (daemon $1): the advertised printer, exported
# once libcups lists it as a destination CUPS has no queue of.
qb_add_network_printer() {
  local name=QuilbarNet203 i
  if [ -z "$qb_system_bus" ] && ! qb_private_system_bus "$QB_CUPS_DIR"; then
    qb_dnssd_why="dbus-daemon not installed"
  elif qb_private_avahi "$QB_CUPS_DIR" && ! qb_network_cupsd "$1"; then
    qb_dnssd_why="the network printer's cupsd did not start"
  fi
  if [ -z "$qb_avahi_host" ] || [ -z "$QB_TEST_NETWORK_CUPS_SERVER" ]; then
    echo "cups: no network printer (${qb_dnssd_why:-?}); its tests will skip"
    return 1
  fi
  qb_start_ipp_printer "$name" pwg /bin/cat "" advertised || return 1
  for i in $(seq 1 100); do
    qb_network_lpstat -e 2>/dev/null | grep -qx "$name" && break
    sleep 0.1
  done
  if ! qb_network_lpstat -e | grep -qx "$name"; then
    echo "cups: the network printer $name was not found over DNS-SD; its tests will skip"
    return 1
  fi
  export QB_TEST_NETWORK_PRINTERS="$name:203:$qb_printed_folder" QB_TEST_NETWORK_CUPS_SERVER
  export QB_TEST_DNSSD_BUS=$qb_system_bus
  echo "cups: network printer $QB_TEST_NETWORK_PRINTERS (DNS-SD, no queue) on $QB_TEST_NETWORK_CUPS_SERVER"
}

qb_network_lpstat() {
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus CUPS_SERVER=$QB_TEST_NETWORK_CUPS_SERVER lpstat "$@"
}
