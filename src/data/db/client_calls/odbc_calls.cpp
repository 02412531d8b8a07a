// The unixODBC driver manager calls of the ODBC sources.
#include <sql.h>
#include <sqlext.h>

#include "data/db/client_calls/client_call.h"

using qb::data::ClientLibrary;

QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLAllocHandle,
               (SQLSMALLINT HandleType, SQLHANDLE InputHandle, SQLHANDLE* OutputHandle),
               (HandleType, InputHandle, OutputHandle))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLFreeHandle, (SQLSMALLINT HandleType, SQLHANDLE Handle),
               (HandleType, Handle))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLSetEnvAttr,
               (SQLHENV EnvironmentHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength),
               (EnvironmentHandle, Attribute, Value, StringLength))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLSetConnectAttr,
               (SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength),
               (ConnectionHandle, Attribute, Value, StringLength))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLSetStmtAttr,
               (SQLHSTMT StatementHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER StringLength),
               (StatementHandle, Attribute, Value, StringLength))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLDriverConnect,
               (SQLHDBC hdbc, SQLHWND hwnd, SQLCHAR* szConnStrIn, SQLSMALLINT cbConnStrIn,
                SQLCHAR* szConnStrOut, SQLSMALLINT cbConnStrOutMax, SQLSMALLINT* pcbConnStrOut,
                SQLUSMALLINT fDriverCompletion),
               (hdbc, hwnd, szConnStrIn, cbConnStrIn, szConnStrOut, cbConnStrOutMax, pcbConnStrOut,
                fDriverCompletion))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLDisconnect, (SQLHDBC ConnectionHandle), (ConnectionHandle))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLDataSources,
               (SQLHENV EnvironmentHandle, SQLUSMALLINT Direction, SQLCHAR* ServerName,
                SQLSMALLINT BufferLength1, SQLSMALLINT* NameLength1, SQLCHAR* Description,
                SQLSMALLINT BufferLength2, SQLSMALLINT* NameLength2),
               (EnvironmentHandle, Direction, ServerName, BufferLength1, NameLength1, Description,
                BufferLength2, NameLength2))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLDrivers,
               (SQLHENV henv, SQLUSMALLINT fDirection, SQLCHAR* szDriverDesc, SQLSMALLINT cbDriverDescMax,
                SQLSMALLINT* pcbDriverDesc, SQLCHAR* szDriverAttributes, SQLSMALLINT cbDrvrAttrMax,
                SQLSMALLINT* pcbDrvrAttr),
               (henv, fDirection, szDriverDesc, cbDriverDescMax, pcbDriverDesc, szDriverAttributes,
                cbDrvrAttrMax, pcbDrvrAttr))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLTables,
               (SQLHSTMT StatementHandle, SQLCHAR* CatalogName, SQLSMALLINT NameLength1, SQLCHAR* SchemaName,
                SQLSMALLINT NameLength2, SQLCHAR* TableName, SQLSMALLINT NameLength3, SQLCHAR* TableType,
                SQLSMALLINT NameLength4),
               (StatementHandle, CatalogName, NameLength1, SchemaName, NameLength2, TableName, NameLength3,
                TableType, NameLength4))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLExecDirect,
               (SQLHSTMT StatementHandle, SQLCHAR* StatementText, SQLINTEGER TextLength),
               (StatementHandle, StatementText, TextLength))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLNumResultCols,
               (SQLHSTMT StatementHandle, SQLSMALLINT* ColumnCount), (StatementHandle, ColumnCount))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLDescribeCol,
               (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLCHAR* ColumnName,
                SQLSMALLINT BufferLength, SQLSMALLINT* NameLength, SQLSMALLINT* DataType, SQLULEN* ColumnSize,
                SQLSMALLINT* DecimalDigits, SQLSMALLINT* Nullable),
               (StatementHandle, ColumnNumber, ColumnName, BufferLength, NameLength, DataType, ColumnSize,
                DecimalDigits, Nullable))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLFetch, (SQLHSTMT StatementHandle), (StatementHandle))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLGetData,
               (SQLHSTMT StatementHandle, SQLUSMALLINT ColumnNumber, SQLSMALLINT TargetType,
                SQLPOINTER TargetValue, SQLLEN BufferLength, SQLLEN* StrLen_or_Ind),
               (StatementHandle, ColumnNumber, TargetType, TargetValue, BufferLength, StrLen_or_Ind))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLGetDiagRec,
               (SQLSMALLINT HandleType, SQLHANDLE Handle, SQLSMALLINT RecNumber, SQLCHAR* Sqlstate,
                SQLINTEGER* NativeError, SQLCHAR* MessageText, SQLSMALLINT BufferLength,
                SQLSMALLINT* TextLength),
               (HandleType, Handle, RecNumber, Sqlstate, NativeError, MessageText, BufferLength, TextLength))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLCancel, (SQLHSTMT StatementHandle), (StatementHandle))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLGetInfo,
               (SQLHDBC ConnectionHandle, SQLUSMALLINT InfoType, SQLPOINTER InfoValue,
                SQLSMALLINT BufferLength, SQLSMALLINT* StringLength),
               (ConnectionHandle, InfoType, InfoValue, BufferLength, StringLength))
QB_CLIENT_CALL(ClientLibrary::Odbc, SQLRETURN, SQLGetConnectAttr,
               (SQLHDBC ConnectionHandle, SQLINTEGER Attribute, SQLPOINTER Value, SQLINTEGER BufferLength,
                SQLINTEGER* StringLength),
               (ConnectionHandle, Attribute, Value, BufferLength, StringLength))
