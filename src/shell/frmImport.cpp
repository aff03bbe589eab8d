/*
 * Shows the single import window through SingleChildWindow. Two buttons each pass a table name to
 * modGlobal::ImporteerBestand, and two help buttons share cmdHelpKlanten_Click by index. The click
 * builds a field list from the database's columns for that table and hands it to the one
 * frmHelpImport window, replacing any text it already shows. Controls stack in a vertical layout
 * whose margins and spacings are twip values turned into pixels by px, and the close button sits
 * at the bottom right.
 */
#include "shell/frmImport.h"

#include "data/TableColumns.h"
#include "data/clsDatabase.h"
#include "platform/EntryGuard.h"
#include "shell/frmHelpImport.h"
#include "shell/modGlobal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

frmImport* frmImport::Toon()
{
    return SingleChildWindow<frmImport>::show();
}

frmImport* frmImport::openWindow()
{
    return SingleChildWindow<frmImport>::open();
}

frmImport::frmImport()
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Importeren"));
    setOuterSizeTwips(5200, 5695);

    // The label and button helpers parent each widget to this window and set the object name it is
    // found by.
    auto label = [this](const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        l->setWordWrap(true);
        return l;
    };
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    lblKop = label(QStringLiteral("lblKop"), QStringLiteral("Importeer artikelen, klanten en tarieven"));
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("(Kies .csv of .txt bestand)"));
    QFont boldItalic = Label1->font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    Label1->setFont(boldItalic);
    cmdKlanten = button(QStringLiteral("cmdKlanten"), QStringLiteral("Importeer klanten"));
    cmdArtikelen = button(QStringLiteral("cmdArtikelen"), QStringLiteral("Importeer Artikelen/Uren"));
    // The loop runs over the array's size (2), and index is captured by value, so each help button
    // passes its own number.
    for (int index = 0; index < int(cmdHelpKlanten.size()); ++index) {
        auto* help = new QToolButton(this);
        help->setObjectName(QStringLiteral("cmdHelpKlanten_%1").arg(index));
        help->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
        help->setToolTip(QStringLiteral("Velden van het bestand"));
        cmdHelpKlanten[std::size_t(index)] = help;
        connectGuarded(help, &QToolButton::clicked, this, [this, index] { cmdHelpKlanten_Click(index); });
    }
    lblUitleg = label(QStringLiteral("lblUitleg"),
        QStringLiteral("De te gebruiken bestanden zijn tekstbestanden met alle velden van de desbetreffende "
                       "tabel, gescheiden door \"puntkomma\""));
    QPalette blue = lblUitleg->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblUitleg->setPalette(blue);
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&Sluit"));

    connectGuarded(cmdKlanten, &QPushButton::clicked, this, [] { modGlobal::ImporteerBestand(QStringLiteral("Klant")); });
    connectGuarded(cmdArtikelen, &QPushButton::clicked, this,
                   [] { modGlobal::ImporteerBestand(QStringLiteral("Artikel")); });
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });

    // The import button takes stretch 1 and fills the row; the help button keeps its natural size.
    auto row = [](QPushButton* import, QToolButton* help) {
        auto* line = new QHBoxLayout;
        line->addWidget(import, 1);
        line->addWidget(help);
        return line;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(240), px(240), px(240), px(240));
    layout->addWidget(lblKop);
    layout->addWidget(Label1);
    layout->addSpacing(px(240));
    // Help button 0 sits beside the customers button and 1 beside the articles button, matching
    // fieldHelpText's mapping.
    layout->addLayout(row(cmdKlanten, cmdHelpKlanten[0]));
    layout->addLayout(row(cmdArtikelen, cmdHelpKlanten[1]));
    layout->addSpacing(px(240));
    layout->addWidget(lblUitleg);
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    layout->addLayout(bottom);
}

QString frmImport::fieldHelpText(int Index)
{
    // Any index other than 0 selects the articles.
    const QString table = Index == 0 ? QStringLiteral("klant") : QStringLiteral("artikel");
    // The connection is made before the table's columns are read.
    clsDatabase().MaakConnectie();
    const QVector<TableColumn> columns = tableColumns(table);
    QString list;
    // The loop starts at 1, so column 0 is never listed.
    for (qsizetype c = 1; c < columns.size(); ++c) {
        // The match ignores case, so with columns id, naam, Extra1 and plaats the list becomes
        // "naam;\r\nplaats;\r\n".
        if (columns.at(c).name.contains(QLatin1String("extra"), Qt::CaseInsensitive)) continue;
        list += columns.at(c).name + QStringLiteral(";\r\n");
    }
    return QStringLiteral(
               "Voor de gekozen tabel moet het te importeren bestand de volgende velden bevatten. Elk veld "
               "moet worden afgesloten met een puntkomma, maar kan eventueel leeg zijn, dus ';;;'. Een regel "
               "bevat ten minste één puntkomma.\r\n")
        + list;
}

void frmImport::cmdHelpKlanten_Click(int Index)
{
    const QString text = fieldHelpText(Index);
    // Toon returns the open help window or makes one, so a second click replaces its text instead
    // of opening another window.
    frmHelpImport::Toon()->LabelTekst(text);
}
