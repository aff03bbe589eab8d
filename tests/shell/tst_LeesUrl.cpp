// LeesUrl and the update check against a real HTTP server on 127.0.0.1.
#include "shell/modGlobal.h"
#include "support/FakeMessageService.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// A tiny HTTP server in this thread: it answers every request with a set
// status and body, or (silent) reads the request and never answers.
class LocalHttpServer : public QObject {
public:
    // Listens on loopback on a free port that the system picks, so tests never clash over a fixed
    // port. Each accepted socket is parented to the server, so it is deleted with it. If listening
    // fails, QVERIFY records the failure and leaves the constructor early.
    LocalHttpServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, because more than one can be waiting when
            // newConnection is handled.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QString base() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    // Set these before the call under test; they apply to every request that follows.
    int status = 200;
    QByteArray body;
    bool silent = false;
    // The first line of each complete request, such as "GET /Movrelta/version.inc HTTP/1.1", in
    // arrival order.
    QList<QByteArray> requestLines;

private:
    // The headers can arrive over several readyRead signals, so bytes collect per socket until the
    // blank line that ends them is there. Only then is the request line recorded and the buffer
    // cleared. Any request body is ignored.
    void serve(QTcpSocket* socket)
    {
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n")) return;
        requestLines.append(pending.left(pending.indexOf("\r\n")));
        pending.clear();
        if (silent) return;
        // 200 gives "OK", 404 gives "Not Found", and any other status gives "Error".
        const QByteArray reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Error";
        // Content-Length and "Connection: close" tell the client where the body ends. The socket
        // is then closed from this side.
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/plain\r\n"
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
} // namespace

class tst_LeesUrl : public QObject {
    Q_OBJECT
private slots:
    void answerIsRead_data()
    {
        QTest::addColumn<bool>("withScheme");
        QTest::newRow("host and path, no scheme") << false;
        QTest::newRow("with http://") << true;
    }
    // The body must come back verbatim, and exactly one GET must be sent for the path, with or
    // without a scheme in the address.
    void answerIsRead()
    {
        QFETCH(bool, withScheme);
        LocalHttpServer server;
        server.body = "NIEUWSTEVERSIE=3.2.0###";
        const QString address = (withScheme ? QStringLiteral("http://") : QString()) + server.base()
            + QStringLiteral("/Movrelta/version.inc");
        QCOMPARE(modGlobal::LeesUrl(address), QStringLiteral("NIEUWSTEVERSIE=3.2.0###"));
        QCOMPARE(server.requestLines, QList<QByteArray>{"GET /Movrelta/version.inc HTTP/1.1"});
    }

    void errorStatusGivesEmptyText_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
    }
    // Even with a valid-looking body, an error status yields empty text after exactly one request,
    // so there is no retry.
    void errorStatusGivesEmptyText()
    {
        QFETCH(int, status);
        LocalHttpServer server;
        server.status = status;
        server.body = "NIEUWSTEVERSIE=9.0.0###";
        QCOMPARE(modGlobal::LeesUrl(server.base() + QStringLiteral("/Movrelta/version.inc")), QString());
        QCOMPARE(server.requestLines.size(), 1);
    }

    // A server that takes the request and never answers: "" once the
    // deadline has passed, and the event loop runs meanwhile.
    void silentServerGivesEmptyTextAtTheDeadline()
    {
        // The server lives in this thread, so the request can only be read if LeesUrl runs the
        // event loop while it waits. The single recorded request line and the zero-delay timer
        // both show that it does.
        LocalHttpServer server;
        server.silent = true;
        bool eventsRan = false;
        QTimer::singleShot(0, this, [&] { eventsRan = true; });
        QCOMPARE(modGlobal::LeesUrl(server.base() + QStringLiteral("/Movrelta/version.inc"), 300), QString());
        QCOMPARE(server.requestLines.size(), 1);
        QVERIFY(eventsRan);
    }

    void noServerGivesEmptyText()
    {
        // The port comes from a server that closes again at the end of the block, so nothing
        // listens there when LeesUrl connects.
        quint16 port = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            port = closed.serverPort();
        }
        QCOMPARE(modGlobal::LeesUrl(QStringLiteral("127.0.0.1:%1/Movrelta/version.inc").arg(port)), QString());
        // An empty address also yields empty text.
        QCOMPARE(modGlobal::LeesUrl(QString()), QString());
    }

    void updateCheckAgainstTheServer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("expected");
        // Only a version newer than the current "1.0.0" counts. A 404 gives false even though its
        // body names 2.0.0.
        QTest::newRow("newer") << 200 << QByteArray("NIEUWSTEVERSIE=1.0.1###") << true;
        QTest::newRow("same") << 200 << QByteArray("NIEUWSTEVERSIE=1.0.0###") << false;
        QTest::newRow("not found") << 404 << QByteArray("NIEUWSTEVERSIE=2.0.0###") << false;
    }
    void updateCheckAgainstTheServer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, expected);
        FakeMessageService messages;
        LocalHttpServer server;
        server.status = status;
        server.body = body;
        QCOMPARE(modGlobal::UpdateBeschikbaar(server.base() + QStringLiteral("/Movrelta/version.inc"),
                                              QStringLiteral("1.0.0")),
                 expected);
        // No row, not even a failed one, shows the user a message.
        QVERIFY(messages.calls.isEmpty());
    }
};

QTEST_MAIN(tst_LeesUrl)
#include "tst_LeesUrl.moc"
