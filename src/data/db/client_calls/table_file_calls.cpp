// The table-file readers: mdbtools for Access files, shapelib for DBF tables.
// glib first: its C++ parts must not come in inside mdbtools.h's extern "C".
#include <glib.h>
//
#include <mdbtools.h>
#include <shapefil.h>

#include "data/db/client_calls/client_call.h"

using qb::data::kMdbLibrary;
using qb::data::kShapelibLibrary;

QB_CLIENT_CALL(kMdbLibrary, MdbHandle*, mdb_open, (const char* filename, MdbFileFlags flags),
               (filename, flags))
QB_CLIENT_CALL(kMdbLibrary, void, mdb_close, (MdbHandle * mdb), (mdb))
QB_CLIENT_CALL(kMdbLibrary, GPtrArray*, mdb_read_catalog, (MdbHandle * mdb, int obj_type), (mdb, obj_type))
QB_CLIENT_CALL(kMdbLibrary, int, mdb_is_system_table, (MdbCatalogEntry * entry), (entry))
QB_CLIENT_CALL(kMdbLibrary, MdbTableDef*, mdb_read_table, (MdbCatalogEntry * entry), (entry))
QB_CLIENT_CALL(kMdbLibrary, GPtrArray*, mdb_read_columns, (MdbTableDef * table), (table))
QB_CLIENT_CALL(kMdbLibrary, int, mdb_bind_column,
               (MdbTableDef * table, int col_num, void* bind_ptr, int* len_ptr),
               (table, col_num, bind_ptr, len_ptr))
QB_CLIENT_CALL(kMdbLibrary, int, mdb_rewind_table, (MdbTableDef * table), (table))
QB_CLIENT_CALL(kMdbLibrary, int, mdb_fetch_row, (MdbTableDef * table), (table))
QB_CLIENT_CALL(kMdbLibrary, void, mdb_free_tabledef, (MdbTableDef * table), (table))

QB_CLIENT_CALL(kShapelibLibrary, DBFHandle, DBFOpen, (const char* pszDBFFile, const char* pszAccess),
               (pszDBFFile, pszAccess))
QB_CLIENT_CALL(kShapelibLibrary, void, DBFClose, (DBFHandle hDBF), (hDBF))
QB_CLIENT_CALL(kShapelibLibrary, int, DBFGetFieldCount, (DBFHandle psDBF), (psDBF))
QB_CLIENT_CALL(kShapelibLibrary, int, DBFGetRecordCount, (DBFHandle psDBF), (psDBF))
QB_CLIENT_CALL(kShapelibLibrary, DBFFieldType, DBFGetFieldInfo,
               (DBFHandle psDBF, int iField, char* pszFieldName, int* pnWidth, int* pnDecimals),
               (psDBF, iField, pszFieldName, pnWidth, pnDecimals))
QB_CLIENT_CALL(kShapelibLibrary, const char*, DBFReadStringAttribute,
               (DBFHandle hDBF, int iShape, int iField), (hDBF, iShape, iField))
QB_CLIENT_CALL(kShapelibLibrary, int, DBFIsAttributeNULL, (DBFHandle hDBF, int iShape, int iField),
               (hDBF, iShape, iField))
QB_CLIENT_CALL(kShapelibLibrary, int, DBFIsRecordDeleted, (DBFHandle psDBF, int iShape), (psDBF, iShape))
QB_CLIENT_CALL(kShapelibLibrary, const char*, DBFReadTuple, (DBFHandle psDBF, int hEntity), (psDBF, hEntity))
QB_CLIENT_CALL(kShapelibLibrary, const char*, DBFGetCodePage, (DBFHandle psDBF), (psDBF))
