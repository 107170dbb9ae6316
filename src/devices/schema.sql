-- Terminals: one row per terminal. SIRA is the terminal's slot; a new row takes the largest
-- slot plus 1, so a freed last slot is taken again (slots 1 to 8 are served by a reader).
CREATE TABLE BAGLANTI (
  SIRA INTEGER,
  CIHAZNO INTEGER,
  CIHAZADI VARCHAR(120),
  CONNECTED VARCHAR(20),
  BAGTIP VARCHAR(60),
  IPADRES VARCHAR(50),
  IPPORT VARCHAR(60),
  MAKINENO INTEGER,
  PORTNO VARCHAR(60),
  BAUDRATE INTEGER,
  PERSONELSAYISI INTEGER,
  ACIKLAMA VARCHAR(100),
  DURUMU VARCHAR(60),
  CPORT VARCHAR(30),
  PASSWORD VARCHAR(50),
  BAGLANTITIPI INTEGER,
  KAPIADI VARCHAR(30),
  SEC VARCHAR(10)
);
CREATE INDEX BAGLANTI_SIRA ON BAGLANTI (SIRA);

-- Movements: one row per entry or exit of a person. SIRAKOD is the movement number. The text
-- columns copied from the card, the terminal and the plan are as wide as their sources.
CREATE TABLE ISLEM (
  SIRAKOD INTEGER,
  TARIH DATE,
  ISLEMTIPI VARCHAR(20),
  ISLEMAD VARCHAR(60),
  GIRISTARIHI DATE,
  GIRISSAATI TIME,
  CIKISTARIHI DATE,
  CIKISSAATI TIME,
  PERSIRA INTEGER,
  PERCEPTEL VARCHAR(80),
  PERSONELNO VARCHAR(80),
  PERADSOYAD VARCHAR(170),
  KURUMAD VARCHAR(100),
  GRUBU VARCHAR(100),
  DURUM VARCHAR(30),
  SAAT TIME,
  CIHAZ VARCHAR(120),
  DEPARTMAN VARCHAR(100),
  BOLUMU VARCHAR(100),
  SERVIS VARCHAR(100),
  KAPI VARCHAR(80),
  PERSICIL VARCHAR(100),
  ERKEN VARCHAR(20),
  GEC VARCHAR(20),
  PERPARMAKNO INTEGER
);
-- The live list shows (and pages by) the newest movement first.
CREATE UNIQUE DESCENDING INDEX ISLEM_SIRAKOD ON ISLEM (SIRAKOD);
CREATE DESCENDING INDEX ISLEM_TARIH ON ISLEM (SAAT);
-- A person's movements, and within them those of a day: the check that a pass is not written
-- twice (person, date, time, terminal) and the person's last movement since yesterday.
CREATE INDEX ISLEM_PERSIRA ON ISLEM (PERSIRA, TARIH, SAAT, CIHAZ);
-- ROWNUMBER ISLEM SIRAKOD
-- The repeated-pass check of slot 1 looks for the enrol number's movements of a day.
CREATE INDEX ISLEM_PERPARMAKNO ON ISLEM (PERPARMAKNO, TARIH);
-- The manual movement screen lists one day's, or one person's, movements newest first, a page
-- at a time.
CREATE DESCENDING INDEX ISLEM_TARIH_SIRAKOD ON ISLEM (TARIH, SIRAKOD);
CREATE DESCENDING INDEX ISLEM_PARMAK_SIRAKOD ON ISLEM (PERPARMAKNO, SIRAKOD);
-- REFERENCE ISLEM PERSIRA KART.SIRA
