// What the benchmarks of the test editor share: the editor of the main window over a test.
#pragma once
#include <QApplication>
#include <QWidget>

#include "RecordingWindows.h"
#include "app/ModelScreens.h"
#include "app/ModelState.h"
#include "editor/frmFormaEditor.h"

namespace BenchSupport {

// The editor laid out in a shown host of the main window's name, `test` taken as the test
// and set up in the editor as a new test is, at question 1; dialogs are recorded.
struct Editing {
  explicit Editing(OpenTest test) {
    host.setObjectName(QStringLiteral("frmForma"));
    host.resize(1000, 700);
    host.show();
    editor.LayOut(QRect(8, 87, 980, 600));
    TheTest() = std::move(test);
    TheTest().NomerVoprosa = 1;
    Port<ModelScreens>::Get().NewTest(2);
    QApplication::processEvents();
  }
  RecordingWindows windows;
  QWidget host;
  frmFormaEditor editor{&host, MainWindowParts{}};
};

}  // namespace BenchSupport
