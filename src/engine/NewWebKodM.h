// Builds the head shared by the question pages from the test folder, the text size and
// the language's button rules; rebuilt whenever one of them changes.
#pragma once

namespace NewWebKodM {
// Sets CheckImgSizeAttrs and QuestionPageHead; the head ends inside the title cell of
// the top bar, so the page continues with its title.
void NewWebKod();
}
