// Where a clicked link of a page goes: the pseudo-link dispatcher of the testing engine,
// installed at start-up; without one a click does nothing.
#pragma once
#include <QString>
#include <functional>

namespace WebLinks {
// VyborOtvetaM.DispatchLink, or what tests install; null removes it.
void SetDispatcher(std::function<void(const QString &)> dispatcher);
// Hands a clicked address to the dispatcher: pseudo-links, web and mail addresses, and
// the file addresses of links to documents.
void Dispatch(const QString &address);
}
