/*
 * Holds the shared shell routines: the file and folder dialogs, the conversion of a "|"-separated
 * filter to Qt's form, a CSV import that reports its result in message boxes, and the update
 * check. The update check runs from the host through updateAddress, then LeesUrl for the HTTP GET,
 * then LeesNieuwsteVersie to extract the version text, and finally isNewerVersion to compare the
 * parts. The update host is kept in a single function-local static: updateHost reads it and
 * setUpdateHost replaces it for every later caller.
 */
#include "shell/modGlobal.h"

#include "platform/AppError.h"
#include "platform/BrowserService.h"
#include "platform/FileDialogService.h"
#include "platform/HttpService.h"
#include "platform/MessageService.h"
#include "platform/Product.h"
#include "platform/ProgramFolder.h"
#include "platform/Regional.h"
#include "shell/clsXport.h"
#include "shell/frmFactuur.h"

#include <QUrl>

#include <exception>

QPointer<frmFactuur> gfrmHoofdvenster;
bool gNoSound = false;

namespace modGlobal {

QString toQtFileFilter(const QString& filter)
{
    // Example: "Tekst|*.csv;*.txt|Alle|*|" splits into five parts. The pairs give "Tekst (*.csv
    // *.txt)" and "Alle (*)", joined with ";;". The loop condition drops the empty fifth part.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Pairs of display text and pattern; an incomplete last pair is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // A pair whose text and pattern are both empty adds no entry.
        if (parts.at(i).isEmpty() && pattern.isEmpty()) continue;
        entries << parts.at(i) + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

QString KiesBestand(const QString& strFilter, const QString& strTitel, const QString& strMap)
{
    // A dialog error is shown as a message and then gives "", the same result a cancel gives.
    try {
        return FileDialogService::instance().openFile(strTitel, strMap, toQtFileFilter(strFilter));
    } catch (const AppError& error) {
        msgBox(QString::number(error.Number()) + QLatin1Char(' ') + error.Description());
    } catch (const std::exception& error) {
        msgBox(QString::fromLocal8Bit(error.what()));
    }
    return {};
}

QString KiesMap(const QString& strTitel)
{
    return FileDialogService::instance().chooseFolder(strTitel);
}

void ImporteerBestand(const QString& strTabel)
{
    QString file = KiesBestand(QStringLiteral("Tekstbestanden|*.csv;*.txt|Alle bestanden|*"),
        QStringLiteral("Kies te importeren bestand"), programFolder());
    if (file.isEmpty()) return;
    TrimNull(file);
    clsXport xport;
    if (xport.Mport(strTabel, file)) {
        msgBox(QStringLiteral("Importeren van ") + strTabel + QStringLiteral("  gelukt"), MessageService::OkOnly,
               QStringLiteral("Importeren gelukt"));
        return;
    }
    QString text = QStringLiteral("Importeren vanuit bestand mislukt!");
    // The reason gets its own line only when clsXport supplies one.
    if (!xport.Reden().isEmpty()) text += QStringLiteral("\r\n") + xport.Reden();
    msgBox(text, MessageService::Information, QStringLiteral("Importeren mislukt"));
}

namespace {
QString& currentUpdateHost()
{
    // Initialised once, on the first call, from the build setting; setUpdateHost writes into this
    // same string.
    static QString host = Product::updateHost();
    return host;
}
} // namespace

QString updateHost()
{
    return currentUpdateHost();
}

void setUpdateHost(const QString& host)
{
    currentUpdateHost() = host;
}

QString updateAddress(const QString& host)
{
    // fromUserInput supplies a scheme when none is given, so a bare "updates.example" still yields
    // a host name to test.
    const QString name = QUrl::fromUserInput(host.trimmed()).host();
    // A name in ".invalid" never resolves: asking would only cost a DNS look-up.
    if (name.isEmpty() || name == QLatin1String("invalid") || name.endsWith(QLatin1String(".invalid"))) return {};
    QString address = host.trimmed();
    while (address.endsWith(QLatin1Char('/'))) address.chop(1);
    return address + QStringLiteral("/Movrelta/version.inc");
}

QString updateAddress()
{
    return updateAddress(updateHost());
}

QString downloadPageAddress()
{
    QUrl page = QUrl::fromUserInput(updateHost());
    // Keeps the host from the update setting but replaces the scheme, drops any explicit port and
    // replaces the path.
    page.setScheme(QStringLiteral("https"));
    page.setPort(-1);
    page.setPath(QStringLiteral("/downloads/updates/"));
    return page.toString();
}

bool UpdateBeschikbaar()
{
    return UpdateBeschikbaar(updateAddress(), Product::version());
}

bool UpdateBeschikbaar(const QString& strAdres, const QString& strProgrammaVersie, int deadlineMs)
{
    try {
        QString newest = LeesNieuwsteVersie(LeesUrl(strAdres, deadlineMs));
        // An empty or unusable answer falls back to the program's own version, which compares
        // equal and so gives false.
        if (newest.isEmpty()) newest = strProgrammaVersie;
        return isNewerVersion(strProgrammaVersie, newest);
    } catch (const std::exception&) {
        // A version that cannot be read (a part too large for a number): no update.
        return false;
    }
}

QString LeesUrl(const QString& strUrl, int deadlineMs)
{
    QString address = strUrl.trimmed();
    if (address.isEmpty()) return {};
    // An address without a scheme is read as plain HTTP.
    if (!address.contains(QStringLiteral("://"))) address.prepend(QStringLiteral("http://"));
    const QUrl url(address, QUrl::StrictMode);
    // In strict mode a malformed address is invalid, so it gives "" without making any request.
    if (!url.isValid() || url.host().isEmpty()) return {};
    const HttpService::Reply reply = HttpService::instance().get(url, deadlineMs);
    if (!reply.ok) return {};
    return QString::fromUtf8(reply.body);
}

QString LeesNieuwsteVersie(const QString& strAntwoord)
{
    static const QString key = QStringLiteral("NIEUWSTEVERSIE=");
    if (strAntwoord.contains(QStringLiteral("http error 404"), Qt::CaseInsensitive)) return {};
    const qsizetype keyAt = strAntwoord.indexOf(key);
    if (keyAt < 0) return {};
    const qsizetype start = keyAt + key.size();
    // end is the first "###" anywhere in the answer, so a "###" that comes before the key makes
    // end < start and the result is "".
    const qsizetype end = strAntwoord.indexOf(QStringLiteral("###"));
    if (end < start) return {};
    return strAntwoord.mid(start, end - start);
}

bool isNewerVersion(const QString& programVersion, const QString& newestVersion)
{
    const QStringList program = programVersion.split(QLatin1Char('.'));
    const QStringList newest = newestVersion.split(QLatin1Char('.'));
    // Example: "1.2" against "1.2.1" gives count 3. The first two parts are equal, then 0 < 1
    // gives true. "1.10" against "1.9" compares 10 with 9 as numbers and gives false.
    const qsizetype count = std::max(program.size(), newest.size());
    for (qsizetype i = 0; i < count; ++i) {
        const double mine = i < program.size() ? Regional::leadingNumber(program.at(i)) : 0.0;
        const double published = i < newest.size() ? Regional::leadingNumber(newest.at(i)) : 0.0;
        if (mine < published) return true;
        if (mine > published) return false;
    }
    return false;
}

void OpenWebpagina(const QString& strAdres)
{
    QString address = strAdres;
    if (address.left(4).toUpper() != QStringLiteral("HTTP")) address.prepend(QStringLiteral("https://"));
    // No other way to open it exists here; a failure is passed over.
    BrowserService::instance().open(QUrl(address, QUrl::TolerantMode));
}

} // namespace modGlobal
