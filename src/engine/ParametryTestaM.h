// The start page of the open test: its parameters, grade thresholds and the buttons that
// start it normally or on the exam sheet.
#pragma once

namespace ParametryTestaM {
// Builds page 1 into the main window's view and places that view for it.
void ShowParametryTesta();
}
