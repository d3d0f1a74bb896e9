// What the file browser does in other parts of the program: adding a test, rewriting
// marked files and handing a folder to the collection dialog.
#pragma once
#include <QString>

#include "common/Port.h"

class NoFileBrowserSteps;

class FileBrowserSteps {
 public:
  using StandIn = NoFileBrowserSteps;
  virtual ~FileBrowserSteps() = default;
  // AddTestM.AddTest: appends the test file at `path` to the open test; closes the
  // browser (CloseFileBrowser) once the file's header is accepted.
  virtual void AddTest(const QString &path) = 0;
  // The rewriting of one marked test file with the open test's parameters; true when
  // the file was rewritten.
  virtual bool ReplaceParameters(const QString &path) = 0;
  // The collection dialog: the caption (entry 0 of its parameter list), and its first
  // page's NewPapka and AddFile.
  virtual QString CollectionCaption() = 0;
  virtual void NewPapka() = 0;
  virtual void AddFile(const QString &name) = 0;
};

// The stand-in while no FileBrowserSteps is installed: adds and rewrites nothing.
class NoFileBrowserSteps : public FileBrowserSteps, public PortStandIn {
 public:
  void AddTest(const QString &path) override {}
  bool ReplaceParameters(const QString &path) override { return false; }
  QString CollectionCaption() override { return QString(); }
  void NewPapka() override {}
  void AddFile(const QString &name) override {}
};
