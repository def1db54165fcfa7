#pragma once

#include "support/window_test.h"

class QWidget;

namespace qarvo {

/// A clerk walks to a window, and it is drawn as the desktop would draw it. A window that does not fit a screen of
/// 1366x768 fails the test. The pictures are kept, as NAME.png, if QARVO_SCREENSHOTS names a folder.
class Screenshots : public WindowTest {
protected:
    /// What is on top: the message box or the printed pages if there are any, else the window.
    static void shoot(const std::string& name, const Desk& desk);
    /// The top window once for each of its tabs, as NAME-TAB.png. The desk stays on the tab it is on.
    static void shootTabs(const std::string& name, const Desk& desk);
    static void shoot(const std::string& name, QWidget& window);
};

} // namespace qarvo
