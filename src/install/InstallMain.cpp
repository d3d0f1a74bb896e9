// Entry point of the installer.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Install"));
  window.setWindowTitle(QStringLiteral("Install"));
  window.show();
  return app.exec();
}
