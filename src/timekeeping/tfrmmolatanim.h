#pragma once
#include "forms/definitioneditor.h"

namespace timekeeping {
class TimeField;
}

// "Mola Tanim": the named breaks (MOLATANIM) that patterns copy their breaks from. Saves and
// deletes are left for the next commit of the shared transaction.
class Tfrmmolatanim : public definitioneditor::ListScreen {
    Q_OBJECT
public:
    explicit Tfrmmolatanim(QWidget* parent = nullptr);

    timekeeping::TimeField* startEdit() const { return start_; }
    timekeeping::TimeField* endEdit() const { return end_; }

    void yeni();     // "Yeni"
    void kaydet();   // "Kaydet"
    void sil();      // "Sil"

private:
    timekeeping::TimeField* start_;
    timekeeping::TimeField* end_;
};
