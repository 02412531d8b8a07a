#pragma once
// The partial files the program is writing (a label being saved, a PDF not
// yet whole), known to the process so that none outlives it: the handler of
// the signals that end a process removes them, and those a killed process
// left behind are cleared by the next write into their folder.

#include <filesystem>
#include <string>

namespace qb::platform {

// A partial file now being written; it is removed if the process is ended
// by SIGTERM, SIGINT or SIGHUP before it is forgotten.
void registerPartialFile(const std::filesystem::path& path);
// The partial file got its final name or was removed.
void forgetPartialFile(const std::filesystem::path& path);
// True while `path` is registered: it was made already, and a writer that
// opens it again must not make it anew once the run's end has removed it.
bool isRegisteredPartialFile(const std::filesystem::path& path);

// Removes every registered partial file now: the job that writes them
// cannot go on (the program is about to end).
void removeRegisteredPartialFiles();

// SIGTERM, SIGINT and SIGHUP remove every registered partial file, then end
// the process as the signal would have.
void removePartialFilesOnSignals();
// The signals' own actions again (a child process that shares nothing).
void restoreEndingSignals();

// True when `name` is a partial file name of this program's own making
// (see createUniqueFile: "<target>.<pid>-<n>-<n>.part"); `pid` receives the
// number of the process that made it.
bool isPartialFileName(const std::string& name, long& pid);

// Removes from `folder` the partial files of this program's own making
// whose names start with `namePrefix`, whose process no longer runs and
// which nothing has written for ten minutes (a folder shared with other
// machines holds partials of processes this one cannot see); those of
// running processes (this one included) stay.
void clearStalePartialFiles(const std::filesystem::path& folder, const std::string& namePrefix = {});

}  // namespace qb::platform
