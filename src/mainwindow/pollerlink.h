#pragma once

class Tfrmmain;

// Hangs the terminal poller on the main window: connect-all, the 600 ms tick, the three
// hidden download commands, pause and resume around screens, and the live list and terminal
// list refreshed when the poller has written movements or changed the terminals' state. The
// poller lives as long as the window. The program's main window (made without skipping the
// sign-in) installs it by itself.
void installTerminalPoller(Tfrmmain& window);
