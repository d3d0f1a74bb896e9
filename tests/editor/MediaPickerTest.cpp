// The media picker on a real folder tree with real widgets: what each kind lists, where it
// starts, the relative markup it inserts into the edited text, going up stopped at the
// test's folder, an unsaved test, the outcome editor as target and names it refuses.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ClassTests.h"
#include "ProgramMenus.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "app/CommandPorts.h"
#include "app/EditorState.h"
#include "app/LanguageTexts.h"
#include "app/MenuCommands.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "controls/FileRows.h"
#include "controls/usrCheck.h"
#include "controls/usrKnopka.h"
#include "controls/usrWeb.h"
#include "editor/OpenImgVideoAudioM.h"
#include "editor/frmFormaEditor.h"
#include "editor/frmOpenImg.h"
#include "params/frmEditRez.h"
#include "platform/WebView.h"

namespace {

using namespace OpenImgVideoAudioM;

// Makes a small one-coloured picture. The format is passed explicitly so that the file's
// extension, such as .jpe, has no say in the encoding.
bool WriteImage(const QString &path, QColor colour, const char *format) {
  QImage img(120, 80, QImage::Format_RGB32);
  img.fill(colour);
  // Saving does not create folders, so "sub" comes into being here.
  QDir().mkpath(QFileInfo(path).path());
  return img.save(path, format);
}

// The test's folder: a.JPG, b.jpe, c, d., clip.mp4, song.MP3, it's.png, sub/a.JPG and a
// hidden picture; the test file itself beside them.
class MediaPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramMenus::AfterStartUp();
    LaguageRuM::LaguageRu();
    ASSERT_TRUE(WriteImage(folder.File(QStringLiteral("a.JPG")), Qt::red, "JPG"));
    ASSERT_TRUE(WriteImage(folder.File(QStringLiteral("b.jpe")), Qt::green, "JPG"));
    ASSERT_TRUE(WriteImage(folder.File(QStringLiteral("it's.png")), Qt::blue, "PNG"));
    ASSERT_TRUE(WriteImage(folder.File(QStringLiteral("sub/a.JPG")), QColor(255, 160, 0), "JPG"));
    ASSERT_TRUE(WriteImage(folder.File(QStringLiteral(".hidden.png")), Qt::black, "PNG"));
    // One byte is enough for these files, since the picker chooses what to list by name and not by
    // content.
    for (const char *name : {"c", "d.", "clip.mp4", "song.MP3"})
      ASSERT_TRUE(WriteBytes(folder.File(QString::fromUtf8(name)), "x"));

    host.resize(1000, 700);
    host.show();
    editor.LayOut(QRect(8, 87, 980, 600));
    TheTest() = ClassTests::Mixed();
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    // The file name marks the test as saved, and TestFolder is the folder that the picker may not
    // leave and to which the inserted paths are relative.
    TheTest().NameFileTest = folder.File(QStringLiteral("test.brv"));
    TheTest().TestFolder = folder.Path();
    // With no other form active, the markup goes to the main window's question; the outcome editor
    // test relies on a different name here. The cleared DialogFolder makes the picker start in the
    // test's folder.
    Shell().ActiveFormName.clear();
    Shell().DialogFolder.clear();
    QApplication::processEvents();
  }
  void TearDown() override {
    if (frmEditRez *w = frmEditRez::Current()) w->RequestClose();
    QApplication::processEvents();
    // processEvents does not by itself run deletions postponed with deleteLater, so they are sent
    // explicitly while the fixture's widgets still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A picker of `mode` shown without its modal loop.
  std::unique_ptr<frmOpenImg> Picker(int mode) {
    Shell().FormMode = mode;
    auto p = std::make_unique<frmOpenImg>();
    p->show();
    QApplication::processEvents();
    return p;
  }
  // Opens the picker as the menu does and lets `steps` act in it while it is modal.
  void WhileOpen(int mode, const std::function<void(frmOpenImg &)> &steps) {
    // OpenImgVideoAudio blocks until the picker closes, so the steps are queued first. Cancel is
    // clicked if they leave the picker open, even after a failed ASSERT, which returns from
    // `steps` alone; otherwise the test would hang. `ran` catches the case in which no picker came
    // up at all.
    bool ran = false;
    QTimer::singleShot(0, [&] {
      frmOpenImg *p = frmOpenImg::Current();
      ASSERT_NE(p, nullptr);
      ran = true;
      steps(*p);
      if (!p->IsClosed()) p->kNO()->Click();
    });
    Port<EditorCommands>::Get().OpenImgVideoAudio(mode);
    EXPECT_TRUE(ran) << "the picker opened";
  }
  static void Key(frmOpenImg &p, Qt::Key k) { QTest::keyClick(p.ListPicture(), k); }
  static void Press(frmOpenImg &p, int row) {
    // Ten pixels below the top of the row. Row 0 is the folder shown, then come its subfolders and
    // then the files, so in the test's folder the first file is row 2. The sum holds for a list
    // that is not scrolled.
    QTest::mouseClick(p.ListPicture(), Qt::LeftButton, {}, QPoint(60, FileRows::kRow * row + 10));
  }
  // Reads the stored question and not the text box, so a markup that was shown but never saved
  // would be noticed.
  QString Question() { return TheTest().Vopros(1).Vopros; }

  TempFolder folder;
  RecordingWindows windows;
  // Declared before `editor`, which takes its address; members are built in this order and
  // destroyed in reverse.
  QWidget host;
  frmFormaEditor editor{&host, MainWindowParts{}};
};

}  // namespace

TEST(MediaRules, ExtensionsMatchAsPartsOfTheKindsList) {
  // The part after the last dot is looked for inside the kind's list, whatever its case. "x.jp"
  // therefore counts as a picture, being part of a longer extension, and "d." belongs to all three
  // kinds because an empty extension is part of any list. "c" has no dot and belongs to none, and
  // "x.png.txt" is judged by "txt".
  const struct {
    const char *name;
    bool picture, video, audio;
  } cases[] = {
      {"a.JPG", true, false, false},    {"b.jpe", true, false, false},    {"x.jp", true, false, false},
      {"c", false, false, false},       {"d.", true, true, true},         {"clip.mp4", false, true, false},
      {"song.MP3", false, false, true}, {"a.b.WeBm", false, true, false}, {"x.png.txt", false, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Qualifies(Picture, QString::fromUtf8(c.name)), c.picture);
    EXPECT_EQ(Qualifies(Video, QString::fromUtf8(c.name)), c.video);
    EXPECT_EQ(Qualifies(Audio, QString::fromUtf8(c.name)), c.audio);
  }
}

TEST(MediaRules, MarkupOfEachKindAndTheNamesATestFileCanHold) {
  EXPECT_EQ(Markup(Picture, QStringLiteral("sub/a.JPG"), false), QStringLiteral("<img border='0' src='sub/a.JPG'>"));
  // In a picture's src attribute the ampersand has to be written as &amp;, while the video markup
  // below is not HTML and keeps it.
  EXPECT_EQ(Markup(Picture, QStringLiteral("R&D.png"), true),
            QStringLiteral("<center><img border='0' src='R&amp;D.png'></center>"));
  EXPECT_EQ(Markup(Video, QStringLiteral("R&D.mp4"), false), QStringLiteral("<video=R&D.mp4>"))
      << "the player takes the path as it is";
  EXPECT_EQ(Markup(Audio, QStringLiteral("song.MP3"), true), QStringLiteral("<center><audio=song.MP3></center>"));

  // The path goes between apostrophes, which an apostrophe of its own would end early, and angle
  // brackets would disturb the tag. In an address "#" and "?" start a fragment or a query. "数" and
  // "é" do not exist in windows-1251, whereas "Ё" does. Folder names count too, as "dir'x/a.png"
  // shows.
  const struct {
    const char *rel;
    bool storable;
  } names[] = {{"sub/Ёлка рисунок.png", true},
               {"R&D.png", true},
               {"it's.png", false},
               {"a<b.png", false},
               {"a>b.png", false},
               {"a#b.png", false},
               {"a?b.png", false},
               {"数.png", false},
               {"dir'x/a.png", false},
               {"café.png", false}};
  for (const auto &n : names) EXPECT_EQ(StorableName(QString::fromUtf8(n.rel)), n.storable) << n.rel;
}

TEST_F(MediaPicker, EachKindListsItsFilesInTheTestFolder) {
  const struct {
    int mode;
    QStringList files;
    int tile;
  } kinds[] = {
      {Picture, {"a.JPG", "b.jpe", "d.", "it's.png"}, 2}, {Video, {"clip.mp4", "d."}, 3}, {Audio, {"d.", "song.MP3"}, 4}};
  // The folder's path can end with a slash, for which fileName() is empty; cleanPath removes it
  // and so gives the name shown in row 0.
  const QString self = QFileInfo(QDir::cleanPath(folder.Path())).fileName();
  for (const auto &k : kinds) {
    SCOPED_TRACE(k.mode);
    auto p = Picker(k.mode);
    // The exact list also proves what is left out: the hidden picture and the files of other
    // kinds. "d." appears under all three kinds.
    EXPECT_EQ(p->ListPicture()->RowTexts(), QStringList({self, QStringLiteral("sub")}) + k.files);
    EXPECT_EQ(p->ListPicture()->RowTiles().value(0), 0);
    EXPECT_EQ(p->ListPicture()->RowTiles().value(1), 1);
    EXPECT_EQ(p->ListPicture()->RowTiles().value(2), k.tile);
    EXPECT_FALSE(p->kOK()->Enabled());
    EXPECT_EQ(p->kOK()->Caption(), Txt().TxtPrinyat);
  }
}

TEST_F(MediaPicker, StartsInARememberedSubfolderButNeverOutsideTheTestFolder) {
  // The last case begins with the test folder's path but leads to its parent, so comparing the
  // beginnings of the paths would not be enough. A remembered folder that no longer exists also
  // falls back to the test's folder.
  const struct {
    QString dialogFolder;
    QString start;
  } cases[] = {{folder.File(QStringLiteral("sub/")), folder.File(QStringLiteral("sub/"))},
               {QDir::tempPath() + u'/', folder.Path()},
               {Shell().AppPath, folder.Path()},
               {folder.File(QStringLiteral("gone/")), folder.Path()},
               {folder.File(QStringLiteral("sub/../..")), folder.Path()}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.dialogFolder.toStdString());
    Shell().DialogFolder = c.dialogFolder;
    auto p = Picker(Picture);
    EXPECT_EQ(p->Folder(), c.start);
    // The corrected start is written back, so a folder outside the test is not remembered any
    // longer.
    EXPECT_EQ(Shell().DialogFolder, c.start);
  }
}

TEST_F(MediaPicker, APictureFromASubfolderGoesIntoTheEditedQuestion) {
  WhileOpen(Picture, [&](frmOpenImg &p) {
    EXPECT_EQ(p.Folder(), folder.Path());
    // Row 0 is selected at the start, so one step down reaches the subfolder, and Return on a
    // folder row opens it instead of accepting.
    Key(p, Qt::Key_Down);  // "sub"
    Key(p, Qt::Key_Return);
    ASSERT_EQ(p.Folder(), folder.File(QStringLiteral("sub/")));
    EXPECT_EQ(p.ListPicture()->RowTexts(), (QStringList{"sub", "a.JPG"}));
    Key(p, Qt::Key_Down);
    EXPECT_TRUE(p.kOK()->Enabled());
    // The preview names the file relative to the folder being shown, through the page's base
    // address. The inserted markup is relative to the test's folder, hence 'a.JPG' here and
    // 'sub/a.JPG' in the question.
    EXPECT_EQ(p.Preview()->LastHtml(), p.PreviewPage(QStringLiteral("a.JPG")));
    EXPECT_EQ(p.Preview()->LastHtml(),
              QStringLiteral("<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>"
                             "<title>-</title><base href='") +
                  folder.File(QStringLiteral("sub/")) +
                  QStringLiteral("'></head><body topmargin='0' leftmargin='0' bgcolor='white'><table border='0' "
                                 "width='100%'><td><img border='0' src='a.JPG'></td></table></body></html>"));
    p.chPoCentru()->SetValue(1);
    EXPECT_TRUE(p.Preview()->LastHtml().contains(QStringLiteral("<td><center><img border='0' src='a.JPG'></center></td>")))
        << "ticking rebuilds the preview centred";
    Key(p, Qt::Key_Return);
    EXPECT_TRUE(p.IsClosed());
  });
  EXPECT_TRUE(editor.QuestionBox()->toPlainText().contains(QStringLiteral("<center><img border='0' src='sub/a.JPG'></center>")));
  EXPECT_TRUE(Question().contains(QStringLiteral("<center><img border='0' src='sub/a.JPG'></center>")))
      << "stored in the question";
  EXPECT_EQ(Shell().FormMode, Picture) << "FormMode keeps the kind";
  EXPECT_EQ(Shell().DialogFolder, folder.File(QStringLiteral("sub/")));
  EXPECT_TRUE(windows.messages.isEmpty());

  // One in the test's folder itself: the file name alone, replacing the selection.
  editor.QuestionBox()->setPlainText(QStringLiteral("см. XXX"));
  QTextCursor c = editor.QuestionBox()->textCursor();
  // In "см. XXX" the three X take positions 4 to 6, so the selection from 4 to 7 covers just them
  // and the markup replaces them.
  c.setPosition(4);
  c.setPosition(7, QTextCursor::KeepAnchor);
  editor.QuestionBox()->setTextCursor(c);
  Shell().DialogFolder = folder.Path();
  WhileOpen(Picture, [&](frmOpenImg &p) {
    Press(p, 2);  // a.JPG
    p.chPoCentru()->SetValue(0);
    p.kOK_Click();
  });
  EXPECT_EQ(Question(), QStringLiteral("см. <img border='0' src='a.JPG'>"));
}

TEST_F(MediaPicker, GoingUpStopsAtTheTestFolder) {
  Shell().DialogFolder = folder.File(QStringLiteral("sub/"));
  auto p = Picker(Picture);
  Press(*p, 1);  // sub/a.JPG
  ASSERT_TRUE(p->kOK()->Enabled());
  const QString preview = p->Preview()->LastHtml();
  // Backspace goes up one folder and selects the one just left. With a folder row selected nothing
  // can be accepted, although the old preview is still on screen.
  Key(*p, Qt::Key_Backspace);
  EXPECT_EQ(p->Folder(), folder.Path());
  EXPECT_EQ(p->ListPicture()->Selected(), 1) << "the subfolder just left";
  EXPECT_FALSE(p->kOK()->Enabled());
  EXPECT_EQ(p->Preview()->LastHtml(), preview) << "the last preview stays until a file is chosen";

  Key(*p, Qt::Key_Backspace);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Из этой папки выйти нельзя. Создайте в ней новую папку и скопируйте туда необходимые файлы."));
  EXPECT_EQ(p->Folder(), folder.Path());
  // Row 0 stands for going up, so Return on it meets the same limit as Backspace and brings the
  // second message.
  Key(*p, Qt::Key_Home);
  Key(*p, Qt::Key_Return);  // row 0
  EXPECT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(p->Folder(), folder.Path());
  EXPECT_FALSE(p->ListFolder(QDir::tempPath())) << "nothing outside is listed";
  EXPECT_EQ(p->Folder(), folder.Path());

  // From a file row to a folder row: the preview empties and Accept is disabled.
  Press(*p, 2);
  EXPECT_TRUE(p->kOK()->Enabled());
  Press(*p, 1);
  EXPECT_FALSE(p->kOK()->Enabled());
  EXPECT_EQ(p->Preview()->LastHtml(), QStringLiteral("<html><body></body></html>"));
}

TEST_F(MediaPicker, AFolderThatCannotBeListedIsNamed) {
  // The folder has to exist when the picker lists it and vanish before it is entered. "gone" comes
  // before "sub", so it is row 1 at first, and after the failed attempt "sub" has moved up into
  // that row.
  ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("gone")));
  auto p = Picker(Picture);
  ASSERT_EQ(p->ListPicture()->RowTexts().value(1), QStringLiteral("gone"));
  ASSERT_TRUE(QDir(folder.File(QStringLiteral("gone"))).removeRecursively());
  Press(*p, 1);
  Key(*p, Qt::Key_Return);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text,
            QStringLiteral("Файл «") + folder.File(QStringLiteral("gone/")) + QStringLiteral("» не найден."));
  EXPECT_EQ(p->Folder(), folder.Path());
  EXPECT_EQ(p->ListPicture()->RowTexts().value(1), QStringLiteral("sub")) << "the folder shown is listed again";
  EXPECT_FALSE(p->IsClosed());
}

TEST_F(MediaPicker, AnUnsavedTestOrAMissingTestFolderOpensNoPicker) {
  TheTest().NameFileTest.clear();
  Port<EditorCommands>::Get().OpenImgVideoAudio(Picture);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Сперва, сохраните тест."));
  EXPECT_EQ(frmOpenImg::Current(), nullptr);

  TheTest().NameFileTest = folder.File(QStringLiteral("gone/test.brv"));
  TheTest().TestFolder = folder.File(QStringLiteral("gone/"));
  // An arbitrary value that must survive: an opening that is refused may not leave the picker's
  // mode behind in FormMode.
  Shell().FormMode = 7;
  Port<EditorCommands>::Get().OpenImgVideoAudio(Picture);
  ASSERT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(windows.messages[1].text,
            QStringLiteral("Файл «") + folder.File(QStringLiteral("gone/")) + QStringLiteral("» не найден."));
  EXPECT_EQ(frmOpenImg::Current(), nullptr);
  EXPECT_EQ(Shell().FormMode, 7);
  EXPECT_EQ(Question(), ClassTests::Mixed().Vopros(1).Vopros) << "nothing inserted";
}

TEST_F(MediaPicker, TheOutcomeEditorReceivesTheMarkup) {
  OpenTest &t = TheTest();
  t.TypTesta = TestType::PsychologicalPoints;
  t.KolRezultatov = 2;
  t.Rezultaty = {{}, {QStringLiteral("Низкий"), 10}, {QStringLiteral("Высокий"), 20}};
  Shell().FormMode = 1;
  frmEditRez::Open();
  QApplication::processEvents();
  frmEditRez *w = frmEditRez::Current();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Shell().ActiveFormName, QStringLiteral("frmEditRez"));
  w->txtText()->moveCursor(QTextCursor::End);
  const QString question = Question();

  bool ran = false;
  // The picker is opened here through the menu and not by WhileOpen, so the steps are queued by
  // hand. They run inside MyMenuPress, which returns once the picker is closed.
  QTimer::singleShot(0, [&] {
    frmOpenImg *p = frmOpenImg::Current();
    ASSERT_NE(p, nullptr);
    ran = true;
    EXPECT_EQ(p->Mode(), Video);
    Press(*p, 2);  // clip.mp4
    // The player in the preview gets the full path, while the text receives the path relative to
    // the test's folder.
    EXPECT_TRUE(
        p->Preview()->LastHtml().contains(QStringLiteral("<PARAM NAME='URL' VALUE='") + folder.File(QStringLiteral("clip.mp4"))));
    EXPECT_TRUE(p->Preview()->LastHtml().contains(QStringLiteral("<PARAM NAME='autoStart' VALUE='0'>")));
    Key(*p, Qt::Key_Return);
  });
  Port<MenuCommands>::Get().MyMenuPress(5, 5);  // "Add video file" of the outcome editor's menu
  EXPECT_TRUE(ran);
  EXPECT_EQ(w->txtText()->toPlainText(), QStringLiteral("Низкий<video=clip.mp4>"));
  EXPECT_EQ(Question(), question) << "the main window's question is untouched";
}

TEST_F(MediaPicker, NamesTheTestFileCannotHoldAreRefusedAndNothingIsInserted) {
  ASSERT_TRUE(WriteImage(folder.File(QStringLiteral("数.png")), Qt::cyan, "PNG"));
  ASSERT_TRUE(WriteImage(folder.File(QStringLiteral("R&D.png")), Qt::magenta, "PNG"));
  editor.QuestionBox()->moveCursor(QTextCursor::End);
  const QString before = Question();
  int refusals = 0;
  WhileOpen(Picture, [&](frmOpenImg &p) {
    for (const QString &name : {QStringLiteral("it's.png"), QStringLiteral("数.png")}) {
      // The list starts with the folder itself and "sub", so a file's row is its index plus 2. For
      // a missing file indexOf gives -1 and the row would be 1, a folder; the check below stops
      // that.
      const int row = 2 + static_cast<int>(p.Files().indexOf(name));
      ASSERT_GE(row, 2) << name.toStdString();
      Press(p, row);
      ASSERT_TRUE(p.kOK()->Enabled());
      Key(p, Qt::Key_Return);
      ++refusals;
      ASSERT_EQ(windows.messages.size(), refusals);
      EXPECT_EQ(windows.messages.last().text, RefusedNameText(name));
      EXPECT_TRUE(windows.messages.last().text.contains(name));
      EXPECT_FALSE(p.IsClosed()) << "another file can be chosen";
      EXPECT_EQ(Question(), before);
    }
    // Chosen in the same picker after two refusals, so it shows that a refusal does not spoil
    // later choices; the message count stays at 2.
    Press(p, 2 + static_cast<int>(p.Files().indexOf(QStringLiteral("R&D.png"))));
    Key(p, Qt::Key_Return);
  });
  EXPECT_EQ(windows.messages.size(), 2);
  EXPECT_EQ(Question(), before + QStringLiteral("<img border='0' src='R&amp;D.png'>"));
}

TEST_F(MediaPicker, ScreenshotWithAPreview) {
  Shell().DialogFolder = folder.File(QStringLiteral("sub/"));
  auto p = Picker(Picture);
  bool loaded = false;
  // Connected before the file is chosen, so that the signal of the preview's page cannot be
  // missed.
  QObject::connect(p->Preview()->Browser(), &WebView::PageLoaded, [&](bool ok) { loaded = ok; });
  p->chPoCentru()->SetValue(1);
  Press(*p, 1);
  // Waits at most 200 times 25 ms, about 5 seconds, and stops as soon as the page is loaded. The
  // further 300 ms give the page time to be painted, since loaded does not mean drawn.
  for (int i = 0; i < 200 && !loaded; ++i) QTest::qWait(25);
  ASSERT_TRUE(loaded);
  QTest::qWait(300);
  const QImage shot = p->grab().toImage();
  EXPECT_TRUE(shot.save(ScreenshotPath(QStringLiteral("media-picker-picture.png"))));
}
