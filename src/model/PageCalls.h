// The page builders that the test model calls after it changes what a page shows; the
// engine installs the real ones.
#pragma once

class PageCalls {
 public:
  virtual ~PageCalls() = default;
  // ShowZastavkaM.ShowZastavka: the home page in the main window.
  virtual void ShowZastavka() {}
  // ShowSelBiletWprM.ShowSelBiletWpr: refills the editor's ticket and question selectors.
  virtual void ShowSelBiletWpr() {}
};

// The page builders in use; never null.
PageCalls &Pages();
// Installs `pages` (not owned); null restores the ones without pages.
void SetPages(PageCalls *pages);
