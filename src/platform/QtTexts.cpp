// Qt's own texts and the program's locale in the interface language: Qt's Russian
// translations installed into the application while Russian is chosen, none for English.
#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace QtTexts {

namespace {
std::unique_ptr<QTranslator> g_russian;
bool g_installed = false;

bool UseRussianTexts(bool on) {
  if (!on) {
    if (g_installed) QCoreApplication::removeTranslator(g_russian.get());
    g_installed = false;
    return true;
  }
  if (!g_russian) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    g_russian = std::move(translator);
    // The translator outlives the application's last use of it.
    qAddPostRoutine([] {
      if (g_installed) QCoreApplication::removeTranslator(g_russian.get());
      g_installed = false;
      g_russian.reset();
    });
  }
  if (!g_installed) g_installed = QCoreApplication::installTranslator(g_russian.get());
  return true;
}
}  // namespace

QLocale LocaleFor(int nmJazik, const QLocale &system) {
  const QLocale::Language language = nmJazik == 1 ? QLocale::English : QLocale::Russian;
  return system.language() == language ? system : QLocale(language);
}

bool Use(int nmJazik) {
  const QLocale locale = LocaleFor(nmJazik, QLocale::system());
  if (QLocale() != locale) {
    QLocale::setDefault(locale);
    // The open windows take the new locale as well.
    if (QCoreApplication *app = QCoreApplication::instance()) {
      QEvent changed(QEvent::LocaleChange);
      QCoreApplication::sendEvent(app, &changed);
    }
  }
  return UseRussianTexts(nmJazik != 1);
}

}  // namespace QtTexts
