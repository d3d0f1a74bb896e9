// Entry point of the main program: creates the application and its main window.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
  QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Brivel"));
  window.setWindowTitle(QStringLiteral("Brivel"));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
