#pragma once
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>

namespace testing_support {

// Counts the paints of a widget and keeps the longest gap between two of them since restart():
// how long the window's thread was kept from painting.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* w) : window_(w) { w->installEventFilter(this); }
    void restart()
    {
        longest = 0;
        paints = 0;
        last_ = -1;
        clock_.start();
    }
    qint64 longest = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == window_ && e->type() == QEvent::Paint && clock_.isValid()) {
            const qint64 now = clock_.elapsed();
            if (last_ >= 0) longest = std::max(longest, now - last_);
            last_ = now;
            ++paints;
        }
        return false;
    }

private:
    QWidget* window_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
};

} // namespace testing_support
