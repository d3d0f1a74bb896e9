// The one-line input dialog under real keys: passwords, surname, randomness index and
// ticket count, refused characters typed or pasted, and closing without confirming.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingScreens.h"
#include "RecordingWindows.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/ResultsState.h"
#include "app/ShellState.h"
#include "common/ResultRows.h"
#include "controls/CaptionButton.h"
#include "controls/usrKnopka.h"
#include "editor/frmVvod.h"
#include "platform/AppTimer.h"
#include "shell/ProgramPorts.h"
#include "shell/ShellWindows.h"

namespace {

struct StepsRecorder : ProgramVvod {
  ScopedPort<VvodSteps> port{this};
  QString SelectedPupil() override { return QStringLiteral("Петров"); }
  void ZamenaFIO(const QString &s) override { renamed << s; }
  QString TextToEncode() override { return QStringLiteral("αβ"); }
  void TextTag(const QString &s) override { tagged << s; }
  void SetFirstParamPage() override { ++firstPage; }
  QStringList renamed, tagged;
  int firstPage = 0;
};

// Types `s` key by key, Cyrillic letters too.
void Type(QWidget *w, const QString &s) {
  for (const QChar c : s) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A dialog loaded for `mode` and shown, as the caller's modal showing would.
struct Dialog {
  explicit Dialog(int mode) {
    Shell().FormMode = mode;
    dlg = std::make_unique<frmVvod>();
    dlg->show();
    QApplication::processEvents();
  }
  QLineEdit *tpw() const { return dlg->TPW(); }
  void type(const QString &s) { Type(tpw(), s); }
  void enter() { QTest::keyClick(tpw(), Qt::Key_Return); }
  std::unique_ptr<frmVvod> dlg;
};

class InputDialog : public ::testing::Test {
 protected:
  void SetUp() override { LaguageRuM::LaguageRu(); }
  RecordingWindows windows;
  StepsRecorder steps;
};

}  // namespace

TEST_F(InputDialog, PasswordsAreMaskedAndCheckedExactly) {
  TheTest().ParolDostupa = QStringLiteral("Ключ7");
  TheTest().Parol = QStringLiteral("edit");
  Results().RezParol = QStringLiteral("rez");
  struct Case {
    int mode;
    QString wrong, right;
    int after;
  };
  const Case cases[] = {{-1, QStringLiteral("ключ7"), QStringLiteral("Ключ7"), -2},
                        {1, QStringLiteral("REZ"), QStringLiteral("rez"), 0},
                        {2, QStringLiteral("re"), QStringLiteral("rez"), 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    windows.messages.clear();
    Dialog d(c.mode);
    EXPECT_EQ(d.tpw()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(d.dlg->kOK()->Enabled());
    d.type(c.wrong);
    EXPECT_TRUE(d.dlg->kOK()->Enabled());
    d.enter();
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0].text, QStringLiteral("Не верный пароль."));
    EXPECT_EQ(windows.messages[0].kind, 1);
    EXPECT_FALSE(d.dlg->IsUnloaded());
    EXPECT_EQ(Shell().FormMode, c.mode);
    EXPECT_EQ(d.tpw()->selectedText(), c.wrong) << "the whole entry is selected again";
    d.type(c.right);
    d.enter();
    EXPECT_TRUE(d.dlg->IsUnloaded());
    EXPECT_EQ(Shell().FormMode, c.after);
  }
}

TEST_F(InputDialog, EditPasswordLeadsIntoTheEditor) {
  RecordingScreens screens{RecordingScreens::NewTests};
  TheTest().Parol = QStringLiteral("p");
  TheTest().NameFileTest = QStringLiteral("/t/a.brv");
  Shell().MenuBar[0].Enabled[2] = true;
  {
    Dialog d(0);
    d.type(QStringLiteral("p"));
    d.enter();
    EXPECT_TRUE(d.dlg->IsUnloaded());
  }
  EXPECT_EQ(screens.newTestModes, QList<int>{1});
  EXPECT_EQ(steps.firstPage, 1);
  EXPECT_FALSE(Shell().MenuBar[0].Enabled[2]);
  EXPECT_EQ(Model().NameFileTestLast, QStringLiteral("/t/a.brv"));
  EXPECT_EQ(Shell().FormMode, 0);

  // A collection goes to its dialog instead: FormMode 1 and no editor.
  TheTest().TypTesta = 2;
  Dialog d(0);
  d.type(QStringLiteral("p"));
  d.enter();
  EXPECT_EQ(Shell().FormMode, 1);
  EXPECT_EQ(screens.newTestModes, QList<int>{1});
}

// A test without an edit password is changed without the dialog: a training test in the
// editor, a collection in its dialog.
TEST_F(InputDialog, AnEmptyEditPasswordIsNotAskedFor) {
  RecordingScreens screens{RecordingScreens::NewTests};
  TheTest().Parol.clear();
  TheTest().NameFileTest = QStringLiteral("/t/Test.brv");
  for (const int type : {TestType::Training, TestType::Collection}) {
    SCOPED_TRACE(type);
    TheTest().TypTesta = type;
    Shell().MenuBar[0].Enabled[2] = true;
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
      dialogShown = frmVvod::Current() != nullptr;
      if (frmVvod *d = frmVvod::Current()) d->close();
    });
    Shell().FormMode = InputDialogMode::EditPassword;
    frmVvod::ShowDialog();
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_FALSE(Shell().MenuBar[0].Enabled[2]);
    EXPECT_EQ(Model().NameFileTestLast, QStringLiteral("/t/Test.brv"));
    EXPECT_EQ(Shell().FormMode, type == TestType::Collection ? CollectionDialogMode::OpenCollection : 0);
  }
  EXPECT_EQ(screens.newTestModes, QList<int>{1}) << "the training test goes into the editor";
  EXPECT_EQ(steps.firstPage, 2);
  EXPECT_TRUE(windows.messages.isEmpty());
}

// An empty results-file or answer-sheet password, with which an appended test's empty
// edit password is compared too, is passed without the dialog.
TEST_F(InputDialog, AnEmptyResultsOrSheetPasswordIsNotAskedFor) {
  Results().RezParol.clear();
  for (const int mode : {InputDialogMode::ResultsPassword, InputDialogMode::SheetPassword}) {
    SCOPED_TRACE(mode);
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
      dialogShown = frmVvod::Current() != nullptr;
      if (frmVvod *d = frmVvod::Current()) d->close();
    });
    Shell().FormMode = mode;
    frmVvod::ShowDialog();
    QApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Shell().FormMode, mode - 1) << "passed as a right password";
  }
  EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(InputDialog, RefusedCharactersNeverEnterTypedOrPasted) {
  for (int mode : {-6, -5, -4, -3, -2, -1, 0, 1, 2}) {
    SCOPED_TRACE(mode);
    Dialog d(mode);
    d.tpw()->clear();
    d.type(QStringLiteral("1|2,3\"4_5"));
    EXPECT_EQ(d.tpw()->text(), QStringLiteral("12345"));
    QApplication::clipboard()->setText(QStringLiteral("6|7"));
    QTest::keyClick(d.tpw(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.tpw()->text(), QStringLiteral("12345"));
    QApplication::clipboard()->setText(QStringLiteral("67"));
    QTest::keyClick(d.tpw(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.tpw()->text(), QStringLiteral("1234567"));
  }
  // The ticket count takes digits only.
  Dialog d(-6);
  d.type(QStringLiteral("1a2 б3"));
  EXPECT_EQ(d.tpw()->text(), QStringLiteral("123"));
  EXPECT_EQ(d.tpw()->echoMode(), QLineEdit::Normal);
}

TEST_F(InputDialog, SurnameRefusesMarkupAndRecordedPupils) {
  Results().FIOUchenika = QStringLiteral("Иванов");
  Results().lstAlfavit = {ResultRows::Placeholder(QStringLiteral("Петров"), 0, 0),
                          QStringLiteral("Сидоров</b></td><td align='center'><b>5")};
  Dialog d(-2);
  EXPECT_EQ(d.tpw()->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("Иванов")) << "pre-filled and selected";
  EXPECT_FALSE(d.dlg->kOK()->Enabled()) << "OK waits for the first edit";
  d.enter();
  EXPECT_FALSE(d.dlg->IsUnloaded());

  d.type(QStringLiteral("Петров <b>"));
  d.enter();
  EXPECT_FALSE(d.dlg->IsUnloaded());
  EXPECT_EQ(d.tpw()->selectionStart(), 7);
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("<"));

  d.tpw()->selectAll();
  d.type(QStringLiteral("Пе>тров"));
  d.enter();
  EXPECT_EQ(d.tpw()->selectionStart(), 2);
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral(">"));
  EXPECT_TRUE(windows.messages.isEmpty()) << "markup is refused without a message";

  d.tpw()->selectAll();
  d.type(QStringLiteral("Сидоров"));
  d.enter();
  EXPECT_FALSE(d.dlg->IsUnloaded()) << "a pupil with a result is refused";
  EXPECT_EQ(Shell().FormMode, -2);
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_TRUE(windows.messages[0].text.startsWith(QStringLiteral("Ваша фамилия найдена")));

  d.tpw()->selectAll();
  d.type(QStringLiteral("петров"));
  d.enter();
  EXPECT_TRUE(d.dlg->IsUnloaded());
  EXPECT_EQ(Shell().FormMode, 0);
  EXPECT_EQ(Results().FIOUchenika, QStringLiteral("петров")) << "a listed pupil without a result is taken";
  EXPECT_EQ(Results().lstAlfavit.size(), 2);
}

TEST_F(InputDialog, RandomnessIndexReadsTheLeadingNumber) {
  struct Case {
    QString typed;
    bool enabled;
    int after;
  };
  const Case cases[] = {{QString(), true, 0},
                        {QStringLiteral("0"), true, 0},
                        {QStringLiteral("12ab"), true, 12},
                        {QStringLiteral("999999"), true, 999999},
                        {QStringLiteral("1000000"), false, -3},
                        {QStringLiteral("99999999999999999999"), false, -3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Dialog d(-3);
    EXPECT_TRUE(d.dlg->Title().endsWith(QStringLiteral(" <=999999")));
    d.type(QStringLiteral("5"));
    QTest::keyClick(d.tpw(), Qt::Key_Backspace);
    d.type(c.typed);
    EXPECT_EQ(d.dlg->kOK()->Enabled(), c.enabled);
    d.enter();
    EXPECT_EQ(d.dlg->IsUnloaded(), c.enabled);
    EXPECT_EQ(Shell().FormMode, c.after);
  }
}

TEST_F(InputDialog, TicketCountMustDivideTheQuestions) {
  TheTest().KolVoprosov = 30;
  struct Case {
    QString typed;
    bool stays;
    int after;
  };
  const Case cases[] = {{QStringLiteral("7"), true, -6},           {QStringLiteral("60"), true, -6},
                        {QStringLiteral("99999999999"), true, -6}, {QStringLiteral("10"), false, 10},
                        {QStringLiteral("30"), false, 30},         {QStringLiteral("00"), false, -6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    windows.messages.clear();
    Dialog d(-6);
    d.type(c.typed);
    d.enter();
    EXPECT_EQ(d.dlg->IsUnloaded(), !c.stays);
    EXPECT_EQ(Shell().FormMode, c.after);
    EXPECT_EQ(windows.messages.size(), c.stays ? 1 : 0);
  }
  windows.messages.clear();
  Dialog d(-6);
  d.type(QStringLiteral("7"));
  d.enter();
  ASSERT_EQ(windows.messages.size(), 1);
  EXPECT_EQ(windows.messages[0].text, QStringLiteral("Количество вопросов -30 не делиться на количество билетов -7"));
  // A split test offers its ticket count, selected.
  TheTest().KWpr = -5;
  Dialog split(-6);
  EXPECT_EQ(split.tpw()->selectedText(), QStringLiteral("5"));
}

TEST_F(InputDialog, RenameAndCodingWorkInsideTheDialog) {
  {
    Dialog d(-5);
    EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("Петров"));
    d.type(QStringLiteral("Петрова"));
    d.enter();
    EXPECT_TRUE(d.dlg->IsUnloaded());
    EXPECT_EQ(steps.renamed, QStringList{QStringLiteral("Петрова")});
    EXPECT_EQ(Shell().FormMode, -5);
  }
  Shell().MenuBar[2].Caption[1] = QStringLiteral("Кодировать текст в тэги");
  Dialog d(-4);
  EXPECT_EQ(d.dlg->Title(), QStringLiteral("Кодировать текст в тэги"));
  EXPECT_EQ(d.tpw()->selectedText(), QStringLiteral("αβ"));
  d.type(QStringLiteral("γ"));
  d.enter();
  EXPECT_EQ(steps.tagged, QStringList{QStringLiteral("γ")});
  EXPECT_EQ(Shell().FormMode, 0);
}

TEST_F(InputDialog, EscAltF4CloseBoxAndCancelLeaveFormModeUnchanged) {
  TheTest().ParolDostupa = QStringLiteral("x");
  const std::function<void(Dialog &)> ways[] = {[](Dialog &d) { QTest::keyClick(d.tpw(), Qt::Key_Escape); },
                                                [](Dialog &d) { QTest::keyClick(d.tpw(), Qt::Key_F4, Qt::AltModifier); },
                                                [](Dialog &d) { d.dlg->close(); },  // the window manager's close
                                                [](Dialog &d) {
                                                  QTest::mousePress(d.dlg->CloseBox(), Qt::LeftButton, {}, QPoint(10, 10));
                                                  QTest::mouseRelease(d.dlg->CloseBox(), Qt::LeftButton, {}, QPoint(10, 10));
                                                },
                                                [](Dialog &d) {
                                                  QTest::mouseClick(d.dlg->kNO(), Qt::LeftButton, {}, QPoint(40, 15));
                                                  AppTimer::FireByName(QStringLiteral("tmrKnopka"));
                                                }};
  int n = 0;
  for (const auto &close : ways) {
    SCOPED_TRACE(n++);
    Dialog d(-1);
    d.type(QStringLiteral("x"));
    close(d);
    EXPECT_TRUE(d.dlg->IsUnloaded());
    EXPECT_EQ(Shell().FormMode, -1);
    EXPECT_TRUE(d.dlg->isHidden());
  }
}

TEST_F(InputDialog, ShownModallyThroughTheProgramsPresenter) {
  ShellWindows presenter;
  Port<ModalWindows>::Install(&presenter);
  TheTest().ParolDostupa = QStringLiteral("секрет");
  QTimer::singleShot(0, [] {
    frmVvod *d = frmVvod::Current();
    ASSERT_NE(d, nullptr);
    Type(d->TPW(), QStringLiteral("секрет"));
    QTest::keyClick(d->TPW(), Qt::Key_Return);
  });
  Shell().FormMode = -1;
  Port<ModalWindows>::Get().InputDialog();
  EXPECT_EQ(Shell().FormMode, -2);
  EXPECT_EQ(frmVvod::Current(), nullptr);
  Port<ModalWindows>::Install(nullptr);
}
