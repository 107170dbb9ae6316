-- SMS gateway accounts. Only the first row (lowest SIRA) is used for sending; further rows
-- are kept but have no effect. SIFRE holds the gateway password encrypted ("enc:" + base64),
-- hence its width.
CREATE TABLE SMSCONNECT (
  SIRA INTEGER NOT NULL,
  KULLANICI VARCHAR(20),
  SIFRE VARCHAR(250),
  CLIENT VARCHAR(20),
  ORGIN VARCHAR(40)
);
CREATE UNIQUE INDEX SMSCONNECT_SIRA ON SMSCONNECT (SIRA);
-- ROWNUMBER SMSCONNECT SIRA
