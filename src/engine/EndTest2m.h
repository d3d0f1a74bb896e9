// The outcome of a psychological test: the sum of the chosen answers' points picks an
// outcome by its bound, or the most often chosen answer letter picks its outcome.
#pragma once
#include <QString>

namespace EndTest2m {
// The outcome as an HTML fragment that closes the end page's table; a points test also
// leaves its score as the result's percent text; both leave the time the run ended.
QString ScoredResultHtml();
}
