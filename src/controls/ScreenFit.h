// Windows that open maximised without relying on the window manager: a bare X server
// maximises nothing, and some managers ignore frameless windows.
#pragma once
#include <QRect>
#include <functional>

class QWidget;

namespace ScreenFit {
// The available geometry of the screen `w` is on, or of the primary screen before it is
// placed; 1024 x 768 without any screen.
QRect AvailableOf(const QWidget *w);
// Calls `apply` with the available geometry whenever it changes: the screen's own, or
// that of another screen the window moved to. It stops with `w`.
void Follow(QWidget *w, const std::function<void(const QRect &)> &apply);
// Gives `w` the available geometry before it is shown, so its controls are laid out for
// that size at once, marks it maximised, and keeps that geometry when the screen changes;
// the caller shows it (a modal window shows itself).
void FitMaximized(QWidget *w);
// FitMaximized, then shows `w` maximised.
void ShowMaximized(QWidget *w);
// Moves `w` to the middle of the primary screen.
void Centre(QWidget *w);
}  // namespace ScreenFit
