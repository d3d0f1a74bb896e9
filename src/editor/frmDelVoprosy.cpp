// The delete-by-kind dialog: removes from the open test, in one step, every question of
// the ticked classes (one or several right answers, ordering, matching, typed answer).
#include "editor/frmDelVoprosy.h"

#include <QCheckBox>

#include "app/EditorWindow.h"
#include "app/LanguageTexts.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "app/MsgBox.h"
#include "app/QuestionKind.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/ScreenFit.h"
#include "controls/usrKnopka.h"
#include "editor/DeleteVoprosM.h"

namespace {
constexpr int kClasses = 5;
}  // namespace

int frmDelVoprosy::ClassOf(const clsTest &q) {
  if (q.PerestanovkaOtvetov == KindNumber::Ordering) return Ordering;
  if (q.PerestanovkaOtvetov == KindNumber::Matching) return Matching;
  if (q.CountOtvetov < 1) return Typed;
  int marks = 0;
  for (int i = 0; i <= qMin(q.CountOtvetov, 9); ++i) marks += q.ListNomeraOtvetov(i);
  return marks == 1 ? OneRight : SeveralRight;
}

frmDelVoprosy::frmDelVoprosy() : SingleWindow(nullptr) {
  setObjectName(QStringLiteral("frmDelVoprosy"));
  const LanguageTexts &t = Txt();
  const bool ru = Shell().NmJazik == 0;
  setFixedSize(400, 270);
  SetBackground(0xC8D0D4);
  ScreenFit::Centre(this);
  CloseBox()->hide();
  static const int kTops[kClasses] = {44, 80, 116, 152, 184};
  for (int i = 0; i < kClasses; ++i) {
    auto *box = new QCheckBox(t.TxtTypVoprosa[static_cast<size_t>(i)], this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(i));
    box->setFont(SkinFont::Sans(13, true));
    box->setGeometry(8, kTops[i], 385, 32);
    connect(box, &QCheckBox::clicked, this, [this] { CheckClicked(); });
    check1_[i] = box;
  }
  kOK_ = new usrKnopka(this);
  kOK_->setGeometry(104, 224, 97, 34);
  kOK_->SetCaption(ru ? QStringLiteral("Принять") : QStringLiteral("Accept"));
  kOK_->SetEnabled(false);
  kNO_ = new usrKnopka(this);
  kNO_->setGeometry(208, 224, 97, 34);
  kNO_->SetCaption(ru ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
  FormCaptionM::FormCaption(*this, Shell().MenuBar[1].Caption[6]);

  connect(kOK_, &usrKnopka::Click, this, [this] { kOK_Click(); });
  connect(kNO_, &usrKnopka::Click, this, [this] { Unload(); });
}

void frmDelVoprosy::ShowDialog() {
  frmDelVoprosy dialog;
  dialog.ShowModal();
}

void frmDelVoprosy::CheckClicked() {
  int ticked = 0;
  for (QCheckBox *box : check1_) ticked += box->isChecked() ? 1 : 0;
  kOK_->SetEnabled(ticked >= 1 && ticked <= kClasses - 1);
}

void frmDelVoprosy::kOK_Click() {
  bool tick[kClasses];
  for (int i = 0; i < kClasses; ++i) tick[i] = check1_[i]->isChecked();
  OpenTest &t = TheTest();
  std::vector<bool> marked(static_cast<size_t>(qMax(t.KolVoprosov, 0)) + 1, false);
  int count = 0;
  for (int q = 1; q <= t.KolVoprosov; ++q) {
    marked[static_cast<size_t>(q)] = tick[ClassOf(t.Vopros(q))];
    count += marked[static_cast<size_t>(q)] ? 1 : 0;
  }
  const bool all = count > 0 && count == t.KolVoprosov;
  // Whole questions close up, their points and expected answers with them.
  DeleteVoprosM::RemoveQuestions(t, marked);
  MsgBox::Show(Txt().TxtTypVoprosa[5] + QStringLiteral(" ") + QString::number(count), 1);
  if (all) {
    // A test keeps one question, an empty one.
    t.Voprosy.clear();
    t.KolVoprosov = 1;
    t.ResizeQuestions(1);
  }
  t.NomerVoprosa = 1;
  if (t.KolVoprosovZadat > t.KolVoprosov) t.KolVoprosovZadat = t.KolVoprosov;
  if (t.KWpr > t.KolVoprosov) t.KWpr = t.KolVoprosov;
  if (count > 0 || t.KWpr < 0) Model().TestModified = true;
  Port<EditorWindow>::Get().ShowQuestionChooser(t.KolVoprosov >= 2);
  if (t.KWpr < 0) t.KWpr = 0;
  Port<ModelScreens>::Get().ShowSelBiletWpr();
  Unload();
}
