// The question list dialog: choose the question to edit, copy several questions as
// fast-load text, or open a help video, as FormMode says (0, 1 or 2).
#pragma once
#include <QList>
#include <QString>

#include "controls/SkinnedWindow.h"

class QListWidget;
class usrKnopka;

class frmNomer : public SingleWindow<frmNomer> {
  Q_OBJECT
 public:
  enum Mode { ChooseQuestion = 0, CopyQuestions = 1, HelpVideos = 2 };

  // One row of the question list: a ticket header (question 0) or a question.
  struct Row {
    QString text;
    int question = 0;
  };
  // The rows of the open test: "N) " and the text of every question, or with tickets a
  // header per ticket followed by its questions numbered from 1. A test with fewer
  // questions than tickets is listed as one without tickets.
  static QList<Row> QuestionRows();

  // Loads the dialog for the purpose in FormMode.
  frmNomer();

  // Shows the dialog modally for the purpose in FormMode; returns when it has unloaded.
  static void ShowDialog();

  int Mode() const { return mode_; }
  // The list of the mode: single choice in modes 0 and 2, several rows in mode 1.
  QListWidget *List() const { return list_[mode_ == CopyQuestions ? 1 : 0]; }
  usrKnopka *kOK() const { return kOK_; }
  usrKnopka *kNO() const { return kNO_; }
  const QString &Title() const { return title_; }

  void kOK_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Esc closes only from the list, and only once a row is chosen.
  void EscapePressed() override {}

 private:
  void ChooseRow();
  void CopyRows();
  void OpenVideo();

  int mode_;
  QString title_;
  QList<Row> rows_;
  QListWidget *list_[2];
  usrKnopka *kOK_;
  usrKnopka *kNO_;
  int keyDownIndex_ = -1;  // the list's row at the last key-down, -1 none
};
