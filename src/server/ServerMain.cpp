// Entry point of the results server.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Server"));
  window.setWindowTitle(QStringLiteral("Server"));
  window.show();
  return app.exec();
}
