// The permissions of what the program writes, through the commands a teacher uses: a
// file written in place of another keeps that file's permission bits whatever the umask,
// the copy kept beside a damaged class file takes its original's, and a new file takes
// the user's default.
#include <QDir>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "FileModes.h"
#include "ProgramMenus.h"
#include "RecordingOpener.h"
#include "RecordingWindows.h"
#include "ResultsLayouts.h"
#include "TestSupport.h"
#include "WorkbookCells.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "app/ShowMsgBoxM.h"
#include "common/ResultsFile.h"
#include "model/OpenTestM.h"
#include "model/ReplaceParamsM.h"
#include "model/SaveOptM.h"
#include "model/SaveTestDialogM.h"
#include "platform/AtomicFile.h"
#include "platform/SettingsStore.h"
#include "results/AutoSaveRezM.h"
#include "results/frmRezultat.h"
#include "shell/MyMenuPressM.h"
#include "shell/SaveFileUrlm.h"
#include "shell/SkinImages.h"

namespace {

// A class file of three pupils that opens without a password.
ResultsFileContent ClassFile() {
  ResultsFileContent c;
  c.RezNameTest = QStringLiteral("Физика");
  c.Rows = ManyResultRows(3);
  return c;
}

// One writer: `prepare` leaves a file that the writer writes over at the path it returns
// (and the program ready to write it); `write` writes it as the teacher has it written,
// after the question whether to replace the file when `asks`.
struct Writer {
  const char *what;
  std::function<QString()> prepare;
  std::function<void(const QString &path)> write;
  bool asks = false;
};

class WrittenModes : public ::testing::Test {
 protected:
  void SetUp() override {
    LaguageRuM::LaguageRu();
    Shell().AppPath = dir.Path();
    Shell().DialogFolder = dir.Path();
    Shell().StylePath = dir.Path() + QStringLiteral("Help/Style/");
    ProgramMenus::AfterStartUp();
  }

  // File > Open result through the file browser, which chooses `path`: the real viewer.
  frmRezultat *OpenInTheViewer(const QString &path) {
    windows.onFileBrowser = [path] {
      Results().NameFileRez = path;
      Shell().FormMode = 0;
    };
    MyMenuPressM::MyMenuPress(0, 7);
    EXPECT_NE(frmRezultat::Current(), nullptr) << path.toStdString();
    return frmRezultat::Current();
  }

  // The class file `name` written by the program and open in the viewer.
  QString OpenClassFile(const QString &name) {
    QString path = dir.File(name);
    EXPECT_EQ(ResultsFile::Write(path, ClassFile()), 0);
    OpenInTheViewer(path);
    return path;
  }

  static void CloseTheViewer() {
    if (frmRezultat *viewer = frmRezultat::Current()) viewer->RequestClose();
  }

  // A command of the viewer's menu that asks where to write and whether to replace.
  void ViewerCommandTo(int item, const QString &path) {
    windows.dialogPaths = {path};
    windows.answers = {6};
    MyMenuPressM::MyMenuPress(8, item);
    CloseTheViewer();
  }

  // The file `path` holding "old"; its path.
  static QString Old(const QString &path) {
    EXPECT_TRUE(WriteBytes(path, "old"));
    return path;
  }

  QStringList KeptBeside(const QString &path) const {
    return QDir(dir.Path()).entryList({QFileInfo(path).fileName() + QStringLiteral(".damaged-*")}, QDir::Files | QDir::Hidden);
  }

  RecordingWindows windows{RecordingWindows::Dialogs::Real};
  RecordingOpener opener;
  TempFolder dir;
};

}  // namespace

TEST_F(WrittenModes, EveryFileWrittenInPlaceOfAnotherKeepsItsPermissionsWhateverTheUmask) {
  QString settings =
      QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brivel"), QStringLiteral("Brivel")).fileName();
  int stored = 0;
  const QList<Writer> writers = {
      {"a class file, the viewer's Save", [&] { return OpenClassFile(QStringLiteral("7а.rez")); },
       [](const QString &) {
         QTest::keyClick(frmRezultat::Current(), Qt::Key_S, Qt::ControlModifier);
         CloseTheViewer();
       }},
      {"a test file, the editor's Save",
       [&] {
         QString path = dir.File(QStringLiteral("class.brv"));
         EXPECT_EQ(ClassTests::Save(ClassTests::Mixed(), path), 0);
         EXPECT_EQ(OpenTestM::OpenTest(path), 0);
         return path;
       },
       // File > Save and Ctrl+S of the editor.
       [](const QString &) { SaveTestDialogM::Save(); }},
      {"a test file whose parameters are replaced",
       [&] {
         QString path = dir.File(QStringLiteral("member.brv"));
         EXPECT_EQ(ClassTests::Save(ClassTests::Mixed(), path), 0);
         return path;
       },
       [](const QString &path) { EXPECT_EQ(ReplaceParamsM::ReplaceParamsInFile(path), ReplaceParamsM::kRewritten); }},
      {"an options file, Options > Save", [&] { return Old(dir.File(QStringLiteral("klass.opt"))); },
       [&](const QString &path) {
         windows.dialogPaths = {path};
         MyMenuPressM::MyMenuPress(3, 2);
       }},
      {"the grade comments beside the options", [&] { return Old(dir.File(QStringLiteral("Install/Brivel.ini"))); },
       [](const QString &) { SaveOptM::SaveOpt(Model().BezOtveta); }},
      {"the settings store",
       [&] {
         SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NameShkoly"),
                                    QStringLiteral("old"));
         return settings;
       },
       [&](const QString &) {
         SettingsStore::SaveSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NameShkoly"),
                                    QStringLiteral("Школа №%1").arg(++stored));
       }},
      {"the viewer's page exported to HTML",
       [&] {
         OpenClassFile(QStringLiteral("7б.rez"));
         return Old(dir.File(QStringLiteral("table.html")));
       },
       [&](const QString &path) { ViewerCommandTo(6, path); }, true},
      {"the class exported to a workbook",
       [&] {
         OpenClassFile(QStringLiteral("7в.rez"));
         return Old(dir.File(QStringLiteral("table.xlsx")));
       },
       [&](const QString &path) { ViewerCommandTo(7, path); }, true},
      {"a help page for a web address", [&] { return Old(dir.File(QStringLiteral("Help/0.html"))); },
       [](const QString &path) { EXPECT_EQ(SaveFileUrlm::SaveFileUrl(QStringLiteral("https://example.org/")), path); }},
      {"the record of the skin's pictures", [&] { return Old(SkinCacheFile::Path(Shell().StylePath)); },
       [](const QString &) { EXPECT_TRUE(SkinCacheFile::Write(Shell().StylePath, {})); }},
      {"a picture of the skin, drawn anew", [&] { return Old(Shell().StylePath + SkinImages::Names().constFirst()); },
       [](const QString &) {
         QStringList written;
         EXPECT_TRUE(SkinImages::WriteAll(Shell().StylePath, &written));
       }},
  };
  // Loose: a writer that created its file afresh would give it to everyone.
  const FileModes::ScopedUmask loose(0);
  for (const Writer &w : writers) {
    for (const int mode : {0600, 0640, 0664}) {
      SCOPED_TRACE(std::string(w.what) + ", " + FileModes::Text(mode));
      windows.messages.clear();
      const QString path = w.prepare();
      ASSERT_TRUE(FileModes::Set(path, mode));
      const quint64 before = FileModes::Inode(path);
      w.write(path);
      ASSERT_EQ(windows.messages.size(), w.asks ? 1 : 0) << windows.messages.value(0).text.toStdString();
      if (w.asks) {
        EXPECT_EQ(windows.messages[0].text, ShowMsgBoxM::KeyedText(QStringLiteral("FileEstZam"), path));
      }
      EXPECT_NE(FileModes::Inode(path), before) << "the file was written anew";
      EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(mode));
    }
  }
  EXPECT_FALSE(
      SettingsStore::GetSetting(QStringLiteral("Brivel"), QStringLiteral("INI"), QStringLiteral("NameShkoly")).isEmpty());
  EXPECT_FALSE(ReadWorkbook(dir.File(QStringLiteral("table.xlsx"))).isEmpty()) << "the workbook holds the class";
}

TEST_F(WrittenModes, TheCopyKeptBesideADamagedClassFileTakesItsOriginalsPermissions) {
  const QString path = dir.File(QStringLiteral("7а.rez"));
  ASSERT_EQ(ResultsFile::Write(path, ClassFile()), 0);
  QList<QByteArray> lines = TextFile::Lines(ReadBytes(path));
  // The second pupil's row line lost.
  lines.removeAt(11);
  const QByteArray damaged = lines.join("\r\n") + "\r\n";
  for (const int umask : {0, 077}) {
    const FileModes::ScopedUmask mask(umask);
    for (const int mode : {0600, 0640, 0664, 0604}) {
      SCOPED_TRACE(FileModes::Text(mode) + " under umask " + FileModes::Text(umask));
      for (const QString &k : KeptBeside(path)) ASSERT_TRUE(QFile::remove(dir.File(k)));
      ASSERT_TRUE(WriteBytes(path, damaged));
      ASSERT_TRUE(FileModes::Set(path, mode));
      frmRezultat *viewer = OpenInTheViewer(path);
      ASSERT_NE(viewer, nullptr);
      QTest::keyClick(viewer, Qt::Key_S, Qt::ControlModifier);
      CloseTheViewer();
      const QStringList kept = KeptBeside(path);
      ASSERT_EQ(kept.size(), 1);
      EXPECT_EQ(ReadBytes(dir.File(kept[0])), damaged);
      EXPECT_EQ(FileModes::Text(FileModes::Of(dir.File(kept[0]))), FileModes::Text(mode)) << "the kept copy";
      EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(mode)) << "the saved file";
      EXPECT_EQ(ReadIntact(path).Rows.size(), 2);
    }
  }
}

TEST_F(WrittenModes, ANewFileTakesTheUsersDefault) {
  for (const int umask : {022, 077}) {
    const FileModes::ScopedUmask mask(umask);
    SCOPED_TRACE("umask " + FileModes::Text(umask));
    const QString suffix = QString::number(umask);
    // The answer sheet of a run, under the first free number of the program's Data folder.
    const QStringList before = QDir(dir.File(QStringLiteral("Data"))).entryList(QDir::Files);
    AutoSaveRezM::AutoSaveRez(QStringLiteral("<p>лист</p>"));
    QStringList sheets = QDir(dir.File(QStringLiteral("Data"))).entryList(QDir::Files);
    for (const QString &b : before) sheets.removeOne(b);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(FileModes::Text(FileModes::Of(dir.File(QStringLiteral("Data/") + sheets[0]))),
              FileModes::Text(FileModes::NewFile(umask)))
        << "the answer sheet";
    // A new options file and a new workbook.
    windows.dialogPaths = {dir.File(QStringLiteral("new") + suffix + QStringLiteral(".opt"))};
    MyMenuPressM::MyMenuPress(3, 2);
    OpenClassFile(QStringLiteral("7а-") + suffix + QStringLiteral(".rez"));
    windows.dialogPaths = {dir.File(QStringLiteral("new") + suffix + QStringLiteral(".xlsx"))};
    MyMenuPressM::MyMenuPress(8, 7);
    CloseTheViewer();
    for (const char *file : {".opt", ".xlsx"}) {
      const QString path = dir.File(QStringLiteral("new") + suffix + QLatin1String(file));
      EXPECT_EQ(FileModes::Text(FileModes::Of(path)), FileModes::Text(FileModes::NewFile(umask))) << file;
    }
  }
}
