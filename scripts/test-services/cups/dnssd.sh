# Sourced by cups.sh: network label printers CUPS has made no queue of, as
# a new user meets them (temporary destinations: `lpstat -e` lists them,
# `lpstat -v` does not), beside ordinary queues of the same print server.
# The printers (ippeveprinter, with the driverless printers' attributes, one
# taking PWG raster and one Apple raster, and one that takes connections and
# never answers) register themselves over DNS-SD with an Avahi daemon of the
# run's own, on the private system bus and on the loopback interface only,
# so that nothing of it reaches the network. A cupsd of their own runs on
# that bus and resolves the printers' .local host name through nss-mdns
# (which asks the Avahi daemon), as on a desktop; it has a queue of CUPS's
# ZPL driver to print to and, beside it, a queue whose PPD lists ten
# thousand papers (made once a run). Debian 12's cupsd (CUPS 2.4.2) was
# seen to abort ("free(): invalid pointer") a minute after queues were made
# of such printers, which must not take the run's other queues with it. A
# test's program finds the printers with the bus in its
# DBUS_SYSTEM_BUS_ADDRESS.
# Exported: QB_TEST_NETWORK_PRINTERS, "destination:dpi:folder" of the
# printers that answer, QB_TEST_NETWORK_SILENT_PRINTER (the one that does
# not), QB_TEST_NETWORK_LATE_PRINTERS ("wake@destination:dpi:folder" of
# the printers that answer their first request after 5, 20 and 40 seconds
# and never), QB_TEST_NETWORK_HALF_MADE_PRINTERS (two more such, 20
# seconds and never, for queues another client has CUPS begin to make),
# QB_TEST_NETWORK_QUEUES ("queue:dpi:file" of the ordinary queue,
# then the large PPD's), QB_TEST_NETWORK_CUPS_SERVER (their cupsd),
# QB_TEST_NETWORK_CUPS_LOG (its access log) and QB_TEST_DNSSD_BUS; what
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

# A network printer named $1 that takes connections on its port and never
# answers, advertised as an IPP printer over the private bus's Avahi.
qb_silent_network_printer() {
  local port
  port=$(qb_cups_free_port) || return 1
  command -v avahi-publish >/dev/null 2>&1 || return 1
  python3 -c '
import socket, sys
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("", int(sys.argv[1])))
listener.listen(64)
held = []
while True:
    held.append(listener.accept()[0])
' "$port" </dev/null >/dev/null 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus avahi-publish -s "$1" _ipp._tcp "$port" "rp=ipp/print" \
    "ty=Quilbar Silent Printer" "pdl=image/pwg-raster" </dev/null >/dev/null 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
}

# A network printer named $1 that sleeps until a connection wakes it, and
# answers its first request $2 seconds after it ("never": it never
# answers; late-printer.py in front of an ippeveprinter taking PWG raster,
# advertised as it is), asleep again once a test makes the file "asleep"
# beside its folder of printed jobs; "wake@name:203:folder" of it in
# qb_late_entry.
qb_late_network_printer() {
  local name=$1 wake=$2 port
  command -v avahi-publish >/dev/null 2>&1 || return 1
  qb_start_ipp_printer "$name" pwg /bin/cat "" || return 1
  port=$(qb_cups_free_port) || return 1
  python3 "$(dirname "${BASH_SOURCE[0]}")/late-printer.py" "$port" "$qb_ipp_port" \
    "$([ "$wake" = never ] && echo -1 || echo "$wake")" "$QB_CUPS_DIR/driverless/$name/asleep" \
    </dev/null >/dev/null 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus avahi-publish -s "$name" _ipp._tcp "$port" "rp=ipp/print" \
    "ty=Quilbar Late Printer" "pdl=image/pwg-raster" </dev/null >/dev/null 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  qb_late_entry="$wake@$name:203:$qb_printed_folder"
}

# A PPD $2 made of the PPD $1 with $3 papers more (each a size of its own),
# as a printer that advertises every size it takes gets one.
qb_many_papers_ppd() {
  awk -v n="$3" '
    function sizes(keyword, code,   i) {
      for (i = 1; i <= n; i++)
        printf "*%s QB%d/Paper %d: \"<</PageSize[%d %d]/ImagingBBox null>>setpagedevice\"\n", keyword, i, i,
          72 + i % 200, 72 + int(i / 200)
    }
    { print }
    /^\*OpenUI \*PageSize/ { sizes("PageSize") }
    /^\*OpenUI \*PageRegion/ { sizes("PageRegion") }
    END {
      for (i = 1; i <= n; i++) {
        printf "*ImageableArea QB%d/Paper %d: \"0 0 %d %d\"\n", i, i, 72 + i % 200, 72 + int(i / 200)
        printf "*PaperDimension QB%d/Paper %d: \"%d %d\"\n", i, i, 72 + i % 200, 72 + int(i / 200)
      }
    }' "$1" >"$2"
}

# The network printers' cupsd's own queues: CUPS's ZPL driver at 203 dpi,
# and one whose PPD lists ten thousand papers; "queue:dpi:file" of each in
# qb_network_queues.
qb_network_queues() {
  local dir=$QB_CUPS_DIR/network server=$QB_TEST_NETWORK_CUPS_SERVER
  mkdir -p "$dir/dots" && chmod 0777 "$dir/dots" || return 1
  CUPS_SERVER=$server lpadmin -p NetZpl203 -E -v "file:$dir/dots/NetZpl203.dots" -m drv:///sample.drv/zebra.ppd \
    -o Resolution=203dpi >/dev/null 2>&1 </dev/null || return 1
  qb_many_papers_ppd "$dir/etc/ppd/NetZpl203.ppd" "$dir/many-papers.ppd" 10000 || return 1
  CUPS_SERVER=$server lpadmin -p NetManyPapers203 -E -v "file:$dir/dots/NetManyPapers203.dots" \
    -P "$dir/many-papers.ppd" >/dev/null 2>&1 </dev/null || return 1
  qb_network_queues="NetZpl203:203:$dir/dots/NetZpl203.dots NetManyPapers203:203:$dir/dots/NetManyPapers203.dots"
}

# Once the run's cupsd runs (daemon $1): the advertised printers, exported
# once libcups lists each as a destination CUPS has no queue of, and the
# queues beside them.
qb_add_network_printer() {
  # Names of the run's own: every Avahi daemon on the loopback interface
  # hears every other's, and a run beside another would print to its
  # printers.
  local name i found missing list="" silent=QuilbarNetSilentR$$ late="" halfMade=""
  if [ -z "$qb_system_bus" ] && ! qb_private_system_bus "$QB_CUPS_DIR"; then
    qb_dnssd_why="dbus-daemon not installed"
  elif qb_private_avahi "$QB_CUPS_DIR" && ! qb_network_cupsd "$1"; then
    qb_dnssd_why="the network printer's cupsd did not start"
  fi
  if [ -z "$qb_avahi_host" ] || [ -z "$QB_TEST_NETWORK_CUPS_SERVER" ]; then
    echo "cups: no network printer (${qb_dnssd_why:-?}); its tests will skip"
    return 1
  fi
  for name in QuilbarNet203R$$:pwg QuilbarNetUrf203R$$:urf; do
    qb_start_ipp_printer "${name%%:*}" "${name#*:}" /bin/cat "" advertised || return 1
    list="$list ${name%%:*}:203:$qb_printed_folder"
  done
  qb_silent_network_printer "$silent" || silent=""
  for i in 5 20 40 never; do
    qb_late_network_printer "QuilbarLate${i}R$$" "$i" && late="$late $qb_late_entry"
  done
  for i in 20 never; do
    qb_late_network_printer "QuilbarHalfMade${i}R$$" "$i" && halfMade="$halfMade $qb_late_entry"
  done
  for i in $(seq 1 100); do
    found=$(qb_network_lpstat -e 2>/dev/null)
    missing=""
    for name in $list $silent $late $halfMade; do
      name=${name#*@}
      grep -qx "${name%%:*}" <<<"$found" || missing=${name%%:*}
    done
    [ -z "$missing" ] && break
    sleep 0.1
  done
  if [ -n "$missing" ]; then
    echo "cups: the network printer $missing was not found over DNS-SD; the network printers' tests will skip"
    return 1
  fi
  if ! qb_network_queues; then
    echo "cups: the network printers' cupsd's own queues could not be added; the network printers' tests will skip"
    return 1
  fi
  export QB_TEST_NETWORK_PRINTERS="${list# }" QB_TEST_NETWORK_SILENT_PRINTER=$silent
  export QB_TEST_NETWORK_LATE_PRINTERS="${late# }" QB_TEST_NETWORK_HALF_MADE_PRINTERS="${halfMade# }"
  export QB_TEST_NETWORK_QUEUES=$qb_network_queues QB_TEST_NETWORK_CUPS_SERVER
  export QB_TEST_NETWORK_CUPS_LOG=$QB_CUPS_DIR/network/log/access_log QB_TEST_DNSSD_BUS=$qb_system_bus
  echo "cups: network printers $QB_TEST_NETWORK_PRINTERS and ${silent:-no} silent one (DNS-SD, no queue)" \
    "beside $QB_TEST_NETWORK_QUEUES on $QB_TEST_NETWORK_CUPS_SERVER"
}

qb_network_lpstat() {
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus CUPS_SERVER=$QB_TEST_NETWORK_CUPS_SERVER lpstat "$@"
}
