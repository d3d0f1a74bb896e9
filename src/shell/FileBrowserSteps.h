// What the file browser does in other parts of the program: adding a test, rewriting
// marked files and handing a folder to the collection dialog.
#pragma once
#include "common/Port.h"
#include <QString>

class FileBrowserSteps {
 public:
  virtual ~FileBrowserSteps() = default;
  // AddTestM.AddTest: appends the test file at `path` to the open test; closes the
  // browser (CloseFileBrowser) once the file's header is accepted.
  virtual void AddTest(const QString &path) {}
  // The rewriting of one marked test file with the open test's parameters; true when
  // the file was rewritten.
  virtual bool ReplaceParameters(const QString &path) { return false; }
  // The collection dialog: the caption (entry 0 of its parameter list), and its first
  // page's NewPapka and AddFile.
  virtual QString CollectionCaption() { return QString(); }
  virtual void NewPapka() {}
  virtual void AddFile(const QString &name) {}
};

