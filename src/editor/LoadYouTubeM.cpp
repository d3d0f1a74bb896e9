// The help-video topics of the question list's video mode: their titles in the interface
// language and the addresses of their videos, which come from the settings store.
#include "editor/LoadYouTubeM.h"

#include "app/LinkTargets.h"
#include "app/ModelScreens.h"
#include "app/ShellState.h"
#include "platform/SettingsStore.h"

namespace LoadYouTubeM {

namespace {
// Position of the screen-scale title in both lists of LoadYouTube, counted from 0; it has to
// change if the titles are reordered.
constexpr int kSharedTopic = 7;

bool IsWebAddress(const QString &t) {
  return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}
}  // namespace

// A title's position is the topic index that LinkKey turns into a settings key, so both lists need
// kTopics entries in the same order.
QStringList LoadYouTube() {
  if (Shell().NmJazik == 0)
    return {QStringLiteral("Настройка программы"),
            QStringLiteral("Создать учебный тест"),
            QStringLiteral("Создать сборник учебных вопросов"),
            QStringLiteral("Создать психологический тест (набор баллов)"),
            QStringLiteral("Создать психологический тест (набор букв)"),
            QStringLiteral("Прохождение теста"),
            QStringLiteral("Создать таблицу результатов"),
            QStringLiteral("Установка масштаба экрана \"Windows\""),
            QStringLiteral("Кодировать текст в азбуку Морзе или в семафорную азбуку")};
  return {QStringLiteral("Setting Up"),
          QStringLiteral("Create training test"),
          QStringLiteral("Create a collection of educational issues"),
          QStringLiteral("Create a psychological test (set points)"),
          QStringLiteral("Create a psychological test (a set of letters)"),
          QStringLiteral("Passing the test"),
          QStringLiteral("Create a table of results"),
          QStringLiteral("Setting the scale screen \"Windows\""),
          QStringLiteral("Encode text into Morse code or into semaphore code")};
}

QString LinkKey(int index) {
  if (index < 0 || index >= kTopics) return QString();
  if (index == kSharedTopic) return QStringLiteral("Video7");
  // Index 3 gives "Video3Ru" when NmJazik is 0 and "Video3En" for any other value.
  return QStringLiteral("Video%1%2").arg(index).arg(Shell().NmJazik == 0 ? QStringLiteral("Ru") : QStringLiteral("En"));
}

QString Link(int index) {
  const QString key = LinkKey(index);
  if (key.isEmpty()) return QString();
  // Trimming comes before the address test, because a leading space would make the prefix
  // comparison fail.
  const QString link = SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("YouTube"), key).trimmed();
  return IsWebAddress(link) ? link : QString();
}

void OpenYouTube(int index) {
  // The index is checked through LinkKey, since an empty Link can also mean a valid topic without
  // an address, which must still open the help index.
  if (LinkKey(index).isEmpty()) return;
  // A topic without a video address opens the local help index.
  const QString link = Link(index);
  Port<LinkTargets>::Get().OpenOutside(link.isEmpty() ? HelpIndexPath() : link);
  Port<ModelScreens>::Get().Yield();
}

}  // namespace LoadYouTubeM
