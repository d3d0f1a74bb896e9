// The page builders that the test model calls after it changes what a page shows; the
// engine installs the real ones.
#pragma once

class PageCalls {
 public:
  virtual ~PageCalls() = default;
  // NewWebKodM.NewWebKod: rebuilds the shared head of the question pages.
  virtual void NewWebKod() {}
  // WOPROSM.ShowVopros: rebuilds the question page.
  virtual void ShowVopros() {}
  // ShowWebM.ShowWeb: renders the page on view again.
  virtual void ShowWeb() {}
  // ShowZastavkaM.ShowZastavka: the home page in the main window.
  virtual void ShowZastavka() {}
  // ShowSelBiletWprM.ShowSelBiletWpr: refills the editor's ticket and question selectors.
  virtual void ShowSelBiletWpr() {}
};

// The page builders in use; never null.
PageCalls &Pages();
// Installs `pages` (not owned); null restores the ones without pages.
void SetPages(PageCalls *pages);
