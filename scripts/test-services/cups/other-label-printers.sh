# Sourced by cups.sh once its private cupsd runs: the label printers of the
# other kinds a user meets, each writing what reaches the printer into a
# file of its own (driverless ones into a folder, a file a job):
#  - driverless 203-dpi label printers, one taking PWG raster and one taking
#    Apple raster (URF): CUPS's own IPP Everywhere printer (ippeveprinter,
#    Debian's cups-ipp-utils) with a label printer's attributes, added the
#    way current CUPS and the desktops add a network printer (lpadmin -m
#    everywhere). ippeveprinter needs a D-Bus system bus for its Avahi client
#    even with its advertising off: it gets a private one, with no Avahi on it;
#  - driverless printers for the tests of what becomes of a job CUPS has
#    accepted: one that refuses a label of a size it does not list, one
#    that takes seconds over each job and one that is gone;
#  - CUPS's DYMO driver (fixed label sizes only), its default paper left;
#  - CUPS's ZPL driver at 203 dpi once more, for the one test that fills
#    the disk under a job (tests print side by side: each queue has its
#    tests of its own);
#  - CUPS's ZPL driver at 300 x 600 dpi and at 406 dpi, one whose only
#    paper is a page of 5000 x 5000 pt and one at 600 dpi for pages a metre
#    wide (label-printers.drv, compiled with ppdc);
#  - classes of CUPS's ZPL driver: two printers at 203 dpi, and one at 203
#    and one at 300 dpi, each class's printers writing into a folder of the
#    class's;
#  - CUPS's ZPL driver stopped by its user ("the roll is out");
#  - CUPS's ZPL driver behind a filter that takes seconds before the
#    driver's first page: one that says nothing meanwhile, one that says
#    how far it is, one that says so and then fails, and one that says
#    something new for ever;
#  - CUPS's ZPL driver on a queue that holds every job
#    (job-hold-until-default=indefinite);
#  - driverless printers CUPS made no PPD for (lpadmin -m everywhere meeting
#    an attribute it cannot use): one taking PWG raster whose
#    printer-resolution-supported is 0 dpi, one taking Apple raster at
#    RS0 (nothing the program can write);
#  - a driverless printer whose queue was made for PWG raster and which
#    now takes Apple raster only: it refuses the queue's documents, and
#    CUPS completes each job with nothing printed;
#  - a driverless printer that lists no paper at all (no media attribute:
#    CUPS makes no PPD for it), which refuses every job that names one;
#  - a driverless printer of its own for the test of queue names, which
#    adds queues of every kind of name CUPS takes to it.
# Exported: QB_TEST_OTHER_LABEL_PRINTERS, "queue:dpi:device" for each
# (dpi "300x600" across and down). What cannot be made is left out, said,
# and its tests skip.

# The processes started here, ended by their ids when cups.sh stops. The
# functions that start them run in this shell (never in a command
# substitution, whose subshell would keep the ids to itself): they hand
# back what they made in the variables below.
qb_other_printers_pids=""
qb_system_bus=""
qb_printed_folder=""
qb_last_printer_pid=""
qb_ipp_port=""

qb_other_printers_stop() {
  local pid
  for pid in $qb_other_printers_pids; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  qb_other_printers_pids=""
  qb_system_bus=""
  qb_printed_folder=""
}

# ippeveprinter's attributes of a 203-dpi label printer: 4-inch head, rolls
# of any length to 39 in, black and grey, no margins; `raster` pwg or urf.
qb_ipp_label_attributes() {
  local raster=$1
  if [ "$raster" = urf ]; then
    echo "ATTR mimeMediaType document-format-supported image/urf,application/octet-stream"
    echo "ATTR keyword urf-supported V1.4,W8,RS203,DM1,CP1"
  else
    echo "ATTR mimeMediaType document-format-supported image/pwg-raster,application/octet-stream"
  fi
  cat <<'ATTRS'
ATTR resolution pwg-raster-document-resolution-supported 203dpi
ATTR keyword pwg-raster-document-type-supported black_1,sgray_8
ATTR keyword pwg-raster-document-sheet-back normal
ATTR resolution printer-resolution-supported 203dpi
ATTR resolution printer-resolution-default 203dpi
ATTR keyword media-supported oe_4x6-label_4x6in,oe_2x1-label_2x1in,om_100x50mm_100x50mm,custom_min_0.25x0.25in,custom_max_4.09x39in
ATTR keyword media-default oe_4x6-label_4x6in
ATTR keyword media-ready oe_4x6-label_4x6in
ATTR collection media-size-supported { MEMBER integer x-dimension 10160 MEMBER integer y-dimension 15240 },{ MEMBER integer x-dimension 5080 MEMBER integer y-dimension 2540 },{ MEMBER integer x-dimension 10000 MEMBER integer y-dimension 5000 },{ MEMBER rangeOfInteger x-dimension 635-10388 MEMBER rangeOfInteger y-dimension 635-99060 }
ATTR integer media-bottom-margin-supported 0
ATTR integer media-left-margin-supported 0
ATTR integer media-right-margin-supported 0
ATTR integer media-top-margin-supported 0
ATTR keyword print-color-mode-supported monochrome
ATTR keyword print-color-mode-default monochrome
ATTR keyword sides-supported one-sided
ATTR keyword sides-default one-sided
ATTR text printer-make-and-model "Quilbar Test Label Printer 203"
ATTRS
}

# A private system bus for ippeveprinter's Avahi client, its address in
# qb_system_bus.
qb_private_system_bus() {
  local dir=$1 i
  command -v dbus-daemon >/dev/null 2>&1 || return 1
  dbus-daemon --session --nofork --address="unix:path=$dir/system-bus" </dev/null >/dev/null 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  for i in $(seq 1 50); do
    [ -S "$dir/system-bus" ] && { qb_system_bus="unix:path=$dir/system-bus"; return 0; }
    sleep 0.1
  done
  return 1
}

# One driverless printer on a free port, named $1, taking raster $2; its
# folder of printed jobs in qb_printed_folder, its port in qb_ipp_port.
# Optional: $3 the program that prints each job (ippeveprinter -c;
# /bin/cat: as it came), $4 a pattern of attribute lines the printer lacks,
# $5 "advertised" for a printer that registers itself over DNS-SD (on the
# private bus's Avahi, cups/dnssd.sh) as a network printer does.
qb_start_ipp_printer() {
  local name=$1 raster=$2 command=${3:-/bin/cat} lacks=${4:-} dir=$QB_CUPS_DIR/driverless/$1 port i
  local register=(-r off)
  [ "${5:-}" = advertised ] && register=()
  port=$(qb_cups_free_port) || return 1
  mkdir -p "$dir/spool" "$dir/printed"
  qb_ipp_label_attributes "$raster" | grep -v -e "${lacks:-^\$}" >"$dir/attributes.conf"
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus ippeveprinter "${register[@]}" -p "$port" -a "$dir/attributes.conf" \
    -d "$dir/spool" -c "$command" -D "file://$dir/printed" "$name" </dev/null >"$dir/ippeveprinter.log" 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  qb_last_printer_pid=$!
  for i in $(seq 1 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
  qb_ipp_port=$port
  qb_printed_folder="$dir/printed"
}

# Waits until cupsd has made queue $1's PPD (it makes it after lpadmin
# returns) or has said it could not.
qb_wait_for_ppd() {
  local i
  for i in $(seq 1 50); do
    [ -e "$QB_CUPS_DIR/etc/ppd/$1.ppd" ] && return 0
    grep -q "$1: PPD creation failed" "$QB_CUPS_DIR/log/error_log" 2>/dev/null && return 0
    sleep 0.1
  done
}

# One driverless printer (qb_start_ipp_printer's $1 to $4) added as queue $1.
qb_add_driverless_printer() {
  qb_start_ipp_printer "$@" || return 1
  lpadmin -p "$1" -E -v "ipp://127.0.0.1:$qb_ipp_port/ipp/print" -m everywhere >/dev/null 2>&1 </dev/null &&
    qb_wait_for_ppd "$1"
}

# The driverless printers of the job-state tests, each "queue:dpi:folder"
# in qb_job_state_printers: one that refuses a label of a size it does not
# list (its attributes say no media-size-supported, as some printers'
# do), one that takes seconds over each job, and one that is gone (its
# printer ended once the queue was made).
qb_add_job_state_printers() {
  local slow=$QB_CUPS_DIR/driverless/slow-print
  qb_job_state_printers=""
  printf '#!/bin/sh\nsleep 6\nexec cat "$1"\n' >"$slow" && chmod +x "$slow" || return 1
  qb_add_driverless_printer IppNoSize203 pwg /bin/cat media-size-supported &&
    qb_job_state_printers="$qb_job_state_printers IppNoSize203:203:$qb_printed_folder"
  qb_add_driverless_printer IppSlow203 pwg "$slow" &&
    qb_job_state_printers="$qb_job_state_printers IppSlow203:203:$qb_printed_folder"
  if qb_add_driverless_printer IppGone203 pwg; then
    kill "$qb_last_printer_pid" 2>/dev/null
    wait "$qb_last_printer_pid" 2>/dev/null
    qb_job_state_printers="$qb_job_state_printers IppGone203:203:$qb_printed_folder"
  fi
}

# A class of CUPS's ZPL driver at each of `resolutions` ($2, "203 203"),
# named $1, each printer of it writing into a file of the class's folder:
# "class:dpi:folder" in qb_class_entry (dpi the first printer's).
qb_add_label_class() {
  local class=$1 dpi folder=$QB_CUPS_DIR/classes/$1 n=0
  mkdir -p "$folder" && chmod 0777 "$folder" || return 1
  for dpi in $2; do
    n=$((n + 1))
    lpadmin -p "${class}Printer$n" -E -v "file:$folder/$n.dots" -m drv:///sample.drv/zebra.ppd -o "Resolution=${dpi}dpi" \
      >/dev/null 2>&1 </dev/null || return 1
    lpadmin -p "${class}Printer$n" -c "$class" >/dev/null 2>&1 </dev/null || return 1
  done
  cupsenable "$class" && cupsaccept "$class" || return 1
  qb_class_entry="$class:${2%% *}:$folder"
}

# CUPS's ZPL driver at 203 dpi as queue $1, behind a filter of the queue's
# own that runs the shell commands $2 before the driver starts (and its
# first page is counted): "queue:203:file" in qb_slow_entry.
qb_add_slow_start_printer() {
  local name=$1 before=$2 dir=$QB_CUPS_DIR/slow-start
  mkdir -p "$dir" && chmod 0755 "$dir" || return 1
  printf '#!/bin/sh\n%s\nexec /usr/lib/cups/filter/rastertolabel "$@"\n' "$before" >"$dir/$name" &&
    chmod 0755 "$dir/$name" || return 1
  lpadmin -p "$name" -E -v "file:$QB_CUPS_DIR/dots/$name.dots" -m drv:///sample.drv/zebra.ppd \
    -o Resolution=203dpi >/dev/null 2>&1 </dev/null || return 1
  sed "s| rastertolabel\"| $dir/$name\"|" "$QB_CUPS_DIR/etc/ppd/$name.ppd" >"$dir/$name.ppd" &&
    lpadmin -p "$name" -P "$dir/$name.ppd" >/dev/null 2>&1 </dev/null || return 1
  qb_slow_entry="$name:203:$QB_CUPS_DIR/dots/$name.dots"
}

# A driverless printer (qb_start_ipp_printer's $1 and $2) whose attribute
# lines are changed by the sed script $3 before it starts, added as queue
# $1 (lpadmin -m everywhere), its PPD waited for until cupsd made it or gave
# it up.
qb_add_changed_driverless_printer() {
  local name=$1 dir=$QB_CUPS_DIR/driverless/$1 i
  qb_start_ipp_printer "$name" "$2" || return 1
  kill "$qb_last_printer_pid" 2>/dev/null
  wait "$qb_last_printer_pid" 2>/dev/null
  sed -i "$3" "$dir/attributes.conf" || return 1
  DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus ippeveprinter -r off -p "$qb_ipp_port" -a "$dir/attributes.conf" \
    -d "$dir/spool" -c /bin/cat -D "file://$dir/printed" "$name" </dev/null >"$dir/ippeveprinter.log" 2>&1 &
  qb_other_printers_pids="$qb_other_printers_pids $!"
  qb_last_printer_pid=$!
  for i in $(seq 1 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$qb_ipp_port") 2>/dev/null && break
    sleep 0.1
  done
  lpadmin -p "$name" -E -v "ipp://127.0.0.1:$qb_ipp_port/ipp/print" -m everywhere >/dev/null 2>&1 </dev/null &&
    qb_wait_for_ppd "$name"
}

# The printers without PPD, each "queue:dpi:folder" in qb_no_ppd_printers;
# and the one that no longer takes its queue's raster.
qb_add_no_ppd_printers() {
  qb_no_ppd_printers=""
  # ippeveprinter reads its attributes up to the first it cannot: the odd
  # one comes last.
  qb_add_changed_driverless_printer IppRes0203 pwg \
      '/^ATTR resolution printer-resolution-supported/d;$a ATTR resolution printer-resolution-supported 0dpi' &&
    [ ! -e "$QB_CUPS_DIR/etc/ppd/IppRes0203.ppd" ] &&
    qb_no_ppd_printers="$qb_no_ppd_printers IppRes0203:203:$qb_printed_folder"
  qb_add_changed_driverless_printer IppUrfRs0 urf 's/^ATTR keyword urf-supported .*/ATTR keyword urf-supported V1.4,W8,RS0,DM1/' &&
    [ ! -e "$QB_CUPS_DIR/etc/ppd/IppUrfRs0.ppd" ] &&
    qb_no_ppd_printers="$qb_no_ppd_printers IppUrfRs0:203:$qb_printed_folder"
  # Made for PWG raster, then started again taking Apple raster only.
  if qb_add_driverless_printer IppChanged203 pwg; then
    local i
    kill "$qb_last_printer_pid" 2>/dev/null
    wait "$qb_last_printer_pid" 2>/dev/null
    local dir=$QB_CUPS_DIR/driverless/IppChanged203
    qb_ipp_label_attributes urf >"$dir/attributes.conf"
    DBUS_SYSTEM_BUS_ADDRESS=$qb_system_bus ippeveprinter -r off -p "$qb_ipp_port" -a "$dir/attributes.conf" \
      -d "$dir/spool" -c /bin/cat -D "file://$dir/printed" IppChanged203 </dev/null >"$dir/ippeveprinter.log" 2>&1 &
    qb_other_printers_pids="$qb_other_printers_pids $!"
    for i in $(seq 1 50); do
      (exec 3<>"/dev/tcp/127.0.0.1/$qb_ipp_port") 2>/dev/null && break
      sleep 0.1
    done
    qb_no_ppd_printers="$qb_no_ppd_printers IppChanged203:203:$qb_printed_folder"
  fi
}

qb_add_slow_start_printers() {
  local steps='for step in 1 2 3 4 5 6 7 8 9 10; do echo "INFO: Rendering, step $step of 10" >&2; sleep 0.5; done'
  qb_slow_start_printers=""
  qb_add_slow_start_printer ZplSlowQuiet203 'sleep 5' &&
    qb_slow_start_printers="$qb_slow_start_printers $qb_slow_entry"
  qb_add_slow_start_printer ZplSlowSaying203 "$steps" &&
    qb_slow_start_printers="$qb_slow_start_printers $qb_slow_entry"
  qb_add_slow_start_printer ZplSlowFailing203 "$steps; echo 'ERROR: The print head is too hot' >&2; exit 1" &&
    qb_slow_start_printers="$qb_slow_start_printers $qb_slow_entry"
  qb_add_slow_start_printer ZplSlowForever203 'step=0; while :; do step=$((step + 1)); echo "INFO: Warming up, step $step" >&2; sleep 0.3; done' &&
    qb_slow_start_printers="$qb_slow_start_printers $qb_slow_entry"
}

qb_add_other_label_printers() {
  local list="" raster name ppd made dpi file
  if command -v ippeveprinter >/dev/null 2>&1 && { [ -n "$qb_system_bus" ] || qb_private_system_bus "$QB_CUPS_DIR"; }; then
    for raster in pwg urf; do
      name=Ipp${raster^}203
      if qb_add_driverless_printer "$name" "$raster"; then
        list="$list $name:203:$qb_printed_folder"
      else
        echo "cups: the driverless printer $name could not be added; its tests will skip"
      fi
    done
    qb_add_job_state_printers
    list="$list$qb_job_state_printers"
    qb_add_no_ppd_printers
    list="$list$qb_no_ppd_printers"
    qb_add_driverless_printer IppNoMedia203 pwg /bin/cat media &&
      list="$list IppNoMedia203:203:$qb_printed_folder"
    qb_add_driverless_printer IppNames203 pwg && list="$list IppNames203:203:$qb_printed_folder"
  else
    echo "cups: ippeveprinter (cups-ipp-utils) or dbus-daemon not installed; the driverless printers' tests will skip"
  fi
  for made in "ZplClass203:203 203" "ZplMixed:203 300"; do
    if qb_add_label_class "${made%%:*}" "${made#*:}"; then
      list="$list $qb_class_entry"
    else
      echo "cups: the class ${made%%:*} could not be added; its tests will skip"
    fi
  done
  # A label printer stopped by its user, its reason given.
  if lpadmin -p ZplStopped203 -E -v "file:$QB_CUPS_DIR/dots/ZplStopped203.dots" -m drv:///sample.drv/zebra.ppd \
      -o Resolution=203dpi >/dev/null 2>&1 </dev/null && cupsdisable -r "the roll is out" ZplStopped203; then
    list="$list ZplStopped203:203:$QB_CUPS_DIR/dots/ZplStopped203.dots"
  fi
  qb_add_slow_start_printers
  list="$list$qb_slow_start_printers"
  # A queue that holds every job until it is released.
  if lpadmin -p ZplHeld203 -E -v "file:$QB_CUPS_DIR/dots/ZplHeld203.dots" -m drv:///sample.drv/zebra.ppd \
      -o Resolution=203dpi -o job-hold-until-default=indefinite >/dev/null 2>&1 </dev/null; then
    list="$list ZplHeld203:203:$QB_CUPS_DIR/dots/ZplHeld203.dots"
  fi
  if lpadmin -p Dymo300 -E -v "file:$QB_CUPS_DIR/dots/Dymo300.dots" -m drv:///sample.drv/dymo.ppd \
      -o Resolution=300dpi >/dev/null 2>&1 </dev/null; then
    list="$list Dymo300:300:$QB_CUPS_DIR/dots/Dymo300.dots"
  fi
  if lpadmin -p ZplDisk203 -E -v "file:$QB_CUPS_DIR/dots/ZplDisk203.dots" -m drv:///sample.drv/zebra.ppd \
      -o Resolution=203dpi >/dev/null 2>&1 </dev/null; then
    list="$list ZplDisk203:203:$QB_CUPS_DIR/dots/ZplDisk203.dots"
  fi
  made=$QB_CUPS_DIR/made-ppds
  if command -v ppdc >/dev/null 2>&1 &&
      ppdc -d "$made" "$(dirname "${BASH_SOURCE[0]}")/label-printers.drv" >/dev/null 2>&1 </dev/null; then
    for ppd in Zpl300x600:300x600:qbzpl300x600 Zpl406:406:qbzpl406 ZplBig203:203:qbzplbig \
        ZplWide600:600:qbzplwide600; do
      IFS=: read -r name dpi file <<<"$ppd"
      if lpadmin -p "$name" -E -v "file:$QB_CUPS_DIR/dots/$name.dots" -P "$made/$file.ppd" \
          >/dev/null 2>&1 </dev/null; then
        list="$list $name:$dpi:$QB_CUPS_DIR/dots/$name.dots"
      fi
    done
  else
    echo "cups: ppdc (cups-ppdc) not installed; the tests of made PPDs will skip"
  fi
  export QB_TEST_OTHER_LABEL_PRINTERS="${list# }"
}
