#pragma once
#include "passrules.h"

#include <QString>

// Rules of the terminal table: plain functions of values.
namespace terminal {

inline const QString kZkBrand = QStringLiteral("ZKSOFTWARE");
inline const QString kOldZkBrand = QStringLiteral("MAGICPASS");
inline const QString kSmackbioBrand = QStringLiteral("SMACKBIO");
inline const QString kFingerprintReader = QStringLiteral("Parmak İzi Okuyucu");
inline const QString kCardReader = QStringLiteral("Kart Okuyucu");
inline const QString kEthernet = QStringLiteral("Ethernet");
inline const QString kSerial = QStringLiteral("Comm Port");
inline const QString kUsb = QStringLiteral("USB");
// The directions are the movement types a pass becomes.
using passrules::kEntry;
using passrules::kExit;
inline const QString kToggle = QStringLiteral("Giriş / Çıkış");
inline const QString kToggleAscii = QStringLiteral("Giris / Çikis");
inline const QString kLinked = QStringLiteral("Bağlandı");
// The status of a terminal whose link dropped while polling (shown red until it links again).
inline const QString kLinkLost = QStringLiteral("Bağlantı Koptu");
// The status of a network terminal that did not link at connect-all (shown red).
inline const QString kNotLinked = QStringLiteral("Bağlanamadı");
// The status of a linked terminal whose log could not be read (shown red, with the reason).
inline const QString kLogRefused = QStringLiteral("Kayıtlar Alınamadı");

// Polling modes (Tdm::DeviceKind).
enum Mode { Paused = 0, ZkFingerprint = 1, Smackbio = 2, ZkCard = 4 };

// Slots served by a reader control.
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 8;
inline bool isServedSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }

// The polling mode a terminal row stands for: "ZKSOFTWARE" with a fingerprint reader 1,
// "SMACKBIO" 2, "ZKSOFTWARE" with a card reader 4; any other row keeps current.
int deriveMode(const QString& brand, const QString& readerKind, int current);

// The TCP port the editor stores: 4370 for "ZKSOFTWARE", 5005 for every other brand.
QString portForBrand(const QString& brand);

// Brands linked through the ZK reader by the editor ("ZKSOFTWARE" and "MAGICPASS").
bool isZkFamily(const QString& brand);

// An address "COM" + digit (any letter case) is a serial line.
bool isSerialAddress(const QString& address);
// The port digit of a serial address (its fourth character); -1 when it is not a digit.
int serialPortDigit(const QString& address);

// What an address typed for a terminal is: empty, a serial line ("COM1" … "COM9"), an IPv4
// address or a host name are usable; one that carries a port ("127.0.0.1:14370": the port
// follows the brand) or is none of these is not.
enum class AddressForm { Usable, WithPort, Malformed };
AddressForm addressForm(const QString& address);

// The pause before the next attempt to re-link a terminal after failedTries attempts failed in
// a row: 2 s, doubling, and never more than a minute.
int relinkPauseMs(int failedTries);

} // namespace terminal
