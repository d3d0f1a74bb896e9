// The server's web view of one page: the page is loaded whole with scripts off; keys but
// Up and Down, the context menu, selection, new windows and navigation are refused, and a
// clicked link is handed to the link handler.
#pragma once
#include <QString>
#include <QWebEngineView>
#include <memory>

class QTemporaryFile;

namespace server {

class usrMyWeb : public QWebEngineView {
  Q_OBJECT
 public:
  explicit usrMyWeb(QWidget *parent = nullptr);
  ~usrMyWeb() override;

  // Replaces the whole document; relative addresses resolve against the server's folder.
  void LoadHtml(const QString &html);
  // The address of a clicked link goes here (PressSsylka in the program).
  static void SetLinkHandler(void (*handler)(const QString &link));

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  bool event(QEvent *e) override;

 private:
  void Guard(QObject *child);

  std::unique_ptr<QTemporaryFile> bigPage_;
};

}  // namespace server
