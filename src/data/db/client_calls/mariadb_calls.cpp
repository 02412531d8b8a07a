// The MariaDB client calls of the MySQL source.
#include <mysql.h>

#include "data/db/client_calls/client_call.h"

using qb::data::ClientLibrary;

QB_CLIENT_CALL(ClientLibrary::MariaDb, MYSQL*, mysql_init, (MYSQL * mysql), (mysql))
QB_CLIENT_CALL(ClientLibrary::MariaDb, void, mysql_close, (MYSQL * sock), (sock))
QB_CLIENT_CALL(ClientLibrary::MariaDb, int, mariadb_cancel, (MYSQL * mysql), (mysql))
QB_CLIENT_CALL(ClientLibrary::MariaDb, unsigned int, mysql_errno, (MYSQL * mysql), (mysql))
QB_CLIENT_CALL(ClientLibrary::MariaDb, const char*, mysql_error, (MYSQL * mysql), (mysql))
QB_CLIENT_CALL(ClientLibrary::MariaDb, int, mysql_options,
               (MYSQL * mysql, enum mysql_option option, const void* arg), (mysql, option, arg))
QB_CLIENT_CALL(ClientLibrary::MariaDb, MYSQL*, mysql_real_connect,
               (MYSQL * mysql, const char* host, const char* user, const char* passwd, const char* db,
                unsigned int port, const char* unix_socket, unsigned long clientflag),
               (mysql, host, user, passwd, db, port, unix_socket, clientflag))
QB_CLIENT_CALL(ClientLibrary::MariaDb, int, mysql_query, (MYSQL * mysql, const char* q), (mysql, q))
QB_CLIENT_CALL(ClientLibrary::MariaDb, int, mysql_real_query,
               (MYSQL * mysql, const char* q, unsigned long length), (mysql, q, length))
QB_CLIENT_CALL(ClientLibrary::MariaDb, MYSQL_RES*, mysql_use_result, (MYSQL * mysql), (mysql))
QB_CLIENT_CALL(ClientLibrary::MariaDb, unsigned int, mysql_field_count, (MYSQL * mysql), (mysql))
QB_CLIENT_CALL(ClientLibrary::MariaDb, unsigned int, mysql_num_fields, (MYSQL_RES * res), (res))
QB_CLIENT_CALL(ClientLibrary::MariaDb, MYSQL_FIELD*, mysql_fetch_fields, (MYSQL_RES * res), (res))
QB_CLIENT_CALL(ClientLibrary::MariaDb, MYSQL_ROW, mysql_fetch_row, (MYSQL_RES * result), (result))
QB_CLIENT_CALL(ClientLibrary::MariaDb, unsigned long*, mysql_fetch_lengths, (MYSQL_RES * result), (result))
QB_CLIENT_CALL(ClientLibrary::MariaDb, void, mysql_free_result, (MYSQL_RES * result), (result))
// The non-blocking connect, so that a connect keeps to the statement deadline.
QB_CLIENT_CALL(ClientLibrary::MariaDb, int, mysql_real_connect_start,
               (MYSQL * *ret, MYSQL* mysql, const char* host, const char* user, const char* passwd,
                const char* db, unsigned int port, const char* unix_socket, unsigned long clientflag),
               (ret, mysql, host, user, passwd, db, port, unix_socket, clientflag))
QB_CLIENT_CALL(ClientLibrary::MariaDb, int, mysql_real_connect_cont, (MYSQL * *ret, MYSQL* mysql, int status),
               (ret, mysql, status))
QB_CLIENT_CALL(ClientLibrary::MariaDb, my_socket, mysql_get_socket, (MYSQL * mysql), (mysql))
QB_CLIENT_CALL(ClientLibrary::MariaDb, unsigned int, mysql_get_timeout_value_ms, (const MYSQL* mysql),
               (mysql))
