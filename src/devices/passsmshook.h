#pragma once
#include "passrules.h"

// What the SMACKBIO download calls after a movement of a terminal in slots 2 to 8 has been
// committed, when the settings row's entry switch (GIRIS) or exit switch (CIKIS) is "True"
// and the movement is of that kind. The messaging area implements it and installs it with
// setPassSmsHook; by default nothing is sent. A hook that throws does not stop the download.
class PassSmsHook {
public:
    virtual ~PassSmsHook() = default;
    // An entry ("Giriş") was written: movement is the row as committed (SIRAKOD, PERADSOYAD,
    // PERCEPTEL, ISLEMTIPI, TARIH, SAAT, ...; slot is the terminal's slot).
    virtual void entry(const Movement& movement) { (void)movement; }
    // An exit ("Çıkış") was written.
    virtual void exit(const Movement& movement) { (void)movement; }
};

// The hook in use (one that does nothing unless another was installed).
PassSmsHook& passSmsHook();
// Installs a hook (not owned); nullptr restores the one that does nothing.
void setPassSmsHook(PassSmsHook* hook);
