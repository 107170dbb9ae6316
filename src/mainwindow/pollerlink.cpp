#include "mainwindow/pollerlink.h"
#include "data/failures.h"

#include "data/tdm.h"
#include "devices/terminalpoller.h"
#include "mainwindow/tfrmmain.h"

#include <QSqlRecord>
#include <QStatusBar>

namespace {

// Puts the terminal list on the row of a slot (a polling pass leaves it on its last row).
void standOnSlot(Tfrmmain& w, int slot)
{
    if (slot <= 0) return;
    for (int r = 0; r < w.terminalCount(); ++r)
        if (w.terminalRecord(r).value(QStringLiteral("SIRA")).toInt() == slot) {
            w.setCurrentTerminalRow(r);
            return;
        }
}

} // namespace

void installTerminalPoller(Tfrmmain& window)
{
    auto* poller = new TerminalPoller(&window);
    MainWindowHooks& h = window.hooks;
    h.connectAll = [poller](Tfrmmain&) { poller->btnConnectClick(); };
    h.pollTick = [poller](Tfrmmain& w) {
        const int before = poller->lastRowSlot();
        poller->pollTick();
        if (poller->lastRowSlot() != before) standOnSlot(w, poller->lastRowSlot());
    };
    h.pausePolling = [poller](Tfrmmain&) { poller->pause(); };
    h.resumePolling = [poller](Tfrmmain& w) {
        const QSqlRecord row = w.terminalRecord(w.currentTerminalRow());
        if (row.isEmpty()) return;   // no terminal: the mode stays paused
        poller->deriveMode(row.value(QStringLiteral("SIRA")).toInt());
    };
    h.closeSmackbioLinks = [poller](Tfrmmain&, int first, int last) { poller->closeSmackbioLinks(first, last); };
    h.zkFingerDownload = [poller](Tfrmmain&) { poller->Button2Click(); };
    h.smackbioDownload = [poller](Tfrmmain&) { poller->Button3Click(); };
    h.zkCardDownload = [poller](Tfrmmain&) { poller->Button4Click(); };
    QObject::connect(poller, &TerminalPoller::movementsWritten, &window, [&window] {
        try {
            // After a download the live list stands on the newest movement, so the detail
            // panel and the photo show the person who has just passed.
            window.refreshMovements();
            window.moveToNewest();
        } catch (const std::exception& e) {
            window.statusBar()->showMessage(failureText(e), 10000);
        }
    });
    QObject::connect(poller, &TerminalPoller::terminalsChanged, &window, [&window] {
        try {
            window.reopenTerminals();
        } catch (const std::exception& e) {
            window.statusBar()->showMessage(failureText(e), 10000);
        }
    });
    QObject::connect(poller, &TerminalPoller::statusMessage, &window,
                     [&window](const QString& text) { window.statusBar()->showMessage(text, 10000); });
}
