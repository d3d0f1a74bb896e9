// What every generated page shares: the prologue that opens its head, the form in which
// folders stand in a page, and the font sizes that the text-size setting selects.
#include "app/PageSkeleton.h"

#include <QUrl>

#include "app/ShellState.h"

namespace PageSkeleton {

// Supplies the text pieces from which pages are put together. The prologue is built once and
// shared, while StyleUrl and LanguageButtonRule read Shell() at each call, so a changed skin
// folder or language reaches the next page built.
const QString &Prologue() {
  static const QString text = QStringLiteral(
      "<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'><title>-</title>\r\n"
      "<script language='JavaScript'>\r\n"
      "<!--\r\n"
      "document.onkeydown = function () { if (window.event.keyCode == 78) { window.event.returnValue = false; "
      "window.event.keyCode = 0; } }\r\n"
      "//-->\r\n"
      "</script>");
  return text;
}

QString FolderUrl(const QString &folder) {
  if (folder.isEmpty()) return QString();
  // Full encoding turns spaces and non-ASCII letters into percent codes, so the address does not
  // depend on the page's charset.
  QString url = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
  url.replace(QLatin1Char('\''), QLatin1String("%27"));
  url.replace(QLatin1Char('('), QLatin1String("%28"));
  url.replace(QLatin1Char(')'), QLatin1String("%29"));
  return url;
}

QString StyleUrl() { return FolderUrl(Shell().StylePath); }

QString LanguageButtonRule(const QString &name, int width) {
  return QStringLiteral(" .") + name + QStringLiteral("{background-image:url(") + Shell().KodJazika + QStringLiteral("_") + name +
         QStringLiteral("1.png); padding:0px; width:") + QString::number(width) + QStringLiteral("px; height:42px;}");
}

// The anchor has no text, so its visible size and picture must come from the style rule of its
// class.
QString SaveResultLink() { return QStringLiteral("<center><a class='SaveRezultat' href='http://www.srez'></a></center>"); }

int QuestionFontPx(int fontSize, int otherwise) {
  switch (fontSize) {
    case 1: return 32;
    case 2: return 43;
    case 3: return 64;
    case 4: return 100;
    default: return otherwise;
  }
}

}  // namespace PageSkeleton
