#pragma once
#include "forms/definitioneditor.h"

namespace recordkit {
class TimeField;
}

// "Mola Tanim": the named breaks (MOLATANIM) that patterns copy their breaks from. Saves and
// deletes are left for the next commit of the shared transaction.
class Tfrmmolatanim : public definitioneditor::ListScreen {
    Q_OBJECT
public:
    explicit Tfrmmolatanim(QWidget* parent = nullptr);

    recordkit::TimeField* startEdit() const { return start_; }
    recordkit::TimeField* endEdit() const { return end_; }

    void yeni();     // "Yeni"
    void kaydet();   // "Kaydet"
    void sil();      // "Sil"

private:
    recordkit::TimeField* start_;
    recordkit::TimeField* end_;
};
