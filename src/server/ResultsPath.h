// Where a path sent by a client leads: resolved inside the program folder, it must name
// an existing results file there; nothing outside the folder is ever opened.
#pragma once
#include <QString>
#include <functional>

struct stat;

namespace server::ResultsPath {
// Resolves `sent` ("/" or "\" separators, relative to `root` or absolute inside it) and
// puts the file's real path into `resolved`. Returns 0; 53 when no such file exists;
// 75 when the path leaves `root` (symbolic links included), is not a regular file or
// does not begin with a results header. `found`, when given, receives the file's status.
// `known`, when given, names files already known to be results files (by real path and
// status): their header is not read again.
int Resolve(const QString &root, const QString &sent, QString *resolved, struct stat *found = nullptr,
            const std::function<bool(const QString &, const struct stat &)> &known = {});
}
