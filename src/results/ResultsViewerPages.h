// The page the results viewer shows when it opens, by its mode: the pupil's answer
// sheet, the printable test or the whole test.
#pragma once

namespace ResultsViewerPages {
// Builds the page of `mode` (ResultsViewerMode: the answer sheet, the printable test or
// the whole test) into the viewer's view, keeping the HTML of the answer sheet and the printable test in
// ViewerHtml; any other mode shows nothing here.
void Load(int mode);
}
