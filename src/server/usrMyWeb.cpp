// The server's web view of one page: the platform's view, blank at first, whose clicked
// links go to the server's link handler and whose pictures are found without regard to
// the case of their names.
#include "server/usrMyWeb.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include "platform/PathLookup.h"
#include "server/PressSsylkaM.h"

namespace server {

namespace {
// The splash page asks for "RU_Zastavka.png" where the main program writes "Ru_...": a
// file missing under its exact name is looked up without regard to case.
class CaseInsensitiveFiles : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo &info) override {
    const QUrl url = info.requestUrl();
    if (!url.isLocalFile()) return;
    const QString path = url.toLocalFile();
    if (QFileInfo::exists(path)) return;
    const QString found = PathLookup::Resolve(path);
    if (found != path && QFileInfo::exists(found)) info.redirect(QUrl::fromLocalFile(found));
  }
};
}  // namespace

usrMyWeb::usrMyWeb(QWidget *parent) : WebView(parent) {
  static CaseInsensitiveFiles *lookup = [] {
    auto *l = new CaseInsensitiveFiles(QCoreApplication::instance());
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(l);
    return l;
  }();
  Q_UNUSED(lookup);
  // The handler may reload this very view: it runs after the cancelled navigation.
  connect(this, &WebView::LinkClicked, QCoreApplication::instance(), [](const QString &link) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [link] { PressSsylkaM::PressSsylka(link); }, Qt::QueuedConnection);
  });
  LoadHtml(QStringLiteral("<html><body></body></html>"));
}

}  // namespace server
