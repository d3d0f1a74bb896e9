// Timers of the windows and the run behind one small class: a Qt timer in the program,
// and in tests a timer that fires only when the test says so.
#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class AppTimer : public QObject {
  Q_OBJECT
 public:
  AppTimer(QString name, int intervalMs, bool singleShot, std::function<void()> handler, QObject *parent = nullptr);
  ~AppTimer() override;

  void Start();
  void Stop();
  bool IsActive() const { return active_; }
  void SetInterval(int ms);
  int Interval() const { return interval_; }
  const QString &Name() const { return name_; }
  // Runs the handler as if the interval had passed; a single-shot timer stops first.
  void Fire();

  // In manual mode no timer fires by itself (tests fire them).
  static void SetManualMode(bool manual);
  static bool ManualMode();
  // The timers that are running now, in the order they were started.
  static QList<AppTimer *> Active();
  // Fires the running timer of that name; false when none runs.
  static bool FireByName(const QString &name);

 private:
  QString name_;
  int interval_;
  bool singleShot_;
  bool active_ = false;
  std::function<void()> handler_;
  QTimer timer_;
};
