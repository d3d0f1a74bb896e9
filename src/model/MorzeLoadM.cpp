// The Morse letter table: which of the 53 Morse pictures shows each Russian and Latin
// letter, digit and punctuation mark.
#include "model/MorzeLoadM.h"

#include "model/ZamenaBukvM.h"

namespace MorzeLoadM {

void MorzeLoad() {
  ZamenaBukvM::FillTablicaBukv({
      {1, u"аa"},
      {2, u"бb"},
      {3, u"вw"},
      {4, u"гg"},
      {5, u"дd"},
      {6, u"еёe"},
      {7, u"жv"},
      {8, u"зz"},
      {9, u"иi"},
      {10, u"йj"},
      {11, u"кk"},
      {12, u"лl"},
      {13, u"мm"},
      {14, u"нn"},
      {15, u"оo"},
      {16, u"пp"},
      {17, u"рr"},
      {18, u"сs"},
      {19, u"тt"},
      {20, u"уu"},
      {21, u"фf"},
      {22, u"хh"},
      {23, u"цc"},
      {24, u"ч"},
      {25, u"ш"},
      {26, u"щq"},
      {27, u"ъ"},
      {28, u"ыy"},
      {29, u"ьx"},
      {30, u"э"},
      {31, u"ю"},
      {32, u"я"},
      {33, u"1"},
      {34, u"2"},
      {35, u"3"},
      {36, u"4"},
      {37, u"5"},
      {38, u"6"},
      {39, u"7"},
      {40, u"8"},
      {41, u"9"},
      {42, u"0"},
      {43, u"."},
      {44, u","},
      {45, u":"},
      {46, u";"},
      {47, u"()"},
      {48, u"\u2018\u2019"},
      {49, u"\u201C\u201D\u201E\u00AB\u00BB"},
      {50, u"-\u2014"},
      {51, u"/"},
      {52, u"?"},
      {53, u"!"},
  });
}

}  // namespace MorzeLoadM
