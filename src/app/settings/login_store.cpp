#include "app/settings/login_store.h"

#include <sqlite3.h>

#include <QByteArrayList>
#include <QRandomGenerator>
#include <memory>

#include "platform/files.h"
#include "platform/password_digest.h"
#include "platform/settings_table.h"

namespace qb::app {
namespace {

constexpr const char* kPrefix = "pbkdf2-sha256$";
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

Database open(const std::filesystem::path& store, int flags) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(store.string().c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) return nullptr;
  return db;
}

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
  return Statement(raw);
}

QByteArray derive(const std::string& password, const QByteArray& salt, int iterations) {
  return platform::pbkdf2Sha256(QByteArray::fromStdString(password), salt, iterations, kHashBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

std::filesystem::path loginStorePath() { return platform::programFolderPath() / "systemqbx.fno"; }

std::string loginDatabasePassword() {
  return platform::settingText(platform::setting::kLoginDatabasePassword);
}

StoredPassword readStoredPassword(const std::filesystem::path& store) {
  StoredPassword result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(store, ec)) return result;
  result.status = StoreStatus::Unreadable;
  Database db = open(store, SQLITE_OPEN_READONLY);
  if (!db) return result;
  Statement select = prepare(db.get(), "SELECT * FROM mima LIMIT 1");
  if (!select) return result;
  int rc = sqlite3_step(select.get());
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(select.get(), 0);
    if (text) result.text = reinterpret_cast<const char*>(text);
  } else if (rc != SQLITE_DONE) {
    return result;
  }
  result.status = StoreStatus::Read;
  return result;
}

bool writeStoredPassword(const std::string& text, const std::filesystem::path& store) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(store, ec)) return false;
  Database db = open(store, SQLITE_OPEN_READWRITE);
  if (!db) return false;
  Statement first = prepare(db.get(), "SELECT rowid FROM mima LIMIT 1");
  if (!first) return false;
  int rc = sqlite3_step(first.get());
  Statement write;
  if (rc == SQLITE_ROW) {
    sqlite3_int64 row = sqlite3_column_int64(first.get(), 0);
    // The first field's name comes from the table itself, never from outside.
    Statement columns = prepare(db.get(), "SELECT name FROM pragma_table_info('mima') ORDER BY cid LIMIT 1");
    if (!columns || sqlite3_step(columns.get()) != SQLITE_ROW) return false;
    std::string column = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
    std::string quoted = "\"";
    for (char ch : column) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    quoted += "\"";
    std::string sql = "UPDATE mima SET " + quoted + " = ?1 WHERE rowid = ?2";
    write = prepare(db.get(), sql.c_str());
    if (!write) return false;
    sqlite3_bind_int64(write.get(), 2, row);
  } else if (rc == SQLITE_DONE) {
    write = prepare(db.get(), "INSERT INTO mima VALUES (?1)");
    if (!write) return false;
  } else {
    return false;
  }
  sqlite3_bind_text(write.get(), 1, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
  return sqlite3_step(write.get()) == SQLITE_DONE && sqlite3_changes(db.get()) == 1;
}

bool createLoginStore(const std::filesystem::path& store) {
  Database db = open(store, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!db) return false;
  return sqlite3_exec(db.get(), "CREATE TABLE IF NOT EXISTS mima (mima TEXT)", nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

std::string hashPassword(const std::string& password) {
  if (password.empty()) return {};
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
  const QByteArray hash = derive(password, salt, kIterations);
  return kPrefix + std::to_string(kIterations) + "$" + salt.toHex().toStdString() + "$" +
         hash.toHex().toStdString();
}

bool isHashForm(const std::string& stored) { return stored.starts_with(kPrefix); }

bool passwordMatches(const std::string& entered, const std::string& stored) {
  if (!isHashForm(stored)) return entered == stored;
  QList<QByteArray> parts = QByteArray::fromStdString(stored).split('$');
  if (parts.size() != 4) return false;
  bool ok = false;
  int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < 1 || iterations > 10'000'000) return false;
  QByteArray salt = QByteArray::fromHex(parts[2]);
  QByteArray expected = QByteArray::fromHex(parts[3]);
  if (salt.isEmpty() || expected.size() != kHashBytes) return false;
  return sameBytes(derive(entered, salt, iterations), expected);
}

}  // namespace qb::app
