// The table-file readers: mdbtools for Access files, shapelib for DBF tables.
// glib first: its C++ parts must not come in inside mdbtools.h's extern "C".
#include <glib.h>
//
#include <mdbtools.h>
#include <shapefil.h>

#include "data/db/client_calls/client_call.h"

using qb::data::ClientLibrary;

QB_CLIENT_CALL(ClientLibrary::Mdb, MdbHandle*, mdb_open, (const char* filename, MdbFileFlags flags),
               (filename, flags))
QB_CLIENT_CALL(ClientLibrary::Mdb, void, mdb_close, (MdbHandle * mdb), (mdb))
QB_CLIENT_CALL(ClientLibrary::Mdb, GPtrArray*, mdb_read_catalog, (MdbHandle * mdb, int obj_type),
               (mdb, obj_type))
QB_CLIENT_CALL(ClientLibrary::Mdb, int, mdb_is_system_table, (MdbCatalogEntry * entry), (entry))
QB_CLIENT_CALL(ClientLibrary::Mdb, MdbTableDef*, mdb_read_table, (MdbCatalogEntry * entry), (entry))
QB_CLIENT_CALL(ClientLibrary::Mdb, GPtrArray*, mdb_read_columns, (MdbTableDef * table), (table))
QB_CLIENT_CALL(ClientLibrary::Mdb, int, mdb_bind_column,
               (MdbTableDef * table, int col_num, void* bind_ptr, int* len_ptr),
               (table, col_num, bind_ptr, len_ptr))
QB_CLIENT_CALL(ClientLibrary::Mdb, int, mdb_rewind_table, (MdbTableDef * table), (table))
QB_CLIENT_CALL(ClientLibrary::Mdb, int, mdb_fetch_row, (MdbTableDef * table), (table))
QB_CLIENT_CALL(ClientLibrary::Mdb, void, mdb_free_tabledef, (MdbTableDef * table), (table))
QB_CLIENT_CALL(ClientLibrary::Mdb, char*, mdb_col_to_string,
               (MdbHandle * mdb, void* buf, int start, int datatype, int size),
               (mdb, buf, start, datatype, size))

QB_CLIENT_CALL(ClientLibrary::Shapelib, DBFHandle, DBFOpen, (const char* pszDBFFile, const char* pszAccess),
               (pszDBFFile, pszAccess))
QB_CLIENT_CALL(ClientLibrary::Shapelib, void, DBFClose, (DBFHandle hDBF), (hDBF))
QB_CLIENT_CALL(ClientLibrary::Shapelib, int, DBFGetFieldCount, (DBFHandle psDBF), (psDBF))
QB_CLIENT_CALL(ClientLibrary::Shapelib, int, DBFGetRecordCount, (DBFHandle psDBF), (psDBF))
QB_CLIENT_CALL(ClientLibrary::Shapelib, DBFFieldType, DBFGetFieldInfo,
               (DBFHandle psDBF, int iField, char* pszFieldName, int* pnWidth, int* pnDecimals),
               (psDBF, iField, pszFieldName, pnWidth, pnDecimals))
QB_CLIENT_CALL(ClientLibrary::Shapelib, const char*, DBFReadStringAttribute,
               (DBFHandle hDBF, int iShape, int iField), (hDBF, iShape, iField))
QB_CLIENT_CALL(ClientLibrary::Shapelib, int, DBFIsAttributeNULL, (DBFHandle hDBF, int iShape, int iField),
               (hDBF, iShape, iField))
QB_CLIENT_CALL(ClientLibrary::Shapelib, int, DBFIsRecordDeleted, (DBFHandle psDBF, int iShape),
               (psDBF, iShape))
QB_CLIENT_CALL(ClientLibrary::Shapelib, const char*, DBFReadTuple, (DBFHandle psDBF, int hEntity),
               (psDBF, hEntity))
QB_CLIENT_CALL(ClientLibrary::Shapelib, const char*, DBFGetCodePage, (DBFHandle psDBF), (psDBF))
