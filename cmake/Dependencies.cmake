# Every outside library is found once here, so that folder targets only name them.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Test)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Boost REQUIRED COMPONENTS regex)
find_package(GTest REQUIRED)
find_package(Cups REQUIRED)

pkg_check_modules(DMTX REQUIRED IMPORTED_TARGET libdmtx)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(MARIADB REQUIRED IMPORTED_TARGET libmariadb)
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(MDB REQUIRED IMPORTED_TARGET libmdb)
pkg_check_modules(SHP REQUIRED IMPORTED_TARGET shapelib)
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
# The desktop's list of recent files (GLib's bookmark files; Qt links GLib too).
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
# Traditional Chinese by phrases for the interface.
pkg_check_modules(OPENCC REQUIRED IMPORTED_TARGET opencc)

# The data sources' client libraries (database clients, ODBC, the spreadsheet
# and table readers, the Excel writer). The program is built with their
# headers only and loads each library when a source of its kind first calls
# into it (src/data/db/client_calls), so that a label without such a source
# starts without them. Programs that call more of them directly than the
# sources do (tests, fuzz programs) link qb_client_libraries.
set(qb_client_packages MARIADB ODBC FREEXL LIBZIP XLSXWRITER MDB SHP)
add_library(qb_client_headers INTERFACE)
add_library(qb_client_libraries INTERFACE)
foreach(package IN LISTS qb_client_packages)
  target_include_directories(qb_client_headers SYSTEM INTERFACE
    $<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(qb_client_headers INTERFACE
    $<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_COMPILE_OPTIONS>)
  target_link_libraries(qb_client_libraries INTERFACE PkgConfig::${package})
endforeach()
target_link_libraries(qb_client_headers INTERFACE ${CMAKE_DL_LIBS})
pkg_check_modules(DEFLATE REQUIRED IMPORTED_TARGET libdeflate)
# The fonts of the PDF files: HarfBuzz cuts each face down to the glyphs a
# document shows, FreeType reads the CIDs of a cut CFF face, fontconfig
# finds the file of a face.
pkg_check_modules(HARFBUZZ_SUBSET REQUIRED IMPORTED_TARGET harfbuzz-subset)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(benchmark QUIET)
