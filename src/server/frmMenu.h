// The tray menu: a small skinned window that opens from the notification icon, lists
// Hide, Show and Exit by the tray menu record and hands the chosen item to the window.
#pragma once
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class AppTimer;

namespace server {

class frmMenu : public QWidget {
  Q_OBJECT
 public:
  explicit frmMenu(QWidget *parent = nullptr);
  ~frmMenu() override;

  // Draws the menu from the record and highlights the first selectable item.
  void Start();

  struct Item {
    QString text;
    int top;
    int bottom;
    int index;
  };
  const std::vector<Item> &Selectable() const { return items_; }
  int Highlighted() const { return highlighted_; }

 Q_SIGNALS:
  void Chosen(int item);

 protected:
  void paintEvent(QPaintEvent *) override;
  void keyPressEvent(QKeyEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  bool event(QEvent *e) override;

 private:
  int ItemAt(int y) const;
  void Choose(int position);

  std::vector<Item> items_;
  int highlighted_ = 0;
  int rightEdge_ = 0;
  std::unique_ptr<AppTimer> guard_;
};

}  // namespace server
