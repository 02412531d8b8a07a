#pragma once
// The login store: the SQLite file systemqbx.fno in the program folder with
// the table "mima", whose first field of the first record holds the operator
// password as a salted PBKDF2 hash (empty: no password). A plain text found
// there was written by an older program: it is accepted and then replaced by
// its hash.
#include <filesystem>
#include <optional>
#include <string>

namespace qb::app {

std::filesystem::path loginStorePath();
// The database password setting (default as the login database always had);
// a SQLite store has no use for it, but it is kept for stores that do.
std::string loginDatabasePassword();

enum class StoreStatus { Missing, Unreadable, Read };

struct StoredPassword {
  StoreStatus status = StoreStatus::Missing;
  std::string text;  // the first field of the first record, "" when there is none
};

StoredPassword readStoredPassword(const std::filesystem::path& store = loginStorePath());
// Writes the first field of the first record (adding the record when the
// table has none); false when nothing was stored.
bool writeStoredPassword(const std::string& text, const std::filesystem::path& store = loginStorePath());
// A new store with an empty table "mima" (for the installer and tests).
bool createLoginStore(const std::filesystem::path& store = loginStorePath());

// The stored form of a password: "pbkdf2-sha256$<iterations>$<salt>$<hash>"
// (hex), or "" for an empty password.
std::string hashPassword(const std::string& password);
bool isHashForm(const std::string& stored);
bool passwordMatches(const std::string& entered, const std::string& stored);

}  // namespace qb::app
