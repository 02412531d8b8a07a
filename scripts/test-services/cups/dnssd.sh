# Sourced by cups.sh: a network label printer CUPS has made no queue of, as
# a new user meets one (a temporary destination: `lpstat -e` lists it,
# `lpstat -v` does not). The printer (ippeveprinter, with the driverless
# printers' attributes) registers itself over DNS-SD with an Avahi daemon
# of the run's own, on the private system bus and on the loopback interface
# only, so that nothing of it reaches the network. cupsd runs on that bus,
# and resolves the printer's .local host name through nss-mdns (which asks
# the Avahi daemon), as on a desktop. A test's program finds the printer
# with the bus in its DBUS_SYSTEM_BUS_ADDRESS (QB_TEST_DNSSD_BUS).
# Exported: QB_TEST_NETWORK_PRINTERS, "destination:dpi:folder", and
# QB_TEST_DNSSD_BUS; what cannot be made is said, and its tests skip.

qb_dnssd_why=""
qb_avahi_host=""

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

# Before cupsd starts: the private bus and its Avahi daemon; false with the
# reason in qb_dnssd_why.
qb_dnssd_start() {
  if ! qb_private_system_bus "$1"; then
    qb_dnssd_why="dbus-daemon not installed"
    return 1
  fi
  qb_private_avahi "$1"
}

# Once cupsd runs: the advertised printer, exported once libcups lists it
# as a destination CUPS has no queue of.
qb_add_network_printer() {
  local name=QuilbarNet203 i
  if [ -z "$qb_avahi_host" ]; then
    echo "cups: no network printer ($qb_dnssd_why); its tests will skip"
    return 1
  fi
  qb_start_ipp_printer "$name" pwg /bin/cat "" advertised || return 1
  for i in $(seq 1 100); do
    DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus lpstat -e 2>/dev/null | grep -qx "$name" && break
    sleep 0.1
  done
  if lpstat -v "$name" >/dev/null 2>&1 || ! DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus lpstat -e | grep -qx "$name"; then
    echo "cups: the network printer $name was not found over DNS-SD; its tests will skip"
    return 1
  fi
  export QB_TEST_NETWORK_PRINTERS="$name:203:$qb_printed_folder" QB_TEST_DNSSD_BUS=$qb_system_bus
  echo "cups: network printer $QB_TEST_NETWORK_PRINTERS (DNS-SD, no queue)"
}
