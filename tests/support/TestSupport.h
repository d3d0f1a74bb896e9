// Helpers shared by the tests: fixture paths, temporary folders and file contents.
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// QString in test failure messages, as text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// The path of a file in tests/fixtures.
QString Fixture(const QString &name);
// The bytes of a file, or an empty array when it cannot be read.
QByteArray ReadBytes(const QString &path);
// Where a test saves the screenshot `name` for people to look at (the build's
// screenshots folder, made when missing).
QString ScreenshotPath(const QString &name);
// Writes bytes to a file, creating its folder; false on failure.
bool WriteBytes(const QString &path, const QByteArray &bytes);

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR and XDG_CACHE_HOME at new
// folders under `root`, so nothing touches the real ones.
void UseTemporaryHome(const QString &root);

// A temporary folder that lives as long as the object.
class TempFolder {
 public:
  TempFolder();
  // The folder with a trailing "/".
  QString Path() const;
  // A path inside the folder.
  QString File(const QString &name) const;
  // The shipped subject lists ("Predmety.txt", "Subject.txt") copied in, as a program
  // folder holds them.
  void AddSubjectLists() const;

 private:
  QTemporaryDir dir_;
};
