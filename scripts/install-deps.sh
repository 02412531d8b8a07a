#!/usr/bin/env bash
# Installs every Debian package Quilbar needs to build, test and run.
# Idempotent: when everything is already there it only runs dpkg-query.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev clang-format
  # the length check of functions and files (scripts/long-functions.sh)
  universal-ctags
  # Qt and the platform libraries
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  # Qt's own dialogs and buttons in Chinese
  qt6-translations-l10n
  # toolbar icons: the freedesktop theme, and the SVG plugins for our own icons
  adwaita-icon-theme libqt6svg6
  zlib1g-dev libpng-dev libjpeg-dev libtiff-dev libsqlite3-dev libmariadb-dev
  libboost-regex-dev libdmtx-dev libicu-dev unixodbc-dev mdbtools-dev mdbtools
  libfreexl-dev libzip-dev libexpat1-dev libxlsxwriter-dev libshp-dev
  # traditional Chinese by phrases (the interface's 繁体中文)
  libopencc-dev
  # the desktop's list of recent files (GLib's bookmark files)
  libglib2.0-dev
  # the deflate of the PDF files the built-in printer writes, and the subsets
  # of the fonts it embeds (HarfBuzz's subsetter; FreeType reads their CIDs,
  # fontconfig finds their files)
  libdeflate-dev libharfbuzz-dev libfreetype-dev libfontconfig-dev
  # the GS1 checks' tables, generated at build time: GS1's syntax dictionary is
  # read by Python, country and currency codes come from iso-codes
  python3 iso-codes
  # the login password's digest (PBKDF2)
  nettle-dev
  # jobs for CUPS queues, handed over once they were written whole
  libcups2-dev
  # fonts the program relies on
  fonts-noto-cjk fonts-liberation2 fonts-dejavu-core fonts-ocr-b fonts-ocr-a fonts-arphic-ukai
  # fonts of the scripts the tests print shaped: Arabic and Uyghur, Tibetan,
  # Mongolian, Thai and Devanagari (fonts-noto-core: Debian has Mongolian in
  # no smaller package, and it holds the others too), colour emoji (CBDT);
  # hb-shape, which the shaping tests compare with
  fonts-noto-core fonts-noto-color-emoji libharfbuzz-bin
  # tests: frameworks, independent decoders, converters, real engines
  libgtest-dev libgmock-dev libbenchmark-dev libzxing-dev dmtx-utils locales
  # (LibreOffice: a reader that sets a metafile's text itself; Calc the
  # spreadsheet the workbook fixtures' tables are checked against, and
  # python3-xlsxwriter the writer of their .xlsx files:
  # tests/data/kinds/make_number_formats.py)
  libreoffice-draw-nogui libreoffice-calc-nogui python3-xlsxwriter
  emf2svg poppler-utils mariadb-server libsqliteodbc tdsodbc odbc-mariadb
  cups printer-driver-cups-pdf python3-xlwt xvfb xauth
  # label printers of the tests: driverless ones (CUPS's IPP Everywhere printer
  # and the D-Bus its Avahi client needs), PPDs of their own (ppdc), and one
  # CUPS only meets on the network (DNS-SD: Avahi, and nss-mdns for the
  # printer's .local host name)
  cups-ipp-utils dbus-daemon cups-ppdc avahi-daemon libnss-mdns
  # (avahi-publish: a network printer that never answers, advertised)
  avahi-utils
  # the installer's desktop integration and its tests
  desktop-file-utils shared-mime-info xdg-utils fontconfig
  # benchmarks only: the encoder comparison
  libzint-dev
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of number reading and writing run a second time under a locale
# with a decimal comma; it is compiled once, when the system lacks it.
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  echo "install-deps: generating the locale de_DE.UTF-8"
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
