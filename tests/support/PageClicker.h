// Clicks on generated pages as a pupil would: only links that stand in the page a view
// showed last are clicked, and they reach the dispatcher as the browser reports them.
#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

class PageView;

namespace PageClicker {
// The addresses of every link of the view's last page, in page order.
QStringList Links(const PageView &view);
// The pseudo-links of the view's last page without "http://www.": "pusk0", "bile2" ...
QStringList PseudoLinks(const PageView &view);
// Whether the view's last page holds the pseudo-link "http://www." + `codeAndParameter`.
bool Has(const PageView &view, const QString &codeAndParameter);
// Clicks that link: the dispatcher receives the address with the browser's closing "/".
// Adds a test failure, clicks nothing and returns false when the page has no such link.
bool Click(const PageView &view, const QString &codeAndParameter);
// The same in the view that receives pages now (PageViews::Active()).
bool Click(const QString &codeAndParameter);
// The answer links of a page, "otve2" or "move7", by the answer text they carry; the page
// as the program wrote it or as the browser serializes it.
QMap<QString, QString> AnswerLinks(const QString &html);
// Clicks the answer link that carries `text`; a test failure when the page has none.
bool ClickAnswer(const PageView &view, const QString &text);
}
