#pragma once
// unixODBC handles owned like the other C handles of the backends: freed
// (a connection disconnected first) when their owner goes.

#include <sql.h>
#include <sqlext.h>

#include <utility>

namespace qb::data::db {

template <SQLSMALLINT Type>
class OdbcHandle {
 public:
  OdbcHandle() = default;
  // A new handle under `parent`; empty when unixODBC gives none.
  explicit OdbcHandle(SQLHANDLE parent) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(Type, parent, &handle_))) handle_ = nullptr;
  }
  ~OdbcHandle() { reset(); }
  OdbcHandle(OdbcHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OdbcHandle& operator=(OdbcHandle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  OdbcHandle(const OdbcHandle&) = delete;
  OdbcHandle& operator=(const OdbcHandle&) = delete;

  SQLHANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  void reset() {
    if (handle_ == nullptr) return;
    if constexpr (Type == SQL_HANDLE_DBC) SQLDisconnect(handle_);  // an error when never connected
    SQLFreeHandle(Type, handle_);
    handle_ = nullptr;
  }

 private:
  SQLHANDLE handle_ = nullptr;
};

using OdbcEnvironment = OdbcHandle<SQL_HANDLE_ENV>;
using OdbcConnection = OdbcHandle<SQL_HANDLE_DBC>;
using OdbcStatement = OdbcHandle<SQL_HANDLE_STMT>;

// An environment for ODBC 3 calls; empty when unixODBC gives none.
inline OdbcEnvironment makeOdbcEnvironment() {
  OdbcEnvironment environment(SQL_NULL_HANDLE);
  if (environment)
    SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  return environment;
}

}  // namespace qb::data::db
