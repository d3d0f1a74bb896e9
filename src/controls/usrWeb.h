// The web views of the windows: usrWeb in the main window and usrMyWeb in every other
// window. A page is loaded whole; a click on a link goes to the pseudo-link dispatcher.
#pragma once
#include <QWidget>

#include "app/PageView.h"

class WebView;

class usrWeb : public QWidget, public PageView {
  Q_OBJECT
 public:
  // `keepPage`, `sceneLater`: see WebView.
  explicit usrWeb(QWidget *parent = nullptr, bool keepPage = false, bool sceneLater = false);
  // The empty page.
  void ClearWeb();
  void LoadURL(const QString &url);
  bool IsVisible() const override { return isVisible(); }
  WebView *Browser() const { return web_; }

 protected:
  void Show(const QString &html) override;
  void resizeEvent(QResizeEvent *e) override;
  WebView *web_;
};

class usrMyWeb : public usrWeb {
  Q_OBJECT
 public:
  explicit usrMyWeb(QWidget *parent = nullptr, bool keepPage = false);
  // True: keys work and text can be selected and copied (the context menu stays off).
  bool SelCopyText() const { return selCopyText_; }
  void SetSelCopyText(bool on);

 private:
  bool selCopyText_ = false;
};
