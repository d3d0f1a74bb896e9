// The main window as the test editor: the question box, the answer rows with their
// markers and points, the help row, the kind, points, ticket and question selectors.
#pragma once
#include <QList>
#include <QWidget>
#include <array>
#include <memory>

#include "app/EditorWindow.h"
#include "app/RunNeighbours.h"
#include "controls/LineTextBox.h"
#include "controls/PlainTextBox.h"
#include "engine/ShowSelBiletWprM.h"

class QComboBox;
class QLabel;
class QLineEdit;
class AppTimer;
class QPlainTextEdit;
class PicturePane;
class PictureBox;
class SurfaceWidget;
class usrMenu;
class usrWeb;

// What of the main window the editor drives besides its own controls.
struct MainWindowParts {
  usrMenu *menu = nullptr;
  usrWeb *web = nullptr;
  QList<SurfaceWidget *> toolButtons;
};

class frmFormaEditor : public QWidget, public EditorWindow, public EditorSelectors, public RunNeighbours {
  Q_OBJECT
 public:
  frmFormaEditor(QWidget *mainWindow, const MainWindowParts &parts);
  ~frmFormaEditor() override;

  // Places the editor over the content area of the main window.
  void LayOut(const QRect &area);
  // Leaves editor state: the editor's controls hidden.
  void LeaveEditor();

  // EditorWindow.
  void ApplyLayout(const EditorLayout &layout) override;
  void DrawToolBar() override;
  void LoadQuestionIntoEditor() override;
  int QuestionListCount() const override;
  void ShowQuestionChooser(bool visible) override;
  void ShowTimerPicture(bool visible) override;
  void ShowLearningPicture(bool visible) override;
  void DrawTimerText(const QString &text) override;
  void ShowPointsBox(bool visible, int points) override;
  FastLoadFields FastLoadWindowFields() const override;
  void CloseFastLoadWindow() override;
  int PopupMenu() const override;
  void InsertAtCaret(const QString &box, const QString &text) override;
  void InsertSnippet(const QString &box, const QString &text, int back) override;
  void InsertSelected(const QString &box, const QString &text) override;
  QString SelectedText(const QString &box) const override;

  // EditorSelectors.
  int LabelLeft(Which w) override;
  int LabelWidth(Which w) override;
  void SetLabelLeft(Which w, int x) override;
  void ShowLabel(Which w, bool on) override;
  void ClearList(Which w) override;
  void AddToList(Which w, const QString &item) override;
  void ShowList(Which w, bool on) override;
  int ListLeft(Which w) override;
  int ListWidth(Which w) override;
  void SetListLeft(Which w, int x) override;
  void SelectInList(Which w, int index) override;
  int SelectedInList(Which w) override;

  // RunNeighbours.
  void SetMainWindowEnabled(bool enabled) override;
  void SetMainNavButton(int index, bool enabled) override;
  void SetMainListButtonVisible(bool visible) override;

  // After questions were appended from `firstNew` on: the question selector offers them
  // (refilled when the ticket split was dropped), and the question-choice control and
  // Next follow the new count.
  void QuestionsAppended(int firstNew, bool ticketsDropped);

  // Toolbar commands 4 to 6 on Txt(CurTxt): cut, copy and paste through the clipboard;
  // nothing unless a text box had the focus when the button was pressed.
  void ClipboardCommand(int k);
  // frmForma.FocusEditor: the focus back to Txt(CurTxt), or to the web view.
  void FocusEditor();
  // After a window over the editor has closed: the main window active again, with the
  // focus where FocusEditor puts it.
  void FocusBack();
  // ProsmotrVoprosaM.ProsmotrVoprosa: 0 toggles the preview of the shown question, any
  // other value rebuilds the preview page while it stays on.
  void ProsmotrVoprosa(int refresh);
  bool PreviewOn() const { return previewOn_; }
  // The scores dialog over the shown question, row FormMode preselected.
  void ScoresDialog();
  // The captions, tool tips and kind list items of the main window's controls that the
  // editor holds, in the current language, the kind list placed after WrOt's new width;
  // the time and learning pictures included, shown or not.
  void Retext();
  // In editor state after a switch of language: the labels and lists of the selector row
  // placed after the new label widths, and the caption over the answer box for the edited
  // row.
  void LayoutEditorLabels();
  // The editor of the running main window, or null.
  static frmFormaEditor *Current();

  // The controls by their names, for the driver and tests.
  QPlainTextEdit *QuestionBox() const { return txt0_; }
  LineTextBox *AnswerBox() const { return txt1_; }
  SurfaceWidget *AnswerRows() const { return picOtvety_; }
  SurfaceWidget *HelpRow() const { return picHelp_; }
  QComboBox *KindList() const { return selTypVoprosa_; }
  QComboBox *PointsList() const { return selBally_; }
  QComboBox *QuestionList() const { return selNmWpr_; }
  QComboBox *TicketList() const { return selNmBilet_; }
  SurfaceWidget *NavButton(int i) const { return picNazadDalee_[i]; }
  SurfaceWidget *PointsColumn() const { return picBally_; }
  // The text printed in row `i` (0 to 9) of the points column, empty when none.
  QString PointsRowText(int i) const { return i >= 0 && i < 10 ? pointsRows_[static_cast<size_t>(i)] : QString(); }
  SurfaceWidget *QuestionChooser() const { return chooser_; }
  QLabel *InputCaption() const { return inf_; }
  // picTimer and picObuchenie, on the main window beside the results button; they stay
  // when the editor is left.
  PicturePane *TimerPicture() const { return picTimer_; }
  PicturePane *LearningPicture() const { return picObuchenie_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void DrawAnswersInEditor(quint32 colour);
  void SelVerOtvet(bool show);
  void DrawHelpRow(quint32 colour);
  void DrawNavButton(int i, bool pressed);
  void DrawChooser(bool pressed);
  void AnswerRowsReleased(const QPoint &at);
  void SelectRow(int row);
  void SelectHelpRow();
  // The answer box for editing `text` (an answer or the help), or read-only and empty
  // with a message when `text` is longer than the box holds.
  void LoadAnswerBox(const QString &text);
  // Whether `text` may replace the answer box's selection: when not, a message says why.
  bool AnswerBoxTakes(const QString &text);
  // `text` in place of the selection of Txt(CurTxt); false when the box refuses it.
  bool Insert(const QString &text);
  void LeaveRowEditing();
  // The box of the edited row `row` takes the keys: the question box, the answer box, or
  // for no row yet the box FocusEditor chooses.
  void FocusEditedBox(int row);
  // The page of the web view takes the keys.
  void FocusPage();
  // The question box takes the keys, which ends the editing of a row.
  void FocusQuestionBox();
  // For a moment after a window over the editor closed, a report that no window has the
  // focus gives it back to the main window.
  void AwaitFocusLoss();
  void QuestionTextChanged();
  void AnswerTextChanged();
  void KindChosen();
  void PointsChanged();
  void QuestionChosen();
  void TicketChosen();
  void MoveByKey(bool up);
  void PlacePoints();
  void PrintPointsRow(int i, const QString &text);
  void ClearPointsColumn();
  // WrOt and the kind list on their line, the list after the label to 4 pixels before the
  // main window's inner edge.
  void PlaceKindLine();
  void SetToolButton(int k, bool enabled);
  QLineEdit *BoxFor(const QString &box) const;
  QComboBox *List(Which w) const { return w == Question ? selNmWpr_ : selNmBilet_; }
  QLabel *Label(Which w) const { return w == Question ? lblNmWpr_ : lblNmBilet_; }
  int X0() const;

  MainWindowParts parts_;
  PlainTextBox *txt0_;
  LineTextBox *txt1_;
  QLabel *inf_;
  QLabel *wrOt_;
  SurfaceWidget *picOtvety_;
  SurfaceWidget *picBally_;
  std::array<QString, 10> pointsRows_;
  QLabel *lblHelp_;
  SurfaceWidget *picHelp_;
  QComboBox *selTypVoprosa_;
  QLabel *lblBally_;
  QComboBox *selBally_;
  QLabel *lblNmWpr_;
  QComboBox *selNmWpr_;
  QLabel *lblNmBilet_;
  QComboBox *selNmBilet_;
  SurfaceWidget *picNazadDalee_[2];
  SurfaceWidget *chooser_;
  bool chooserPressed_ = false;
  AppTimer *tmrKnopka_;
  PicturePane *picTimer_;
  PicturePane *picObuchenie_;
  std::unique_ptr<PictureBox> timerFace_;
  // The content area that LayOut was last given.
  QRect area_;
  int kindTop_ = 0;
  bool pointsVisible_ = false;
  bool previewOn_ = false;
  bool focusLossAwaited_ = false;
  ScopedPort<EditorWindow> windowPort_{this};
  ScopedPort<EditorSelectors> selectorsPort_{this};
  ScopedPort<RunNeighbours> neighboursPort_{this};
};
