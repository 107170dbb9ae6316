-- Per-person terminal access: one row per person and terminal, copied from the terminal row
-- when the person's list is written. CIHAZSIRA is the terminal's slot, also the machine
-- number the card commands pass to it; IZIN "True" gives passage there. The copied text
-- columns are as wide as their sources in BAGLANTI.
CREATE TABLE ZBAGLANTI (
  SIRA INTEGER,
  KARTID INTEGER,
  CIHAZSIRA INTEGER,
  CIHAZAD VARCHAR(120),
  IZIN VARCHAR(20),
  BASSAAT VARCHAR(20),
  BITSAAT VARCHAR(20),
  CIHAZIP VARCHAR(50),
  CIHAZNO INTEGER,
  DURUM VARCHAR(50),
  KAPIADI VARCHAR(80),
  KAPINO INTEGER,
  PASSWORD VARCHAR(50),
  PORTNO VARCHAR(60)
);
CREATE INDEX ZBAGLANTI_SIRA ON ZBAGLANTI (KARTID, CIHAZSIRA);
-- ROWNUMBER ZBAGLANTI SIRA
-- REFERENCE ZBAGLANTI KARTID KART.SIRA
