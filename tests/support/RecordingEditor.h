// Stand-ins for the editor's window: the EditorWindow port records its steps as one line
// each and answers from fields the test sets; the EditorSelectors port keeps the ticket
// and question selectors' state as the widgets would. Each is installed while it lives.
#pragma once
#include <QString>
#include <QStringList>

#include "app/EditorWindow.h"
#include "engine/ShowSelBiletWprM.h"

class RecordingEditor : public EditorWindow {
 public:
  RecordingEditor();
  ~RecordingEditor() override;
  void ApplyLayout(const EditorLayout &l) override;
  void DrawToolBar() override { calls << QStringLiteral("DrawToolBar"); }
  void LoadQuestionIntoEditor() override { calls << QStringLiteral("LoadQuestionIntoEditor"); }
  void ShowQuestionChooser(bool visible) override { calls << QStringLiteral("ShowQuestionChooser %1").arg(visible); }
  int QuestionListCount() const override { return questionListCount; }
  void ShowTimerPicture(bool visible) override { calls << QStringLiteral("ShowTimerPicture %1").arg(visible); }
  void ShowLearningPicture(bool visible) override { calls << QStringLiteral("ShowLearningPicture %1").arg(visible); }
  void DrawTimerText(const QString &text) override { calls << QStringLiteral("DrawTimerText ") + text; }
  void ShowPointsBox(bool visible, int points) override {
    calls << QStringLiteral("ShowPointsBox %1 %2").arg(visible).arg(points);
  }
  FastLoadFields FastLoadWindowFields() const override { return fields; }
  void CloseFastLoadWindow() override { calls << QStringLiteral("CloseFastLoadWindow"); }
  int PopupMenu() const override { return popup; }
  void InsertAtCaret(const QString &box, const QString &text) override {
    boxes << box;
    texts << text;
  }
  void InsertSnippet(const QString &box, const QString &text, int back) override {
    calls << QStringLiteral("InsertSnippet %1 %2 %3").arg(box, text).arg(back);
  }
  void InsertSelected(const QString &box, const QString &text) override {
    calls << QStringLiteral("InsertSelected %1 %2").arg(box, text);
  }
  QString SelectedText(const QString &box) const override {
    return selectedBox.isEmpty() || box == selectedBox ? selected : QString();
  }

  QStringList calls;
  EditorLayout layout;
  int layouts = 0;
  int questionListCount = 0;
  FastLoadFields fields;
  int popup = 0;
  QStringList boxes, texts;
  // What SelectedText answers for the box `selectedBox` (for every box while it is empty).
  QString selected, selectedBox;

 private:
  ScopedPort<EditorWindow> port_;
};

// The label and list of each selector: positions, visibility, items and the selected item.
class RecordingSelectors : public EditorSelectors {
 public:
  RecordingSelectors();
  ~RecordingSelectors() override;
  int LabelLeft(Which w) override { return labelLeft[w]; }
  int LabelWidth(Which w) override { return w == Question ? 60 : 50; }
  void SetLabelLeft(Which w, int x) override { labelLeft[w] = x; }
  void ShowLabel(Which w, bool v) override { labelShown[w] = v; }
  void ClearList(Which w) override;
  void AddToList(Which w, const QString &t) override { items[w].append(t); }
  void ShowList(Which w, bool v) override { listShown[w] = v; }
  int ListLeft(Which w) override { return listLeft[w]; }
  int ListWidth(Which) override { return 40; }
  void SetListLeft(Which w, int x) override { listLeft[w] = x; }
  void SelectInList(Which w, int i) override { selected[w] = i; }
  int SelectedInList(Which w) override { return selected[w]; }

  int labelLeft[2] = {100, 8}, listLeft[2] = {0, 0}, selected[2] = {-1, -1};
  bool labelShown[2] = {false, false}, listShown[2] = {false, false};
  QStringList items[2];
  // How often the question list was cleared to be filled again.
  int refills = 0;

 private:
  ScopedPort<EditorSelectors> port_;
};
