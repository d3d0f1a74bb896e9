// What the one-line entries of passwords and names refuse: "|", "," the double quote and
// "_", which the files and the results protocol use as separators. The rule is on what
// the user puts in (typed, pasted, dropped or composed), never on the text the program
// put there, so a box opened on a text that holds such a character keeps it as it is.
#include "controls/EntryFilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {

// Each input that would bring text into the box is let through only when the rule takes
// that text; a refused one is dropped whole and the box stays as it was.
class RefusedInputFilter : public QObject {
 public:
  RefusedInputFilter(QLineEdit *box, bool digitsOnly) : QObject(box), box_(box), digitsOnly_(digitsOnly) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != box_) return false;
    switch (event->type()) {
      case QEvent::KeyPress: return KeyRefused(static_cast<QKeyEvent *>(event));
      case QEvent::ContextMenu:
        if (box_->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        ShowMenu(static_cast<QContextMenuEvent *>(event));
        return true;
      case QEvent::MouseButtonRelease:
        // The window system's selection, pasted by the middle button.
        return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection() &&
               !Takes(QGuiApplication::clipboard()->text(QClipboard::Selection));
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (Takes(drop->mimeData()->text())) return false;
        drop->ignore();
        return true;
      }
      case QEvent::InputMethod: return ComposedRefused(static_cast<QInputMethodEvent *>(event));
      default: return false;
    }
  }

 private:
  bool Takes(const QString &text) const { return EntryFilter::Takes(text, digitsOnly_); }

  bool KeyRefused(const QKeyEvent *key) const {
    if (key->matches(QKeySequence::Paste)) return !Takes(QGuiApplication::clipboard()->text());
    // Keys without a printable character (Backspace, Delete, arrows, shortcuts) pass.
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    return !Takes(text);
  }

  // The box's own menu, whose Paste is offered only for a text the rule takes.
  void ShowMenu(const QContextMenuEvent *event) const {
    QMenu *menu = box_->createStandardContextMenu();
    // The menu's items carry their own translated captions, each followed by its keys.
    const QString paste = QLineEdit::tr("&Paste");
    if (!Takes(QGuiApplication::clipboard()->text()))
      for (QAction *action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == paste) action->setEnabled(false);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
  }

  // A refused composed text is dropped, while the composing itself goes on as the input
  // method shows it.
  bool ComposedRefused(const QInputMethodEvent *event) const {
    if (Takes(event->commitString())) return false;
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    QCoreApplication::sendEvent(box_, &kept);
    return true;
  }

  QLineEdit *box_;
  bool digitsOnly_;
};

}  // namespace

namespace EntryFilter {

void Install(QLineEdit *box, bool digitsOnly) { box->installEventFilter(new RefusedInputFilter(box, digitsOnly)); }

bool Takes(const QString &text, bool digitsOnly) {
  for (const QChar c : text) {
    if (c == u'|' || c == u',' || c == u'"' || c == u'_') return false;
    if (digitsOnly && (c < u'0' || c > u'9')) return false;
  }
  return true;
}

}  // namespace EntryFilter
