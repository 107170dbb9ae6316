-- The SMS list being prepared by the bulk and absent-student screens: one row per recipient,
-- emptied and refilled by the screens; no record of what was sent. SMS "True" sends the row.
-- Names are as wide as the absent-student list's full name, ACIKLAMA as the longest text.
CREATE TABLE TEMPSMS (
  SIRA INTEGER,
  UYENO VARCHAR(30),
  AD VARCHAR(170),
  SOYAD VARCHAR(170),
  CEPTEL VARCHAR(30),
  GRUBU VARCHAR(100),
  GOREVI VARCHAR(30),
  DURUMU VARCHAR(30),
  DEGER1 VARCHAR(30),
  DEGER2 VARCHAR(30),
  DEGER3 VARCHAR(30),
  DEGER4 VARCHAR(30),
  SMS VARCHAR(30),
  ACIKLAMA VARCHAR(500),
  KURUM VARCHAR(100),
  DEPARTMANI VARCHAR(100),
  BOLUMU VARCHAR(100)
);
CREATE INDEX TEMPSMS_SIRA ON TEMPSMS (SIRA);

-- The day's status of every student, computed afresh at every opening of the absent-student
-- screen.
CREATE TABLE OGRENCIDURUM (
  SIRA INTEGER,
  OGRENCINO VARCHAR(30),
  TARIH DATE,
  GELISSAAT TIME,
  ADI VARCHAR(170),
  SOYADI VARCHAR(80),
  CIKISSAAT TIME,
  IZINLIMI VARCHAR(40),
  DURUM VARCHAR(30),
  TEL VARCHAR(80),
  VELIAD VARCHAR(100),
  ACIKLAMA VARCHAR(230),
  GEC VARCHAR(20),
  GELMESIGERSAAT TIME
);
