// The testing window: frameless and maximised over the disabled main window, it shows the
// run's pages, Back and Next, the question list, results button, countdown, indicator,
// badges, clock, key panel and exam sheet of the testing-window model, and its menu.
#include "engine/frmTest.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageView.h"
#include "app/ShellState.h"
#include "controls/CaptionButton.h"
#include "controls/FormCaptionM.h"
#include "controls/ScreenFit.h"
#include "controls/SkinArt.h"
#include "controls/usrKnopka.h"
#include "controls/usrMenu.h"
#include "controls/usrWeb.h"
#include "engine/usrVvodOtvet.h"
#include "platform/Canvas.h"

namespace {

frmTest *g_window = nullptr;

// The main window, which owns the testing window and stays disabled under it.
QWidget *MainWindow() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmForma")) return w;
  return nullptr;
}

// The face of the question-list button: a list of numbered lines.
QImage ListButtonFace() {
  QImage img(58, 28, QImage::Format_RGB32);
  img.fill(QColor(212, 208, 200));
  QPainter p(&img);
  p.fillRect(QRect(1, 1, 56, 26), QColor(0, 84, 166));
  p.setPen(QColor(255, 255, 255));
  p.drawLine(1, 1, 56, 1);
  p.drawLine(1, 1, 1, 26);
  p.setPen(QColor(0, 40, 90));
  p.drawLine(1, 26, 56, 26);
  p.drawLine(56, 1, 56, 26);
  QFont f = SkinFont::Sans(9, true);
  p.setFont(f);
  for (int r = 0; r < 3; ++r) {
    const int y = 6 + 6 * r;
    p.fillRect(QRect(9, y, 5, 4), QColor(255, 214, 64));
    p.fillRect(QRect(18, y + 1, 31 - 6 * (r % 2), 2), QColor(255, 255, 255));
  }
  return img;
}

// Pressed looks: the face shifted 2 pixels right and down inside a light and a dark frame.
QImage PressedLook(const QImage &face, QColor light, QColor dark) {
  QImage img(face.size(), QImage::Format_RGB32);
  img.fill(QColor(212, 208, 200));
  QPainter p(&img);
  p.drawImage(2, 2, face, 0, 0, face.width() - 2, face.height() - 2);
  p.setPen(dark);
  p.drawLine(0, 0, img.width() - 1, 0);
  p.drawLine(0, 0, 0, img.height() - 1);
  p.setPen(light);
  p.drawLine(0, img.height() - 1, img.width() - 1, img.height() - 1);
  p.drawLine(img.width() - 1, 0, img.width() - 1, img.height() - 1);
  return img;
}

// A disabled face: its colours washed towards the window's face.
QImage DisabledLook(const QImage &face) {
  QImage img = face.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int g = qGray(line[x]);
      const int v = 150 + g * 70 / 255;
      line[x] = qRgb(v, v, v);
    }
  }
  return img;
}

constexpr int kIndicatorPx = 18;

// The indicator's font: its own size, or the largest smaller one that shows `text` whole
// in `width` pixels.
QFont IndicatorFont(const QString &text, int width) {
  constexpr int kSmallest = 8;
  QFont f = SkinFont::Sans(kIndicatorPx, true);
  for (int px = kIndicatorPx - 1; px >= kSmallest && QFontMetrics(f).horizontalAdvance(text) > width; --px)
    f = SkinFont::Sans(px, true);
  return f;
}
}  // namespace

QImage LearningBadgeFace() {
  QImage img(45, 28, QImage::Format_RGB32);
  img.fill(QColor(212, 208, 200));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 64, 0), 1.2));
  p.setBrush(QColor(96, 176, 96));
  p.drawRoundedRect(QRectF(1.5, 1.5, 42, 25), 4, 4);
  p.setBrush(QColor(255, 255, 255));
  p.setPen(QPen(QColor(0, 64, 0), 1));
  QPolygonF left, right;
  left << QPointF(22.5, 8) << QPointF(9, 5.5) << QPointF(9, 20.5) << QPointF(22.5, 23);
  right << QPointF(22.5, 8) << QPointF(36, 5.5) << QPointF(36, 20.5) << QPointF(22.5, 23);
  p.drawPolygon(left);
  p.drawPolygon(right);
  p.setPen(QPen(QColor(0, 96, 160), 1));
  for (int i = 0; i < 3; ++i) {
    p.drawLine(QPointF(12, 10 + 3.5 * i), QPointF(20, 11.5 + 3.5 * i));
    p.drawLine(QPointF(25, 11.5 + 3.5 * i), QPointF(33, 10 + 3.5 * i));
  }
  return img;
}

// ---------------------------------------------------------------------------------------

PicturePane::PicturePane(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PicturePane::SetImage(const QImage &image) {
  if (image.cacheKey() == key_ && !image_.isNull()) return;
  key_ = image.cacheKey();
  image_ = image;
  update();
}

void PicturePane::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), QColor(212, 208, 200));
  p.drawImage(0, 0, image_);
}

void PicturePane::mousePressEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton) Q_EMIT Pressed(e->position().toPoint());
}

void PicturePane::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton) Q_EMIT Released(e->position().toPoint());
}

// ---------------------------------------------------------------------------------------

class frmTest::Presenter : public TestingWindowView {
 public:
  void Loaded(TestingWindow &model) override {
    auto *w = new frmTest(model, MainWindow());
    g_window = w;
    // Modal to its owner only: the main window takes no input under it, the rest runs.
    w->setWindowModality(Qt::WindowModal);
    ScreenFit::ShowMaximized(w);
    w->raise();
    w->activateWindow();
    w->Sync();
  }
  void Unloading(TestingWindow &model) override {
    if (g_window && g_window->model_ == &model) g_window->Detach();
  }
  void WebPlaced(TestingWindow &model) override {
    if (g_window && g_window->model_ == &model) g_window->web_->setGeometry(model.WebPlace);
  }
};

void frmTest::Install() {
  static Presenter presenter;
  TestingWindow::SetView(&presenter);
}

frmTest *frmTest::Current() { return g_window; }

frmTest::frmTest(TestingWindow &model, QWidget *owner) : SkinnedWindow(owner, Qt::Window), model_(&model) {
  setObjectName(QStringLiteral("frmTest"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetCaptionFont(SkinFont::Serif(21, true));
  const LanguageTexts &t = Txt();
  const MainWindowTexts &f = t.frmForma;

  menu_ = new usrMenu(this);
  menu_->setGeometry(3, 34, 49, 18);
  menu_->setFocusPolicy(Qt::NoFocus);
  menu_->NewKolMenu(6, 1);
  menu_->SetCaption(0, Shell().NmJazik == 0 ? QStringLiteral("Меню") : QStringLiteral("Menu"));
  menu_->SetItemEnabled(0, true);
  MenuRecord &record = Shell().MenuBar[9];
  for (size_t i = 0; i < model.MenuEnabled.size(); ++i) record.Enabled[i] = model.MenuEnabled[i];

  for (int i = 0; i < 2; ++i) {
    nav_[i] = new PicturePane(this);
    nav_[i]->setGeometry(i == 0 ? 8 : 52, 56, 41, 28);
    nav_[i]->setToolTip(f.picNazadDalee[i]);
    connect(nav_[i], &PicturePane::Pressed, this, [this, i](QPoint) {
      if (!model_) return;
      model_->NavMouseDown(i);
      Sync();
    });
    connect(nav_[i], &PicturePane::Released, this, [this, i](QPoint p) {
      if (!model_) return;
      model_->NavMouseUp(i, p.x(), p.y());
      Sync();
    });
  }

  list_ = new PicturePane(this);
  list_->setObjectName(QStringLiteral("kVyborVoprosa"));
  list_->setGeometry(96, 56, 58, 28);
  // Tab reaches it, a click leaves the keys where they were.
  list_->setFocusPolicy(Qt::TabFocus);
  list_->installEventFilter(this);
  list_->hide();
  connect(list_, &PicturePane::Pressed, this, [this](QPoint) {
    if (!model_) return;
    model_->ListButtonMouseDown();
    Sync();
  });
  connect(list_, &PicturePane::Released, this, [this](QPoint p) {
    if (!model_) return;
    model_->ListButtonMouseUp(p.x(), p.y());
    Sync();
  });

  kRezultat_ = new usrKnopka(this);
  kRezultat_->setGeometry(158, 53, 105, 34);
  kRezultat_->SetCaption(f.kRezultat);
  kRezultat_->SetEnabled(true);
  kRezultat_->hide();
  connect(kRezultat_, &usrKnopka::Click, this, [this] {
    if (!model_) return;
    model_->ResultsButtonClick();
    Sync();
  });

  picTimer_ = new PicturePane(this);
  picTimer_->setGeometry(264, 56, 89, 28);
  picTimer_->setToolTip(f.picTimer);
  picTimer_->hide();

  indikator_ = new QLabel(this);
  indikator_->setGeometry(360, 56, 81, 28);
  indikator_->setAlignment(Qt::AlignCenter);
  indikator_->setFrameStyle(QFrame::Box | QFrame::Plain);
  indikator_->setFont(SkinFont::Sans(kIndicatorPx, true));
  indikator_->setAutoFillBackground(true);
  indikator_->hide();

  auto *badge = new PicturePane(this);
  badge->setGeometry(448, 56, 45, 28);
  badge->SetImage(LearningBadgeFace());
  badge->setToolTip(f.picObuchenie);
  badge->hide();
  picObuchenie_ = badge;

  picIndex_ = new PicturePane(this);
  picIndex_->setGeometry(504, 56, 89, 28);
  picIndex_->hide();
  picChasy_ = new PicturePane(this);
  picChasy_->setGeometry(640, 56, 89, 28);
  picChasy_->hide();

  CloseBox()->setToolTip(f.picClose);
  CloseBox()->setFocusPolicy(Qt::NoFocus);

  web_ = new usrMyWeb(this);
  web_->setGeometry(8, 87, 100, 100);
  PageViews::Set(QStringLiteral("frmTest"), web_);

  picEGE_ = new QWidget(this);
  picEGE_->setAutoFillBackground(true);
  QPalette pal = picEGE_->palette();
  pal.setColor(QPalette::Window, QColor(255, 192, 192));
  picEGE_->setPalette(pal);
  picEGE_->hide();
  picText_ = new PicturePane(picEGE_);
  connect(picText_, &PicturePane::Released, this, [this](QPoint p) {
    if (!model_) return;
    model_->SheetMouseUp(p.x(), p.y());
    Sync();
  });
  vscroll_ = new QScrollBar(Qt::Vertical, picEGE_);
  vscroll_->setFocusPolicy(Qt::NoFocus);
  vscroll_->setEnabled(false);
  connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!model_) return;
    model_->SetScrollValue(v);
    picText_->move(0, model_->SheetTop);
  });

  panel_ = new usrVvodOtvet(model.usrVvodOtvet1, this);
  panel_->hide();

  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { Sync(); });
}

void frmTest::Detach() {
  model_ = nullptr;
  // The main window takes the focus again.
  if (QWidget *owner = parentWidget()) owner->activateWindow();
  panel_->Detach();
  PageViews::Set(QStringLiteral("frmTest"), nullptr);
  if (g_window == this) g_window = nullptr;
  Unload();
  deleteLater();
}

bool frmTest::QueryUnload() {
  // Alt+F4 and the window manager ask the model, which unloads the window on Yes.
  if (model_) model_->CloseMe();
  return false;
}

void frmTest::CloseBoxClicked() {
  if (model_) model_->CloseMe();
}

void frmTest::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
    menu_->SelectMenu(0);
    return;
  }
  SkinnedWindow::keyPressEvent(e);
}

bool frmTest::eventFilter(QObject *watched, QEvent *event) {
  if (watched != list_ || !model_) return SkinnedWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      // Enter and Space press the button; the other keys go on to the window.
      if (model_->ListButtonKeyDown(static_cast<QKeyEvent *>(event)->key())) {
        Sync();
        return true;
      }
      break;
    case QEvent::KeyRelease:
      // A held key repeats its release between its presses: only the last one counts.
      if (static_cast<QKeyEvent *>(event)->isAutoRepeat()) return true;
      model_->ListButtonKeyUp(static_cast<QKeyEvent *>(event)->key());
      Sync();
      break;
    case QEvent::FocusOut:
      // The focus gone, the key held on it releases nothing here: the button comes up.
      if (model_->ListButtonKey != 0) model_->ListButtonKeyUp(0);
      Sync();
      break;
    case QEvent::FocusIn: Sync(); break;
    default: break;
  }
  return SkinnedWindow::eventFilter(watched, event);
}

void frmTest::PlaceCaptionBoxes() { CloseBox()->move(model_ ? model_->CloseLeft : width() - 26, 7); }

void frmTest::resizeEvent(QResizeEvent *e) {
  SkinnedWindow::resizeEvent(e);
  if (!model_ || isMinimized() || model_->Zakrytie) return;
  model_->SetInnerSize(width(), height());
  // Only the caption and the frame are drawn on the window itself: the frame of the
  // size before would stay inside the new one.
  Draw().Clear(Background());
  FormCaptionM::FormCaption(*this, TheTest().NameTest);
  PlaceCaptionBoxes();
  web_->setGeometry(model_->WebPlace);
  picChasy_->move(model_->ChasyLeft, 56);
  if (Engine().EgeRegim == 1) {
    picEGE_->setGeometry(model_->EgePlace);
    vscroll_->setGeometry(model_->VScroll1.Place);
  }
  Sync();
}

void frmTest::DrawNav(int i) {
  const bool enabled = model_->NavEnabled[i];
  const bool pressed = model_->NavPressed[i];
  if (navShown_[i] == enabled && navPressedShown_[i] == pressed && !nav_[i]->Image().isNull()) return;
  navShown_[i] = enabled;
  navPressedShown_[i] = pressed;
  const QImage face = SkinArt::NavButtons().copy(0, 28 * i, 41, 28);
  if (!enabled) nav_[i]->SetImage(DisabledLook(face));
  else if (pressed) nav_[i]->SetImage(PressedLook(face, QColor(255, 255, 255), QColor(64, 64, 64)));
  else nav_[i]->SetImage(face);
}

void frmTest::DrawListButton() {
  const bool pressed = model_->ListButtonPressed;
  const bool focused = list_->hasFocus();
  if (listPressedShown_ == pressed && listFocusShown_ == focused && !list_->Image().isNull()) return;
  listPressedShown_ = pressed;
  listFocusShown_ = focused;
  static const QImage face = ListButtonFace();
  QImage look = pressed ? PressedLook(face, QColor(255, 255, 255), QColor(128, 128, 128)) : face;
  if (focused) {
    // The keyboard focus: three nested frames in the skinned controls' focus colour.
    Canvas c(&look);
    for (int i = 0; i < 3; ++i) c.Box(i, i, look.width() - 1 - i, look.height() - 1 - i, Bgr::kFocus);
  }
  list_->SetImage(look);
}

void frmTest::SyncDisplay(PicturePane *pane, const SmallDisplay &d, int left) {
  if (pane->x() != left) pane->move(left, 56);
  pane->SetImage(d.Picture.Image());
  pane->setVisible(d.Visible);
}

void frmTest::Sync() {
  if (!model_) return;
  TestingWindow &m = *model_;
  DrawNav(0);
  DrawNav(1);
  list_->setVisible(m.kVyborVoprosaVisible);
  if (m.kVyborVoprosaVisible) DrawListButton();
  if (list_->toolTip() != m.ListButtonToolTip) list_->setToolTip(m.ListButtonToolTip);
  kRezultat_->setVisible(m.kRezultatVisible);
  SyncDisplay(picTimer_, m.picTimer, 264);
  SyncDisplay(picIndex_, m.picIndex, 504);
  SyncDisplay(picChasy_, m.picChasy, m.ChasyLeft);

  const IndicatorLabel &ind = m.lblIndikator;
  if (indikator_->text() != ind.Caption) {
    indikator_->setFont(IndicatorFont(ind.Caption, indikator_->contentsRect().width()));
    indikator_->setText(ind.Caption);
  }
  QPalette pal = indikator_->palette();
  if (pal.color(QPalette::WindowText) != ind.ForeColor || pal.color(QPalette::Window) != ind.BackColor) {
    pal.setColor(QPalette::WindowText, ind.ForeColor);
    pal.setColor(QPalette::Window, ind.BackColor);
    indikator_->setPalette(pal);
  }
  if (indikator_->toolTip() != ind.ToolTip) indikator_->setToolTip(ind.ToolTip);
  indikator_->setVisible(ind.Visible);
  picObuchenie_->setVisible(m.picObuchenieVisible);

  if (m.picEGEVisible != picEGE_->isVisible()) {
    if (m.picEGEVisible) {
      picEGE_->setGeometry(m.EgePlace);
      vscroll_->setGeometry(m.VScroll1.Place);
    }
    picEGE_->setVisible(m.picEGEVisible);
  }
  if (m.picEGEVisible) {
    const QImage &sheet = m.picText.Image();
    if (picText_->size() != sheet.size()) picText_->resize(sheet.size());
    picText_->SetImage(sheet);
    if (picText_->y() != m.SheetTop) picText_->move(0, m.SheetTop);
    const SheetScrollBar &sb = m.VScroll1;
    if (vscroll_->maximum() != sb.Max) vscroll_->setMaximum(qMax(sb.Max, 0));
    vscroll_->setPageStep(qMax(sb.LargeChange, 1));
    vscroll_->setSingleStep(qMax(sb.SmallChange, 1));
    if (vscroll_->value() != sb.Value) vscroll_->setValue(sb.Value);
    vscroll_->setEnabled(sb.Enabled);
  }

  const bool panel = m.KeyPanelVisible;
  if (panel != panelShown_) {
    panelShown_ = panel;
    panel_->setVisible(panel);
    if (panel) {
      panel_->raise();
      panel_->Sync();
      panel_->FocusText();
    } else if (isActiveWindow()) {
      web_->setFocus();
    }
  }
  if (panel) panel_->Sync();
}
