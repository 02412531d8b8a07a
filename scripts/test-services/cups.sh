# Sourced by test.sh before ctest: starts a private cupsd for the run with
# its own folders and socket, adds a cups-pdf queue whose PDF files go to a
# temporary folder and label-printer queues made from CUPS's own label
# drivers, each writing what its driver sends the printer into a file of
# its own (a file: device, which only this cupsd allows), and exports where
# the printing tests find them (CUPS_SERVER, 127.0.0.1 and a free port, for
# every CUPS client, QB_TEST_CUPS_PRINTER, QB_TEST_CUPS_OUT, and
# QB_TEST_LABEL_PRINTERS: "queue:dpi:file" for each label printer). The
# daemon stops and its folders go when test.sh ends. When cupsd cannot
# start, nothing is exported and the CUPS tests skip. The label printers of
# other kinds (driverless ones, fixed sizes, unusual resolutions) come from
# cups/other-label-printers.sh (in a folder of its own: test.sh sources
# every script of this folder as a service), the network printer CUPS has
# made no queue of, with a cupsd of its own, from cups/dnssd.sh.

# shellcheck source=cups/other-label-printers.sh
. "$(dirname "${BASH_SOURCE[0]}")/cups/other-label-printers.sh"
# shellcheck source=cups/dnssd.sh
. "$(dirname "${BASH_SOURCE[0]}")/cups/dnssd.sh"

# One queue per run, so that runs in several clones at once keep their own settings.
qb_cups_queue=QuilbarTestPdf$$

# The label printers: name, driver (CUPS's sample drivers), resolution.
qb_cups_label_printers="Zpl203:zebra:203 Zpl300:zebra:300 Zpl600:zebra:600 Epl203:zebraep2:203 Cpcl203:zebracpl:203"

qb_cups_stop() {
  qb_other_printers_stop
  if [ -n "${QB_CUPS_PID:-}" ]; then
    # A daemon that ended during the run is told, with the end of what it
    # said, for the tests that failed on it (its folder goes below).
    if ! kill -0 "$QB_CUPS_PID" 2>/dev/null && [ -n "${QB_CUPS_DIR:-}" ]; then
      echo "cups: the test cupsd ended during the run; the end of its output and log:"
      tail -n 20 "$QB_CUPS_DIR/log/cupsd.out" "$QB_CUPS_DIR/log/error_log" 2>/dev/null || true
    fi
    kill "$QB_CUPS_PID" 2>/dev/null || true
    wait "$QB_CUPS_PID" 2>/dev/null || true
    QB_CUPS_PID=""
  fi
  # cups-pdf reads the settings of a queue cups-pdf:/NAME from
  # /etc/cups/cups-pdf-NAME.conf.
  if [ -n "${QB_CUPS_PDF_CONF:-}" ]; then
    rm -f "$QB_CUPS_PDF_CONF"
    QB_CUPS_PDF_CONF=""
  fi
  if [ -n "${QB_CUPS_DIR:-}" ]; then
    rm -rf "$QB_CUPS_DIR"
    QB_CUPS_DIR=""
  fi
}

# A port nothing listens on, below the kernel's range of ports for outgoing
# connections: a printer started again on its port (a changed attribute
# file) must find it free, and any connection on the machine (another
# clone's tests) may take a port of that range as its own end.
qb_cups_free_port() {
  local port i low=32768
  read -r low _ </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || true
  [ "$low" -gt 12000 ] 2>/dev/null || low=32768
  for i in $(seq 1 20); do
    port=$((10000 + RANDOM % (low - 10000)))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

qb_cups_write_config() {
  local dir=$1 port=$2
  mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state/certs" "$dir/log" "$dir/out" "$dir/dots"
  chmod 0777 "$dir/spool/tmp" "$dir/out" "$dir/dots"
  chmod 0755 "$dir"
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
Listen 127.0.0.1:$port
LogLevel warn
# Every request in the access log: the tests read there what was asked of
# the server (a queue made, a PPD fetched).
AccessLogLevel all
# A job whose filters fail ends; the queue goes on with the next one.
ErrorPolicy abort-job
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
# The label printers' file: devices; this daemon listens on this machine only.
FileDevice Yes
CONF
}

# The label-printer queues, each with its file; their list exported.
qb_cups_add_label_printers() {
  local entry name driver dpi file list=""
  for entry in $qb_cups_label_printers; do
    IFS=: read -r name driver dpi <<<"$entry"
    file="$QB_CUPS_DIR/dots/$name.dots"
    if ! lpadmin -p "$name" -E -v "file:$file" -m "drv:///sample.drv/$driver.ppd" -o "Resolution=${dpi}dpi" \
        >/dev/null 2>&1 </dev/null; then
      echo "cups: the label printer $name could not be added; the label-printer tests will skip"
      return 1
    fi
    list="$list $name:$dpi:$file"
  done
  export QB_TEST_LABEL_PRINTERS="${list# }"
}

qb_cups_start() {
  local daemon ppd i port
  daemon=$(command -v cupsd || true)
  [ -x /usr/sbin/cupsd ] && daemon=${daemon:-/usr/sbin/cupsd}
  ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  if [ -z "$daemon" ] || ! command -v lpadmin >/dev/null 2>&1 || [ ! -e /usr/lib/cups/backend/cups-pdf ] \
      || [ ! -e "$ppd" ]; then
    echo "cups: cupsd, lpadmin or cups-pdf not installed; the CUPS tests will skip"
    return 1
  fi
  if [ "$(id -u)" -ne 0 ] || [ ! -w /etc/cups ]; then
    echo "cups: cups-pdf needs root for its queue settings; the CUPS tests will skip"
    return 1
  fi
  port=$(qb_cups_free_port || true)
  if [ -z "$port" ]; then
    echo "cups: no free port found; the CUPS tests will skip"
    return 1
  fi
  QB_CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/qb-cups.XXXXXX")
  qb_cups_write_config "$QB_CUPS_DIR" "$port"
  "$daemon" -f -c "$QB_CUPS_DIR/etc/cupsd.conf" -s "$QB_CUPS_DIR/etc/cups-files.conf" \
    </dev/null >"$QB_CUPS_DIR/log/cupsd.out" 2>&1 &
  QB_CUPS_PID=$!
  for i in $(seq 1 100); do
    [ -S "$QB_CUPS_DIR/cups.sock" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    if ! kill -0 "$QB_CUPS_PID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if [ ! -S "$QB_CUPS_DIR/cups.sock" ]; then
    echo "cups: cupsd did not start; the CUPS tests will skip"
    tail -n 5 "$QB_CUPS_DIR/log/error_log" "$QB_CUPS_DIR/log/cupsd.out" 2>/dev/null || true
    qb_cups_stop
    return 1
  fi
  QB_CUPS_PDF_CONF=/etc/cups/cups-pdf-$qb_cups_queue.conf
  printf 'Out %s\nAnonDirName %s\nLabel 0\nTitlePref 0\n' "$QB_CUPS_DIR/out" "$QB_CUPS_DIR/out" \
    >"$QB_CUPS_PDF_CONF"
  # Clients reach it over TCP: the PPD requests of lpoptions need a host.
  if ! CUPS_SERVER="127.0.0.1:$port" lpadmin -p "$qb_cups_queue" -E -v "cups-pdf:/$qb_cups_queue" -P "$ppd" \
      >/dev/null 2>&1 </dev/null; then
    echo "cups: the cups-pdf queue could not be added; the CUPS tests will skip"
    qb_cups_stop
    return 1
  fi
  export CUPS_SERVER="127.0.0.1:$port"
  export QB_TEST_CUPS_PRINTER="$qb_cups_queue" QB_TEST_CUPS_OUT="$QB_CUPS_DIR/out"
  echo "cups: test queue $qb_cups_queue on $CUPS_SERVER"
  qb_cups_add_label_printers && echo "cups: label printers $QB_TEST_LABEL_PRINTERS"
  qb_add_other_label_printers && echo "cups: other label printers $QB_TEST_OTHER_LABEL_PRINTERS"
  qb_add_network_printer "$daemon" || true
}

# Chain onto whatever exit handler test.sh already has.
qb_cups_previous_trap=$(trap -p EXIT | sed -e "s/^trap -- '//" -e "s/' EXIT\$//")
trap "qb_cups_stop; ${qb_cups_previous_trap:-:}" EXIT
qb_cups_start || true
