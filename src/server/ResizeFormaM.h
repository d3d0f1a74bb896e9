// A resize of the server's window: the pages take the window's new inner size below the
// tab strip, and the strip is laid out again over the new width.
#pragma once

namespace server::ResizeFormaM {
// On a resize of the window to the inner size `width` x `height` pixels.
void ResizeForma(int width, int height);
}
