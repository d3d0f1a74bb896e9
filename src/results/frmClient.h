// The network client's window: while a result row travels to the results server it
// shows the connecting caption, a strip that fills with one cell a second, and Cancel.
#pragma once
#include "controls/SkinnedWindow.h"
#include "results/ResultsClient.h"

class usrKnopka;

class frmClient : public SkinnedWindow {
  Q_OBJECT
 public:
  // Shows a window for every exchange of the program from now on.
  static void Install();
  // The window of the exchange under way, or null.
  static frmClient *Current();

  usrKnopka *kNO() const { return kNO_; }
  const QImage &Strip() const { return strip_; }
  int CellsPainted() const { return cells_; }
  // The cell picture painted into the strip, 30 x 20.
  static const QImage &Kletka();

 protected:
  bool QueryUnload() override;
  void paintEvent(QPaintEvent *e) override;

 private:
  class Presenter;
  frmClient(ResultsClient &client, const QString &caption);
  void ClearStrip();
  void PaintCell(int left);
  void Close();

  ResultsClient *client_;
  usrKnopka *kNO_;
  QImage strip_;
  int cells_ = 0;
  bool closed_ = false;
};
