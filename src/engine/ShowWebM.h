// The refresh: rebuilds the page on screen from its page id in the current language and
// text size.
#pragma once

namespace ShowWebM {
// Does nothing while the main window's view is hidden, or for a page that is not rebuilt.
void ShowWeb();
}
