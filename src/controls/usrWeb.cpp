// The web views of the windows: usrWeb in the main window and usrMyWeb in every other
// window. A page is loaded whole; a click on a link goes to the pseudo-link dispatcher.
#include "controls/usrWeb.h"

#include <QUrl>

#include "app/WebLinks.h"
#include "platform/WebView.h"

usrWeb::usrWeb(QWidget *parent, bool keepPage, bool sceneLater) : QWidget(parent), web_(new WebView(this, keepPage, sceneLater)) {
  web_->SetKeysBlocked(true);
  web_->SetSelectionAllowed(false);
  connect(web_, &WebView::LinkClicked, this, [](const QString &address) { WebLinks::Dispatch(address); });
}

void usrWeb::Show(const QString &html) { web_->LoadHtml(html); }

void usrWeb::ClearWeb() { LoadHtml(QStringLiteral("<html><body></body></html>")); }

void usrWeb::LoadURL(const QString &url) { web_->LoadURL(QUrl(url)); }

void usrWeb::resizeEvent(QResizeEvent *) {
  if (window()->isMinimized()) return;
  web_->setGeometry(0, 0, width(), height());
}

usrMyWeb::usrMyWeb(QWidget *parent, bool keepPage) : usrWeb(parent, keepPage) {}

void usrMyWeb::SetSelCopyText(bool on) {
  selCopyText_ = on;
  web_->SetKeysBlocked(!on);
  web_->SetSelectionAllowed(on);
}
