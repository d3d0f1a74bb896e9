// Texts of the run: those the language tables do not hold, picked by the interface
// language, and texts of the test as the pages show them.
#include "engine/RunTexts.h"

#include "app/EngineState.h"
#include "app/ModelState.h"
#include "app/ShellState.h"
#include "engine/PoiskPlayeraM.h"
#include "model/ZamenaBukvM.h"

namespace RunTexts {

QString Pick(const char *ru, const char *en) { return QString::fromUtf8(Shell().NmJazik == 1 ? en : ru); }

QString Coded(const QString &text) {
  EngineState &e = Engine();
  e.TextZamena = text;
  ZamenaBukvM::ZamenaBukv();
  return e.TextZamena;
}

QString CodedWithMedia(const QString &text, const QString &autoStart) {
  return PoiskPlayeraM::ExpandMediaTags(Coded(text), TheTest().TestFolder, autoStart);
}

}  // namespace RunTexts
