// Carries the test-wide parameters of the open test over to another test file: the file
// keeps its questions, help texts, points, key and passwords and takes the rest.
#pragma once
#include <QByteArray>
#include <QString>

#include "app/ModelState.h"

namespace ReplaceParamsM {
// The browser's status tiles: 7 a file rewritten, 8 a file refused or not written.
constexpr int kRewritten = 7;
constexpr int kRefused = 8;

struct Outcome {
  int status = kRefused;
  QByteArray bytes;  // the new file when rewritten
};

// The rewrite of the test file `file` with the parameters of the open test `t`. Refused:
// another test type or edit password, a file that ends early or whose access-password
// length cannot be right, and a file without point scores when `t` grades by points.
Outcome ReplaceParams(const QByteArray &file, const OpenTest &t);

// Rewrites the file at `path` safely with the parameters of the open test; returns the
// status tile. A refused or failed file keeps its bytes.
int ReplaceParamsInFile(const QString &path);
}
