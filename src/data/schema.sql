-- The tables of "db.daa". This file is the only place where they are declared.
-- Column order is the order in which the program reads each row.
-- Declared kinds (read back by the CSV export and import):
--   VARCHAR(n)  text, case-insensitive, at most n characters; length() stops
--               at a NUL, so a text holding one must fit in n bytes
--   LONGTEXT    text without a length limit
--   YESNO       1 or 0
--   CURRENCY    64-bit integer in units of 1/10,000
--   DATETIME    text 'yyyy-MM-dd HH:mm:ss'
--   SMALLINT    16-bit integer; INTEGER 32-bit integer
--   DOUBLE      double precision; SINGLE single precision

CREATE TABLE Artikel (
    ArtikelID       INTEGER PRIMARY KEY AUTOINCREMENT,
    Nummer          VARCHAR(50)  COLLATE NOCASE CHECK (Nummer IS NULL OR (length(CAST(Nummer AS BLOB)) <= 50 OR (instr(Nummer, char(0)) = 0 AND length(Nummer) <= 50))),
    Omschrijving    VARCHAR(255) COLLATE NOCASE CHECK (Omschrijving IS NULL OR (length(CAST(Omschrijving AS BLOB)) <= 255 OR (instr(Omschrijving, char(0)) = 0 AND length(Omschrijving) <= 255))),
    Eenheid         VARCHAR(50)  COLLATE NOCASE CHECK (Eenheid IS NULL OR (length(CAST(Eenheid AS BLOB)) <= 50 OR (instr(Eenheid, char(0)) = 0 AND length(Eenheid) <= 50))),
    Voorraad        INTEGER  CHECK (Voorraad IS NULL OR (typeof(Voorraad) = 'integer' AND Voorraad BETWEEN -2147483648 AND 2147483647)),
    Prijs           CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer'),
    NegVoorToestaan YESNO NOT NULL DEFAULT 0 CHECK (NegVoorToestaan IN (0, 1)),
    BTWTarief       SMALLINT CHECK (BTWTarief IS NULL OR (typeof(BTWTarief) = 'integer' AND BTWTarief BETWEEN -32768 AND 32767)),
    Zichtbaar       YESNO NOT NULL DEFAULT 0 CHECK (Zichtbaar IN (0, 1)),
    GeenVoorraad    YESNO NOT NULL DEFAULT 0 CHECK (GeenVoorraad IN (0, 1))
);
CREATE INDEX ArtikelOmschrijving ON Artikel (Omschrijving);
CREATE INDEX ArtikelNummer ON Artikel (Nummer);

CREATE TABLE Klant (
    KlantID         INTEGER PRIMARY KEY AUTOINCREMENT,
    DebiteurNummer  INTEGER CHECK (DebiteurNummer IS NULL OR (typeof(DebiteurNummer) = 'integer' AND DebiteurNummer BETWEEN -2147483648 AND 2147483647)),
    Bedrijfsnaam    VARCHAR(255) COLLATE NOCASE CHECK (Bedrijfsnaam IS NULL OR (length(CAST(Bedrijfsnaam AS BLOB)) <= 255 OR (instr(Bedrijfsnaam, char(0)) = 0 AND length(Bedrijfsnaam) <= 255))),
    Email           VARCHAR(255) COLLATE NOCASE CHECK (Email IS NULL OR (length(CAST(Email AS BLOB)) <= 255 OR (instr(Email, char(0)) = 0 AND length(Email) <= 255))),
    Fax             VARCHAR(50)  COLLATE NOCASE CHECK (Fax IS NULL OR (length(CAST(Fax AS BLOB)) <= 50 OR (instr(Fax, char(0)) = 0 AND length(Fax) <= 50))),
    Voorletters     VARCHAR(50)  COLLATE NOCASE CHECK (Voorletters IS NULL OR (length(CAST(Voorletters AS BLOB)) <= 50 OR (instr(Voorletters, char(0)) = 0 AND length(Voorletters) <= 50))),
    Tussenvoegsel   VARCHAR(50)  COLLATE NOCASE CHECK (Tussenvoegsel IS NULL OR (length(CAST(Tussenvoegsel AS BLOB)) <= 50 OR (instr(Tussenvoegsel, char(0)) = 0 AND length(Tussenvoegsel) <= 50))),
    Achternaam      VARCHAR(255) COLLATE NOCASE CHECK (Achternaam IS NULL OR (length(CAST(Achternaam AS BLOB)) <= 255 OR (instr(Achternaam, char(0)) = 0 AND length(Achternaam) <= 255))),
    Adres           VARCHAR(255) COLLATE NOCASE CHECK (Adres IS NULL OR (length(CAST(Adres AS BLOB)) <= 255 OR (instr(Adres, char(0)) = 0 AND length(Adres) <= 255))),
    Plaats          VARCHAR(255) COLLATE NOCASE CHECK (Plaats IS NULL OR (length(CAST(Plaats AS BLOB)) <= 255 OR (instr(Plaats, char(0)) = 0 AND length(Plaats) <= 255))),
    Land            VARCHAR(255) COLLATE NOCASE CHECK (Land IS NULL OR (length(CAST(Land AS BLOB)) <= 255 OR (instr(Land, char(0)) = 0 AND length(Land) <= 255))),
    Postcode        VARCHAR(50)  COLLATE NOCASE CHECK (Postcode IS NULL OR (length(CAST(Postcode AS BLOB)) <= 50 OR (instr(Postcode, char(0)) = 0 AND length(Postcode) <= 50))),
    Telefoon        VARCHAR(50)  COLLATE NOCASE CHECK (Telefoon IS NULL OR (length(CAST(Telefoon AS BLOB)) <= 50 OR (instr(Telefoon, char(0)) = 0 AND length(Telefoon) <= 50))),
    Zichtbaar       YESNO NOT NULL DEFAULT 0 CHECK (Zichtbaar IN (0, 1)),
    BTW             YESNO NOT NULL DEFAULT 0 CHECK (BTW IN (0, 1)),
    Dhr             YESNO NOT NULL DEFAULT 0 CHECK (Dhr IN (0, 1)),
    Extra           VARCHAR(255) COLLATE NOCASE CHECK (Extra IS NULL OR (length(CAST(Extra AS BLOB)) <= 255 OR (instr(Extra, char(0)) = 0 AND length(Extra) <= 255)))
);
CREATE INDEX KlantBedrijfsnaam ON Klant (Bedrijfsnaam);

CREATE TABLE BTW (
    BTWId           INTEGER PRIMARY KEY AUTOINCREMENT,
    BTW1            DOUBLE CHECK (BTW1 IS NULL OR typeof(BTW1) IN ('real', 'integer')),
    BTW2            DOUBLE CHECK (BTW2 IS NULL OR typeof(BTW2) IN ('real', 'integer')),
    Zichtbaar       YESNO NOT NULL DEFAULT 0 CHECK (Zichtbaar IN (0, 1))
);

CREATE TABLE Instellingen (
    InstellingenId    INTEGER PRIMARY KEY AUTOINCREMENT,
    Bedrijfsnaam      VARCHAR(255) COLLATE NOCASE CHECK (Bedrijfsnaam IS NULL OR (length(CAST(Bedrijfsnaam AS BLOB)) <= 255 OR (instr(Bedrijfsnaam, char(0)) = 0 AND length(Bedrijfsnaam) <= 255))),
    Adres             VARCHAR(255) COLLATE NOCASE CHECK (Adres IS NULL OR (length(CAST(Adres AS BLOB)) <= 255 OR (instr(Adres, char(0)) = 0 AND length(Adres) <= 255))),
    Postcode          VARCHAR(50)  COLLATE NOCASE CHECK (Postcode IS NULL OR (length(CAST(Postcode AS BLOB)) <= 50 OR (instr(Postcode, char(0)) = 0 AND length(Postcode) <= 50))),
    Plaats            VARCHAR(255) COLLATE NOCASE CHECK (Plaats IS NULL OR (length(CAST(Plaats AS BLOB)) <= 255 OR (instr(Plaats, char(0)) = 0 AND length(Plaats) <= 255))),
    Land              VARCHAR(255) COLLATE NOCASE CHECK (Land IS NULL OR (length(CAST(Land AS BLOB)) <= 255 OR (instr(Land, char(0)) = 0 AND length(Land) <= 255))),
    Telefoonnummer    VARCHAR(50)  COLLATE NOCASE CHECK (Telefoonnummer IS NULL OR (length(CAST(Telefoonnummer AS BLOB)) <= 50 OR (instr(Telefoonnummer, char(0)) = 0 AND length(Telefoonnummer) <= 50))),
    Faxnummer         VARCHAR(50)  COLLATE NOCASE CHECK (Faxnummer IS NULL OR (length(CAST(Faxnummer AS BLOB)) <= 50 OR (instr(Faxnummer, char(0)) = 0 AND length(Faxnummer) <= 50))),
    Banknaam          VARCHAR(255) COLLATE NOCASE CHECK (Banknaam IS NULL OR (length(CAST(Banknaam AS BLOB)) <= 255 OR (instr(Banknaam, char(0)) = 0 AND length(Banknaam) <= 255))),
    Banknummer        VARCHAR(50)  COLLATE NOCASE CHECK (Banknummer IS NULL OR (length(CAST(Banknummer AS BLOB)) <= 50 OR (instr(Banknummer, char(0)) = 0 AND length(Banknummer) <= 50))),
    BTWNummer         VARCHAR(50)  COLLATE NOCASE CHECK (BTWNummer IS NULL OR (length(CAST(BTWNummer AS BLOB)) <= 50 OR (instr(BTWNummer, char(0)) = 0 AND length(BTWNummer) <= 50))),
    KVKNummer         VARCHAR(50)  COLLATE NOCASE CHECK (KVKNummer IS NULL OR (length(CAST(KVKNummer AS BLOB)) <= 50 OR (instr(KVKNummer, char(0)) = 0 AND length(KVKNummer) <= 50))),
    Opmerking         LONGTEXT     COLLATE NOCASE,
    Logo              VARCHAR(255) COLLATE NOCASE CHECK (Logo IS NULL OR (length(CAST(Logo AS BLOB)) <= 255 OR (instr(Logo, char(0)) = 0 AND length(Logo) <= 255))),
    Email             VARCHAR(255) COLLATE NOCASE CHECK (Email IS NULL OR (length(CAST(Email AS BLOB)) <= 255 OR (instr(Email, char(0)) = 0 AND length(Email) <= 255))),
    Website           VARCHAR(255) COLLATE NOCASE CHECK (Website IS NULL OR (length(CAST(Website AS BLOB)) <= 255 OR (instr(Website, char(0)) = 0 AND length(Website) <= 255))),
    BetaalTermijn     SMALLINT CHECK (BetaalTermijn IS NULL OR (typeof(BetaalTermijn) = 'integer' AND BetaalTermijn BETWEEN -32768 AND 32767)),
    Sjabloon          SMALLINT CHECK (Sjabloon IS NULL OR (typeof(Sjabloon) = 'integer' AND Sjabloon BETWEEN -32768 AND 32767)),
    MargeLinks        SMALLINT CHECK (MargeLinks IS NULL OR (typeof(MargeLinks) = 'integer' AND MargeLinks BETWEEN -32768 AND 32767)),
    MargeBoven        SMALLINT CHECK (MargeBoven IS NULL OR (typeof(MargeBoven) = 'integer' AND MargeBoven BETWEEN -32768 AND 32767)),
    MargeFactuurBoven SMALLINT CHECK (MargeFactuurBoven IS NULL OR (typeof(MargeFactuurBoven) = 'integer' AND MargeFactuurBoven BETWEEN -32768 AND 32767)),
    MargeFactuurOnder SMALLINT CHECK (MargeFactuurOnder IS NULL OR (typeof(MargeFactuurOnder) = 'integer' AND MargeFactuurOnder BETWEEN -32768 AND 32767)),
    FontName          VARCHAR(255) COLLATE NOCASE CHECK (FontName IS NULL OR (length(CAST(FontName AS BLOB)) <= 255 OR (instr(FontName, char(0)) = 0 AND length(FontName) <= 255))),
    FontSize          SINGLE CHECK (FontSize IS NULL OR typeof(FontSize) IN ('real', 'integer')),
    NoSound           YESNO NOT NULL DEFAULT 0 CHECK (NoSound IN (0, 1))
);

CREATE TABLE Factuur (
    FactuurID        INTEGER PRIMARY KEY AUTOINCREMENT,
    Nummer           VARCHAR(50)  COLLATE NOCASE CHECK (Nummer IS NULL OR (length(CAST(Nummer AS BLOB)) <= 50 OR (instr(Nummer, char(0)) = 0 AND length(Nummer) <= 50))),
    KlantId          INTEGER CHECK (KlantId IS NULL OR (typeof(KlantId) = 'integer' AND KlantId BETWEEN -2147483648 AND 2147483647)),
    Datum            DATETIME CHECK (Datum IS NULL OR typeof(Datum) = 'text'),
    Klantnaam        VARCHAR(255) COLLATE NOCASE CHECK (Klantnaam IS NULL OR (length(CAST(Klantnaam AS BLOB)) <= 255 OR (instr(Klantnaam, char(0)) = 0 AND length(Klantnaam) <= 255))),
    TotaalPrijs      CURRENCY CHECK (TotaalPrijs IS NULL OR typeof(TotaalPrijs) = 'integer'),
    TotaalPrijsExBTW CURRENCY CHECK (TotaalPrijsExBTW IS NULL OR typeof(TotaalPrijsExBTW) = 'integer'),
    BTWId            INTEGER CHECK (BTWId IS NULL OR (typeof(BTWId) = 'integer' AND BTWId BETWEEN -2147483648 AND 2147483647))
);
CREATE INDEX FactuurNummer ON Factuur (Nummer);
-- The numbers made of digits only, by numeric value (leading zeros do not
-- count): the next invoice number reads one entry of it.
CREATE INDEX FactuurNummerWaarde ON Factuur (length(ltrim(Nummer, '0')), ltrim(Nummer, '0')) WHERE Nummer <> '' AND Nummer NOT GLOB '*[^0-9]*';

CREATE TABLE ArtikelPerFactuur (
    FactuurArtikelID INTEGER PRIMARY KEY AUTOINCREMENT,
    FactuurId        INTEGER CHECK (FactuurId IS NULL OR (typeof(FactuurId) = 'integer' AND FactuurId BETWEEN -2147483648 AND 2147483647)),
    ArtikelId        INTEGER CHECK (ArtikelId IS NULL OR (typeof(ArtikelId) = 'integer' AND ArtikelId BETWEEN -2147483648 AND 2147483647)),
    Aantal           DOUBLE   CHECK (Aantal IS NULL OR typeof(Aantal) IN ('real', 'integer')),
    TotaalPrijs      CURRENCY CHECK (TotaalPrijs IS NULL OR typeof(TotaalPrijs) = 'integer'),
    BTWTarief        DOUBLE   CHECK (BTWTarief IS NULL OR typeof(BTWTarief) IN ('real', 'integer')),
    BTWBedragTarief1 CURRENCY CHECK (BTWBedragTarief1 IS NULL OR typeof(BTWBedragTarief1) = 'integer'),
    BTWBedragTarief2 CURRENCY CHECK (BTWBedragTarief2 IS NULL OR typeof(BTWBedragTarief2) = 'integer'),
    Korting          DOUBLE   CHECK (Korting IS NULL OR typeof(Korting) IN ('real', 'integer')),
    Kortingsbedrag   CURRENCY CHECK (Kortingsbedrag IS NULL OR typeof(Kortingsbedrag) = 'integer'),
    Prijs            CURRENCY CHECK (Prijs IS NULL OR typeof(Prijs) = 'integer')
);
CREATE INDEX ArtikelPerFactuurFactuur ON ArtikelPerFactuur (FactuurId, ArtikelId);

-- A new installation: the one settings row and the one current VAT rate pair.
INSERT INTO Instellingen (Bedrijfsnaam, Adres, Postcode, Plaats, Land, Telefoonnummer, Faxnummer,
    Banknaam, Banknummer, BTWNummer, KVKNummer, Opmerking, Logo, Email, Website,
    BetaalTermijn, Sjabloon, MargeLinks, MargeBoven, MargeFactuurBoven, MargeFactuurOnder,
    FontName, FontSize, NoSound)
VALUES ('', '', '', '', '', '', '', '', '', '', '', '', '', '', '',
    30, 0, 55, 40, 0, 0, 'Arial', 10, 0);
INSERT INTO BTW (BTW1, BTW2, Zichtbaar) VALUES (21, 9, 1);
