#pragma once

#include "platform/FileHelpers.h"
#include "shell/frmFactuur.h"

#include <QPointer>
#include <QString>

// The main window, set first thing during start-up; empty once it is gone.
extern QPointer<frmFactuur> gfrmHoofdvenster;
// True: menu clicks make no sound. Set at start-up from the settings and
// again whenever the settings are saved.
extern bool gNoSound;

namespace modGlobal {

// --- File and folder dialogs ----------------------------------------------

// The file-open dialog. The filter is written as pairs of display text and
// pattern separated by "|" ("tekstbestanden|*.txt|csv-bestanden|*.csv",
// a final "|" optional); the first pair is selected. Only an existing file
// can be chosen. The full path of the chosen file, or "" when cancelled.
QString KiesBestand(const QString& strFilter, const QString& strTitel, const QString& strMap);
// The folder dialog: the path of the chosen folder, or "" when cancelled.
QString KiesMap(const QString& strTitel);
// The "|"-separated filter in Qt's form: "a|p1|b|p2|" gives "a (p1);;b (p2)";
// several patterns of one pair ("*.txt;*.csv") are separated by blanks.
QString toQtFileFilter(const QString& filter);

// --- CSV import ------------------------------------------------------------

// Asks for a file (text files, ".csv" and ".txt", offered first, then all
// files) and imports it into the table ("Klant" or "Artikel"), then says how
// it went: "Importeren van <tabel>  gelukt", or "Importeren vanuit bestand
// mislukt!" with the reason on a line of its own (also when the file held
// no line to import).
// A cancelled dialog ends it without a message.
void ImporteerBestand(const QString& strTabel);

// --- Update check and web page -------------------------------------------

// How long the update check waits for the maker's web server, at most.
constexpr int kUpdateDeadlineMs = 10000;

// True when the maker's web server publishes a newer version than this
// program's. Waits at most the deadline; every failure gives false. With no
// server set it makes no request at all and gives false.
bool UpdateBeschikbaar();
// The same against another address and program version.
bool UpdateBeschikbaar(const QString& strAdres, const QString& strProgrammaVersie,
                       int deadlineMs = kUpdateDeadlineMs);
// The answer text of an HTTP GET ("http://" is assumed when the address has
// no scheme), or "" on any failure: no answer within the deadline, an error
// status, no network.
QString LeesUrl(const QString& strUrl, int deadlineMs = kUpdateDeadlineMs);
// The text between the first "NIEUWSTEVERSIE=" and the first "###" of the
// answer; "" when either is missing, the "###" does not follow the key, or
// the answer is an error page ("http error 404" in any letter case).
QString LeesNieuwsteVersie(const QString& strAntwoord);
// True when the newest version is newer than the program version. The
// dot-separated parts are compared from the first on by their leading
// number; the first part that differs decides; a missing part counts as 0.
bool isNewerVersion(const QString& programVersion, const QString& newestVersion);
// Opens the address in the browser, "https://" put in front when it does
// not start with "http" (any letter case). A failure is ignored.
void OpenWebpagina(const QString& strAdres);

// The maker's web server: the build setting (MOVRELTA_UPDATE_HOST) until
// set otherwise; tests point it elsewhere.
QString updateHost();
void setUpdateHost(const QString& host);
// The address of the update answer on a web server: "" when no server is
// set (an empty host, or one in the reserved ".invalid" domain such as the
// build's default "http://updates.invalid"), so the check then asks nothing.
QString updateAddress(const QString& host);
// The same on the maker's web server, and its download page.
QString updateAddress();
QString downloadPageAddress();

} // namespace modGlobal
