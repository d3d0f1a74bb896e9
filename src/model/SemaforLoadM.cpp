// The flag-semaphore letter table: which of the 29 semaphore pictures shows each Russian
// and Latin letter; digits and marks have none.
#include "model/SemaforLoadM.h"

#include "model/ZamenaBukvM.h"

namespace SemaforLoadM {

void SemaforLoad() {
  // A Latin letter shares the picture of the Russian letter signalled the same way.
  ZamenaBukvM::FillTablicaBukv({
      {1, u"аn"},  {2, u"бh"},  {3, u"вb"},  {4, u"гf"},  {5, u"дz"},  {6, u"еёэc"}, {7, u"жy"},  {8, u"зq"},
      {9, u"ийd"}, {10, u"кx"}, {11, u"л"},  {12, u"мl"}, {13, u"нa"}, {14, u"оg"},  {15, u"пj"}, {16, u"рp"},
      {17, u"сe"}, {18, u"тr"}, {19, u"уu"}, {20, u"фv"}, {21, u"хi"}, {22, u"цs"},  {23, u"чm"}, {24, u"ш"},
      {25, u"щt"}, {26, u"ъь"}, {27, u"ыk"}, {28, u"юo"}, {29, u"я"},
  });
}

}  // namespace SemaforLoadM
