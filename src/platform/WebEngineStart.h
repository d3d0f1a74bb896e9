// What every program does before and right after it creates its application object so
// that its web views can run: a quiet engine, no engine sandbox as root, the engine's
// helper and resources looked for before the first view needs them, and our message
// where the engine cannot start.
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace WebEngineStart {
// Before the application object: the engine's start-up report, its sandbox note and its
// own log short of fatal errors stay off the terminal unless the user's logging rules or
// engine flags ask for them; started as root (the engine cannot sandbox its renderers) the
// sandbox is turned off, and one line on standard error says so. Any other account, or
// one that set the engine's sandbox variable itself, keeps it as is. Without the sandbox
// the engine starts its page processes itself, not through its zygote helper, so a helper
// that cannot run is reported as a page process that cannot start, never by the zygote's
// abort racing that report.
void Prepare();
// The engine's flags `flags` as Prepare sets them: "--log-level=3" unless they set the
// logging themselves, and "--no-zygote" where the sandbox is off (`sandboxVariable`, or
// "--no-sandbox" among them) unless they hold it already.
QByteArray EngineFlags(const QByteArray &flags, bool sandboxVariable);
// After the application object: why the engine cannot start (its helper program or its
// resources missing) in the stored interface language, or the empty text.
QString Problem();
// How the program shows the engine's failures besides standard error (its message box);
// without it they go to standard error only.
void SetShow(std::function<void(const QString &)> show);
// After the application object: true when the engine can start; else its problem is
// shown and the caller ends with status 1.
bool Ready();
// The engine's first page process could not be started: the message is shown once and
// the event loops end with status 1.
void CannotStart();
// Whether CannotStart has run.
bool Failed();
}
