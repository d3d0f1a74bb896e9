// Clicks on generated pages as a pupil would: only links that stand in the page a view
// showed last are clicked, and they reach the dispatcher as the browser reports them.
#include "PageClicker.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/PageView.h"
#include "engine/VyborOtvetaM.h"

namespace PageClicker {

QStringList Links(const PageView &view) {
  // Matches addresses in single quotes only, with tag and attribute names in either case; a link
  // in double quotes is not listed.
  static const QRegularExpression href(QStringLiteral("<a [^>]*href='([^']*)'"), QRegularExpression::CaseInsensitiveOption);
  QStringList links;
  for (const QRegularExpressionMatch &m : href.globalMatch(view.LastHtml())) links << m.captured(1);
  return links;
}

QStringList PseudoLinks(const PageView &view) {
  const QString prefix = QStringLiteral("http://www.");
  QStringList codes;
  for (const QString &link : Links(view))
    if (VyborOtvetaM::Parse(link).wellFormed) codes << link.mid(prefix.size());
  return codes;
}

bool Has(const PageView &view, const QString &codeAndParameter) {
  // Whole addresses are compared, so "otve1" does not match a link "otve12".
  return Links(view).contains(QStringLiteral("http://www.") + codeAndParameter);
}

bool Click(const PageView &view, const QString &codeAndParameter) {
  if (!Has(view, codeAndParameter)) {
    ADD_FAILURE() << "no link " << codeAndParameter.toStdString() << " in the page; it has "
                  << PseudoLinks(view).join(QStringLiteral(" ")).toStdString();
    return false;
  }
  VyborOtvetaM::DispatchLink(QStringLiteral("http://www.") + codeAndParameter + QStringLiteral("/"));
  return true;
}

bool Click(const QString &codeAndParameter) { return Click(PageViews::Active(), codeAndParameter); }

QMap<QString, QString> AnswerLinks(const QString &html) {
  static const QRegularExpression link(QStringLiteral("href=['\"]http://www\\.((?:otve|move)\\d+)['\"]>[^)<]*\\) ([^<]*)</a>"));
  QMap<QString, QString> byText;
  // When two answers carry the same text, the later link replaces the earlier.
  for (const QRegularExpressionMatch &m : link.globalMatch(html)) byText[m.captured(2)] = m.captured(1);
  return byText;
}

bool ClickAnswer(const PageView &view, const QString &text) {
  // The text must equal the page's raw HTML, entities included. A captured link is never empty, so
  // an empty value means there is no such answer.
  const QString link = AnswerLinks(view.LastHtml()).value(text);
  if (link.isEmpty()) {
    ADD_FAILURE() << "no answer " << text.toStdString() << " on the page";
    return false;
  }
  return Click(view, link);
}

}  // namespace PageClicker
