// The yardstick of the start-up benchmark: a plain window with one web view that loads
// one page and writes the time of the finished load to a file, as the program does.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char *argv[]) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QString trace = QString::fromLocal8Bit(argv[2]);
  QWebEngineView view;
  QObject::connect(&view, &QWebEngineView::loadFinished, [&trace](bool ok) {
    QFile f(trace);
    if (f.open(QIODevice::Append)) f.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + (ok ? " 1\n" : " 0\n"));
  });
  view.resize(1020, 762);
  view.show();
  view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  return app.exec();
}
