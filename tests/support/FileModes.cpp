#include "FileModes.h"

#include <QFile>
#include <sys/stat.h>

namespace FileModes {

int Of(const QString &path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

bool Set(const QString &path, int mode) { return ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0; }

quint64 Inode(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<quint64>(st.st_ino) : 0;
}

std::string Text(int mode) { return mode < 0 ? "none" : QStringLiteral("0%1").arg(mode, 3, 8, QChar(u'0')).toStdString(); }

ScopedUmask::ScopedUmask(int mask) : old_(::umask(static_cast<mode_t>(mask))) {}

ScopedUmask::~ScopedUmask() { ::umask(old_); }

}  // namespace FileModes
