// Qt's own texts in the interface language: Qt's Russian translations installed into the
// application while Russian is chosen, none for English.
#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace QtTexts {

namespace {
std::unique_ptr<QTranslator> g_russian;
bool g_installed = false;
}

bool Use(int nmJazik) {
  if (nmJazik == 1) {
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

}  // namespace QtTexts
