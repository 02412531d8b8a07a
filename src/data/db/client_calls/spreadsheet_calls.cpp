// The spreadsheet libraries: FreeXL reads .xls, libzip opens the .xlsx
// package (its XML is read with expat, which the font configuration loads
// anyway), libxlsxwriter writes the batch list's .xlsx export.
#include <freexl.h>
#include <xlsxwriter.h>
#include <zip.h>

#include "data/db/client_calls/client_call.h"

using qb::data::ClientLibrary;

QB_CLIENT_CALL(ClientLibrary::FreeXl, int, freexl_open, (const char* path, const void** xls_handle),
               (path, xls_handle))
QB_CLIENT_CALL(ClientLibrary::FreeXl, int, freexl_close, (const void* xls_handle), (xls_handle))
QB_CLIENT_CALL(ClientLibrary::FreeXl, int, freexl_get_info,
               (const void* xls_handle, unsigned short what, unsigned int* info), (xls_handle, what, info))
QB_CLIENT_CALL(ClientLibrary::FreeXl, int, freexl_get_worksheet_name,
               (const void* xls_handle, unsigned short sheet_index, const char** string),
               (xls_handle, sheet_index, string))
QB_CLIENT_CALL(ClientLibrary::FreeXl, int, freexl_select_active_worksheet,
               (const void* xls_handle, unsigned short sheet_index), (xls_handle, sheet_index))
QB_CLIENT_CALL(ClientLibrary::FreeXl, int, freexl_worksheet_dimensions,
               (const void* xls_handle, unsigned int* rows, unsigned short* columns),
               (xls_handle, rows, columns))
QB_CLIENT_CALL(ClientLibrary::FreeXl, int, freexl_get_cell_value,
               (const void* xls_handle, unsigned int row, unsigned short column, FreeXL_CellValue* value),
               (xls_handle, row, column, value))

QB_CLIENT_CALL(ClientLibrary::LibZip, zip_t*, zip_open, (const char* path, int flags, int* errorp),
               (path, flags, errorp))
QB_CLIENT_CALL(ClientLibrary::LibZip, void, zip_discard, (zip_t * archive), (archive))
QB_CLIENT_CALL(ClientLibrary::LibZip, int, zip_stat,
               (zip_t * archive, const char* name, zip_flags_t flags, zip_stat_t* sb),
               (archive, name, flags, sb))
QB_CLIENT_CALL(ClientLibrary::LibZip, zip_file_t*, zip_fopen,
               (zip_t * archive, const char* name, zip_flags_t flags), (archive, name, flags))
QB_CLIENT_CALL(ClientLibrary::LibZip, zip_int64_t, zip_fread,
               (zip_file_t * file, void* buffer, zip_uint64_t length), (file, buffer, length))
QB_CLIENT_CALL(ClientLibrary::LibZip, int, zip_fclose, (zip_file_t * file), (file))
QB_CLIENT_CALL(ClientLibrary::LibZip, void, zip_error_init_with_code, (zip_error_t * error, int code),
               (error, code))
QB_CLIENT_CALL(ClientLibrary::LibZip, const char*, zip_error_strerror, (zip_error_t * error), (error))
QB_CLIENT_CALL(ClientLibrary::LibZip, void, zip_error_fini, (zip_error_t * error), (error))

QB_CLIENT_CALL(ClientLibrary::XlsxWriter, lxw_workbook*, workbook_new_opt,
               (const char* filename, lxw_workbook_options* options), (filename, options))
QB_CLIENT_CALL(ClientLibrary::XlsxWriter, lxw_worksheet*, workbook_add_worksheet,
               (lxw_workbook * workbook, const char* sheetname), (workbook, sheetname))
QB_CLIENT_CALL(ClientLibrary::XlsxWriter, lxw_error, worksheet_write_string,
               (lxw_worksheet * worksheet, lxw_row_t row, lxw_col_t col, const char* string,
                lxw_format* format),
               (worksheet, row, col, string, format))
QB_CLIENT_CALL(ClientLibrary::XlsxWriter, lxw_error, workbook_close, (lxw_workbook * workbook), (workbook))
