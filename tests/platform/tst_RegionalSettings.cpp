// The start-up's regional settings: Dutch when the system has none, and Qt's
// own texts in that language, read from a real question box.
#include "platform/MessageBoxService.h"
#include "platform/RegionalSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {
// The texts of a question box's buttons, as the user reads them.
QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text().remove(QLatin1Char('&'));
    texts.sort();
    return texts;
}
} // namespace

class tst_RegionalSettings : public QObject {
    Q_OBJECT

    struct Asked {
        int answer = 0;
        QStringList buttons;
    };

    // Asks a Yes/No question through the real message service; a timer reads
    // the open box's buttons and presses the second one (No).
    static Asked askRealQuestion()
    {
        Asked asked;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            poll.stop();
            asked.buttons = buttonTexts(*box);
            box->button(QMessageBox::No)->click();
        });
        poll.start();
        asked.answer = messageBoxService().show(QStringLiteral("Doorgaan?"), QString(),
                                                   MessageService::YesNo, MessageService::Question);
        return asked;
    }

private slots:
    // The test runs under LC_ALL=C.UTF-8, a system without regional settings.
    void startUpWithoutSystemSettingsIsDutch()
    {
        QCOMPARE(QLocale::system().language(), QLocale::C);
        RegionalSettings::apply();
        QCOMPARE(QLocale().name(), QStringLiteral("nl_NL"));
        const Asked asked = askRealQuestion();
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nee")}));
        QCOMPARE(asked.answer, int(MessageService::No));
    }

    // A later change of the regional language replaces Qt's translation.
    void translationFollowsTheLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(RegionalSettings::installQtTranslation());
        QCOMPARE(askRealQuestion().buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));

        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QVERIFY(RegionalSettings::installQtTranslation());
        QCOMPARE(askRealQuestion().buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nee")}));
    }
};

QTEST_MAIN(tst_RegionalSettings)
#include "tst_RegionalSettings.moc"
