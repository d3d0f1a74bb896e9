// The language switch: texts of both tables, the page-button rules, the answer letters of
// the run's questions, the stored choice, the page refresh, the menus' widths, and Qt's
// own texts and the locale's sizes, dates and type names in the standard dialogs.
#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "RecordingTargets.h"
#include "TestSupport.h"
#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/LanguageWindows.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "platform/FileDialogs.h"
#include "platform/QtTexts.h"
#include "platform/SettingsStore.h"
#include "shell/NewJazykM.h"

namespace {

// Runs the language switch NewJazykM::NewJazyk with 0 for Russian and 1 for English, and compares
// what it leaves in the shared state with literal expected values. The tables, menu records, run
// and engine fields are reached through accessors such as Txt(), Shell() and TheTest(), so a
// reference taken before a switch shows the new texts after it. Inputs such as the style path, the
// program mode or the current page must be set before the switch that uses them. The later tests
// open the program's real file dialog, where a timer callback reads the widgets while the call
// that opened it is still blocked.
struct TextCase {
  // Points into the live table instead of holding a copy, so one list of cases can be read again
  // after each switch.
  const QString *field;
  const char16_t *ru;
  const char16_t *en;
};

// Measures 10 pixels a character and records what the switch asks of the windows.
class FakeWindows : public LanguageWindows {
 public:
  FakeWindows() { Port<LanguageWindows>::Install(this); }
  // Puts null in the port, not whatever was installed before, so two of these must not overlap in
  // one test.
  ~FakeWindows() override { Port<LanguageWindows>::Install(nullptr); }
  // Takes a table text at the moment of the call, which shows whether the tables were already
  // switched when the windows were told.
  void ApplyMainWindowTexts() override { applied.append(Txt().frmForma.lblNmWpr); }
  void NewCaption(const QString &title) override { captions.append(title); }
  void LayoutEditorLabels() override { ++layouts; }
  void PaintHelpToolButton(int lang) override { toolButtons.append(lang); }
  // A width that depends on the length alone keeps the expected menu positions free of fonts: a
  // caption of 24 characters measures 240.
  int ListTextWidth(const QString &text) override { return 10 * static_cast<int>(text.size()); }
  QStringList applied, captions;
  QList<int> toolButtons;
  int layouts = 0;
};

class HiddenView : public PageView {
 public:
  // Gives the switch a view that is registered but not on screen.
  bool IsVisible() const override { return false; }
};

}  // namespace

TEST(LanguageTables, TextsOfBothLanguages) {
  const LanguageTexts &t = Txt();
  const auto &menu = Shell().MenuBar;
  // The addresses are taken before the first switch, so the switch has to assign into these
  // strings in place; replacing the tables or resizing the captions would leave the pointers
  // dangling.
  const TextCase cases[] = {
      {&t.NameProgi, u"Бривель", u"Brivel"},
      {&t.TxtIz, u" из", u" from"},
      {&t.TxtBezOtveta, u"; Без ответа", u"; Without the answer"},
      {&t.TxtOstalosVypolnit, u"; Осталось выполнить", u"; It is necessary to execute"},
      {&t.TxtChastichno, u"; частично:", u"; partially:"},
      {&t.TxtBezReshotki, u"Загрузить вопросы без «#»", u"Upload questions without «#»."},
      {&t.TxtTestNeGotov, u"Тест не готов. Нажмите в меню пункт «Изменить»",
       u"Test is not ready. Press in the menu item «Change»"},
      {&t.TxtSostavitelTesta, u"Составитель теста:", u"Compiled by the test"},
      {&t.BukvyOtvetov, u"абвгдежзик", u"abcdefghij"},
      {&t.TxtTypTesta[3], u"Психологический тест (набор букв)", u"Psychological test (a set letters)"},
      {&t.TxtTypShkoly[1], u"ПТУ", u"Vocational school"},
      {&t.TxtTypVoprosa[5], u"Удалено вопросов:", u"Deleted items:"},
      {&t.TxtOcenkaOtveta[2], u"Не ошибается тот, кто ни чего не делает", u"Do not mistake the one who either do not do."},
      {&t.TxtIndexSluchainosti, u"Индекс случайности", u"The index of randomness"},
      {&t.frmForma.lblHelp, u"[?] Дополнительная информация", u"[?] Additional information"},
      {&t.frmForma.picTimer, u"Время", u"Time"},
      {&t.frmForma.usrVyborVoprosa, u"Выбор вопроса", u"Selection question"},
      {&t.frmForma.picToolK[10], u"Группа «Вконтакте»", u"Group on Facebook"},
      {&t.frmForma.usrMenu[2], u"Правка", u"Edit"},
      {&menu[0].Caption[4], u"Сохранить как...", u"Save as..."},
      {&menu[8].Caption[5], u"Сохранить как...", u"Save as ..."},
      {&menu[3].Caption[4], u"Русский язык", u"Русский язык"},
      {&menu[3].Caption[7], u"Размер шрифта №1", u"Font size №1"},
      {&menu[9].Caption[4], u"Размер шрифта №5", u"Font size №5"},
      {&menu[1].Caption[15], u"Показать весь тест", u"To show all the test"},
      {&menu[5].Caption[9], u"Просмотр результата", u"View result"},
  };
  // The second pass starts from Russian tables, so a text the switch forgot to set would still be
  // Russian and fail. "Русский язык" is expected in both passes.
  for (int lang : {0, 1}) {
    NewJazykM::NewJazyk(lang);
    EXPECT_EQ(Shell().NmJazik, lang);
    EXPECT_EQ(Shell().KodJazika, lang ? QStringLiteral("En") : QStringLiteral("Ru"));
    for (const TextCase &c : cases) EXPECT_EQ(*c.field, QString::fromUtf16(lang ? c.en : c.ru));
    // Separators stay empty.
    EXPECT_TRUE(menu[0].Caption[5].isEmpty());
    EXPECT_TRUE(menu[9].Caption[7].isEmpty());
  }
}

TEST(LanguageTables, PageButtonRules) {
  // Set ahead of the switch, because the rules built during it contain this path.
  Shell().StylePath = QStringLiteral("/p/Help/Style/");
  // The path already begins with a slash, hence three slashes after "file:".
  const QString p = QStringLiteral("file:///p/Help/Style/");
  // Builds the expected rule for one button. For "Nazad", "Ru" and 100 the picture is
  // Ru_Nazad1.png under the style path and the width 100px; the height and border are the same for
  // all five buttons built this way. The leading space belongs to the text compared.
  auto rule = [&](const char *name, const QString &code, int w) {
    const QString n = QLatin1String(name);
    return QStringLiteral(" .") + n + QStringLiteral("{background-image:url(") + p + code + QStringLiteral("_") + n +
           QStringLiteral("1.png); padding:0px; width:") + QString::number(w) +
           QStringLiteral("px; height:48px; border:solid 3px white;}");
  };
  // The picture name has no language code, so the same rule is expected after both switches.
  const QString klava = QStringLiteral(" .Klava{background-image:url(") + p +
                        QStringLiteral("Klava1.png); padding:0px; width:57px; height:34px; border:solid 3px white;}");
  const LanguageTexts &t = Txt();
  NewJazykM::NewJazyk(0);
  // The widths belong to the language as well as to the button: Nazad is 100 wide in Russian and
  // 84 in English.
  EXPECT_EQ(t.CssNazad, rule("Nazad", QStringLiteral("Ru"), 100));
  EXPECT_EQ(t.CssDalee, rule("Dalee", QStringLiteral("Ru"), 124));
  EXPECT_EQ(t.CssPrinatOtvet, rule("PrinatOtvet", QStringLiteral("Ru"), 218));
  EXPECT_EQ(t.CssPodskazka, rule("Podskazka", QStringLiteral("Ru"), 161));
  EXPECT_EQ(t.CssSbros, rule("Sbros", QStringLiteral("Ru"), 100));
  EXPECT_EQ(t.CssKlava, klava);
  NewJazykM::NewJazyk(1);
  EXPECT_EQ(t.CssNazad, rule("Nazad", QStringLiteral("En"), 84));
  EXPECT_EQ(t.CssDalee, rule("Dalee", QStringLiteral("En"), 80));
  EXPECT_EQ(t.CssPrinatOtvet, rule("PrinatOtvet", QStringLiteral("En"), 246));
  EXPECT_EQ(t.CssPodskazka, rule("Podskazka", QStringLiteral("En"), 82));
  EXPECT_EQ(t.CssSbros, rule("Sbros", QStringLiteral("En"), 90));
  EXPECT_EQ(t.CssKlava, klava);
}

TEST(LanguageTables, SwitchReletersOrderingAndMatchingAnswersOfTheRun) {
  NewJazykM::NewJazyk(0);
  OpenTest &test = TheTest();
  test.KolVoprosov = 3;
  // Questions count from 1, so three of them take four slots; the size check after the switch
  // relies on this.
  test.ResizeQuestions(3);
  clsTest &ordering = test.Vopros(1);
  ordering.PerestanovkaOtvetov = 1;
  ordering.AlfavitOtveta = QStringLiteral("абвгдежзик");
  ordering.TextovyjOtvet = QStringLiteral("вба");
  // The last letter is not in the question's alphabet, so it has no counterpart and must come
  // through unchanged: "вбах" becomes "cbaх".
  ordering.OtvetUchenika = QStringLiteral("вбах");
  clsTest &matching = test.Vopros(2);
  matching.PerestanovkaOtvetov = 2;
  // Letters change by their position in the alphabet while digits stay: "1б2а3в" becomes "1b2a3c".
  matching.AlfavitOtveta = QStringLiteral("абвгдежзик0123456789");
  matching.TextovyjOtvet = QStringLiteral("1б2а3в");
  // PerestanovkaOtvetov is not set here, unlike the two questions above, and the answer text must
  // keep its Russian letters.
  clsTest &choice = test.Vopros(3);
  choice.TextovyjOtvet = QStringLiteral("абв");
  // A count left from a longer earlier test.
  Engine().KolZadannyh = 7;

  NewJazykM::NewJazyk(1);
  EXPECT_EQ(test.Vopros(1).TextovyjOtvet, QStringLiteral("cba"));
  EXPECT_EQ(test.Vopros(1).OtvetUchenika, QStringLiteral("cbaх"));
  EXPECT_EQ(test.Vopros(1).AlfavitOtveta, QStringLiteral("abcdefghij"));
  EXPECT_EQ(test.Vopros(2).TextovyjOtvet, QStringLiteral("1b2a3c"));
  EXPECT_EQ(test.Vopros(2).AlfavitOtveta, QStringLiteral("abcdefghij0123456789"));
  EXPECT_EQ(test.Vopros(3).TextovyjOtvet, QStringLiteral("абв"));
  // The stale count of 7 must not make the switch touch or add questions beyond the three that
  // exist.
  EXPECT_EQ(test.Voprosy.size(), 4u);

  // Switching back has to restore the first letters, so the exchange must lose nothing in either
  // direction.
  NewJazykM::NewJazyk(0);
  EXPECT_EQ(test.Vopros(1).TextovyjOtvet, QStringLiteral("вба"));
  EXPECT_EQ(test.Vopros(2).TextovyjOtvet, QStringLiteral("1б2а3в"));
}

TEST(LanguageTables, SwitchStoresTheChoiceAndTellsTheWindows) {
  FakeWindows windows;
  // The caption ends with a separator because the switch appends the program's name in the new
  // language, giving "Тест - [a.brv] - Brivel".
  TheTest().CaptionTest = QStringLiteral("Тест - [a.brv] - ");
  // In mode 2 the switch lays out the editor labels once; in mode 3, set further down, the count
  // must stay at 1.
  Engine().RegimProgi = 2;
  NewJazykM::NewJazyk(1);
  // The choice is stored as text, so it is compared with the string "1" and not the number.
  EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NmJazik")),
            QStringLiteral("1"));
  EXPECT_EQ(windows.applied, QStringList{QStringLiteral("Question №")});
  EXPECT_EQ(windows.captions, QStringList{QStringLiteral("Тест - [a.brv] - Brivel")});
  EXPECT_EQ(windows.toolButtons, QList<int>{1});
  EXPECT_EQ(windows.layouts, 1);
  Engine().RegimProgi = 3;
  NewJazykM::NewJazyk(0);
  EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NmJazik")),
            QStringLiteral("0"));
  EXPECT_EQ(windows.layouts, 1);
}

TEST(LanguageTables, MenusGetWidthsMarksAndCopiedRecords) {
  FakeWindows windows;
  auto &menu = Shell().MenuBar;
  // Index of the last item in each menu, not the number of items: menus 5 and 6 end at 11 and 15,
  // where Exit is expected below.
  const int last[kMenuCount] = {15, 19, 8, 11, 3, 11, 15, 4, 9, 8};
  for (int r = 0; r < kMenuCount; ++r) menu[static_cast<size_t>(r)].LastIndex = last[r];
  // With the fake's widths the File menu's hotkeys start at 24 * 10 + 35 = 275 in Russian and 32 *
  // 10 + 35 = 355 in English. Settings adds no 35 and gives 160 and 120.
  for (int lang : {0, 1}) {
    NewJazykM::NewJazyk(lang);
    // Widest File item: "Сборник учебных вопросов" (24) / "Collection of educational issues" (32).
    EXPECT_EQ(menu[0].HotKeyLeft, (lang ? 32 : 24) * 10 + 35);
    // Settings shows no hotkeys: "Размер шрифта №1" (16) / "Русский язык" (12).
    EXPECT_EQ(menu[3].HotKeyLeft, (lang ? 12 : 16) * 10);
    // The mark moves between items 4 and 5 with the language; both are checked, so a mark left on
    // the old item fails too.
    EXPECT_EQ(menu[3].Icon[4], lang ? 0 : 1);
    EXPECT_EQ(menu[3].Icon[5], lang ? 1 : 0);
    EXPECT_EQ(menu[5].HotKeyLeft, menu[2].HotKeyLeft);
    EXPECT_EQ(menu[6].HotKeyLeft, menu[2].HotKeyLeft);
    const QString exit = lang ? QStringLiteral("Exit") : QStringLiteral("Выход");
    EXPECT_EQ(menu[5].Caption[11], exit);
    EXPECT_EQ(menu[6].Caption[15], exit);
    // Menu 6 is put together from two others: items 0 to 4 come from menu 7, 6 to 13 from items 0
    // to 7 of menu 2, and 15 is Exit, with empty separators at 5 and 14. Menu 5 takes the same
    // eight items at their own indexes.
    for (int i = 0; i <= 7; ++i) {
      EXPECT_EQ(menu[5].Caption[static_cast<size_t>(i)], menu[2].Caption[static_cast<size_t>(i)]);
      EXPECT_EQ(menu[6].Caption[static_cast<size_t>(6 + i)], menu[2].Caption[static_cast<size_t>(i)]);
    }
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(menu[6].Caption[static_cast<size_t>(i)], menu[7].Caption[static_cast<size_t>(i)]);
    EXPECT_TRUE(menu[5].Caption[8].isEmpty() && menu[5].Caption[10].isEmpty());
    EXPECT_TRUE(menu[6].Caption[5].isEmpty() && menu[6].Caption[14].isEmpty());
  }
}

TEST(LanguageTables, SwitchRebuildsOnlyAPageOnScreenInAVisibleView) {
  RecordingTargets targets;
  // With page 0 there is nothing to rebuild, so the switch must make no call on the targets.
  Engine().TekStranica = 0;
  NewJazykM::NewJazyk(1);
  EXPECT_TRUE(targets.calls.isEmpty());
  Engine().TekStranica = 2;
  NewJazykM::NewJazyk(0);
  EXPECT_EQ(targets.calls, QStringList{QStringLiteral("ShowVopros")});
  HiddenView hidden;
  PageViews::Set(QString(), &hidden);
  NewJazykM::NewJazyk(1);
  // Taken out before the local view goes out of scope, so the registry keeps no pointer to a dead
  // object.
  PageViews::Set(QString(), nullptr);
  // Still the one call from the switch before: the hidden view had page 2 current but got no
  // rebuild.
  EXPECT_EQ(targets.calls.size(), 1);
}

namespace {
// What the program's standard dialog shows: its title, its buttons and labels, and for
// each name in its folder the size, type and date columns of the detailed view.
struct DialogTexts {
  QString title;
  QStringList buttons, labels;
  // Keyed by the shown name; the cells are size, type and date at indexes 0, 1 and 2.
  QMap<QString, QStringList> rows;
};

// The rows of the dialog's file list once the model has read every entry's details.
QMap<QString, QStringList> DialogRows(QFileDialog &dialog, const QString &folder, int expected) {
  QMap<QString, QStringList> rows;
  QAbstractProxyModel *view = dialog.proxyModel();
  // The file model sits behind the dialog's proxy. Without a proxy or with another source model
  // the result is empty, which the caller's row count check reports.
  auto *files = view ? qobject_cast<QFileSystemModel *>(view->sourceModel()) : nullptr;
  if (!files) return rows;
  // Polls for at most 200 * 50 ms, about ten seconds, and stops as soon as enough rows are
  // complete. The wait runs the event loop, which the model needs to deliver details gathered in
  // the background.
  for (int attempt = 0; attempt < 200 && rows.size() < expected; ++attempt) {
    QTest::qWait(50);
    rows.clear();
    // Looked up again on each pass, since a model index should not be kept while the event loop
    // may change the model.
    const QModelIndex root = view->mapFromSource(files->index(folder));
    for (int r = 0; r < view->rowCount(root); ++r) {
      QStringList cells;
      for (int c = 1; c <= 3; ++c) cells << view->index(r, c, root).data().toString();
      // An entry whose type is still empty has not been read yet; leaving it out keeps the count
      // below the expected number, so the loop tries again.
      if (!cells[1].isEmpty()) rows.insert(view->index(r, 0, root).data().toString(), cells);
    }
  }
  return rows;
}

DialogTexts ShowDialog(bool save, const QString &folder, const QString &picture, int files = 0) {
  DialogTexts seen;
  // Must be queued before Run, which blocks in the dialog's own loop; that loop fires the
  // callback. The captured references stay valid because this function is still waiting there.
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen.title = dialog->windowTitle();
    for (const QAbstractButton *b : dialog->findChildren<QDialogButtonBox *>().value(0)->buttons()) seen.buttons << b->text();
    for (const QLabel *l : dialog->findChildren<QLabel *>())
      if (l->isVisible() && !l->text().isEmpty()) seen.labels << l->text();
    if (files > 0) {
      // The last filter is the one for all files; under the first, *.brv, a .txt file would not be
      // listed.
      dialog->selectNameFilter(dialog->nameFilters().last());
      // The button is found by the object name Qt gives it inside its dialog. The detailed view is
      // what shows the size, type and date columns.
      if (auto *details = dialog->findChild<QAbstractButton *>(QStringLiteral("detailModeButton"))) details->click();
      seen.rows = DialogRows(*dialog, folder, files);
    }
    if (!picture.isEmpty()) dialog->grab().save(picture);
    // Cancels the dialog, which lets Run return; a cancelled dialog is expected to give an empty
    // path.
    dialog->reject();
  });
  EXPECT_EQ(FileDialogs::Run(save, folder + QStringLiteral("/Тест.brv"),
                             FileDialogs::QtFilter(QStringLiteral("Тест (*.brv)") + QChar(0) + QStringLiteral("*.brv") +
                                                   QChar(0) + QStringLiteral("Все файлы") + QChar(0) + QStringLiteral("*.*"))),
            QString());
  return seen;
}

// Leaves the file count at 0, so the list is not read and rows stays empty.
DialogTexts ShowSaveDialog(const QString &folder, const QString &picture) { return ShowDialog(true, folder, picture); }

bool HasCyrillic(const QString &s) {
  // One character from the Cyrillic block U+0400 to U+04FF is enough; "№" lies outside it and does
  // not count.
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}
}  // namespace

TEST(LanguageSwitch, TheStandardDialogsFollowTheInterfaceLanguageBothWays) {
  FakeWindows windows;
  QTemporaryDir folder;
  NewJazykM::NewJazyk(0);
  const DialogTexts ru = ShowSaveDialog(folder.path(), ScreenshotPath(QStringLiteral("save-as-ru.png")));
  EXPECT_EQ(ru.title, QStringLiteral("Сохранить как"));
  EXPECT_TRUE(ru.buttons.contains(QStringLiteral("Отмена"))) << ru.buttons.join(u'|').toStdString();
  EXPECT_EQ(ru.buttons.size(), 2);
  // Checks all the collected texts, so a single button or label left in English is enough to fail.
  for (const QString &text : ru.buttons + ru.labels) EXPECT_TRUE(HasCyrillic(text)) << text.toStdString();
  EXPECT_GE(ru.labels.size(), 3) << "look in, file name, files of type";

  NewJazykM::NewJazyk(1);
  const DialogTexts en = ShowSaveDialog(folder.path(), ScreenshotPath(QStringLiteral("save-as-en.png")));
  EXPECT_EQ(en.title, QStringLiteral("Save As"));
  EXPECT_TRUE(en.buttons.contains(QStringLiteral("Cancel"))) << en.buttons.join(u'|').toStdString();
  // The Russian file name and filter texts passed to the dialog do not disturb this, as they stand
  // in an edit box and a combo box, not in labels.
  for (const QString &text : en.buttons + en.labels) EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();

  NewJazykM::NewJazyk(0);
  // A third dialog after English catches a translation that stays installed once it has been used.
  EXPECT_EQ(ShowSaveDialog(folder.path(), QString()).title, QStringLiteral("Сохранить как")) << "and back";
}

// The sizes, dates and type names of the file list follow the interface language, at
// start and at every switch, whatever the machine's own locale.
TEST(LanguageSwitch, TheOpenDialogsSizesDatesAndTypesFollowTheInterfaceLanguage) {
  FakeWindows windows;
  QTemporaryDir folder;
  const QString notes = folder.filePath(QStringLiteral("Заметки.txt"));
  // 491 bytes is under a kilobyte, so the size appears as a whole number with its unit word and no
  // rounding.
  ASSERT_TRUE(WriteBytes(notes, QByteArray(491, 'a')));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Тесты")));
  const QDateTime changed(QDate(2026, 3, 5), QTime(14, 7));
  QFile file(notes);
  // The time can be set only on an open file. A set date makes the expected column text
  // independent of when the test runs.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(changed, QFileDevice::FileModificationTime));
  file.close();
  const struct {
    int lang;
    // The Russian date is a literal, but the English one is computed with LocaleFor, because its
    // format follows the machine's country when the machine speaks English. The third case repeats
    // the first to cover the way back.
    QString size, folderType, date;
  } cases[] = {
      {0, QStringLiteral("491 байт"), QStringLiteral("Папка"), QStringLiteral("05.03.2026 14:07")},
      {1, QStringLiteral("491 bytes"), QStringLiteral("Folder"),
       QtTexts::LocaleFor(1, QLocale::system()).toString(changed, QLocale::ShortFormat)},
      {0, QStringLiteral("491 байт"), QStringLiteral("Папка"), QStringLiteral("05.03.2026 14:07")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.lang);
    NewJazykM::NewJazyk(c.lang);
    const DialogTexts seen =
        ShowDialog(false, folder.path(), c.lang == 0 ? ScreenshotPath(QStringLiteral("open-details-ru.png")) : QString(), 2);
    // Stops here if a row is missing, because value() would then return an empty list and the
    // indexing below would run past its end.
    ASSERT_EQ(seen.rows.size(), 2) << "the folder and the file";
    const QStringList text = seen.rows.value(QStringLiteral("Заметки.txt"));
    const QStringList sub = seen.rows.value(QStringLiteral("Тесты"));
    ASSERT_EQ(text.size(), 3);
    ASSERT_EQ(sub.size(), 3);
    EXPECT_EQ(text[0], c.size);
    EXPECT_EQ(text[2], c.date);
    EXPECT_EQ(sub[1], c.folderType);
    // The wording of the type is left open; what matters is that it has Cyrillic letters in
    // Russian and none in English.
    EXPECT_EQ(HasCyrillic(text[1]), c.lang == 0) << "the file's type: " << text[1].toStdString();
  }
}

TEST(LanguageSwitch, TheLocaleOfALanguageKeepsTheMachinesCountryWhenItSpeaksIt) {
  // The country is kept when the machine's language is the interface's own: Russian in Kazakhstan
  // gives ru_KZ for 0 but en_US for 1. Otherwise the result falls back to ru_RU or en_US, as with
  // the C locale, which speaks neither.
  const struct {
    int lang;
    QLocale system;
    QString name;
  } cases[] = {
      {0, QLocale(QLocale::C), QStringLiteral("ru_RU")},
      {1, QLocale(QLocale::C), QStringLiteral("en_US")},
      {0, QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("ru_RU")},
      {1, QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("en_GB")},
      {0, QLocale(QLocale::Russian, QLocale::Kazakhstan), QStringLiteral("ru_KZ")},
      {1, QLocale(QLocale::Russian, QLocale::Kazakhstan), QStringLiteral("en_US")},
      {1, QLocale(QLocale::German, QLocale::Germany), QStringLiteral("en_US")},
  };
  // The system locale is passed in, so the outcome does not depend on the machine running the
  // test.
  for (const auto &c : cases) EXPECT_EQ(QtTexts::LocaleFor(c.lang, c.system).name(), c.name) << c.system.name().toStdString();
}
