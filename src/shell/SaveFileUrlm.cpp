// Opens a web address through a small redirect page in the program's Help folder, so the
// user's browser receives a local file that sends it on at once.
#include "shell/SaveFileUrlm.h"

#include <QCoreApplication>

#include "app/ShellState.h"
#include "platform/AtomicFile.h"
#include "platform/OpURL.h"

namespace {
constexpr int kTries = 50;

bool IsWebAddress(const QString &t) {
  return t.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
         t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
}

// The address inside the page's attribute: quotes, angle brackets and blanks escaped, so
// an address from a test file cannot end the attribute or add markup.
QString Escaped(const QString &url) {
  QString out;
  for (const QChar ch : url) {
    switch (ch.unicode()) {
      case u'\'': out += QStringLiteral("%27"); break;
      case u'"': out += QStringLiteral("%22"); break;
      case u'<': out += QStringLiteral("%3C"); break;
      case u'>': out += QStringLiteral("%3E"); break;
      case u' ': out += QStringLiteral("%20"); break;
      default:
        if (ch.unicode() < 32) out += QStringLiteral("%%1").arg(ch.unicode(), 2, 16, QChar(u'0')).toUpper();
        else out += ch;
    }
  }
  return out;
}
}  // namespace

namespace SaveFileUrlm {

QString RedirectLine(const QString &url) {
  return QStringLiteral("<html><head><meta http-equiv='refresh' content='0; url=") + Escaped(url) +
         QStringLiteral(
             "'><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>"
             "<title>WWW</title></head><body></body></html>");
}

QString SaveFileUrl(const QString &url) {
  if (!IsWebAddress(url)) return QString();
  const QString folder = Shell().AppPath + QStringLiteral("Help") + Shell().PathSep;
  LineWriter content;
  content.Text(RedirectLine(url));
  for (int n = 0; n < kTries; ++n) {
    QString page = folder + QString::number(n) + QStringLiteral(".html");
    if (AtomicFile::Write(page, content.Data()) != 0) continue;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    OpURL::OpURL(page);
    return page;
  }
  OpURL::OpURL(url);
  return QString();
}

}  // namespace SaveFileUrlm
